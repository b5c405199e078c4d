#include "platform/render/gl/scene_renderer.h"

#include <epoxy/gl.h>

#include "platform/render/camera_view.h"
#include "platform/render/render_world.h"

namespace slugger {

struct SceneRenderer::State {};

SceneRenderer::SceneRenderer() : _state(std::make_unique<State>()) {}
SceneRenderer::~SceneRenderer() = default;
bool SceneRenderer::Init(std::string&) { return true; }
void SceneRenderer::DrawSky(const RenderWorld&, const CameraView&, const Color& fallback, FrameStats&) {
  glClearColor(fallback.r, fallback.g, fallback.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}
void SceneRenderer::Draw(const RenderWorld&, const CameraView&, glm::ivec2, FrameStats&) {}

}  // namespace slugger
