// Slider: a value from 0 to 1 the player sets by touching a horizontal track. It sits on the track's
// object, which needs a widget (the track's rectangle: its left edge is 0, its right edge 1) and a touch
// area (as large as a finger needs, often larger than the track). A press on that touch area, when it is
// the top-most one under the pointer, puts the value where the pointer is, and while the press is held the
// value follows the pointer, beyond the track's ends too (held at 0 or 1): a tap and a drag both work,
// with the mouse, a finger or a script's pointer. The thumb (a child object) sits at the value along the
// track and the fill (a Filled sprite) shows the part below it.
// A value the player sets raises OnChange; SetValue from code does not, so an owner can show a stored
// value without writing it back.
#pragma once

#include <glm/vec2.hpp>

#include "platform/event/event.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Sprite;

class Slider : public Component {
 public:
  // Scene-supplied: the knob that moves along the track (its x is set) and the part of the track that
  // shows the value (its fill amount is set); either may be left out.
  Ref<Object> thumb;
  Ref<Sprite> fill;

  // Fields "value", "thumb", "fill".
  static void Bind(Binder<Slider>& b);

  void Awake() override;
  void Update() override;

  float Value() const { return _value; }
  // Shows a value (clamped to 0..1; NaN reads as 0) without raising OnChange.
  void SetValue(float value);
  // The pointer is held on the slider.
  bool IsDragging() const { return _dragging; }
  // The value at a point in root units: where the point lies along the track, held to 0..1 (the value
  // it has while the track is shrunk to nothing).
  float ValueAt(glm::vec2 rootPoint) const;

  // Raised with the new value each frame the player moves it (not when it stays where it was).
  Sink<float>& OnChange() { return _onChange; }

 private:
  void Follow(glm::vec2 rootPoint);
  void ShowValue();

  float _value = 0.0f;
  bool _dragging = false;
  Signal<float> _onChange;
};

}  // namespace slugger
