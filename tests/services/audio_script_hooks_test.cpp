/*
 * Checks the "audio" entry that the hooks add to a script registry's state. They are registered
 * once, before the players exist, and the state is asked for anew each time, so it must follow
 * creation, fade, pause and stop.
 */
#include "services/audio_script_hooks.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/script/script_registry.h"
#include "support/audio_players.h"

namespace slugger {
namespace {

using json = nlohmann::json;

class AudioScriptHooksTest : public testing_support::AudioPlayersFixture {
 protected:
  json Audio() const { return _registry.State()["audio"]; }
  ScriptRegistry _registry;
};

TEST_F(AudioScriptHooksTest, StateTellsTheMusicItsVolumeAndPauseAndTheEffectsPlaying) {
  RegisterAudioScriptHooks(_registry);
  // Before the players exist.
  EXPECT_EQ(Audio(), (json{{"BGM", nullptr}, {"BGMVolume", nullptr}, {"BGMPaused", false}, {"SE", json::array()}}));

  CreatePlayers();
  _bgm->PlayBGM(AudioName::TOVARIX_BGM);
  _se->PlaySE(AudioName::SE_THROW);
  _se->PlaySE(AudioName::SE_HIT);
  _bgm->FadeOutBGM("");
  RunFrames(10);
  json audio = Audio();
  // Ten frames of fading at 0.9 a second: 0.5 - 0.9 * 10 / 60 = 0.35.
  EXPECT_NEAR(audio["BGMVolume"].get<double>(), 0.35, 1e-6);
  audio.erase("BGMVolume");
  EXPECT_EQ(audio, (json{{"BGM", "Tovarix_BGM"}, {"BGMPaused", false}, {"SE", {"SE_Throw", "SE_Hit"}}}));

  _bgm->Pause();
  RunFrames(20);
  // Pausing ended the fade and restored 0.5. The effects run on, and by now the throw has
  // finished.
  EXPECT_EQ(Audio(), (json{{"BGM", "Tovarix_BGM"}, {"BGMVolume", 0.5}, {"BGMPaused", true}, {"SE", {"SE_Hit"}}}));
  _bgm->StopBGM();
  EXPECT_EQ(Audio()["BGM"], nullptr);
}

}  // namespace
}  // namespace slugger
