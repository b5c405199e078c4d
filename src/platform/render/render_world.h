// RenderWorld: the engine system that knows what there is to draw, so the renderer walks short lists
// instead of every object each frame, and that steps the render state which moves by itself: each
// frame, after the frame's sequences, particle systems simulate and trails record by game time.
// Components join its lists when they become active and enabled and leave when they stop being so; an
// engine without a RenderWorld still runs, with particles and trails standing still (they log it once).
// It also holds what a device saving its battery gives up: a share of every effect's particles, and the
// blob shadows.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/render/render_slot.h"
#include "platform/scene/engine_system.h"

namespace slugger {

class Atmosphere;
class BlobShadowProjector;
class Camera;
class Component;
class Engine;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class TextMesh;
class TrailRenderer;

class RenderWorld : public EngineSystem {
 public:
  explicit RenderWorld(Engine& engine) : _engine(engine) {}
  RenderWorld(const RenderWorld&) = delete;
  RenderWorld& operator=(const RenderWorld&) = delete;

  // The RenderWorld of the component's engine, or null.
  static RenderWorld* Of(const Component& component);
  // What the components' OnEnable and OnDisable call: join or leave the lists of their engine's world.
  // Join is false when the engine has none.
  template <class T>
  static bool Join(T& component) {
    RenderWorld* world = Of(component);
    if (world != nullptr) world->Add(component);
    return world != nullptr;
  }
  template <class T>
  static void Leave(T& component) {
    if (RenderWorld* world = Of(component)) world->Remove(component);
  }
  // Logs, once per engine, that `className` on an engine without a RenderWorld will not move by itself.
  static void NoteMissing(const Component& component, const char* className);

  const std::vector<MeshRenderer*>& MeshRenderers() const { return _meshRenderers; }
  const std::vector<ParticleSystem*>& ParticleSystems() const { return _particleSystems; }
  const std::vector<TrailRenderer*>& Trails() const { return _trails; }
  const std::vector<LineRenderer*>& Lines() const { return _lines; }
  const std::vector<TextMesh*>& Texts() const { return _texts; }
  const std::vector<Light*>& Lights() const { return _lights; }
  const std::vector<Camera*>& Cameras() const { return _cameras; }
  const std::vector<Atmosphere*>& Atmospheres() const { return _atmospheres; }
  // The shadow sets whose objects are active.
  const std::vector<BlobShadowProjector*>& ShadowProjectors() const { return _shadowProjectors; }

  // Adding what is listed, or removing what is not, changes nothing. Both take constant time (a city
  // block shown or hidden joins or leaves a hundred renderers among thousands) and allocate nothing once
  // a list has held as many (each component keeps its own place), so a list's order is the order of
  // joining only until something leaves: the last entry then takes the leaver's place.
  template <class T>
  void Add(T& component) {
    RenderSlot& slot = component._renderSlot;
    if (slot._world == this) return;
    auto& list = ListOf(component);
    slot._world = this;
    slot._index = list.size();
    list.push_back(&component);
  }
  template <class T>
  void Remove(T& component) {
    RenderSlot& slot = component._renderSlot;
    if (slot._world != this) return;
    auto& list = ListOf(component);
    const size_t index = slot._index;
    slot._world = nullptr;
    if (index + 1 != list.size()) {
      list[index] = list.back();
      list[index]->_renderSlot._index = index;
    }
    list.pop_back();
  }

  // The share of the particles that each system's bursts and rate ask for that are born (1 all of them,
  // 0.5 half, clamped to 0..1); it holds from the next step on.
  void SetParticleShare(float share);
  float ParticleShare() const { return _particleShare; }
  // Whether the blob shadow sets are drawn at all.
  void SetBlobShadowsShown(bool shown) { _blobShadowsShown = shown; }
  bool BlobShadowsShown() const { return _blobShadowsShown; }

  // Steps every listed particle system and trail by `seconds` (the frame's game time).
  void Step(float seconds);
  void OnAfterSequences() override;

 private:
  std::vector<MeshRenderer*>& ListOf(MeshRenderer&) { return _meshRenderers; }
  std::vector<ParticleSystem*>& ListOf(ParticleSystem&) { return _particleSystems; }
  std::vector<TrailRenderer*>& ListOf(TrailRenderer&) { return _trails; }
  std::vector<LineRenderer*>& ListOf(LineRenderer&) { return _lines; }
  std::vector<TextMesh*>& ListOf(TextMesh&) { return _texts; }
  std::vector<Light*>& ListOf(Light&) { return _lights; }
  std::vector<Camera*>& ListOf(Camera&) { return _cameras; }
  std::vector<Atmosphere*>& ListOf(Atmosphere&) { return _atmospheres; }
  std::vector<BlobShadowProjector*>& ListOf(BlobShadowProjector&) { return _shadowProjectors; }

  Engine& _engine;
  std::vector<MeshRenderer*> _meshRenderers;
  std::vector<ParticleSystem*> _particleSystems;
  std::vector<TrailRenderer*> _trails;
  std::vector<LineRenderer*> _lines;
  std::vector<TextMesh*> _texts;
  std::vector<Light*> _lights;
  std::vector<Camera*> _cameras;
  std::vector<Atmosphere*> _atmospheres;
  std::vector<BlobShadowProjector*> _shadowProjectors;
  float _particleShare = 1.0f;
  bool _blobShadowsShown = true;
};

}  // namespace slugger
