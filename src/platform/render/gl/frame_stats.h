// FrameStats: what one drawn frame cost the GL backend, for the benchmarks and the log.
#pragma once

#include <cstdint>

namespace slugger {

struct FrameStats {
  int cameras = 0;
  int drawCalls = 0;
  int64_t triangles = 0;
  // Mesh renderers drawn (after layer and distance culling), and the instanced batches they went in.
  int meshesDrawn = 0;
  int instanceBatches = 0;
  int widgetsDrawn = 0;
  // Bytes uploaded to the GPU this frame (meshes, dynamic geometry, glyphs, textures).
  int64_t uploadedBytes = 0;
};

}  // namespace slugger
