/*
 * Scrolls a child object inside its parent widget by changing that child's local position along
 * one axis. Every move made here goes through SetOffset, which asks Limits for the allowed range
 * and clamps to it. While a drag lasts, Drag moves the content and samples its speed; after
 * EndDrag, Update carries the remaining speed on until it decays or meets a limit. When an enabled
 * CenterOnChild sits on the same object, the range comes from centring the children instead of
 * from their rectangles, and EndDrag hands over to Recenter.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/center_on_child.h"
#include "platform/ui/widget.h"

namespace slugger {
namespace {

// A glide slower than this (local units per second) has come to rest.
constexpr float RESTING_SPEED = 1.0f;
// How much of the previous speed sample a new one keeps while dragging: smooths out uneven frames.
constexpr float SPEED_SMOOTHING = 0.5f;

// Widens `rect` by the rectangles of the shown widgets under `object` (not its own).
void AddChildRects(const Object& object, Widget::Rect& rect, bool& any) {
  for (const auto& child : object.Children()) {
    // An inactive or marked child is skipped with its whole subtree, while one that merely has no
    // shown widget is still searched below.
    if (!child->ActiveInHierarchy() || child->IsMarked()) continue;
    if (const Widget* widget = child->GetComponent<Widget>(); widget && widget->IsShown()) {
      const Widget::Rect own = widget->RootRect();
      rect.min = any ? glm::min(rect.min, own.min) : own.min;
      rect.max = any ? glm::max(rect.max, own.max) : own.max;
      any = true;
    }
    AddChildRects(*child, rect, any);
  }
}

}  // namespace

void ReadValue(const nlohmann::json& value, ScrollView::Movement& out, BindContext& context) {
  if (value == "Horizontal") {
    out = ScrollView::Movement::Horizontal;
  } else if (value == "Vertical") {
    out = ScrollView::Movement::Vertical;
  } else {
    // `out` keeps its earlier value here.
    context.Error("expected \"Horizontal\" or \"Vertical\"");
  }
}

void ScrollView::Bind(Binder<ScrollView>& b) {
  b.Field("movement", &ScrollView::movement);
  b.Field("content", &ScrollView::content);
  b.Field("momentum", &ScrollView::momentum);
  b.Field("decelerationRate", &ScrollView::decelerationRate);
}

void ScrollView::Awake() {
  const std::string path = GetObject().Path();
  if (Viewport() == nullptr) Log::Warning("the scroll view on \"" + path + "\" has no widget for its viewport");
  Object* moved = Content();
  if (moved == nullptr) {
    Log::Warning("the scroll view on \"" + path + "\" has no content to move");
  } else if (moved->Parent() != &GetObject()) {
    Log::Warning("the content of the scroll view on \"" + path + "\" is not its child; it cannot be scrolled");
  }
}

// Forgetting the drag means later Drag calls are ignored until BeginDrag runs again, and no glide
// resumes on enabling.
void ScrollView::OnDisable() {
  _dragging = false;
  _velocity = 0.0f;
}

// A named content counts only as a direct child of this object; with none named, the first child
// is used.
Object* ScrollView::Content() const {
  if (Object* named = content.Get()) return named->Parent() == &GetObject() ? named : nullptr;
  const auto& children = GetObject().Children();
  return children.empty() ? nullptr : children.front().get();
}

Widget* ScrollView::Viewport() const { return GetObject().GetComponent<Widget>(); }

// The length of one local unit along the axis in root units. It is never zero, so callers may
// divide by it.
float ScrollView::RootScale() const {
  const Widget* view = Viewport();
  if (view == nullptr) return 1.0f;
  const float scale = glm::length(glm::vec2(view->RootMatrix()[Axis()]));
  return scale > 0.0f ? scale : 1.0f;
}

float ScrollView::Offset() const {
  const Object* moved = Content();
  return moved ? moved->GetTransform().LocalPosition()[Axis()] : 0.0f;
}

void ScrollView::SetOffset(float offset) {
  Object* moved = Content();
  if (moved == nullptr) return;
  float low = 0.0f;
  float high = 0.0f;
  Limits(low, high);
  glm::vec3 position = moved->GetTransform().LocalPosition();
  position[Axis()] = std::clamp(offset, low, high);
  moved->GetTransform().SetLocalPosition(position);
}

// The content offset that puts the child's origin at the middle of the viewport. With pivot 0,
// size 400 and scale 1, the middle is at 200, so a child at 300 needs offset -100.
float ScrollView::CentringOffset(const Object& child) const {
  const Widget* view = Viewport();
  const Object* moved = Content();
  const int axis = Axis();
  const float viewCentre = view ? (0.5f - view->pivot[axis]) * view->size[axis] : 0.0f;
  const float scale = moved ? moved->GetTransform().LocalScale()[axis] : 1.0f;
  return viewCentre - child.GetTransform().LocalPosition()[axis] * scale;
}

void ScrollView::Limits(float& low, float& high) const {
  const Object* moved = Content();
  const Widget* view = Viewport();
  // Without content, a viewport or anything to measure, the range collapses to the present offset
  // and nothing moves.
  low = high = Offset();
  if (moved == nullptr || view == nullptr) return;
  const int axis = Axis();
  if (const CenterOnChild* centring = GetObject().GetComponent<CenterOnChild>();
      centring && centring->IsActiveAndEnabled()) {
    bool any = false;
    for (const auto& child : moved->Children()) {
      if (!child->ActiveSelf() || child->IsMarked()) continue;
      const float offset = CentringOffset(*child);
      low = any ? std::min(low, offset) : offset;
      high = any ? std::max(high, offset) : offset;
      any = true;
    }
    return;
  }
  Widget::Rect bounds;
  bool any = false;
  AddChildRects(*moved, bounds, any);
  if (!any) return;
  const Widget::Rect window = view->RootRect();
  float shiftLow = 0.0f;
  float shiftHigh = 0.0f;
  // The content may move until its far edge meets the window's. Content from 0 to 1000 in a window
  // from 0 to 400 gives shifts of -600 to 0. This comparison also keeps low from exceeding high,
  // which std::clamp requires.
  if (bounds.max[axis] - bounds.min[axis] >= window.max[axis] - window.min[axis]) {
    shiftLow = window.max[axis] - bounds.max[axis];
    shiftHigh = window.min[axis] - bounds.min[axis];
  } else {
    // Smaller than the window: a row starts at the left edge, a column at the top.
    shiftLow = shiftHigh = axis == 0 ? window.min[axis] - bounds.min[axis] : window.max[axis] - bounds.max[axis];
  }
  const float offset = Offset();
  // The shifts are in root units and relative to where the content is now, so they are scaled to
  // local units and added to the current offset.
  const float scale = RootScale();
  low = offset + shiftLow / scale;
  high = offset + shiftHigh / scale;
}

void ScrollView::BeginDrag() {
  _dragging = true;
  _velocity = 0.0f;
}

void ScrollView::Drag(glm::vec2 rootDelta) {
  if (!_dragging) return;
  const Widget* view = Viewport();
  glm::vec2 direction(Axis() == 0 ? 1.0f : 0.0f, Axis() == 1 ? 1.0f : 0.0f);
  if (view != nullptr) {
    const glm::vec2 column(view->RootMatrix()[Axis()]);
    if (glm::length(column) > 0.0f) direction = glm::normalize(column);
  }
  // Only the part of the pointer's movement along the scroll axis counts: 10 root units along it
  // at scale 2 move the content by 5.
  const float local = glm::dot(rootDelta, direction) / RootScale();
  const float before = Offset();
  SetOffset(before + local);
  const float seconds = GetEngine().Clock().UnscaledDeltaTime();
  if (seconds > 0.0f) {
    // Sampled from the movement left after clamping, so pushing against a limit bleeds the speed
    // away instead of building it up.
    const float sample = (Offset() - before) / seconds;
    _velocity = _velocity * SPEED_SMOOTHING + sample * (1.0f - SPEED_SMOOTHING);
  }
}

void ScrollView::EndDrag() {
  if (!_dragging) return;
  _dragging = false;
  // Settled before Recenter, so that a RestingOffset asked for from then on reflects the final
  // speed.
  if (!momentum) _velocity = 0.0f;
  if (CenterOnChild* centring = GetObject().GetComponent<CenterOnChild>(); centring && centring->IsActiveAndEnabled()) {
    centring->Recenter();
  }
}

float ScrollView::RestingOffset() const {
  float low = 0.0f;
  float high = 0.0f;
  Limits(low, high);
  const float rate = decelerationRate;
  // Returning early for a rate of zero or less also keeps the logarithm below defined.
  if (_velocity == 0.0f || rate <= 0.0f) return std::clamp(Offset(), low, high);
  // A speed that never decays glides to the limit it heads for.
  if (rate >= 1.0f) return _velocity > 0.0f ? high : low;
  // A speed v that keeps the fraction `rate` of itself each second glides v / -ln(rate) in all.
  return std::clamp(Offset() + _velocity / -std::log(rate), low, high);
}

void ScrollView::Update() {
  if (_dragging || _velocity == 0.0f) return;
  const float seconds = GetEngine().Clock().UnscaledDeltaTime();
  const float wanted = Offset() + _velocity * seconds;
  SetOffset(wanted);
  const float rate = std::clamp(decelerationRate, 0.0f, 1.0f);
  // Raising the rate to the frame's seconds makes the decay independent of frame rate: at 0.25,
  // two frames of half a second each halve the speed, as one full second quarters it.
  _velocity *= std::pow(rate, seconds);
  // At a limit, or slow enough to be still.
  if (Offset() != wanted || std::fabs(_velocity) < RESTING_SPEED) _velocity = 0.0f;
}

}  // namespace slugger
