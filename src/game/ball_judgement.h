// BallJudgement: what one judged ball comes to, as a value. The ball's paths (a landing, a contact, a foul
// zone, a miss, a time-out) each make one and hand it to GameManager::JudgeBall, which applies it the same
// way every time: the result, the energy, the totals, the flag, the displays and the next pitch.
#pragma once

#include "game/game_manager.h"

namespace slugger {

struct BallJudgement {
  GameManager::ResultType result = GameManager::ResultType::Strike;
  // The classification's points: 0 for a foul or a strike, 1 to 6 for a hit (5 and more are home runs).
  int points = 0;
  // Added to the energy after the result. A foul or a strike first empties the energy, and what was lost
  // is what the energy display reports.
  float energy = 0.0f;
  // The distance flag of a hit blinks.
  bool flash = false;
  // The distance flown stays in the ball's score (and so in the list of the game's distances).
  bool keepsDistance = false;

  // The bonus every contact adds to the energy at the player's energy upgrade level.
  static float EnergyBonus();

  // A contact classified at `points` (0 for a foul ground contact, which still earns the bonus).
  static BallJudgement Contact(int points, bool flash);
  // A home-run ball that came down beyond the wall.
  static BallJudgement HomeRunLanding();
  // A ball that entered foul ground through a foul zone: its distance stays, nothing is added or flagged.
  static BallJudgement TriggerFoul();
  // A ball that passed the batter.
  static BallJudgement Strike();

  // A hit that counts: its distance goes to the total and gets a flag.
  bool Scores() const;
  bool EmptiesEnergy() const { return !Scores(); }
};

}  // namespace slugger
