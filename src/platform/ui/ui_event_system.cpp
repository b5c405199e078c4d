/*
 * Each input step converts the pointer to root units and hands it to one of four handlers: press,
 * hold, release or hover. A press records the touch area under the pointer, its tappable button
 * and the scroll view that would be dragged; hold and release work from those records and repeat
 * the hit test only to learn whether the pointer is still over the same area. Once a drag starts
 * the pressed button is dropped, so one gesture ends as a drag or as a click, not both.
 */
#include "platform/ui/ui_event_system.h"

#include <cmath>

#include "platform/scene/input.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace slugger {
namespace {

// Depth-first in scene order, so among areas of equal depth the one met last lies on top.
void FindTopmost(const Object& object, glm::vec2 point, TouchArea*& best, int& bestDepth) {
  // Returning here skips the whole subtree, so nothing below an inactive or marked object can be
  // hit.
  if (!object.ActiveInHierarchy() || object.IsMarked()) return;
  // The cheap tests first: one that cannot beat the best so far needs no transform walked.
  TouchArea* area = object.GetComponent<TouchArea>();
  const Widget* widget = area ? area->GetWidget() : nullptr;
  // bestDepth means nothing until best is set, so the first area found wins even with a negative
  // depth. After that >= lets a later equal replace it: of depths 3, 5 and 5, the last one is
  // kept.
  if (widget != nullptr && area->IsActiveAndEnabled() && (best == nullptr || widget->depth >= bestDepth) &&
      area->Contains(point) && area->IsTouchable()) {
    best = area;
    bestDepth = widget->depth;
  }
  for (const auto& child : object.Children()) FindTopmost(*child, point, best, bestDepth);
}

// The scroll view that a press on `object` drags: the nearest one at or above it, up to the root.
ScrollView* DraggedBy(Object& object, const Object& root) {
  // The root itself is examined before the loop stops, so a scroll view on the root object counts
  // too.
  for (Object* at = &object; at != nullptr; at = at->Parent()) {
    if (ScrollView* scroll = at->GetComponent<ScrollView>()) return scroll;
    if (at == &root) break;
  }
  return nullptr;
}

}  // namespace

TouchArea* UIEventSystem::HitTest(const UIRoot& root, glm::vec2 point) {
  TouchArea* best = nullptr;
  int bestDepth = 0;
  FindTopmost(root.GetObject(), point, best, bestDepth);
  return best;
}

void UIEventSystem::OnInput() {
  const UIRoot* root = UIRoot::Find();
  if (root == nullptr) {
    Reset();
    return;
  }
  const glm::vec2 point = root->ScreenToUI(_input.PointerPosition());
  if (_input.PointerDown()) {
    Press(*root, point);
  } else if (_input.PointerHeld()) {
    Hold(*root, point);
  } else if (_input.PointerUp()) {
    Release(*root, point);
  } else {
    Hover(*root, point);
  }
}

void UIEventSystem::Press(const UIRoot& root, glm::vec2 point) {
  Reset();
  _pressPoint = point;
  _lastPoint = point;
  TouchArea* area = HitTest(root, point);
  if (area == nullptr) return;
  _pressedArea = Ref<TouchArea>(area);
  // The button must sit on the same object as the area. An area without a tappable button is still
  // recorded, since it may start a drag.
  if (Button* button = area->GetObject().GetComponent<Button>(); button && button->IsTappable()) {
    _pressed = Ref<Button>(button);
    button->SetPressed(true);
  }
  _scroll = Ref<ScrollView>(DraggedBy(area->GetObject(), root.GetObject()));
}

void UIEventSystem::Hold(const UIRoot& root, glm::vec2 point) {
  ScrollView* scroll = _scroll.Get();
  const bool canDrag = scroll != nullptr && scroll->IsActiveAndEnabled();
  if (_dragging) {
    // Only the travel since the last frame is passed on, which is why _lastPoint is updated at the
    // end of every held frame.
    if (canDrag) scroll->Drag(point - _lastPoint);
  } else if (canDrag && std::fabs((point - _pressPoint)[scroll->Axis()]) > DRAG_THRESHOLD) {
    // Dragging the page a button sits on is not tapping the button.
    _dragging = true;
    if (Button* button = _pressed.Get()) button->SetPressed(false);
    _pressed.Reset();
    // Only travel along the scroll axis counts: with axis 1, a move of (30, 8) stays a press,
    // while (0, 12) starts a drag. The first Drag gets the full 12, so the content catches up with
    // the pointer.
    scroll->BeginDrag();
    scroll->Drag(point - _pressPoint);
  } else if (Button* button = _pressed.Get()) {
    button->SetPressed(HitTest(root, point) == _pressedArea.Get());
  }
  _lastPoint = point;
}

void UIEventSystem::Release(const UIRoot& root, glm::vec2 point) {
  if (_dragging) {
    if (ScrollView* scroll = _scroll.Get()) scroll->EndDrag();
  } else if (Button* button = _pressed.Get()) {
    button->SetPressed(false);
    // Tappability is asked again because it may have changed since the press.
    if (HitTest(root, point) == _pressedArea.Get() && button->IsTappable()) button->Click();
  }
  _pressed.Reset();
  _pressedArea.Reset();
  _scroll.Reset();
  _dragging = false;
}

void UIEventSystem::Hover(const UIRoot& root, glm::vec2 point) {
  // A resting mouse keeps what it hovers: the walk over the interface runs when the mouse moves.
  if (_hoverTested && point == _hoverPoint && _input.PointerHovering()) return;
  // When the mouse stops hovering this turns false and now stays null, so the old button loses its
  // look and the next hover is tested even at the same point.
  _hoverTested = _input.PointerHovering();
  _hoverPoint = point;
  Button* now = nullptr;
  if (_input.PointerHovering()) {
    if (TouchArea* area = HitTest(root, point)) {
      Button* button = area->GetObject().GetComponent<Button>();
      if (button != nullptr && button->IsTappable()) now = button;
    }
  }
  Button* before = _hovered.Get();
  if (now == before) return;
  if (before != nullptr) before->SetHovered(false);
  if (now != nullptr) now->SetHovered(true);
  _hovered = Ref<Button>(now);
}

// Also runs before every press, so a gesture that never saw its release is closed first: the
// button is let go and a running drag gets its EndDrag.
void UIEventSystem::Reset() {
  if (Button* button = _pressed.Get()) button->SetPressed(false);
  if (Button* button = _hovered.Get()) button->SetHovered(false);
  if (ScrollView* scroll = _scroll.Get(); scroll && _dragging) scroll->EndDrag();
  _pressed.Reset();
  _pressedArea.Reset();
  _scroll.Reset();
  _hovered.Reset();
  _hoverTested = false;
  _dragging = false;
}

}  // namespace slugger
