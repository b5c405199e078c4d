/*
 * Turns the pointer's position into a value from 0 to 1 and shows that value on the track. Update
 * decides whether a press belongs to this slider; while it does, Follow asks ValueAt for the value
 * under the pointer, stores a change, redraws through ShowValue and then raises the signal.
 * SetValue shares the storing and redrawing but not the signal.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/log/log.h"
#include "platform/scene/input.h"
#include "platform/scene/object.h"
#include "platform/ui/sprite.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace slugger {
namespace {

// NaN is tested first because std::clamp would hand it back unchanged.
float Clamped(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void Slider::Bind(Binder<Slider>& b) {
  b.Field("value", &Slider::_value);
  b.Field("thumb", &Slider::thumb);
  b.Field("fill", &Slider::fill);
}

void Slider::Awake() {
  if (GetObject().GetComponent<Widget>() == nullptr || GetObject().GetComponent<TouchArea>() == nullptr) {
    Log::Warning("the slider on \"" + GetObject().Path() + "\" needs a widget and a touch area on its object; " +
                 "it cannot be moved");
  }
  // The bound field is written directly, so this clamps it and places the thumb and fill.
  SetValue(_value);
}

void Slider::Update() {
  const Input* input = Input::Current();
  if (input == nullptr || (!input->PointerDown() && !_dragging)) return;
  const UIRoot* root = UIRoot::Find();
  if (root == nullptr) {
    _dragging = false;
    return;
  }
  const glm::vec2 point = root->ScreenToUI(input->PointerPosition());
  if (input->PointerDown()) {
    const TouchArea* area = GetObject().GetComponent<TouchArea>();
    // The null test keeps a missing touch area from matching a null hit result.
    _dragging = area != nullptr && UIEventSystem::HitTest(*root, point) == area;
  }
  // The frame the pointer lifts still counts: a drag's last move can come with its release.
  if (_dragging) Follow(point);
  if (!input->PointerHeld()) _dragging = false;
}

void Slider::SetValue(float value) {
  _value = Clamped(value);
  ShowValue();
}

float Slider::ValueAt(glm::vec2 rootPoint) const {
  const Widget* track = GetObject().GetComponent<Widget>();
  // A track shrunk to nothing (its panel popping open from scale 0) has no place to point at.
  if (track == nullptr || track->size.x <= 0.0f || track->RootRect().Size().x <= 0.0f) return _value;
  const glm::vec4 local = glm::inverse(track->RootMatrix()) * glm::vec4(rootPoint, 0.0f, 1.0f);
  // Local x counts from the pivot: with pivot 0.5 and width 200 the left edge is -100, so x = 50
  // gives 150 / 200 = 0.75.
  const float left = -track->pivot.x * track->size.x;
  return Clamped((local.x - left) / track->size.x);
}

void Slider::Follow(glm::vec2 rootPoint) {
  const float value = ValueAt(rootPoint);
  if (value == _value) return;
  _value = value;
  ShowValue();
  _onChange.Raise(_value);
}

void Slider::ShowValue() {
  if (Sprite* sprite = fill.Get()) sprite->SetFillAmount(_value);
  Object* knob = thumb.Get();
  const Widget* track = GetObject().GetComponent<Widget>();
  if (knob == nullptr || track == nullptr) return;
  Transform& transform = knob->GetTransform();
  glm::vec3 position = transform.LocalPosition();
  // The reverse of ValueAt: value 0.75 on that track gives (0.75 - 0.5) * 200 = 50.
  position.x = (_value - track->pivot.x) * track->size.x;
  transform.SetLocalPosition(position);
}

}  // namespace slugger
