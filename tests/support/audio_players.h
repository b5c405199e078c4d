// A fixture for the music and sound-effect players: an engine with the silent audio system reading clips
// from a scratch content folder, the player data in memory with music and effects on, and the object
// "NativeManager" carrying both players (effects first), as the run-wide object has them. Clips of whole
// frames: a 2 s and a 1 s track, a 1 s and a 0.5 s effect.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "app/engine_systems.h"
#include "core/user_data.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/engine.h"
#include "services/audio_name.h"
#include "services/bgm_manager.h"
#include "services/se_manager.h"
#include "support/scratch_dir.h"
#include "support/wav_file.h"
#include "support/test_services.h"

namespace slugger::testing_support {

class AudioPlayersFixture : public ::testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 60.0;
  static constexpr const char* SECOND_BGM = "Second_BGM";

  AudioPlayersFixture() {
    // A fresh install starts with the music muted; these tests start with it on.
    UserData::SetIsMuteBGM(false);
    WriteWav(_content / "Audio/BGM/Tovarix_BGM.wav", 2.0);
    WriteWav(_content / "Audio/BGM/Second_BGM.wav", 1.0);
    WriteWav(_content / "Audio/SE/SE_Hit.wav", 1.0);
    WriteWav(_content / "Audio/SE/SE_Throw.wav", 0.5);
    InstallSystems(_engine, {.clipRoot = _content.Path()});
  }

  // Creates the players and runs their first frame (they take the mute settings then).
  void CreatePlayers() {
    Object& native = _engine.CreateObject("NativeManager");
    _se = &native.AddComponent<SEManager>();
    _bgm = &native.AddComponent<BGMManager>();
    RunFrames(1);
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) _engine.Frame(FRAME);
  }

  ScratchDir _content;
  TestServices _services;
  PrefStore& _store = _services.Store();
  Engine _engine;
  SEManager* _se = nullptr;
  BGMManager* _bgm = nullptr;
};

}  // namespace slugger::testing_support
