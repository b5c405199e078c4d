// TextMeshRenderer: draws the world's 3D texts (the distance on a flag) seen by a camera, laid out from
// their fields with the game's fonts through the shared glyph atlas, depth-tested against the scene and
// fogged like it. Needs a current GL 3.3 context; main thread only.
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
  explicit TextMeshRenderer(GlyphAtlas& glyphs);
  ~TextMeshRenderer();
  TextMeshRenderer(const TextMeshRenderer&) = delete;
  TextMeshRenderer& operator=(const TextMeshRenderer&) = delete;

  bool Init(std::string& error);
  void Draw(const RenderWorld& world, const CameraView& view, FrameStats& stats);

 private:
  struct State;
  GlyphAtlas& _glyphs;
  std::unique_ptr<State> _state;
};

}  // namespace slugger
