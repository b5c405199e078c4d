/*
 * Publishes the player data, run-wide values and result cache to a script driver as JSON, and lets
 * one command change a player-data property. A single table pairs each property name with a typed
 * getter and setter, and both directions go through it. Reading walks the whole table and turns
 * each getter's result into JSON with the matching ToJson overload. Writing finds one row by name,
 * lets the getter's type choose the Parse overload, and calls the setter only when the text
 * parsed. State is read afresh on each request, so nothing but the table is kept here.
 */
#include "core/core_script_hooks.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/cache_data.h"
#include "core/main_manager.h"
#include "core/user_data.h"
#include "platform/script/script_registry.h"
#include "platform/script/script_values.h"

namespace slugger {
namespace {

using json = nlohmann::json;
using Words = ScriptRegistry::Words;

// Both members are plain function pointers, so a row can hold only static functions or lambdas
// without captures. V must be one of the types in Accessors, and each of those needs its own
// ToJson and Parse overload.
template <class V>
struct Accessor {
  V (*get)();
  void (*set)(V);
};
using Accessors = std::variant<Accessor<int>, Accessor<bool>, Accessor<DateTime>>;

struct UserProperty {
  const char* name;
  Accessors accessors;
};

// Every player-data property, in the order of the player data's own table.
const std::vector<UserProperty>& UserProperties() {
  // Built on the first call and reused after. The date setter is wrapped in a lambda so that the
  // row gets exactly the void(DateTime) form it stores. IsUnlockedAllSpecial is an int row despite
  // its name, so a script must give it a number, not true or false.
  static const std::vector<UserProperty> properties = {
      {"PlayCount", Accessor<int>{UserData::PlayCount, UserData::SetPlayCount}},
      {"IsMute", Accessor<bool>{UserData::IsMute, UserData::SetIsMute}},
      {"IsMuteBGM", Accessor<bool>{UserData::IsMuteBGM, UserData::SetIsMuteBGM}},
      {"IsVibrate", Accessor<bool>{UserData::IsVibrate, UserData::SetIsVibrate}},
      {"TimeOfPushedHouseAdButton",
       Accessor<DateTime>{UserData::TimeOfPushedHouseAdButton,
                          [](DateTime value) { UserData::SetTimeOfPushedHouseAdButton(value); }}},
      {"CurrentLevel", Accessor<int>{UserData::CurrentLevel, UserData::SetCurrentLevel}},
      {"NewEnemyIndex", Accessor<int>{UserData::NewEnemyIndex, UserData::SetNewEnemyIndex}},
      {"Coins", Accessor<int>{UserData::Coins, UserData::SetCoins}},
      {"ScoreTotal", Accessor<int>{UserData::ScoreTotal, UserData::SetScoreTotal}},
      {"HighScore", Accessor<int>{UserData::HighScore, UserData::SetHighScore}},
      {"HighScorePerBall", Accessor<int>{UserData::HighScorePerBall, UserData::SetHighScorePerBall}},
      {"PowerLevel", Accessor<int>{UserData::PowerLevel, UserData::SetPowerLevel}},
      {"PowerPrice", Accessor<int>{UserData::PowerPrice, UserData::SetPowerPrice}},
      {"EnergyLevel", Accessor<int>{UserData::EnergyLevel, UserData::SetEnergyLevel}},
      {"EnergyPrice", Accessor<int>{UserData::EnergyPrice, UserData::SetEnergyPrice}},
      {"OfflineLevel", Accessor<int>{UserData::OfflineLevel, UserData::SetOfflineLevel}},
      {"OfflinePrice", Accessor<int>{UserData::OfflinePrice, UserData::SetOfflinePrice}},
      {"CountPitcherBall", Accessor<int>{UserData::CountPitcherBall, UserData::SetCountPitcherBall}},
      {"FreeUpMainButtonIndex", Accessor<int>{UserData::FreeUpMainButtonIndex, UserData::SetFreeUpMainButtonIndex}},
      {"CharaIndex", Accessor<int>{UserData::CharaIndex, UserData::SetCharaIndex}},
      {"CharaUnlockedIndex", Accessor<int>{UserData::CharaUnlockedIndex, UserData::SetCharaUnlockedIndex}},
      {"IsUnlockedAllSpecial", Accessor<int>{UserData::IsUnlockedAllSpecial, UserData::SetIsUnlockedAllSpecial}},
      {"StadiumIndex", Accessor<int>{UserData::StadiumIndex, UserData::SetStadiumIndex}},
      {"StadiumUnlockedIndex", Accessor<int>{UserData::StadiumUnlockedIndex, UserData::SetStadiumUnlockedIndex}},
  };
  return properties;
}

json ToJson(int value) { return value; }
// Without a separate bool overload a bool would promote to int and appear as 1 or 0 instead of
// true or false.
json ToJson(bool value) { return value; }
// Written in local time because Parse reads dates as local time too.
json ToJson(const DateTime& value) { return value.ToLocal().ToIso8601(); }

// The value text in the property's own form, or what was expected of it.
std::optional<int> Parse(const std::string& text, int*, const char*& expected) {
  // Set before parsing so that the caller has the wording ready when the result is empty. The
  // unnamed pointer parameter carries no data; its type alone selects the overload.
  expected = "a 32-bit whole number";
  const auto value = ScriptValues::ParseInt(text);
  return value ? std::optional<int>(*value) : std::nullopt;
}
std::optional<bool> Parse(const std::string& text, bool*, const char*& expected) {
  expected = "true or false";
  // The match is exact: "True", "1" and an empty text are all refused.
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}
std::optional<DateTime> Parse(const std::string& text, DateTime*, const char*& expected) {
  expected = "a local date and time such as 2000-01-01T16:32:00";
  return DateTime::ParseIso8601(text, DateTime::Kind::Local);
}

json UserState() {
  // Starts as an object, so the section would be {} rather than null if the table had no rows.
  json user = json::object();
  for (const UserProperty& property : UserProperties()) {
    // The generic lambda is compiled once for each accessor type, which is how ToJson is chosen
    // without a type switch.
    std::visit([&](const auto& accessor) { user[property.name] = ToJson(accessor.get()); }, property.accessors);
  }
  return user;
}

ScriptAnswer UserSet(const std::string& name, const std::string& text) {
  for (const UserProperty& property : UserProperties()) {
    // Compares the characters, case included, so "coins" does not find "Coins".
    if (name != property.name) continue;
    return std::visit(
        [&](const auto& accessor) {
          using Value = decltype(accessor.get());
          // Value is the getter's return type. For "Coins" it is int, so the typed null pointer
          // below leads to the whole-number Parse.
          const char* expected = "";
          const auto value = Parse(text, static_cast<Value*>(nullptr), expected);
          // Tests whether a value was parsed, not the value itself: "0" for Coins and "false" for
          // IsMute are present values and go on to the setter.
          if (!value) {
            std::string error = "user set ";
            // For example, Coins with the text abc gives: user set Coins: "abc" is not a 32-bit
            // whole number.
            error.append(name).append(": \"").append(text).append("\" is not ").append(expected);
            return ScriptAnswer::Error(std::move(error));
          }
          // Reached only after a full parse, so refused text leaves the property as it was.
          accessor.set(*value);
          return ScriptAnswer::None();
        },
        property.accessors);
  }
  return ScriptAnswer::Error("user set: \"" + name + "\" is no player-data property");
}

json RunState() {
  const MainManager* run = MainManager::Instance();
  // Becomes JSON null, which lets a script tell that no MainManager exists from one whose values
  // are all zero.
  if (run == nullptr) return nullptr;
  // The library makes an object of this list because every entry is a pair that starts with a
  // string. An entry of another shape would turn the whole result into an array.
  return {{"ActiveBall", run->ActiveBall()},
          {"ScoreTotal", run->ScoreTotal()},
          {"Power", ScriptValues::Float(run->Power())},
          {"EnergyInGame", ScriptValues::Float(run->EnergyInGame())},
          {"InitBall", run->InitBall()},
          {"IsTitleViewingAds", run->IsTitleViewingAds()},
          {"PowerScale", ScriptValues::Float(run->PowerScale())},
          {"PowerUpIndex", run->PowerUpIndex()},
          {"TimeShowPowerDriking", run->TimeShowPowerDriking()},
          {"IsRewardToday", run->IsRewardToday()},
          {"CameraOffset", ScriptValues::Float(run->CameraOffset())},
          {"IsVideoMode", run->IsVideoMode()},
          {"IsDeveloper", run->IsDeveloper()}};
}

json CacheState() {
  const CacheData& cache = CacheData::Entity();
  // The keys repeat the field spellings, IsNewRecored included, and scripts must use them as
  // written.
  return {{"IsClear", cache.IsClear},
          {"IsNewRecored", cache.IsNewRecored},
          {"IsUnlockedSkin", cache.IsUnlockedSkin},
          {"IsUnlockedStadium", cache.IsUnlockedStadium},
          {"CurrentScore", cache.CurrentScore}};
}

}  // namespace

void RegisterCoreScriptHooks(ScriptRegistry& registry) {
  registry.AddStateSection("run", RunState);
  registry.AddStateSection("user", UserState);
  registry.AddStateSection("cache", CacheState);
  registry.AddCommand("user", "user set PROPERTY VALUE", [](const Words& words) {
    // The words exclude the command name: "user set Coins 50" arrives as set, Coins, 50, hence the
    // count of three.
    if (words.size() != 3 || words[0] != "set") return ScriptAnswer::Error("usage: user set PROPERTY VALUE");
    return UserSet(words[1], words[2]);
  });
}

}  // namespace slugger
