#include "field/field_script_hooks.h"

#include <nlohmann/json.hpp>

#include "field/ball.h"
#include "field/flag_point.h"
#include "field/player.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"
#include "platform/script/script_registry.h"
#include "platform/script/script_values.h"

namespace slugger {
namespace {

using json = nlohmann::json;

json Vector(const glm::vec3& value) {
  return {ScriptValues::Float(value.x), ScriptValues::Float(value.y), ScriptValues::Float(value.z)};
}

// Every live flag in scene order: its number, world position and whether it marks a notable hit.
json FlagsState() {
  json flags = json::array();
  if (!Engine::HasCurrent()) return flags;
  Engine::Current().ForEachObject([&flags](Object& object) {
    const FlagPoint* flag = object.GetComponent<FlagPoint>();
    if (flag == nullptr || flag->IsMarked()) return;
    const glm::vec3 position = object.GetTransform().Position();
    flags.push_back({{"number", flag->Number()}, {"position", Vector(position)}, {"flashing", flag->IsFlashing()}});
  });
  return flags;
}

// The ball in play (the first active one in scene order), or null between pitches.
json BallState() {
  const Ball* ball = Engine::HasCurrent() ? Engine::Current().FindComponent<Ball>() : nullptr;
  if (ball == nullptr) return nullptr;
  const Rigidbody* body = ball->rig.Get();
  return {{"state", Ball::StateName(ball->state)},
          {"position", Vector(ball->GetObject().GetTransform().Position())},
          {"velocity", Vector(body != nullptr ? body->Velocity() : glm::vec3(0.0f))},
          {"WillHomeRun", ball->WillHomeRun}};
}

// The batter: its state, the character shown and whether its model is in place; null without a batter.
json BatterState() {
  const Player* batter = Engine::HasCurrent() ? Engine::Current().FindComponent<Player>() : nullptr;
  if (batter == nullptr) return nullptr;
  return {{"playerState", Player::StateName(batter->playerState)},
          {"LastCharaIndex", batter->LastCharaIndex},
          {"model", batter->Model() != nullptr}};
}

}  // namespace

void RegisterFieldScriptHooks(ScriptRegistry& registry) {
  registry.AddStateSection("flags", FlagsState);
  registry.AddStateSection("ball", BallState);
  registry.AddStateSection("batter", BatterState);
}

}  // namespace slugger
