/*
 * Builds the engine's systems by adding them in sequence, each handed the engine or the part it
 * works on. The sequence of calls is what fixes the stepping order, so a new system must be placed
 * with care.
 */
#include "app/engine_systems.h"

#include "platform/anim/animation_system.h"
#include "platform/assets/asset_loader.h"
#include "platform/audio/audio_system.h"
#include "platform/native/native_callback_system.h"
#include "platform/physics/physics_world.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/input.h"
#include "platform/ui/tween_system.h"
#include "platform/ui/ui_event_system.h"

namespace slugger {

void InstallSystems(Engine& engine, const SystemParts& parts) {
  Input& input = engine.AddSystem<Input>();
  // Input comes first because the event system takes a reference to it.
  engine.AddSystem<UIEventSystem>(input);
  if (parts.bridge != nullptr) engine.AddSystem<NativeCallbackSystem>(engine, *parts.bridge);
  // An empty function tests false; calling it would throw.
  if (parts.nativeSide) parts.nativeSide(engine);
  if (parts.loader != nullptr) engine.AddSystem<AssetLoader>(engine, *parts.loader);
  engine.AddSystem<PhysicsWorld>(engine);
  engine.AddSystem<TweenSystem>(engine);
  if (parts.resources != nullptr) engine.AddSystem<AnimationSystem>(engine, *parts.resources);
  engine.AddSystem<RenderWorld>(engine);
  engine.AddSystem<AudioSystem>(engine, nullptr,
                                 parts.clipRoot.empty() ? AudioSystem::DefaultClipRoot() : parts.clipRoot);
}

}  // namespace slugger
