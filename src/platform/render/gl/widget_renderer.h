// WidgetRenderer: draws the interface over the 3D scene: every active UIRoot's widgets (atlas sprites
// simple, sliced and filled; textures by address; labels with their shadow or outline), in depth order
// (tree order among equal depths), colour and alpha multiplied down the tree, the 640-unit layout fitted
// to the window's width. Sprites come from the generated atlas "UI/Atlas", pictures from the content
// folders by address, text and plain rectangles from the shared glyph atlas. All of it goes through one
// persistent vertex buffer, one draw per change of texture. Needs a current GL 3.3 context; main thread
// only.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/gl/frame_stats.h"

namespace slugger {

class Engine;
class GlyphAtlas;
class Resources;

class WidgetRenderer {
 public:
  WidgetRenderer(GlyphAtlas& glyphs, Resources& resources);
  ~WidgetRenderer();
  WidgetRenderer(const WidgetRenderer&) = delete;
  WidgetRenderer& operator=(const WidgetRenderer&) = delete;

  // Builds the program and the vertex buffer; false with `error` when either fails. A missing atlas,
  // sprite or picture is logged (once) and drawn as nothing; the game goes on.
  bool Init(std::string& error);
  // Draws the interface of the engine's loaded scenes over the whole framebuffer of `size` pixels.
  void Draw(Engine& engine, glm::ivec2 size, FrameStats& stats);

 private:
  struct State;
  GlyphAtlas& _glyphs;
  Resources& _resources;
  std::unique_ptr<State> _state;
};

}  // namespace slugger
