#include "game/ball_judgement.h"

#include "core/user_data.h"

namespace slugger {

namespace {

// Points of a contact from which it is a home run, and those of a home run that landed beyond the wall.
constexpr int HOME_RUN_POINTS = 5;
constexpr int LANDING_POINTS = 6;

}  // namespace

float BallJudgement::EnergyBonus() { return static_cast<float>(UserData::EnergyLevel()) * 0.1f - 0.1f; }

BallJudgement BallJudgement::Contact(int points, bool flash) {
  BallJudgement judgement;
  judgement.points = points;
  judgement.energy = static_cast<float>(points) + EnergyBonus();
  judgement.flash = flash;
  if (points >= HOME_RUN_POINTS) {
    judgement.result = GameManager::ResultType::HomeRun;
  } else if (points >= 1) {
    judgement.result = GameManager::ResultType::Normal;
  } else {
    judgement.result = GameManager::ResultType::Foul;
  }
  judgement.keepsDistance = points >= 1;
  return judgement;
}

BallJudgement BallJudgement::HomeRunLanding() { return Contact(LANDING_POINTS, true); }

BallJudgement BallJudgement::TriggerFoul() {
  BallJudgement judgement;
  judgement.result = GameManager::ResultType::Foul;
  judgement.keepsDistance = true;
  return judgement;
}

BallJudgement BallJudgement::Strike() { return BallJudgement{}; }

bool BallJudgement::Scores() const {
  return result == GameManager::ResultType::HomeRun || result == GameManager::ResultType::Normal;
}

}  // namespace slugger
