// LevelScoreManager: the player's level and the metres gathered toward its target. It works out the
// current level's target from the tuning values and shows the level number, the gathered metres, this
// game's metres and a bar easing toward the target. When the game manager calls for a level-up it does
// it: the saved level goes up, the next level character unlocks, so does the next stadium every fourth
// level, and the gathered total restarts at zero (any surplus over the target is dropped).
//
// Contracts:
// - The first-active step shows the saved level and total without animation and subscribes to the game
//   manager's events; the scene places the game manager before this component, so its own first-active
//   step (which shows the run-wide total) runs first and this one leaves the saved total on the bar.
// - Labels and the bar are scene-supplied and may be empty; an empty one is skipped.
// Main thread only.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Label;
class Sprite;

class LevelScoreManager : public Component {
 public:
  // The width, in interface units, of the bar's part that shows even when it is empty.
  static constexpr float EMPTY_BAR_UNITS = 39.0f;
  // How fast the bar closes on its target, per second, and how near counts as there.
  static constexpr float FILL_SPEED = 3.0f;
  static constexpr float FILL_SNAP = 0.01f;
  // Every this many levels unlocks the next stadium.
  static constexpr int STADIUM_UNLOCK_EVERY = 4;

  // Scene-supplied: gathered metres ("{0}M"), the title-time frame and target caption (both hidden once a
  // game is asked for), the level number, the bar (filled horizontally), the game's metres caption and value.
  Ref<Label> ScoreText;
  Ref<Object> ScoreFrame;
  Ref<Label> ScoreTargetText;
  Ref<Label> LevelText;
  Ref<Sprite> ProgressSprite;
  // The bar is easing toward TargetFill; the first score update sets this and nothing clears it.
  bool IsUpdating = false;
  float TargetFill = 0.0f;
  // The level shown; 1 at creation.
  int Level = 1;
  // Metres needed to leave the current level.
  int TargetScore = 0;
  // Fill amount of an empty bar: EMPTY_BAR_UNITS of the bar's width.
  float FirstFill = 0.0f;
  // How many level-ups this component has made since the scene was loaded (a retry undoes them).
  int LevelUpCount = 0;
  Ref<Label> LeftScoreSufix;
  Ref<Label> LeftScoreText;
  // The game has ended: the game's metres stay as they are.
  bool isEndGame = false;

  // Fields "ScoreText", "ScoreFrame", "ScoreTargetText", "LevelText", "ProgressSprite", "LeftScoreSufix",
  // "LeftScoreText".
  static void Bind(Binder<LevelScoreManager>& b);

  // First active: ResetValue, then subscribes to the game manager's OnRetry, OnGamePrepareStart,
  // OnShowEnding and OnGameEnd.
  void Start() override;
  // The bar's animation toward TargetFill, after the frame's updates.
  void LateUpdate() override;

  // score: the gathered metres, counting this game's so far.
  void UpdateScore(int score);
  // Recomputes TargetScore for lvl and shows the level.
  void UpdateLevel(int lvl);
  // One level up, with its unlocks and analytics; empties the gathered total.
  void LevelUp();

  // Event handlers.
  void ResetValue();
  void PrepareStart();
  void GameEnd(bool value);
  void Ending();

  // The target of level lvl from the tuning values Lvl_B (B), Lvl_R (R) and Lvl_W (W), read each time:
  // (lvl - W) * lvl * R + B in single precision, B and R cut to whole numbers, to the nearest integer
  // (halves to even).
  static int TargetScoreOf(int lvl);
};

}  // namespace slugger
