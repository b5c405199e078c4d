// TextMeshRenderer: draws the world's 3D texts (the distance on a flag, the energy signs on the field)
// seen by a camera, laid out from their fields with the game's fonts through the shared glyph atlas:
// each text in its object's x-y plane, x to the right and y up, so it reads from a camera in front of it
// (on its -z side). They are depth-tested against the scene without writing depth, alpha-blended, and
// fogged like the scene by the first enabled Atmosphere; all of one camera's texts go in one draw.
// Needs a current GL 3.3 context; main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/render/gl/frame_stats.h"

namespace slugger {

struct CameraView;
class GlyphAtlas;
class RenderWorld;

class TextMeshRenderer {
 public:
  // The pixel size glyphs of 3D texts are rendered at, whatever their size in the world.
  static constexpr int GLYPH_PIXEL_SIZE = 48;

  explicit TextMeshRenderer(GlyphAtlas& glyphs);
  ~TextMeshRenderer();
  TextMeshRenderer(const TextMeshRenderer&) = delete;
  TextMeshRenderer& operator=(const TextMeshRenderer&) = delete;

  // Builds the program and the vertex buffer; false with `error` when either fails.
  bool Init(std::string& error);
  void Draw(const RenderWorld& world, const CameraView& view, FrameStats& stats);

 private:
  struct State;
  GlyphAtlas& _glyphs;
  std::unique_ptr<State> _state;
};

}  // namespace slugger
