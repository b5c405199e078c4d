// MainManager: the object that outlives every scene. The host makes it before loading the first scene;
// it applies the run's global settings, makes the saved unlock indices agree with the saved level, builds
// under itself the run-wide managers it is given (the app names them; core knows none of their classes),
// writes the player data on pause and on quit, and keeps the in-game values several classes read (balls
// left, metres gathered, power, energy and a few switches). None of these values is stored on the
// device.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/define.h"
#include "core/singleton_component.h"

namespace slugger {

class MainManager : public SingletonComponent<MainManager> {
 public:
  static constexpr std::string_view OBJECT_NAME = "MainManager";
  static constexpr std::string_view SCENE_NAVIGATOR_NAME = "SceneNavigator";
  // Name of the object that native callbacks are addressed to.
  static constexpr std::string_view NATIVE_MANAGER_NAME = "NativeManager";
  static constexpr int TARGET_FRAME_RATE = 60;

  // A child of "MainManager" that lives for the whole run: its name, and what adds its components, in
  // the order they are to come.
  struct RunWideObject {
    std::string name;
    std::function<void(Object&)> addComponents;
  };

  // Content may name the class; such a MainManager makes no children.
  MainManager() = default;
  explicit MainManager(std::vector<RunWideObject> runWide) : _runWide(std::move(runWide)) {}

  // Creates the object "MainManager" carrying a MainManager in the current engine, which makes the
  // run-wide objects under itself in the order given; its creation step finds the instance and runs
  // Init. The host calls this once, before it loads the first scene.
  static MainManager* CreateSelf(std::vector<RunWideObject> runWide);

  // Marks the object to survive scene loads, sets time scale 1, 60 frames per second and multi-touch
  // off, makes the unlock indices agree with the saved level and creates the run-wide children.
  void Init() override;

  // Resets the shared in-game values for a fresh game (on game start and retry).
  void ResetGameValue();
  // The pitcher number, 1 to TOTAL_ENEMY, for the saved level.
  int GetEnemyIdx() const;

  // Balls left in the current game.
  int ActiveBall() const { return _activeBall; }
  void SetActiveBall(int value) { _activeBall = value; }
  // Metres gathered toward the level target: the saved total plus this game's balls so far.
  int ScoreTotal() const { return _scoreTotal; }
  void SetScoreTotal(int value) { _scoreTotal = value; }
  // Hitting power added by the power upgrade and by the power-up drink.
  float Power() const { return _power; }
  void SetPower(float value) { _power = value; }
  // The energy bonus of the current game.
  float EnergyInGame() const { return _energyInGame; }
  void SetEnergyInGame(float value) { _energyInGame = value; }
  // Ball count from a developer control; values above ACTIVE_BALL replace it.
  int InitBall() const { return _initBall; }
  void SetInitBall(int value) { _initBall = value; }
  // True while a rewarded video launched by one of the title's upgrade buttons is on screen.
  bool IsTitleViewingAds() const { return _isTitleViewingAds; }
  void SetIsTitleViewingAds(bool value) { _isTitleViewingAds = value; }
  // The power-up drink's factor on Power; back to 1 when a game ends.
  float PowerScale() const { return _powerScale; }
  void SetPowerScale(float value) { _powerScale = value; }
  // Index of the aura the batter wears in a game begun with the drink.
  int PowerUpIndex() const { return _powerUpIndex; }
  void SetPowerUpIndex(int value) { _powerUpIndex = value; }
  // The drink is offered in game number PlayCount + 1 when that is a multiple of this (0 never, -1 always).
  int TimeShowPowerDriking() const { return _timeShowPowerDriking; }
  void SetTimeShowPowerDriking(int value) { _timeShowPowerDriking = value; }
  // Whether the coming game (number PlayCount + 1) is a drink game: then the drink offer, not the game
  // start, sets the pitcher and the batter going.
  bool IsPowerDrinkGame() const;
  // Offline earnings have been worked out since the app last returned to the foreground.
  bool IsRewardToday() const { return _isRewardToday; }
  void SetIsRewardToday(bool value) { _isRewardToday = value; }
  // Extra camera follow offset from a developer control.
  float CameraOffset() const { return _cameraOffset; }
  void SetCameraOffset(float value) { _cameraOffset = value; }
  // Recording mode, a developer switch.
  bool IsVideoMode() const { return _isVideoMode; }
  void SetIsVideoMode(bool value) { _isVideoMode = value; }
  // The development aids (the tuning panel, the test path of the video offers, the hidden debug
  // controls) are on for this run: the host sets it for a developer build or --developer. Stored player
  // data never turns them on, so a player's own save cannot.
  bool IsDeveloper() const { return _isDeveloper; }
  void SetIsDeveloper(bool value) { _isDeveloper = value; }
  // Whether the running game's development aids are on; off when there is no MainManager.
  static bool DeveloperAidsOn();
  // A developer switch kept in the preference store ("IOS_BUILD_TEST", "HIDE_DEBUG"): on when it holds 1
  // and the development aids are on, off otherwise.
  static bool DeveloperSwitchOn(std::string_view key);

 private:
  void AlignUnlockIndicesWithLevel();
  void CreateChildren();
  // Saves the player data when the application goes to the background (not when it comes back) and
  // when it quits: after every component's own pause or quit handler, so what those write (the moment
  // the offline earnings count from) reaches the device in the same save.
  void SaveAfterPause(bool paused);

  // Made by Init, then let go.
  std::vector<RunWideObject> _runWide;
  int _activeBall = Define::ACTIVE_BALL;
  int _scoreTotal = 0;
  float _power = 0.0f;
  float _energyInGame = 0.0f;
  int _initBall = Define::ACTIVE_BALL;
  bool _isTitleViewingAds = false;
  float _powerScale = 1.0f;
  int _powerUpIndex = 0;
  int _timeShowPowerDriking = 5;
  bool _isRewardToday = false;
  float _cameraOffset = 0.0f;
  bool _isVideoMode = false;
  bool _isDeveloper = false;
};

}  // namespace slugger
