#include "field/field_script_hooks.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "field/auto_player.h"
#include "field/avatar_updater.h"
#include "field/ball.h"
#include "field/flag_point.h"
#include "field/player.h"
#include "field/skinned_avatar.h"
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

// Every placed flag in scene order: its number, world position and whether it marks a notable hit. The
// hidden ones the game manager keeps for the balls still to come are not placed yet.
json FlagsState() {
  json flags = json::array();
  if (!Engine::HasCurrent()) return flags;
  Engine::Current().ForEachObject([&flags](Object& object) {
    const FlagPoint* flag = object.GetComponent<FlagPoint>();
    if (flag == nullptr || flag->IsMarked() || !object.ActiveSelf()) return;
    const glm::vec3 position = object.GetTransform().Position();
    flags.push_back({{"number", flag->Number()}, {"position", Vector(position)}, {"flashing", flag->IsFlashing()}});
  });
  return flags;
}

// The ball in play (the first active one in scene order), or null between pitches.
json BallState() {
  // No engine and no ball both end as JSON null, so a script cannot tell the two apart.
  const Ball* ball = Engine::HasCurrent() ? Engine::Current().FindComponent<Ball>() : nullptr;
  if (ball == nullptr) return nullptr;
  // The body reference may be empty; the velocity is then reported as zero and the other values
  // still appear.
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

// The crowd: the seats shown, the animated figures they follow, and how many of those cheer a home run
// now.
json CrowdState() {
  // Without an engine the three counts stay 0, so this section is an object with numbers and not
  // null.
  int seats = 0;
  int figures = 0;
  int cheering = 0;
  if (Engine::HasCurrent()) {
    Engine::Current().ForEachObject(
        [&](Object& object) {
          if (object.IsMarked()) return;
          // Seats and figures are counted independently: an object carrying both components adds
          // one to each.
          seats += object.GetComponent<SkinnedAvatar>() != nullptr ? 1 : 0;
          const AvatarUpdater* figure = object.GetComponent<AvatarUpdater>();
          if (figure == nullptr) return;
          ++figures;
          cheering += figure->IsHomeRun ? 1 : 0;
        },
        false);
  }
  return {{"seats", seats}, {"figures", figures}, {"cheering", cheering}};
}

}  // namespace

void RegisterFieldScriptHooks(ScriptRegistry& registry) {
  registry.AddStateSection("flags", FlagsState);
  registry.AddStateSection("ball", BallState);
  registry.AddStateSection("batter", BatterState);
  registry.AddStateSection("crowd", CrowdState);
  registry.AddCommand("autoplay", "autoplay on [TIMING] | autoplay off", [](const ScriptRegistry::Words& words) {
    // The empty check must come before words[0] is read. Three or more words match neither form
    // and give the usage text.
    const bool on = !words.empty() && words[0] == "on" && words.size() <= 2;
    const bool off = words.size() == 1 && words[0] == "off";
    if (!on && !off) return ScriptAnswer::Error("usage: autoplay on [TIMING] | autoplay off");
    if (!Engine::HasCurrent()) return ScriptAnswer::Error("autoplay: no engine");
    Engine& engine = Engine::Current();
    if (off) {
      // Switching off when no automatic batter exists is not an error; the answer is the same.
      if (AutoPlayer* bot = AutoPlayer::Find(engine)) engine.Destroy(bot->GetObject());
      return ScriptAnswer::None();
    }
    // A plain "autoplay on" means a timing of 0. A second word that is not a number leaves the
    // optional empty, which the next test catches before reading it.
    const std::optional<double> timing = words.size() == 2 ? ScriptValues::ParseNumber(words[1]) : 0.0;
    // Both ends are allowed: -10 and 10 pass, 10.5 is refused.
    if (!timing || std::abs(*timing) > 10.0) {
      return ScriptAnswer::Error("autoplay: TIMING must be a number of seconds from -10 to 10 (0 = a centred hit)");
    }
    AutoPlayer::Ensure(engine).timing = static_cast<float>(*timing);
    return ScriptAnswer::None();
  });
}

}  // namespace slugger
