// Player: the batter. It puts the chosen character's model at the plate and makes a tap on the field a
// swing: the character's swing animation with the three bat tweens. The swing ignores the ball; it is the
// ball that reads the bat's angle on contact, so when the player swings relative to the pitch is what
// shapes the hit.
//
// Contracts:
// - playerState: Waiting until the game start (or the drink offer) calls GameStart, Prepare when ready,
//   Hit during a swing; a swing locks taps out for SWING_LOCK seconds in all, and Reset cuts it short.
// - A tap swings only while the game is Playing, at x >= TAP_MIN_X of the screen width and y (up from the
//   bottom) <= TAP_MAX_Y of the height, with a model shown and the batter in Prepare, on the frame the
//   primary pointer went down.
// - A stored character index outside the character table is logged and character 0 is shown instead,
//   so a damaged store never leaves the plate empty.
// - A swing runs in game time counted from its tap's own time (Input's press time, or the bot's exact
//   one), not from the frame that heard it: the tweens set off TAP_TO_TWEENS after the tap, as though
//   started at that instant (so the bat at every frame stands where the swing has it then), and the
//   sound and the end of the lock-out follow at their times from the tap.
// - The three tweens belong to the scene's bat objects and carry their own ends and timing; the batter
//   only restarts them. Empty ones are logged once and skipped.
// - Curve() is the swing as a function of time (SwingCurve) with the bat's collider, the box tagged
//   "Player" on the bat's layer below the position tween's object; the ball reads it to find the
//   contact between frames. LastSwing() is what became of the latest swing.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "field/swing_curve.h"
#include "platform/log/log.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class Animator;
class BoxCollider;
class Object;
class TweenPosition;
class TweenRotation;

class Player : public Component {
 public:
  // The latest swing, in game ticks: when it was tapped, and, as the ball reports it, whether and when it
  // met the ball and at what bat yaw, or where the ball was when the bat passed 180 degrees; and the tap
  // that would have met that ball at 180 degrees (the tap's error is tapTicks - centreTapTicks).
  struct SwingRecord {
    int64_t tapTicks = 0;
    bool met = false;
    int64_t contactTicks = 0;
    float contactAngle = 0.0f;
    // The bat passed 180 degrees before meeting the pitch (a miss, or an early contact), with the ball
    // where it was then.
    bool passedCentreFirst = false;
    glm::vec3 ballAtCentre{0.0f};
    std::optional<int64_t> centreTapTicks;
  };

  enum class State {
    Waiting = 0,  // before the game start; taps are ignored
    Prepare = 1,  // ready: the next tap swings
    Hit = 2,      // a swing is running; taps are ignored
  };

  static constexpr std::string_view MODEL_TEMPLATE = "Prefabs/Chara/{0}";
  static constexpr std::string_view IDLE_TRIGGER = "hit_idle";
  static constexpr std::string_view HIT_TRIGGER = "hit";
  static constexpr float TAP_MIN_X = 0.15f;
  static constexpr float TAP_MAX_Y = 0.8f;
  static constexpr float TAP_TO_TWEENS = 1.0f / 12.0f;  // wait1
  static constexpr float TWEENS_TO_SOUND = 0.15f;       // wait2
  static constexpr float SOUND_TO_READY = 1.3083333f;   // wait3
  static constexpr float SWING_LOCK = TAP_TO_TWEENS + TWEENS_TO_SOUND + SOUND_TO_READY;

  // The member's name ("Prepare"), for the script driver.
  static std::string_view StateName(State state);

  // Scene-supplied.
  Ref<TweenRotation> batRotateY;
  Ref<TweenRotation> batRotateZ;
  Ref<TweenPosition> batPosition;
  // The power-up auras, one per power-up style (MainManager::PowerUpIndex picks one).
  std::vector<Ref<Object>> PowerUpEffects;

  State playerState = State::Waiting;
  // The model's local placement right after it was placed.
  glm::vec3 firstTrans{0.0f};
  glm::vec3 firstAngle{0.0f};
  // The character index whose model is shown.
  int LastCharaIndex = 0;

  // Fields "batRotateY", "batRotateZ", "batPosition", "PowerUpEffects".
  static void Bind(Binder<Player>& b);

  // Subscribes to the game's reset and (unless a drink game) start events and shows the saved character.
  void Start() override;
  // The tap test; a press on the field is a Tap.
  void Update() override;
  // A tap on the field at game tick `tapTicks` (in this frame's span): swings while the game is Playing,
  // with a model shown and the batter ready. The bot calls it directly, so its swings never reach the
  // interface.
  void Tap(int64_t tapTicks);

  // OnGameStart's handler, and the drink offer's call with the player's choice: with the drink, the aura
  // and "SE_level_up"; in every case ready to swing.
  void GameStart(bool usePowerDrink);
  // Starts a swing tapped at `tapTicks`, unless one is running.
  void Hit(int64_t tapTicks);
  // OnResetViewGame's handler: the ready pose at once.
  void Reset();
  // Shows character idx in place of the current one; nothing when it is already shown.
  void UpdateChara(int idx);

  // The model's placement at the plate.
  static void SetDefaultValue(Object& model);
  // Whether a press at (x, y) (pixels, origin bottom-left) on a screen of that size is on the field.
  static bool InTapArea(float x, float y, float width, float height);

  Object* Model() const;

  // The swing as a function of time; none without the three tweens or the bat's collider (logged once).
  std::optional<SwingCurve> Curve();
  // The tap of the swing now running or last run; none before the first.
  std::optional<int64_t> SwingTapTicks() const;
  const SwingRecord& LastSwing() const { return _lastSwing; }
  // The ball's reports on the running swing.
  void NoteContact(int64_t ticks, float angle, std::optional<int64_t> centreTapTicks);
  void NoteMiss(const glm::vec3& ballAt, std::optional<int64_t> centreTapTicks);

 private:
  void LoadModel(int idx);
  Sequence SeqHit(int64_t tapTicks);
  // The scene's bat collider below the position tween, found once.
  BoxCollider* BatCollider();
  void FireTrigger(std::string_view trigger);
  // The index itself when inside the character table, else 0 (logged).
  static int CheckedCharaIndex(int idx);

  Ref<Object> _model;
  Ref<Animator> _animator;
  Ref<BoxCollider> _batCollider;
  SwingRecord _lastSwing;
  bool _swung = false;
  Log::Once _logOnce;
};

}  // namespace slugger
