// FrameRenderer: draws one frame of the engine into the bound framebuffer: every enabled camera in
// ascending depth (each clears what its clear flags ask for, then draws the world on its layers and the
// 3D texts), then the interface over the game's screen, with the 3D models placed on the interface among
// its widgets. The screen may be the middle of a wider frame, whose sides are then filled. Needs a
// current GL 3.3 context for its whole life; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/gl/frame_stats.h"

namespace slugger {

class Camera;
class Engine;
class FontLibrary;
class GlyphAtlas;
class Resources;
class SceneRenderer;
class TextMeshRenderer;
class WidgetRenderer;

class FrameRenderer {
 public:
  // Null, with `error` saying what failed, when a program does not build.
  static std::unique_ptr<FrameRenderer> Create(Resources& resources, FontLibrary& fonts, std::string& error);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Where the game's screen lies in the frame, in pixels from the bottom-left.
  struct ScreenRect {
    glm::ivec2 offset{0};
    glm::ivec2 size{0};
  };
  // The colour beside the screen in a frame wider than it: the interface panels' #1F2A44.
  static constexpr float SIDE_COLOR[3] = {0x1F / 255.0f, 0x2A / 255.0f, 0x44 / 255.0f};

  // Draws the engine's loaded scenes into the framebuffer of `size` pixels, all of it the screen.
  void Draw(Engine& engine, glm::ivec2 size) { Draw(engine, size, {glm::ivec2(0), size}); }
  // Draws them into `screen` of a framebuffer of `frameSize` pixels and fills the rest. GL errors are
  // logged (once per kind of error) and the frame goes on.
  void Draw(Engine& engine, glm::ivec2 frameSize, const ScreenRect& screen);
  // What the last frame cost.
  const FrameStats& Stats() const { return _stats; }

 private:
  FrameRenderer();

  std::unique_ptr<GlyphAtlas> _glyphs;
  std::unique_ptr<SceneRenderer> _scene;
  std::unique_ptr<TextMeshRenderer> _texts;
  std::unique_ptr<WidgetRenderer> _widgets;
  FrameStats _stats;
  std::string _lastError;
  std::vector<const Camera*> _cameras;  // the frame's cameras in drawing order, kept to reuse its storage
};

}  // namespace slugger
