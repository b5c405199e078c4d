// LevelScoreManager: the player's level and the metres gathered toward its target. It computes the target
// of the current level from the tuning values, shows the level number, the gathered metres, the metres of
// the game in progress and a progress bar that fills smoothly toward the target, and performs the level-up
// when the game manager decides one is due: it raises the saved level, unlocks the next level character
// and, every fourth level, the next stadium, and empties the gathered total (metres above the target are
// not carried over).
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

  // Scene-supplied: gathered metres ("{0}M"), the title-time frame and target caption (hidden when a game
  // is requested), the level number, the bar (filled horizontally), the game's metres caption and value.
  Ref<Label> ScoreText;
  Ref<Object> ScoreFrame;
  Ref<Label> ScoreTargetText;
  Ref<Label> LevelText;
  Ref<Sprite> ProgressSprite;
  // The bar moves toward TargetFill; set by the first score update and never cleared.
  bool IsUpdating = false;
  float TargetFill = 0.0f;
  // The level shown; 1 at creation.
  int Level = 1;
  // Metres needed to leave the current level.
  int TargetScore = 0;
  // Fill amount of an empty bar: EMPTY_BAR_UNITS of the bar's width.
  float FirstFill = 0.0f;
  // Level-ups performed by this component since the scene loaded (undone by a retry).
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

  // score: the gathered metres including the game in progress.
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
