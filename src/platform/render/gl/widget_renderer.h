// WidgetRenderer: draws the interface over the 3D scene: every active UIRoot's widgets (atlas sprites
// simple, sliced and filled; textures by address; labels with their shadow or outline), in depth order
// (tree order among equal depths), colour and alpha multiplied down the tree, the 640-unit layout fitted
// to the screen's width. Sprites come from the generated atlas "UI/Atlas", pictures from the content
// folders by address, text and plain rectangles from the shared glyph atlas. All of it goes through one
// persistent vertex buffer, one draw per change of texture and where models come in between. Needs a
// current GL 3.3 context; main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/gl/frame_stats.h"

namespace slugger {

class Engine;
class GlyphAtlas;
class Object;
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
  // Draws the interface of the engine's loaded scenes over the whole viewport of `size` pixels.
  void Draw(Engine& engine, glm::ivec2 size, FrameStats& stats);

  // The same in steps, so that something else can be drawn between depths: Prepare lays the frame's
  // widgets out and uploads them, DrawThrough draws those not drawn yet whose depth is at most `depth`.
  void Prepare(Engine& engine, glm::ivec2 size, FrameStats& stats);
  void DrawThrough(int depth, FrameStats& stats);
  // The highest depth among the prepared widgets of the branch of its root that holds `object` (the
  // root's child it is under, or the root itself); none when that branch shows no widget.
  std::optional<int> HighestDepthBeside(const Object& object) const;

 private:
  struct State;
  GlyphAtlas& _glyphs;
  Resources& _resources;
  std::unique_ptr<State> _state;
};

}  // namespace slugger
