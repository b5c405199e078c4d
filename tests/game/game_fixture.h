// A play scene built in code around the game control: the run-wide managers and the native journal of
// NativeServicesFixture, the fixture content (stadiums 0 and 5, a flag template), and in scene order the
// game manager (with bamboo scenery beside it), the level display and the balls-and-energy panel, the
// panel inactive as the scene supplies it (or the level display first, for what must not hang on order). Frames are 1/60 s, so times are counted in frames.
#pragma once

#include <string>
#include <vector>

#include "app/engine_systems.h"
#include "core/main_manager.h"
#include "core/user_data.h"
#include "field/field_components.h"
#include "game/ball_energy_manager.h"
#include "game/game_components.h"
#include "game/game_manager.h"
#include "game/level_score_manager.h"
#include "native/native_services_fixture.h"
#include "platform/assets/resources.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_position.h"

namespace slugger::testing_support {

class GameFixture : public NativeServicesFixture {
 protected:
  static constexpr int ICONS = 6;  // one more than a game's balls: the surplus stays inactive

  GameFixture() {
    RegisterGameComponents(ComponentRegistry::Instance());
    RegisterFieldComponents(ComponentRegistry::Instance());
    InstallSystems(_engine, {.loader = &_loader});
  }

  // Builds the scene; the first frame then runs every first-active step. With `levelFirst` the level
  // display comes before the game manager in scene order.
  void BuildScene(bool levelFirst = false) {
    Object* placedFirst = levelFirst ? &_engine.CreateObject("LevelScore") : nullptr;
    Object& managerObject = _engine.CreateObject("GameManager");
    game = &managerObject.AddComponent<GameManager>();
    bamboo = &_engine.CreateObject("Bamboo");
    game->bamboo = bamboo;
    game->flag = "Prefabs/Game/Flag";

    Object& levelObject = placedFirst != nullptr ? *placedFirst : _engine.CreateObject("LevelScore");
    level = &levelObject.AddComponent<LevelScoreManager>();
    level->ScoreText = AddLabel(levelObject, "ScoreText");
    scoreFrame = &_engine.CreateObject("ScoreFrame", &levelObject);
    level->ScoreFrame = scoreFrame;
    level->ScoreTargetText = AddLabel(levelObject, "ScoreTargetText");
    level->LevelText = AddLabel(levelObject, "LevelText");
    Object& barObject = _engine.CreateObject("Progress", &levelObject);
    bar = &barObject.AddComponent<Sprite>();
    bar->type = Sprite::Type::Filled;
    bar->size = {390.0f, 20.0f};  // an empty bar shows 39 of its 390 units: FirstFill 0.1
    level->ProgressSprite = bar;
    level->LeftScoreSufix = AddLabel(levelObject, "LeftScoreSufix");
    level->LeftScoreSufix->GetObject().SetActive(false);
    level->LeftScoreText = AddLabel(levelObject, "LeftScoreText");

    Object& panelObject = _engine.CreateObject("BallEnergy");
    panelObject.SetActive(false);
    panel = &panelObject.AddComponent<BallEnergyManager>();
    for (int i = 0; i < ICONS; ++i) {
      Object& icon = _engine.CreateObject("Ball" + std::to_string(i), &panelObject);
      icon.SetActive(false);
      panel->BallList.emplace_back(&icon.AddComponent<Sprite>());
    }
    panel->EnergyText = AddLabel(panelObject, "EnergyText");
    Label* notice = AddLabel(panelObject, "EnergyNotifyText");
    notice->GetTransform().SetLocalPosition({0.0f, -20.0f, 0.0f});
    panel->EnergyNotifyText = notice;
    TweenPosition& slide = panelObject.AddComponent<TweenPosition>();
    slide.duration = 0.5f;
    panel->FirstTween = &slide;

    game->ballEnergyManager = panel;
    game->levelScoreManager = level;
    RunFrames(1);
  }

  // Removes what BuildScene made, so a table of cases can build it again.
  void DestroyScene() {
    for (Object* object : {&game->GetObject(), bamboo, &level->GetObject(), &panel->GetObject()})
      _engine.Destroy(*object);
    RunFrames(1);
  }

  Label* AddLabel(Object& parent, const std::string& name) {
    return &_engine.CreateObject(name, &parent).AddComponent<Label>();
  }

  MainManager& Run() { return *MainManager::Instance(); }

  // Play as the title's button does it.
  void Play() {
    game->GameStart();
    game->PrepareStart();
  }

  Resources _resources{SLUGGER_TEST_FIXTURES "/content"};
  SceneLoader _loader{_resources};
  GameManager* game = nullptr;
  Object* bamboo = nullptr;
  LevelScoreManager* level = nullptr;
  Object* scoreFrame = nullptr;
  Sprite* bar = nullptr;
  BallEnergyManager* panel = nullptr;
};

}  // namespace slugger::testing_support
