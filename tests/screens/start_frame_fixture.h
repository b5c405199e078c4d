// The start of a game as the game's content lays it out: the versus intro and the drink offer from the
// game's templates under an interface root, beside the game control of GameFixture and a bare batter
// and pitcher under "Field" (the offer finds them there by path), the offer inactive as the scene has
// it. Pictures come from the fixture content, which holds vs_player_0, vs_player_3, vs_enemy_1 and
// vs_enemy_9 and nothing else, so every other picture is one that cannot be found.
#pragma once

#include <stdexcept>
#include <string>

#include "core/main_manager.h"
#include "core/user_data.h"
#include "field/ball.h"
#include "field/pitcher.h"
#include "field/player.h"
#include "game/game_fixture.h"
#include "platform/log/log.h"
#include "platform/physics/physics_components.h"
#include "platform/ui/button.h"
#include "platform/ui/localization.h"
#include "platform/ui/texture.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_root.h"
#include "screens/power_up_quest.h"
#include "screens/start_frame.h"
#include "screens/start_frame_components.h"

namespace slugger::testing_support {

class StartFrameFixture : public GameFixture {
 protected:
  StartFrameFixture() {
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterPhysicsComponents(ComponentRegistry::Instance());
    RegisterStartFrameComponents(ComponentRegistry::Instance());
    Localization::SetLanguage("en");
  }

  // Builds the scene; the player data that decides a drink game must be set before.
  void Build() {
    BuildScene();
    Object& field = _engine.CreateObject("Field");
    Object& batter = _engine.CreateObject("Player", &field);
    aura = &_engine.CreateObject("PowerUp0", &batter);
    aura->SetActive(false);
    player = &batter.AddComponent<Player>();
    player->PowerUpEffects.emplace_back(aura);
    pitcher = &_engine.CreateObject("Pitcher", &field).AddComponent<Pitcher>();
    pitcher->orginalBall = "Prefabs/Field/PitchBall";

    Object& ui = _engine.CreateObject("UI");
    ui.AddComponent<UIRoot>();
    Object* offerObject = _uiLoader.Instantiate(_engine, "UI/PowerUp", &ui);
    if (offerObject == nullptr) throw std::runtime_error("the drink offer's template did not load");
    offerObject->SetActive(false);
    offer = offerObject->GetComponent<PowerUpQuest>();
    Object* introObject = _uiLoader.Instantiate(_engine, "UI/StartFrame", &ui);
    if (introObject == nullptr) throw std::runtime_error("the versus intro's template did not load");
    intro = introObject->GetComponent<StartFrame>();
    game->startFrame = intro;
    RunFrames(1);
  }

  // The seconds the intro runs, from its content's tweens.
  double IntroSeconds() const {
    const double slide = Find("UI/StartFrame/Banner").GetComponent<TweenPosition>()->duration;
    const double pop = Find("UI/StartFrame/Banner/Versus").GetComponent<Tweener>()->duration;
    return slide + pop + StartFrame::POP_HOLD + StartFrame::FIGHT_TO_POP_OUT + pop + slide +
           StartFrame::SLIDE_OUT_EXTRA;
  }

  // Play, then the whole intro.
  void PlayThroughIntro() {
    Play();
    RunSeconds(IntroSeconds() + 2.0 / 60);
  }

  std::string Picture(const std::string& side) const {
    const Texture* picture = Find("UI/StartFrame/Banner/" + side).GetComponent<Texture>();
    return picture->Enabled() ? picture->address : "(off)";
  }
  bool Shown(const std::string& path) const {
    const Object* object = _engine.Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  void Click(const std::string& path) { Find(path).GetComponent<Button>()->Click(); }
  // The pitcher's ball in flight, or null.
  Ball* ThrownBall() const {
    Ball* ball = pitcher->ball.Get();
    return ball != nullptr && ball->GetObject().ActiveSelf() ? ball : nullptr;
  }

  Log::Capture _log;
  Resources _gameResources;
  SceneLoader _uiLoader{_gameResources};
  StartFrame* intro = nullptr;
  PowerUpQuest* offer = nullptr;
  Player* player = nullptr;
  Pitcher* pitcher = nullptr;
  Object* aura = nullptr;
};

}  // namespace slugger::testing_support
