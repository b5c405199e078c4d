// ScrollView: lets the player drag its content along one axis. It sits on the viewport's object (a widget
// whose rectangle is the visible window, usually with a touch area so drags can start anywhere on it) and
// moves `content`, a child object, by changing that child's local position along the axis. A drag that
// starts on any touch area under the viewport (buttons on the pages included) moves the content with
// the pointer; released, the content glides on with the speed it had and slows down. It never leaves
// its limits: the content's widgets cover the viewport where they can (they start at its left or top
// edge when they are smaller), and with a CenterOnChild on the same object, from centring the first
// child to centring the last; that CenterOnChild is told when a drag ends. Switched off (the component
// disabled), it cannot be dragged.
#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Widget;

class ScrollView : public Component {
 public:
  enum class Movement { Horizontal, Vertical };

  Movement movement = Movement::Horizontal;
  // The object that moves: a child of this one; this object's first child when empty.
  Ref<Object> content;
  // Released, the content keeps moving with the speed of the drag.
  bool momentum = true;
  // The fraction of its speed a gliding content keeps after one second.
  float decelerationRate = 0.135f;

  // Fields "movement" ("Horizontal" / "Vertical"), "content", "momentum", "decelerationRate".
  static void Bind(Binder<ScrollView>& b);

  void Awake() override;
  void OnDisable() override;
  void Update() override;

  // The drag, as the interface's event system delivers it: one Drag a frame while the pointer is held
  // (a zero delta when it rests, so the speed the glide takes is that of the last moments), in root units.
  void BeginDrag();
  void Drag(glm::vec2 rootDelta);
  void EndDrag();
  bool IsDragging() const { return _dragging; }

  Object* Content() const;
  // The content's local position along the axis.
  float Offset() const;
  // Moves the content to an offset within the limits.
  void SetOffset(float offset);
  // The offsets the content may take, lowest first.
  void Limits(float& low, float& high) const;
  // The offset at which a child of the content sits at the viewport's centre.
  float CentringOffset(const Object& child) const;
  // Speed of the glide in local units per second (0 when resting).
  float Velocity() const { return _velocity; }
  // Where the glide would come to rest, within the limits.
  float RestingOffset() const;
  void StopMoving() { _velocity = 0.0f; }

  // The viewport's widget and the axis index (0 for x, 1 for y).
  Widget* Viewport() const;
  int Axis() const { return movement == Movement::Horizontal ? 0 : 1; }

 private:
  // Root units per local unit of the viewport along the axis.
  float RootScale() const;

  bool _dragging = false;
  float _velocity = 0.0f;
};

void ReadValue(const nlohmann::json& value, ScrollView::Movement& out, BindContext& context);

}  // namespace slugger
