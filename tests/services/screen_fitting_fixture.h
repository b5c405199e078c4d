// A device with a chosen screen and model, an engine, and the screen-fitting template
// (fixtures/content/Prefabs/Services/ScreenFitting.json) placed once its Awakes have run.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "platform/assets/resources.h"
#include "platform/device/device.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_loader.h"
#include "services/services_components.h"

namespace slugger::testing {

class ScreenFitting {
 public:
  ScreenFitting(int width, int height, std::string model = std::string(Device::DESKTOP_MODEL_NAME)) {
    // The components are registered and the screen and model set before Instantiate, since the
    // elements are fitted while the template is placed; no frame is run here.
    RegisterServicesComponents(ComponentRegistry::Instance());
    _device.SetScreenSize(width, height);
    _device.SetModelName(std::move(model));
    _root = _loader.Instantiate(_engine, "Prefabs/Services/ScreenFitting");
  }

  bool Loaded() const { return _root != nullptr; }
  Object& At(const char* name) const { return *_root->Find(name); }
  glm::vec3 Position(const char* name) const { return At(name).GetTransform().LocalPosition(); }
  Engine& GetEngine() { return _engine; }
  // The device reports a new screen, as a host does when the phone is turned or the window resized.
  void Resize(int width, int height) { _device.SetScreenSize(width, height); }
  Object& Root() const { return *_root; }

 private:
  Device _device{{}, "en"};
  // Declared before the engine, so the device is in use for the engine's whole life, including its
  // destruction.
  Device::Use _use{_device};
  Resources _resources{SLUGGER_TEST_FIXTURES "/content"};
  SceneLoader _loader{_resources};
  Engine _engine;
  Object* _root = nullptr;
};

}  // namespace slugger::testing
