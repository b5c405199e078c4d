// The same seed and the same inputs play the same game: whole `state` answers of two scripted games are
// hashed and held against the hashes they had when this test was written, so a change that was meant to
// leave the game alone (a refactoring) shows at once when it does not.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/slugger_process.h"

namespace slugger {
namespace {

using app_testing::ACCEPT_CONSENT;
using app_testing::AnswersWith;
using app_testing::RunScript;
using app_testing::ScriptRun;
using app_testing::TempDir;
using nlohmann::json;

// FNV-1a over the answer's compact text: the same on every machine, unlike std::hash.
uint64_t Fnv1a(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// Mid-flight of the first game, the first game's end, and the end of a second game swung late after a
// reload.
const std::string GAMES = ACCEPT_CONSENT +
                          "play\nautoplay on 0\nwait 12\nstate\nwait 30\nstate\n"
                          "reload\nplay\nautoplay on 0.05\nwait 42\nstate\n";

std::vector<uint64_t> Hashes(const ScriptRun& run) {
  std::vector<uint64_t> hashes;
  for (const json& state : AnswersWith(run, "user")) hashes.push_back(Fnv1a(state.dump()));
  return hashes;
}

TEST(Determinism, TheSameSeedAndScriptGiveTheSameWholeStateAsWhenTheGoldenWasTaken) {
  // Update these only for a change that is meant to alter what `state` shows: each failure prints the
  // new value and the answer it came from.
  const std::vector<uint64_t> golden = {3337802862440629853ull, 14345758619753009027ull, 48132917265199891ull};
  TempDir first;
  TempDir second;
  const ScriptRun one = RunScript(first.Path(), GAMES, {"--seed", "7", "--lang", "en"});
  const ScriptRun two = RunScript(second.Path(), GAMES, {"--seed", "7", "--lang", "en"});
  ASSERT_EQ(one.exitStatus, 0) << one.log;
  const std::vector<uint64_t> hashes = Hashes(one);
  ASSERT_EQ(hashes.size(), golden.size()) << one.log;
  EXPECT_EQ(Hashes(two), hashes) << "two runs of the same seed and script differ";
  const std::vector<json> states = AnswersWith(one, "user");
  for (size_t i = 0; i < hashes.size(); ++i) {
    EXPECT_EQ(hashes[i], golden[i]) << "state " << i << " is now " << hashes[i] << "ull:\n" << states[i].dump();
  }
}

// Three games at raised power, each sending centred hits over the wall into the city, with the scene
// reloaded between them: the city's pool carries over from game to game.
TEST(Determinism, GamesOverTheCityAfterReloadsGiveTheSameWholeStateAsWhenTheGoldenWasTaken) {
  const std::vector<uint64_t> golden = {300124431547452391ull, 12610306801682043708ull, 11476390255167879926ull};
  const std::string games = ACCEPT_CONSENT +
                            "pref set int KEY_POWER_LEVEL 30\nplay\nautoplay on 0\nwait 70\nstate\n"
                            "reload\nplay\nautoplay on 0\nwait 70\nstate\n"
                            "reload\nplay\nautoplay on 0.02\nwait 70\nstate\n";
  TempDir dir;
  const ScriptRun run = RunScript(dir.Path(), games, {"--seed", "3", "--lang", "en"});
  ASSERT_EQ(run.exitStatus, 0) << run.log;
  const std::vector<uint64_t> hashes = Hashes(run);
  ASSERT_EQ(hashes.size(), golden.size()) << run.log;
  const std::vector<json> states = AnswersWith(run, "user");
  for (size_t i = 0; i < hashes.size(); ++i) {
    EXPECT_EQ(hashes[i], golden[i]) << "state " << i << " is now " << hashes[i] << "ull:\n" << states[i].dump();
  }
}

}  // namespace
}  // namespace slugger
