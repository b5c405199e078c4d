// FrameRenderer: draws one frame of the engine into the bound framebuffer: every enabled camera in
// ascending depth (each clears what its clear flags ask for, then draws the world on its layers and the
// 3D texts), then the interface over the whole frame. Needs a current GL 3.3 context for its whole life;
// main thread only.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/gl/frame_stats.h"

namespace slugger {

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

  // Draws the engine's loaded scenes into the framebuffer of `size` pixels. GL errors are logged (once
  // per kind of error) and the frame goes on.
  void Draw(Engine& engine, glm::ivec2 size);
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
};

}  // namespace slugger
