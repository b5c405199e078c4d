// A small interface for pointer tests: an engine with the game's systems, a 640 x 1136 screen
// (one root unit per pixel), the root object "UI", and helpers that place tappable widgets and move the
// script pointer in root units, one frame at a time.
#pragma once

#include <filesystem>
#include <string>

#include <glm/vec2.hpp>

#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/scene/input.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_root.h"
#include "support/installed_system.h"

namespace slugger::testing {

class PointerScene {
 public:
  static constexpr double FRAME = 1.0 / 60.0;

  PointerScene() {
    device.SetScreenSize(640, 1136);
    ui.AddComponent<UIRoot>();
  }

  // A sprite of `size` centred at `position` (root units) with a touch area and, when asked, a button.
  Object& AddTouchable(const std::string& name, glm::vec2 position, glm::vec2 size, int depth = 0,
                       bool withButton = true, Object* parent = nullptr) {
    Object& object = engine.CreateObject(name, parent ? parent : &ui);
    object.GetTransform().SetLocalPosition({position, 0.0f});
    Sprite& sprite = object.AddComponent<Sprite>();
    sprite.size = size;
    sprite.depth = depth;
    sprite.spriteName = "btn_" + name;
    object.AddComponent<TouchArea>();
    if (withButton) object.AddComponent<Button>();
    return object;
  }

  void Frame() { engine.Frame(FRAME); }
  void Press(glm::vec2 at) {
    input.QueueDown(Input::Source::Script, 0, Pixels(at));
    Frame();
  }
  void MoveTo(glm::vec2 at) {
    input.QueueMove(Input::Source::Script, 0, Pixels(at));
    Frame();
  }
  void Release(glm::vec2 at) {
    input.QueueUp(Input::Source::Script, 0, Pixels(at));
    Frame();
  }
  void Tap(glm::vec2 at) {
    Press(at);
    Release(at);
  }
  // Press, then move in a straight line over `frames` frames, releasing on the last one.
  void Drag(glm::vec2 from, glm::vec2 to, int frames) {
    Press(from);
    for (int i = 1; i <= frames; ++i) {
      input.QueueMove(Input::Source::Script, 0, Pixels(from + (to - from) * (static_cast<float>(i) / frames)));
      if (i == frames) input.QueueUp(Input::Source::Script, 0, Pixels(to));
      Frame();
    }
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  glm::vec2 Pixels(glm::vec2 at) const { return ui.GetComponent<UIRoot>()->UIToScreen(at); }

  Device device{std::filesystem::path(), "en"};
  Device::Use useDevice{device};
  Engine engine;
  Input& input = testing_support::InstallSystemsKeeping<Input>(engine);
  UIEventSystem& events = *engine.GetSystem<UIEventSystem>();
  Object& ui = engine.CreateObject("UI");
};

}  // namespace slugger::testing
