// The end-of-game overlay as the game's content lays it out, under an interface root beside the game
// control of GameFixture, inactive as the scene has it. Character models come from the fixture content
// (which has "Char_C" and "Char_A" of the character table and nothing else), so every other character is
// one whose template cannot be loaded.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/cache_data.h"
#include "core/prefs_utility.h"
#include "core/user_data.h"
#include "game/game_fixture.h"
#include "platform/anim/anim_components.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/render/render_components.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_root.h"
#include "screens/level_up_components.h"
#include "screens/level_up_manager.h"
#include "screens/special_chara_progess.h"
#include "services/se_manager.h"

namespace slugger::testing_support {

class LevelUpFixture : public GameFixture {
 protected:
  static constexpr const char* PANEL = "UI/LevelUp/Panel/";

  LevelUpFixture() {
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterRenderComponents(ComponentRegistry::Instance());
    RegisterAnimComponents(ComponentRegistry::Instance());
    RegisterLevelUpComponents(ComponentRegistry::Instance());
    Localization::SetLanguage("en");
  }

  // Builds the scene and the overlay; the results screen is a plain object the ending activates.
  void Build() {
    BuildScene();
    Object& ui = _engine.CreateObject("UI");
    ui.AddComponent<UIRoot>();
    Object* overlay = _overlayLoader.Instantiate(_engine, "UI/LevelUp", &ui);
    if (overlay == nullptr) throw std::runtime_error("the overlay template did not load");
    overlay->SetActive(false);
    manager = overlay->GetComponent<LevelUpManager>();
    results = &_engine.CreateObject("Results", &ui);
    results->SetActive(false);
    game->levelUpManager = manager;
    game->ResultUI = results;
    RunFrames(1);
  }

  // The end of a game whose last ball was judged: the decision runs after the 2 s end delay. With
  // `levelUp` the gathered metres reach the level target.
  void EndGame(bool levelUp, int hits) {
    Play();
    Run().SetScoreTotal(levelUp ? level->TargetScore : 0);
    game->CountHit = hits;
    game->End(true, 2.0f);
    RunSeconds(2.0);
  }

  // As the base's, noting the effects that start on each frame.
  void RunSeconds(double seconds) {
    const int frames = FramesIn(seconds);
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      NoteSounds();
    }
  }

  // Effects that started since the last call (a source playing now that was not before).
  void NoteSounds() {
    SEManager* se = SEManager::Instance();
    if (se == nullptr) return;
    const auto& sources = se->AudioSources();
    _was.resize(sources.size(), false);
    for (size_t i = 0; i < sources.size(); ++i) {
      const bool playing = sources[i]->IsPlaying() && sources[i]->clip != nullptr;
      if (playing && !_was[i]) sounds.push_back(sources[i]->clip->Name());
      _was[i] = playing;
    }
  }

  Object& Part(const std::string& path) const { return Find(PANEL + path); }
  bool Shown(const std::string& path) const { return Part(path).ActiveInHierarchy(); }
  std::string Text(const std::string& path) const { return Part(path).GetComponent<Label>()->Text(); }
  // A tap as a player makes it: only on a button that is shown and tappable.
  bool Tap(const std::string& path) {
    Button* button = Part(path).GetComponent<Button>();
    if (button == nullptr || !Part(path).ActiveInHierarchy() || !button->IsTappable()) return false;
    button->Click();
    return true;
  }
  // Which view of the chain is shown, by its object name; "" when none or the overlay is closed.
  std::string ShownView() const {
    if (!Find("UI/LevelUp").ActiveInHierarchy()) return "";
    for (const char* view : {"LevelUpView", "BonusView", "SpecialView", "StadiumView"}) {
      if (Shown(view)) return view;
    }
    return "";
  }
  size_t ModelsUnder(const std::string& path) const { return Part(path).Children().size(); }

  Log::Capture _log;
  Resources _gameResources;
  SceneLoader _overlayLoader{_gameResources};
  LevelUpManager* manager = nullptr;
  Object* results = nullptr;
  std::vector<std::string> sounds;

 private:
  std::vector<bool> _was;
};

}  // namespace slugger::testing_support
