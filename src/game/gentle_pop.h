// GentlePop: sits beside a pop-up's or a banner's tweens. Their curves overshoot (a pop grows past its size
// and settles back); with reduced motion on (PlayerOptions) each tween of its object whose curve leaves 0..1
// follows a soft ease-out instead, which slows into its end and never passes it, and turning the option off
// gives the tweens their own curves back. The switch takes effect at once, also mid-tween. Tweens with a
// curve that stays within 0..1 are left alone. Main thread only.
#pragma once

#include <utility>
#include <vector>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/curve.h"
#include "platform/scene/ref.h"

namespace slugger {

class Tweener;

class GentlePop : public Component {
 public:
  // No fields: it finds the tweens on its object.
  static void Bind(Binder<GentlePop>& b);

  // The ease-out the overshooting tweens follow with reduced motion on.
  static const Curve& SoftCurve();
  // Whether a curve takes its tween past one of its ends.
  static bool Overshoots(const Curve& curve);

  // Finds the overshooting tweens, applies the option and subscribes to its changes.
  void Awake() override;
  void OnDestroy() override;

 private:
  void Apply(bool reduced);

  // The tweens taken over, each with its own curve.
  std::vector<std::pair<Ref<Tweener>, Curve>> _tweens;
};

}  // namespace slugger
