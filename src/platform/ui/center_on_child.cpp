/*
 * Works in scroll offsets: Recenter picks a child and hands it to CenterOn, which stores the
 * offset that centres it, and Update moves the scroll view towards that offset. `_springing` links
 * the steps: CenterOn sets it; arrival, a drag, a lost scroll view or disabling clears it. The
 * scroll view is looked up on each call, so no pointer to it is kept.
 */
#include "platform/ui/center_on_child.h"

#include <cmath>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/scroll_view.h"

namespace slugger {
namespace {

// Closer than this (local units, under a pixel), the spring puts the child exactly at the centre and stops.
constexpr float SETTLED_DISTANCE = 0.5f;

}  // namespace

void CenterOnChild::Bind(Binder<CenterOnChild>& b) { b.Field("springStrength", &CenterOnChild::springStrength); }

void CenterOnChild::Awake() {
  if (GetScrollView() == nullptr) {
    Log::Warning("the centring on \"" + GetObject().Path() + "\" has no scroll view on its object");
  }
}

void CenterOnChild::OnDisable() { _springing = false; }

ScrollView* CenterOnChild::GetScrollView() const { return GetObject().GetComponent<ScrollView>(); }

void CenterOnChild::Recenter() {
  ScrollView* scroll = GetScrollView();
  Object* content = scroll ? scroll->Content() : nullptr;
  if (content == nullptr) return;
  // Read before CenterOn calls StopMoving, while the glide still counts.
  const float resting = scroll->RestingOffset();
  Object* nearest = nullptr;
  float nearestDistance = 0.0f;
  for (const auto& child : content->Children()) {
    if (!child->ActiveSelf() || child->IsMarked()) continue;
    const float distance = std::fabs(scroll->CentringOffset(*child) - resting);
    // Strictly less, so of two equally near children the earlier one wins.
    if (nearest == nullptr || distance < nearestDistance) {
      nearest = child.get();
      nearestDistance = distance;
    }
  }
  if (nearest != nullptr) CenterOn(*nearest);
}

bool CenterOnChild::CenterOn(Object& child) {
  ScrollView* scroll = GetScrollView();
  Object* content = scroll ? scroll->Content() : nullptr;
  if (content == nullptr || child.Parent() != content || !child.ActiveSelf() || child.IsMarked()) {
    Log::Warning("\"" + GetObject().Path() + "\" cannot centre on \"" + child.Path() +
                 "\": it is not a shown child of the scroll view's content");
    return false;
  }
  scroll->StopMoving();
  _centered = Ref<Object>(child);
  // Computed once: the spring does not follow a child that moves later.
  _targetOffset = scroll->CentringOffset(child);
  _springing = true;
  // Raised last, so a listener that calls CenterOn again keeps its own target.
  _onCenter.Raise(&child);
  return true;
}

void CenterOnChild::Update() {
  if (!_springing) return;
  ScrollView* scroll = GetScrollView();
  if (scroll == nullptr || scroll->IsDragging()) {
    _springing = false;
    return;
  }
  const float seconds = GetEngine().Clock().UnscaledDeltaTime();
  const float offset = scroll->Offset();
  const float remaining = _targetOffset - offset;
  // Strength 0 would never move the content, and a negative one would drive it away, so both jump.
  if (std::fabs(remaining) <= SETTLED_DISTANCE || springStrength <= 0.0f) {
    scroll->SetOffset(_targetOffset);
    _springing = false;
    return;
  }
  // Exponential decay makes the pace independent of frame rate: at strength 8, a 0.1 s frame
  // covers about 55% of the distance, as two 0.05 s frames do.
  scroll->SetOffset(offset + remaining * (1.0f - std::exp(-springStrength * seconds)));
}

}  // namespace slugger
