// CenterOnChild: turns a scroll view on the same object into a pager. When a drag ends it picks the child
// of the content nearest the viewport's centre where the glide would have come to rest (so a flick turns
// the page), reports it, and springs the content until that child sits at the centre. CenterOn does the
// same from code. The report (`onCenter`, and CenteredObject from then on) comes when the child is
// chosen, before the spring has moved anything.
#pragma once

#include "platform/event/event.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class ScrollView;

class CenterOnChild : public Component {
 public:
  // How quickly the spring closes the distance: the remaining distance shrinks by e every 1 / strength s;
  // 0 or less jumps there at once.
  float springStrength = 8.0f;

  Sink<Object*>& onCenter() { return _onCenter; }

  // Field "springStrength".
  static void Bind(Binder<CenterOnChild>& b);

  void Awake() override;
  void OnDisable() override;
  // Springs towards the chosen child; a drag takes over from the spring.
  void Update() override;

  // Centres the child nearest to where the scroll view's glide would rest (its scroll view calls this when a
  // drag ends). Does nothing without a scroll view or a child.
  void Recenter();
  // Centres `child`, which must be an active child of the scroll view's content; false, logged, when not.
  bool CenterOn(Object& child);
  // The child last chosen for centring, while it lives.
  Object* CenteredObject() const { return _centered.Get(); }
  // The spring is still moving the content.
  bool IsSpringing() const { return _springing; }

 private:
  ScrollView* GetScrollView() const;

  Ref<Object> _centered;
  float _targetOffset = 0.0f;
  bool _springing = false;
  Signal<Object*> _onCenter;
};

}  // namespace slugger
