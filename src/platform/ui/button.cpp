/*
 * Turns the enabled, pressed and hovered flags into a colour and a sprite on a target object, and
 * passes clicks on to listeners and to methods named in content. Reading a click target checks its
 * method as soon as the path resolves, and Click looks it up again before calling. The state
 * setters, OnEnable and LateUpdate all end in ApplyLook, which remembers what it last wrote and
 * writes only differences; LateUpdate thereby picks up fields such as isEnabled that are changed
 * directly.
 */
#include "platform/ui/button.h"

#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/object.h"
#include "platform/ui/sprite.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace slugger {
namespace {

// The search starts at the object itself, so a button on the root's own object counts as under it.
// Without a root the answer is false.
bool UnderUIRoot(const Object& object) {
  const UIRoot* root = UIRoot::Find();
  if (root == nullptr) return false;
  for (const Object* at = &object; at != nullptr; at = at->Parent()) {
    if (at == &root->GetObject()) return true;
  }
  return false;
}

}  // namespace

void ReadValue(const nlohmann::json& value, Button::ClickTarget& out, BindContext& context) {
  if (!value.is_object()) {
    context.Error("expected a click target {\"target\": PATH, \"method\": NAME}");
    return;
  }
  for (const auto& [key, item] : value.items()) {
    if (key != "target" && key != "method") {
      BindContext::Step step(context, key);
      context.Error("unknown member of a click target (it takes \"target\" and \"method\")");
      return;
    }
  }
  if (!value.contains("target") || !value.contains("method")) {
    context.Error("a click target needs both \"target\" and \"method\"");
    return;
  }
  {
    BindContext::Step step(context, "method");
    // The method is read before the target because the deferred callback below checks this name
    // against the resolved object.
    ReadValue(value["method"], out.method, context);
    if (context.Failed()) return;
    if (out.method.empty()) {
      context.Error("the method name is empty");
      return;
    }
  }
  BindContext::Step step(context, "target");
  std::string path;
  if (!ReadPath(value["target"], path, context)) {
    // ReadPath can return false without having reported an error; only then is one added, so a
    // more exact message is not followed by a vaguer one.
    if (!context.Failed()) context.Error("a click target needs an object");
    return;
  }
  // The callback holds `out` and `context` by reference, so both must stay at the same address
  // until the paths are resolved. The path is a local and is therefore captured by copy.
  context.ResolveLater(path, [&out, path, &context](Object* object) {
    out.target = Ref<Object>(object);
    if (object != nullptr && ComponentRegistry::Instance().MethodOwner(*object, out.method) == nullptr) {
      context.Error("no component on \"" + path + "\" has a method \"" + out.method + "\" that content may call");
    }
  });
}

void Button::Bind(Binder<Button>& b) {
  b.Field("isEnabled", &Button::isEnabled);
  b.Field("target", &Button::target);
  b.Field("normalColor", &Button::normalColor);
  b.Field("hoverColor", &Button::hoverColor);
  b.Field("pressedColor", &Button::pressedColor);
  b.Field("disabledColor", &Button::disabledColor);
  b.Field("normalSprite", &Button::normalSprite);
  b.Field("hoverSprite", &Button::hoverSprite);
  b.Field("pressedSprite", &Button::pressedSprite);
  b.Field("disabledSprite", &Button::disabledSprite);
  b.Field("clickTargets", &Button::clickTargets);
}

void Button::Awake() {
  // Remembers the sprite already on the target as the normal one. Without it, a button that has
  // only a hover sprite would have nothing to go back to, since ApplyLook skips an empty name.
  if (normalSprite.empty()) {
    if (const Sprite* sprite = TargetObject().GetComponent<Sprite>()) normalSprite = sprite->spriteName;
  }
}

void Button::OnEnable() { ApplyLook(); }

void Button::OnDisable() {
  // Clearing both flags keeps a button hidden in the middle of a press from coming back pressed;
  // OnEnable then applies the look that fits.
  _pressed = false;
  _hovered = false;
}

void Button::LateUpdate() { ApplyLook(); }

Button::State Button::CurrentState() const {
  // The order sets the precedence: a disabled button looks disabled even while held, and a press
  // hides the hover.
  if (!isEnabled) return State::Disabled;
  if (_pressed) return State::Pressed;
  if (_hovered) return State::Hover;
  return State::Normal;
}

// Gives the first obstacle found, worded to follow the button's name, or an empty string when a
// tap can land. The null tests for the area and the widget must stay ahead of the lines that use
// them.
std::string Button::UntappableReason() const {
  if (IsMarked()) return "is destroyed";
  if (!GetObject().ActiveInHierarchy()) return "is hidden (its object is inactive)";
  if (!Enabled()) return "is switched off (the button component is disabled)";
  if (!isEnabled) return "is disabled";
  const TouchArea* area = GetTouchArea();
  if (area == nullptr) return "has no touch area";
  if (!area->IsActiveAndEnabled()) return "has its touch area switched off";
  const Widget* widget = area->GetWidget();
  if (widget == nullptr) return "has no widget to touch";
  if (!widget->IsShown()) return "is hidden (its widget is transparent or disabled)";
  if (!UnderUIRoot(GetObject())) return "is not on the interface (no UIRoot above it)";
  return {};
}

void Button::Click() {
  const LifeHandle life = Life();
  _onClick.Raise();
  for (size_t i = 0; i < clickTargets.size() && life->alive; ++i) {
    const ClickTarget& wired = clickTargets[i];
    Object* object = wired.target.Get();
    // Looked up at each click, because the target or its component may have gone since loading. A
    // target that fails is logged and the ones after it still run.
    Component* owner = object ? ComponentRegistry::Instance().MethodOwner(*object, wired.method) : nullptr;
    if (owner == nullptr) {
      Log::Error("the button \"" + GetObject().Path() + "\" cannot call \"" + wired.method +
                 "\": " + (object ? "no component of \"" + object->Path() + "\" has it" : "its target is gone"));
      continue;
    }
    ComponentRegistry::Instance().Invoke(*owner, wired.method, std::string());
  }
}

void Button::SetPressed(bool pressed) {
  _pressed = pressed;
  ApplyLook();
}

void Button::SetHovered(bool hovered) {
  _hovered = hovered;
  ApplyLook();
}

TouchArea* Button::GetTouchArea() const { return GetObject().GetComponent<TouchArea>(); }

Object& Button::TargetObject() const {
  // An unset or vanished target falls back to the button's own object.
  Object* named = target.Get();
  return named ? *named : GetObject();
}

void Button::ApplyLook() {
  if (IsMarked()) return;
  const State state = CurrentState();
  Color color = normalColor;
  // Each state starts from the normal sprite and replaces it only if it has its own, so a state
  // with an empty name shows the normal sprite and not the one left by the previous state.
  const std::string* sprite = &normalSprite;
  switch (state) {
    case State::Normal: break;
    case State::Hover:
      color = hoverColor;
      if (!hoverSprite.empty()) sprite = &hoverSprite;
      break;
    case State::Pressed:
      color = pressedColor;
      if (!pressedSprite.empty()) sprite = &pressedSprite;
      break;
    case State::Disabled:
      color = disabledColor;
      if (!disabledSprite.empty()) sprite = &disabledSprite;
      break;
  }
  Object& object = TargetObject();
  // The comparison is with the colour last written here, not with the widget's present one, so a
  // colour set on the widget by other code stays until the button's wanted colour changes. The
  // first pass writes regardless, as nothing has been applied yet to compare with.
  if (Widget* widget = object.GetComponent<Widget>(); widget && (!_lookApplied || color != _appliedColor)) {
    widget->color = color;
    _appliedColor = color;
  }
  if (Sprite* target = object.GetComponent<Sprite>();
      target && !sprite->empty() && (!_lookApplied || *sprite != _appliedSprite)) {
    target->spriteName = *sprite;
    _appliedSprite = *sprite;
  }
  _lookApplied = true;
}

}  // namespace slugger
