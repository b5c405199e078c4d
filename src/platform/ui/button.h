// Button: makes the widget on its object tappable. Its look follows its state (normal, hover, pressed,
// disabled): a colour for the target's widget and a sprite name for the target's sprite, the target
// being this object unless `target` names another. A tap accepted by the interface's event system (or
// Click from code) raises `onClick`, then calls the methods that content wired to it, in order, by name
// on components of other objects ("OnButtonUseClicked" of a panel). A button whose `isEnabled` is off
// shows the disabled look and ignores taps; one whose touch area is off lets taps pass through.
// The button owns its target's colour (and sprite name, where it has sprites): it writes the look of the
// state whenever the state or the look's fields change, and leaves other writes alone until then.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/event/event.h"
#include "platform/scene/binder.h"
#include "platform/scene/color.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Sprite;
class TouchArea;
class Widget;

class Button : public Component {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  // A method to call on click: the first component of `target` whose class binds `method`.
  struct ClickTarget {
    Ref<Object> target;
    std::string method;
  };

  bool isEnabled = true;
  // The object whose widget colour and sprite name show the state; this object when empty.
  Ref<Object> target;
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color hoverColor{0.88f, 0.88f, 0.88f, 1.0f};
  Color pressedColor{0.72f, 0.72f, 0.72f, 1.0f};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
  // Empty normalSprite: the target sprite's own name when the button wakes. Empty others: normalSprite.
  std::string normalSprite;
  std::string hoverSprite;
  std::string pressedSprite;
  std::string disabledSprite;
  std::vector<ClickTarget> clickTargets;

  Sink<>& onClick() { return _onClick; }

  // Fields "isEnabled", "target", "normalColor", "hoverColor", "pressedColor", "disabledColor",
  // "normalSprite", "hoverSprite", "pressedSprite", "disabledSprite", "clickTargets"
  // ([{"target": PATH, "method": NAME}, ...]; a method that no component of the target binds is a
  // content error).
  static void Bind(Binder<Button>& b);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Shows the look of the current state; fields changed by code show from the frame's end on.
  void LateUpdate() override;

  State CurrentState() const;
  // Why a tap cannot reach the button now ("is disabled", "is hidden" ...), or empty when it can: live,
  // active and enabled, `isEnabled`, with a touch area that is switched on over a shown widget.
  std::string UntappableReason() const;
  bool IsTappable() const { return UntappableReason().empty(); }

  // Raises onClick, then calls the wired methods; stops early once the button is destroyed by one of
  // them. A wired target that is gone, or has lost the method, is logged and skipped.
  void Click();

  // The event system's view of the pointer over the button; the look follows at once.
  void SetPressed(bool pressed);
  void SetHovered(bool hovered);
  TouchArea* GetTouchArea() const;

 private:
  void ApplyLook();
  Object& TargetObject() const;

  bool _pressed = false;
  bool _hovered = false;
  // What the look last set, so a look is written only when it changes and other writers are not undone
  // every frame.
  bool _lookApplied = false;
  Color _appliedColor;
  std::string _appliedSprite;
  Signal<> _onClick;
};

// Content reads a click target as {"target": PATH, "method": NAME}.
void ReadValue(const nlohmann::json& value, Button::ClickTarget& out, BindContext& context);

}  // namespace slugger
