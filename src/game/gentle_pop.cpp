#include "game/gentle_pop.h"

#include "core/player_options.h"
#include "platform/scene/object.h"
#include "platform/ui/tweener.h"

namespace slugger {

void GentlePop::Bind(Binder<GentlePop>& /*b*/) {}

const Curve& GentlePop::SoftCurve() {
  // Leaves at twice the mean speed and arrives at rest: v(t) = 2t - t^2, rising all the way.
  static const Curve soft({Curve::Key{0.0f, 0.0f, std::nullopt, 2.0f}, Curve::Key{1.0f, 1.0f, 0.0f, std::nullopt}});
  return soft;
}

bool GentlePop::Overshoots(const Curve& curve) {
  for (const Curve::Key& key : curve.Keys()) {
    if (key.value > 1.0f || key.value < 0.0f) return true;
  }
  return false;
}

void GentlePop::Awake() {
  for (const auto& component : GetObject().Components()) {
    auto* tween = dynamic_cast<Tweener*>(component.get());
    if (tween != nullptr && Overshoots(tween->curve)) _tweens.emplace_back(Ref<Tweener>(tween), tween->curve);
  }
  Apply(PlayerOptions::ReducedMotion());
  PlayerOptions::OnChangeReducedMotion().Subscribe(this, &GentlePop::Apply);
}

void GentlePop::OnDestroy() {
  // The event belongs to the preference store, which outlives the pop-up.
  PlayerOptions::OnChangeReducedMotion().Unsubscribe(this, &GentlePop::Apply);
}

void GentlePop::Apply(bool reduced) {
  for (const auto& [ref, own] : _tweens) {
    if (Tweener* tween = ref.Get()) tween->curve = reduced ? SoftCurve() : own;
  }
}

}  // namespace slugger
