// GameManager: the play scene's single manager. It holds one game's state (a fixed number of balls from
// Play to the results screen), begins and finishes games, gathers every ball's distance, maintains the
// high score, brings in the chosen stadium, forwards each result to the hit notice and energy display,
// sets out distance flags, and raises an event at each step of a game, which the pitcher, batter, camera,
// city, the screens and their buttons follow. Balls drive it: every ball hands its judgement to JudgeBall, which
// records it and then pitches again or ends the game.
//
// Contracts:
// - State starts Waiting with every scene load and only moves forward: GameStart Waiting -> Playing, End
//   Playing (or Waiting) -> Ending. The results and buttons leave by reloading the scene.
// - The events belong to this manager, so a scene reload starts them empty; subscribers bind themselves
//   (Subscribe(this, &C::Member)), so a destroyed subscriber is skipped.
// - Delayed calls run as sequences of this component: a scene reload drops those still pending.
// - References to the screens (ResultUI, startFrame, levelUpManager) may be empty: an operation that
//   needs one logs a line and goes on.
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "core/singleton_component.h"
#include "game/swing_tally.h"
#include "platform/event/event.h"
#include "platform/scene/binder.h"
#include "platform/scene/ref.h"

namespace slugger {

struct BallJudgement;
class BallEnergyManager;
class LevelScoreManager;
class LevelUpChain;
class ResultNotice;
class VersusIntro;

class GameManager : public SingletonComponent<GameManager> {
 public:
  enum class GameState {
    Waiting = 0,  // title shown, no game running
    Playing = 1,  // a game is running
    Ending = 2,   // finished; the results and any pop-ups come next
  };

  enum class ResultType {
    Foul = 0,     // the ball went foul
    Strike = 1,   // the ball was missed
    HomeRun = 2,  // the ball left the stadium
    Normal = 3,   // fair, but it came down inside the stadium
  };

  // The stadium templates, "{0}" the stadium index.
  static constexpr std::string_view STADIUM_TEMPLATE = "Prefabs/stadium_{0}";
  // The stadium shown without the bamboo scenery.
  static constexpr int STADIUM_WITHOUT_BAMBOO = 5;
  // Preference that switches on the developer test path of the video offers (stored as 1).
  static constexpr std::string_view IOS_BUILD_TEST_KEY = "IOS_BUILD_TEST";
  // Seconds from GameStart to OnGameStart (and to the energy display showing), normally and when recording.
  static constexpr float GAME_START_DELAY = 2.0f;
  static constexpr float GAME_START_DELAY_VIDEO = 4.0f;
  // Seconds from a ball's result to the energy display's update and notice.
  static constexpr float ENERGY_UPDATE_DELAY = 0.6f;
  // Extra seconds before the level-up decision when the last ball was a home run.
  static constexpr float HOME_RUN_END_EXTRA_DELAY = 0.5f;

  // Current state; Waiting at every scene load.
  GameState State = GameState::Waiting;
  // The live ball's distance in metres, kept current by the ball in flight and zeroed once it is judged.
  int score = 0;

  // End accepted, at once; the argument is isClear.
  Sink<bool>& OnGameEnd() { return _onGameEnd; }
  // ShowEnding: the results screen opens.
  Sink<>& OnShowEnding() { return _onShowEnding; }
  // GAME_START_DELAY after GameStart; always false from here (the power-up drink path starts its own).
  Sink<bool>& OnGameStart() { return _onGameStart; }
  // The Play button asked for a game, in the same frame.
  Sink<>& OnGamePrepareStart() { return _onGamePrepareStart; }
  // A ball's result is HomeRun, at once.
  Sink<>& OnHomeRun() { return _onHomeRun; }
  // ResetViewGame's delay has run out: between balls (not after the last) and on a retry.
  Sink<>& OnResetViewGame() { return _onResetViewGame; }
  // Retry, last step.
  Sink<>& OnRetry() { return _onRetry; }

  // Scene-supplied. The results screen's root, inactive until the ending (built by a later screen).
  Ref<Object> ResultUI;
  // The resource path of the distance flag template. One hidden copy per ball of a game is made when the
  // manager is first active; each ball landing above 0 metres shows the next (or, past those, a new copy).
  std::string flag;
  Ref<BallEnergyManager> ballEnergyManager;
  Ref<LevelScoreManager> levelScoreManager;
  // The banner announcing each ball's result.
  Ref<ResultNotice> notifyFrame;
  // The versus intro, run by GameStart (ShowStartFrame) when the scene has one.
  Ref<VersusIntro> startFrame;
  // Developer test switch: "IOS_BUILD_TEST" holds 1 in a run with the development aids on; the video offers
  // then take a path that shows no video.
  bool IsIOSBuildTest = false;
  // This game's ball distances, one per judged ball, oldest first (JudgeBall appends).
  std::vector<int> ScoreList;
  // How many of this game's balls scored 1 metre or more (JudgeBall counts).
  int CountHit = 0;
  // The timing of this game's swings (the swing readout adds each; the results show it).
  SwingTally Swings;
  // The level-up and unlock pop-ups. The level-up decision activates their object and calls Show with the
  // new level, or ShowSpecial; where there are none it opens the results.
  Ref<LevelUpChain> levelUpManager;
  // Scenery shown with every stadium but STADIUM_WITHOUT_BAMBOO.
  Ref<Object> bamboo;

  // Fields "ResultUI", "flag", "ballEnergyManager", "levelScoreManager", "notifyFrame", "startFrame",
  // "levelUpManager", "bamboo"; methods "GameStart", "PrepareStart", "ShowEnding", "Retry".
  static void Bind(Binder<GameManager>& b);

  // On first lookup of the scene's manager: reads the test switch and clears the result cache.
  void Init() override;
  // First active: sets the world's vertical gravity to the tuning value Gravity, loads the saved stadium, makes
  // the hidden flags and room for the game's distances, and shows the run-wide totals.
  void Start() override;

  // Ignored while Ending. Replaces the manager's children with a copy of "Prefabs/stadium_{idx}" and shows
  // the bamboo unless idx is STADIUM_WITHOUT_BAMBOO. A missing template is logged and leaves no stadium.
  void LoadStadium(int idx);
  // Starts a game; nothing unless Waiting.
  void GameStart();
  // Raises OnGamePrepareStart.
  void PrepareStart();
  // The level score's UpdateScore(score), then UpdateActiveBall(activeball).
  void UpdateValue(int score, int activeball);
  // The level score's UpdateScore(score); a flying ball calls it each frame.
  void UpdateScoreRealTime(int score);
  // The balls-left display's UpdateActiveBall(activeball).
  void UpdateActiveBall(int activeball);
  // One ball's result: the notice with the current score, the last result, OnHomeRun for a home run, and
  // ENERGY_UPDATE_DELAY later the energy display's update and its notice of energyValue (gained, or the
  // negated energy lost).
  void UpdateResultType(ResultType type, float energyValue);
  // Accepted and ignored (a perfectly timed contact).
  void ShowJustMeetNotify() {}
  // Places a distance flag for a ball that landed at pos with score metres; nothing for score <= 0.
  void CreateFlagAt(const glm::vec3& pos, int score, bool isFlash);
  // The one place a judged ball is recorded, in this order: the result (UpdateResultType), the energy, the
  // distance (kept in score or cleared), the run-wide total and the flag at `landing` for a hit that
  // scores, the displays (UpdateValue), then the ball's entry in ScoreList and CountHit, and the next pitch
  // (ResetViewGame, longer after a home run) or, with no ball left, the end.
  void JudgeBall(const BallJudgement& judgement, const glm::vec3& landing);
  // Ends the game; nothing when already Ending. After delayTime (plus HOME_RUN_END_EXTRA_DELAY after a
  // final home run) runs the level-up decision.
  void End(bool isClear, float delayTime);
  // Activates ResultUI, then raises OnShowEnding.
  void ShowEnding();
  // After delay seconds, raises OnResetViewGame.
  void ResetViewGame(float delay);
  // Abandons the game in progress: clears this game's values and shows the saved totals again. State is
  // unchanged; the caller reloads the scene.
  void Retry();

  ResultType GetResultType() const { return _resultType; }

  // Member names, for logs and the script state.
  static std::string_view GameStateName(GameState state);
  static std::string_view ResultTypeName(ResultType type);

 private:
  // The level-up decision, after the last ball: level up, the special character progress or the ending.
  void DecideLevelUp();
  // The pop-ups, activated; nullptr (logged) when the scene has none.
  LevelUpChain* ActivateLevelUpManager();
  // The free-upgrade rotation of the video offer among the upgrade buttons.
  static void RotateFreeUpMainButton();
  // Places `count` hidden copies of the flag template beside the manager.
  void MakeFlags(int count);
  // The next hidden flag, shown; a new copy of the template once they are used up; nullptr when the
  // template cannot be placed.
  Object* TakeFlag();

  ResultType _resultType = ResultType::Foul;
  // The hidden flags, in the order they are shown; _flagsShown of them are in use.
  std::vector<Ref<Object>> _flags;
  size_t _flagsShown = 0;
  Signal<bool> _onGameEnd;
  Signal<> _onShowEnding;
  Signal<bool> _onGameStart;
  Signal<> _onGamePrepareStart;
  Signal<> _onHomeRun;
  Signal<> _onResetViewGame;
  Signal<> _onRetry;
};

}  // namespace slugger
