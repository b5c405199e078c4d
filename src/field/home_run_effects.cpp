/*
 * Pools effect copies so that a flight can reuse one instead of placing it. Reserve fills the pool
 * ahead of time, Take marks a copy as in use, and GiveBack records the game tick at which Update
 * hides it and frees it. A copy stays in use through that delay, so another Take in the meantime
 * gets a different one.
 */
#include "field/home_run_effects.h"

#include "platform/assets/asset_loader.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/tween_scale.h"

namespace slugger {

HomeRunEffects& HomeRunEffects::Of(Object& object) {
  if (HomeRunEffects* kept = object.GetComponent<HomeRunEffects>()) return *kept;
  return object.AddComponent<HomeRunEffects>();
}

// The returned pointer goes into _kept and holds only until the next Place, which may move the
// vector's elements.
HomeRunEffects::Kept* HomeRunEffects::Place(std::string_view path) {
  Object* placed = AssetLoader::PlaceTemplate(GetEngine(), path, &GetObject(), "Ball");
  if (placed == nullptr) return nullptr;
  placed->SetActive(false);
  // The hide tween, added now so that hiding the copy later adds nothing.
  if (placed->GetComponent<TweenScale>() == nullptr) placed->AddComponent<TweenScale>().SetEnabled(false);
  _kept.push_back({std::string(path), Ref<Object>(placed), placed->GetTransform().LocalScale(), false, -1});
  return &_kept.back();
}

void HomeRunEffects::Reserve(std::string_view path) {
  for (const Kept& kept : _kept) {
    // A copy that is in use also counts as kept; an entry whose object has been destroyed does
    // not.
    if (kept.path == path && kept.effect) return;
  }
  Place(path);
}

void HomeRunEffects::Hide(Kept& kept) {
  kept.inUse = false;
  kept.hideTicks = -1;
  Object* effect = kept.effect.Get();
  if (effect == nullptr) return;
  effect->SetActive(false);
  // A hide tween cut short by the hiding would go on shrinking the copy when it is shown again.
  if (TweenScale* tween = effect->GetComponent<TweenScale>()) tween->SetEnabled(false);
  effect->GetTransform().SetLocalScale(kept.scale);
}

Object* HomeRunEffects::Take(std::string_view path) {
  for (Kept& kept : _kept) {
    if (kept.inUse || kept.path != path || !kept.effect) continue;
    // Hiding first puts back the placed scale and clears the old hide tick before the copy changes
    // hands.
    Hide(kept);
    kept.inUse = true;
    return kept.effect.Get();
  }
  Kept* placed = Place(path);
  if (placed == nullptr) return nullptr;
  placed->inUse = true;
  return placed->effect.Get();
}

void HomeRunEffects::GiveBack(Object& effect, float delaySeconds) {
  const int64_t due = GetEngine().Clock().GameTicks() + FrameClock::ToTicks(delaySeconds);
  for (Kept& kept : _kept) {
    if (kept.effect.Get() != &effect) continue;
    // The first give-back sets the time; a repeated one neither moves it nor destroys the pooled
    // copy.
    if (kept.inUse && kept.hideTicks < 0) kept.hideTicks = due;
    return;
  }
  GetEngine().Destroy(effect, delaySeconds);
}

void HomeRunEffects::Update() {
  const int64_t now = GetEngine().Clock().GameTicks();
  for (Kept& kept : _kept) {
    if (kept.inUse && kept.hideTicks >= 0 && kept.hideTicks <= now) Hide(kept);
  }
}

}  // namespace slugger
