// BlobShadowRenderer: the soft dark discs of the blob shadows, gathered while the scene renderer walks
// its casters and drawn in one instanced, blended draw over the opaque scene: depth-tested against the
// ground without writing depth, pulled a little towards the camera so a disc on the ground never
// flickers with it. Needs a current GL context; main thread only.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/gl_stream_buffer.h"

namespace slugger {

struct ScenePass;

class BlobShadowRenderer {
 public:
  BlobShadowRenderer() = default;
  ~BlobShadowRenderer();
  BlobShadowRenderer(const BlobShadowRenderer&) = delete;
  BlobShadowRenderer& operator=(const BlobShadowRenderer&) = delete;

  bool Init(std::string& error);
  // Forgets the discs of the last pass.
  void Clear() { _discs.clear(); }
  // A disc lying flat at `centre`, of `radius`, `opacity` dark at its middle.
  void Add(const glm::vec3& centre, float radius, float opacity) { _discs.push_back({centre, radius, opacity}); }
  // Draws the gathered discs.
  void Draw(ScenePass& pass);

 private:
  struct Disc {
    glm::vec3 centre;
    float radius;
    float opacity;
  };

  GlProgram _program;
  GlStreamBuffer _buffer;
  GLuint _vertexArray = 0;
  std::vector<Disc> _discs;
};

}  // namespace slugger
