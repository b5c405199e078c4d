#include "platform/render/gl/frame_renderer.h"

#include "platform/render/gl/gl_api.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/camera_view.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/glyph_atlas.h"
#include "platform/render/gl/scene_renderer.h"
#include "platform/render/gl/text_mesh_renderer.h"
#include "platform/render/gl/widget_renderer.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_world.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_root.h"

namespace slugger {
namespace {

// How deep the interface's 3D view reaches, in root units, centred on the root's plane.
constexpr float INTERFACE_DEPTH = 4000.0f;

// The interface's own 3D view: orthographic over the root's rectangle (one unit a root unit), seeing
// only the root's layer, looking along the root's forward axis from in front of anything placed on it.
CameraView InterfaceView(const UIRoot& root) {
  const Object& object = root.GetObject();
  const glm::mat4 rootWorld = object.GetTransform().WorldMatrix();
  const glm::mat4 eye = glm::translate(rootWorld, glm::vec3(0.0f, 0.0f, -INTERFACE_DEPTH / 2.0f));
  CameraView view;
  view.view = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(eye);
  const float halfWidth = UIRoot::VIRTUAL_WIDTH / 2.0f;
  const float halfHeight = root.VirtualHeight() / 2.0f;
  view.nearClip = 0.0f;
  view.farClip = INTERFACE_DEPTH;
  view.projection = glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, view.nearClip, view.farClip);
  view.viewProjection = view.projection * view.view;
  view.position = glm::vec3(eye[3]);
  view.right = glm::normalize(glm::vec3(eye[0]));
  view.up = glm::normalize(glm::vec3(eye[1]));
  view.forward = glm::normalize(glm::vec3(eye[2]));
  view.cullingMask = object.Layer() >= 0 && object.Layer() < 32 ? 1 << object.Layer() : 0;
  return view;
}

// Whether anything the scene pass draws stands on `layer`, so an empty interface costs no pass.
bool AnythingOnLayer(const RenderWorld& world, int layer) {
  const auto onLayer = [layer](const auto* component) { return component->GetObject().Layer() == layer; };
  return std::any_of(world.MeshRenderers().begin(), world.MeshRenderers().end(), onLayer) ||
         std::any_of(world.ParticleSystems().begin(), world.ParticleSystems().end(), onLayer) ||
         std::any_of(world.Trails().begin(), world.Trails().end(), onLayer) ||
         std::any_of(world.Lines().begin(), world.Lines().end(), onLayer);
}

// Calls `visit` with the object of every shown model, particle system, trail and line on the layer of an
// active interface root of the loaded scenes.
template <class Visit>
void ForEachInterfaceModel(Engine& engine, const RenderWorld& world, Visit&& visit) {
  uint32_t layers = 0;
  for (const Scene* scene : {&engine.PersistentScene(), &engine.ActiveScene()}) {
    for (const auto& rootObject : scene->Roots()) {
      const int layer = rootObject->Layer();
      if (rootObject->GetComponent<UIRoot>() != nullptr && rootObject->ActiveInHierarchy() && layer >= 0 &&
          layer < 32) {
        layers |= 1u << layer;
      }
    }
  }
  if (layers == 0) return;
  const auto each = [&](const auto& components) {
    for (const auto* component : components) {
      const Object& object = component->GetObject();
      const int layer = object.Layer();
      if (layer >= 0 && layer < 32 && (layers >> layer & 1u) != 0 && component->IsActiveAndEnabled()) visit(object);
    }
  };
  each(world.MeshRenderers());
  each(world.ParticleSystems());
  each(world.Trails());
  each(world.Lines());
}

}  // namespace

FrameRenderer::FrameRenderer() = default;
FrameRenderer::~FrameRenderer() = default;

std::unique_ptr<FrameRenderer> FrameRenderer::Create(Resources& resources, FontLibrary& fonts, std::string& error) {
  std::unique_ptr<FrameRenderer> renderer(new FrameRenderer());
  renderer->_glyphs = std::make_unique<GlyphAtlas>(fonts);
  renderer->_scene = std::make_unique<SceneRenderer>();
  renderer->_texts = std::make_unique<TextMeshRenderer>(*renderer->_glyphs);
  renderer->_widgets = std::make_unique<WidgetRenderer>(*renderer->_glyphs, resources);
  if (!renderer->_glyphs->Init(error) || !renderer->_scene->Init(error) || !renderer->_texts->Init(error) ||
      !renderer->_widgets->Init(error)) {
    return nullptr;
  }
  return renderer;
}

void FrameRenderer::Draw(Engine& engine, glm::ivec2 frameSize, const ScreenRect& screen) {
  _stats = FrameStats{};
  glViewport(0, 0, frameSize.x, frameSize.y);
  glDepthMask(GL_TRUE);
  glClearColor(SIDE_COLOR[0], SIDE_COLOR[1], SIDE_COLOR[2], 1.0f);
  // The depth clears to GL's initial clear depth, 1, which nothing changes (GLES spells the setter
  // differently, so none is called).
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Everything after this stays on the screen: the cameras' clears too, which a viewport alone would
  // let through to the sides.
  const glm::ivec2 size = screen.size;
  glEnable(GL_SCISSOR_TEST);
  glScissor(screen.offset.x, screen.offset.y, size.x, size.y);
  glViewport(screen.offset.x, screen.offset.y, size.x, size.y);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);

  const RenderWorld* world = engine.GetSystem<RenderWorld>();
  if (world != nullptr) {
    // Cameras in ascending depth; equal depths keep the order they joined in.
    _cameras.clear();
    for (const Camera* camera : world->Cameras()) {
      if (camera->IsActiveAndEnabled()) _cameras.push_back(camera);
    }
    // Sorted by insertion: a frame has a few cameras, and a stable sort would take a buffer from the
    // heap every frame.
    for (size_t i = 1; i < _cameras.size(); ++i) {
      for (size_t j = i; j > 0 && _cameras[j]->depth < _cameras[j - 1]->depth; --j) {
        std::swap(_cameras[j], _cameras[j - 1]);
      }
    }
    const float aspect = size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
    for (const Camera* camera : _cameras) {
      const CameraView view = CameraView::Of(*camera, aspect);
      ++_stats.cameras;
      switch (camera->clearFlags) {
        case Camera::ClearFlags::Sky:
          glClear(GL_DEPTH_BUFFER_BIT);
          _scene->DrawSky(*world, view, camera->clearColor, _stats);
          break;
        case Camera::ClearFlags::SolidColor:
          glClearColor(camera->clearColor.r, camera->clearColor.g, camera->clearColor.b, camera->clearColor.a);
          glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
          break;
        case Camera::ClearFlags::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
        case Camera::ClearFlags::Nothing: break;
      }
      _scene->Draw(*world, view, size, _stats);
      _texts->Draw(*world, view, _stats);
    }
  }
  _widgets->Prepare(engine, size, _stats);
  // 3D models placed on the interface (a character in a pop-up, a burst of particles) are drawn in the
  // interface's own view (no scene camera sees the interface's layer), over the widgets of the screens
  // they belong to and under any widget drawn above all of those, such as a panel that covers the game.
  if (world != nullptr) {
    std::optional<int> modelsDepth;
    ForEachInterfaceModel(engine, *world, [&](const Object& model) {
      const std::optional<int> beside = _widgets->HighestDepthBeside(model);
      modelsDepth = std::max(modelsDepth.value_or(std::numeric_limits<int>::min()),
                             beside.value_or(std::numeric_limits<int>::max()));
    });
    if (modelsDepth) {
      _widgets->DrawThrough(*modelsDepth, _stats);
      for (const Scene* scene : {&engine.PersistentScene(), &engine.ActiveScene()}) {
        for (const auto& rootObject : scene->Roots()) {
          const UIRoot* root = rootObject->GetComponent<UIRoot>();
          if (root == nullptr || !rootObject->ActiveInHierarchy() || !AnythingOnLayer(*world, rootObject->Layer())) {
            continue;
          }
          glClear(GL_DEPTH_BUFFER_BIT);
          _scene->Draw(*world, InterfaceView(*root), size, _stats, /*fog=*/false);
        }
      }
    }
  }
  _widgets->DrawThrough(std::numeric_limits<int>::max(), _stats);
  glDisable(GL_SCISSOR_TEST);

  const std::string error = TakeGlError();
  if (!error.empty() && error != _lastError) Log::Error("drawing a frame: " + error);
  _lastError = error;
}

}  // namespace slugger
