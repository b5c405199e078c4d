// ComponentDescribers: what the script driver's `find` says about a component beyond its class name.
// Modules add a describer per component class in their script hooks; a component is described by every
// describer whose class it is or derives from, in the order they were added (a base class's describer
// first when it was added first), each adding members to one JSON object.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/component.h"

namespace slugger {

class ComponentDescribers {
 public:
  template <class T>
  void Add(std::function<void(const T& component, nlohmann::json& out)> describe) {
    static_assert(std::is_base_of_v<Component, T>, "describers describe Component classes");
    _describers.push_back([describe = std::move(describe)](const Component& component, nlohmann::json& out) {
      if (const auto* typed = dynamic_cast<const T*>(&component)) describe(*typed, out);
    });
  }

  // An object with what the component's describers say; empty when none applies.
  nlohmann::json Describe(const Component& component) const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& describe : _describers) describe(component, out);
    return out;
  }

 private:
  std::vector<std::function<void(const Component&, nlohmann::json&)>> _describers;
};

}  // namespace slugger
