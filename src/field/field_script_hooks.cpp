#include "field/field_script_hooks.h"

#include <nlohmann/json.hpp>

#include "field/flag_point.h"
#include "platform/scene/engine.h"
#include "platform/script/script_registry.h"
#include "platform/script/script_values.h"

namespace slugger {
namespace {

using json = nlohmann::json;

// Every live flag in scene order: its number, world position and whether it marks a notable hit.
json FlagsState() {
  json flags = json::array();
  if (!Engine::HasCurrent()) return flags;
  Engine::Current().ForEachObject([&flags](Object& object) {
    const FlagPoint* flag = object.GetComponent<FlagPoint>();
    if (flag == nullptr || flag->IsMarked()) return;
    const glm::vec3 position = object.GetTransform().Position();
    flags.push_back(
        {{"number", flag->Number()},
         {"position",
          {ScriptValues::Float(position.x), ScriptValues::Float(position.y), ScriptValues::Float(position.z)}},
         {"flashing", flag->IsFlashing()}});
  });
  return flags;
}

}  // namespace

void RegisterFieldScriptHooks(ScriptRegistry& registry) { registry.AddStateSection("flags", FlagsState); }

}  // namespace slugger
