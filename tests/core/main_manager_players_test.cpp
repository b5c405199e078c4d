/*
 * Checks that MainManager::CreateSelf puts both audio players on its NativeManager child, effects
 * before music, and that each singleton resolves to the component found there.
 */
#include <gtest/gtest.h>

#include "app/run_wide_managers.h"
#include "core/main_manager.h"
#include "services/bgm_manager.h"
#include "services/se_manager.h"
#include "support/audio_players.h"

namespace slugger {
namespace {

using MainManagerPlayersTest = testing_support::AudioPlayersFixture;

TEST_F(MainManagerPlayersTest, TheNativeManagerCarriesTheEffectsPlayerThenTheMusicPlayer) {
  MainManager::CreateSelf(RunWideManagers());
  Object* native = _engine.Find("MainManager/NativeManager");
  ASSERT_NE(native, nullptr);
  // -1 means not found. A missing effects player stops the test at ASSERT_GE, and a missing music
  // player fails too, since -1 cannot exceed an index of 0 or more.
  int effects = -1;
  int music = -1;
  for (size_t i = 0; i < native->Components().size(); ++i) {
    const Component* component = native->Components()[i].get();
    if (dynamic_cast<const SEManager*>(component) != nullptr) effects = static_cast<int>(i);
    if (dynamic_cast<const BGMManager*>(component) != nullptr) music = static_cast<int>(i);
  }
  ASSERT_GE(effects, 0);
  EXPECT_GT(music, effects);
  EXPECT_EQ(SEManager::Instance(), native->GetComponent<SEManager>());
  EXPECT_EQ(BGMManager::Instance(), native->GetComponent<BGMManager>());
  EXPECT_NE(BGMManager::Instance()->FindClip(AudioName::TOVARIX_BGM), nullptr);
}

}  // namespace
}  // namespace slugger
