// SceneRenderer: draws the 3D world one camera sees: the sky gradient, the mesh renderers on the layers
// the camera sees (lit by the scene's Light with an ambient term, fogged by its Atmosphere, instanced by
// shared mesh so a stand of a thousand seats or a crowd of baked poses is a handful of draws), blob
// shadows of the active shadow sets, particles, trails and lines. Meshes are uploaded once per mesh and
// revision and dropped when the mesh is gone; world placements are kept per renderer and recomputed only
// when a transform on the way up has changed. Needs a current GL 3.3 context; main thread only.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/gl/frame_stats.h"
#include "platform/scene/color.h"

namespace slugger {

struct CameraView;
class RenderWorld;

class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Builds the programs and buffers; false with `error` saying what failed.
  bool Init(std::string& error);

  // Fills the bound viewport with the sky of the world's first Atmosphere (zenith above, horizon at and
  // below the horizon, as the camera looks), or with `fallback` when the world has none. Writes no depth.
  // The viewport is cleared to the horizon colour at once and the gradient is drawn by the next Draw,
  // behind its opaque scene (at the far plane, where nothing else covered the cleared depth), so the
  // rasteriser shades each sky pixel once; the depth must have been cleared before.
  void DrawSky(const RenderWorld& world, const CameraView& view, const Color& fallback, FrameStats& stats);
  // Draws what the camera sees into the bound viewport of `viewportSize` pixels, depth-tested. The
  // caller has set the viewport and cleared what the camera's clear flags ask for.
  // Without `fog` the world's Atmosphere fogs nothing (the interface's own 3D view, far from its models).
  void Draw(const RenderWorld& world, const CameraView& view, glm::ivec2 viewportSize, FrameStats& stats,
            bool fog = true);

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace slugger
