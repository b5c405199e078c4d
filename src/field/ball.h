// Ball: one pitch, from release to verdict. Thrown at the plate at a ThrowSpeed chosen per pitch, it
// casts short probes ahead for the bat, converts the bat's angle at contact into a launch (a horizontal
// aim plus forward and upward forces scaled by power plus energy), settles once whether the hit clears the
// wall and sizes the enclosure to match so the physics cannot disagree, keeps the running distance current
// in flight, and when it lands, strikes a wall, meets a foul zone or gets by the batter it works out its
// own result and gives it to the game manager, which decides what follows.
//
// Contracts:
// - Play-scene coordinates: +y is up and a pitch moves along -z; every distance is taken from PLATE.
// - Whether the hit is a home run is settled a single time, on the first free-flight frame after a
//   physics step has applied the launch forces (until then the body still has the contact's zero velocity,
//   and predicting from that would make every ball fall short).
// - A met ball that rests (below REST_SPEED for REST_SECONDS) or has crawled (below CRAWL_SPEED) for
//   TIMEOUT_SECONDS in all is judged as a contact with an untagged object at its position (the table's
//   rows from the power zones on), with a log line, so that a ball caught on a ledge cannot hang the game.
//   A ball in free flight is left to land, however long it flies; only one that is still unjudged
//   FLIGHT_LIMIT_SECONDS after contact (a gravity tuned to nothing or upwards never brings it down) is
//   judged so in the air.
// - A ball met inside a foul zone's trigger (it entered while pitched, when triggers are ignored, and no
//   new entry follows) is a foul at once: the launch nudge has already carried it clear of the zone unless
//   it is flying into foul ground.
// - With a batter whose swing is known as a curve in time (Player::Curve), the ball sweeps each frame's
//   span of game time for the first instant its probes meet the bat (BatSweep), reads the bat's yaw at
//   that instant and launches from where it was then; without one it casts its probes once a frame
//   against the bat's layer and reads `batAngle`. The approach's straight, level flight makes the ball's
//   position at any instant of it known exactly.
// - The flight's periodic work (the obstacle release, the city look-ahead and the landing check) runs
//   when game time passes a multiple of its period, whatever the frame rate.
// - Judged once: after Finished or Remove no contact, trigger or frame judges it again.
// - Scene references (trail, effects, bat, enclosure, city, power zones, templates) may be empty: each
//   empty one is logged once per ball and its step skipped.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "field/bat_sweep.h"
#include "platform/log/log.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class BuildingManager;
class Player;
class SwingCurve;
struct BallJudgement;
class GameManager;
class GameRandom;
class MainManager;
class Object;
class Rigidbody;
class TrailRenderer;

class Ball : public Component {
 public:
  enum class State {
    Stand = 0,     // before the ball starts
    Shoot = 1,     // pitched, flying towards the batter
    Hit = 2,       // met by the bat, in free flight
    Finished = 3,  // judged; waiting to be destroyed
    Remove = 4,    // got by the batter or went backwards: a strike
  };

  // The member's name ("Shoot"), for logs and the script driver.
  static std::string_view StateName(State state);

  static constexpr glm::vec3 PLATE{0.0f, 0.0f, -18.39f};
  static constexpr int PROBE_COUNT = 5;
  // A ball in Shoot or Hit below this z has passed the batter.
  static constexpr float PASSED_Z = -25.0f;
  // A home-run ball beyond this z lands once it is below LANDING_Y; below EFFECT_OFF_Y its effects stop.
  static constexpr float LANDING_Z = 126.61f;
  static constexpr float LANDING_Y = -5.0f;
  static constexpr float EFFECT_OFF_Y = 10.0f;
  // Power plus energy above this always clears the wall, below NO_HOME_RUN_POWER never; between, the path
  // is predicted and must come down beyond HOME_RUN_DISTANCE from the origin.
  static constexpr float SURE_HOME_RUN_POWER = 15.0f;
  static constexpr float NO_HOME_RUN_POWER = 9.0f;
  static constexpr float HOME_RUN_DISTANCE = 127.0f;
  static constexpr int PREDICTION_POINTS = 200;
  // The ball's rest and time-out judgement.
  static constexpr float REST_SPEED = 0.2f;
  static constexpr float REST_SECONDS = 1.0f;
  static constexpr float CRAWL_SPEED = 2.0f;
  static constexpr float TIMEOUT_SECONDS = 15.0f;
  static constexpr float FLIGHT_LIMIT_SECONDS = 120.0f;
  // The running distance is capped here, so that no tuning can make it overflow a score.
  static constexpr int MAX_DISTANCE = 1000000;

  // What the bat-angle table makes of the angle read at contact.
  struct Swing {
    float angle = 0.0f;        // the settled angle c
    float modifier = 0.0f;     // the force modifier d
    bool emptyEnergy = false;  // a badly timed contact: the energy is emptied
    bool justMeet = false;     // the sweet spot
  };

  // Current state, readable from outside.
  State state = State::Stand;
  // The ball's own rigid body, taken at first activation.
  Ref<Rigidbody> rig;
  Ref<TrailRenderer> trail;
  // Home-run effect templates (resource paths).
  std::string FlamethrowerSpikyRed;
  std::string LightningMissileYellow;
  std::string FlamethrowerCartoonyFire;
  std::string RocketMissileFire;
  // The flame shown on a fast pitch.
  Ref<Object> EffectFastBall;
  // The bat part whose local yaw is taken as the swing angle when the ball is met.
  Ref<Object> batAngle;
  float randVelocity = 0.0f;
  std::vector<glm::vec3> PowerUpPosition;
  std::array<glm::vec3, PROBE_COUNT> ListLineCastStart{
      {{-0.1f, 0.0f, 0.0f}, {0.1f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, -0.1f, 0.0f}, {0.0f, 0.1f, 0.0f}}};
  std::array<glm::vec3, PROBE_COUNT> ListLineCast{
      {{-0.1f, 0.0f, -0.8f}, {0.1f, 0.0f, -0.8f}, {0.0f, 0.0f, -0.8f}, {0.0f, -0.1f, -0.8f}, {0.0f, 0.1f, -0.8f}}};
  float _ForwardForce = 0.0f;
  float _ForwardOffset = 0.0f;
  float _UpForce = 0.0f;
  float _UpOffset = 0.0f;
  Ref<BuildingManager> buildingManager;
  // The enclosure; its scale decides whether the ball stays in the stadium or gets out.
  Ref<Object> arround;
  glm::vec3 direction{0.0f};
  std::array<float, 5> ThrowSpeed{20.0f, 21.0f, 22.0f, 23.0f, 24.0f};
  // The path marker template (resource path).
  std::string debugPoint;
  glm::vec3 aroundScale{1.0f};
  bool WillHomeRun = false;
  bool CheckHomeRun = false;
  bool isJustMeet = false;
  glm::vec3 pos0{0.0f};
  bool IsShowParticle = false;
  std::vector<Ref<Object>> ParticleHomeRunList;

  // Fields "trail", "FlamethrowerSpikyRed", "LightningMissileYellow", "FlamethrowerCartoonyFire",
  // "RocketMissileFire", "EffectFastBall", "batAngle", "PowerUpPosition", "buildingManager", "arround",
  // "debugPoint".
  static void Bind(Binder<Ball>& b);

  // Pitch set-up, then Shoot.
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  void SetBallState(State st);
  void SetIsHomeRunHit(bool value);
  void ShowHomeRunParticle(bool isShow);
  void ShowParticle(const std::string& effectTemplate);
  void UpdateParticle();
  // Shrinks and destroys the home-run effects; the pitcher calls it before destroying a live ball.
  void HideParticle();

  // The bat-angle table: the settled angle and force modifier of a contact at `angle` degrees.
  static Swing SettleSwing(float angle, GameRandom& random);
  // Whether a contact at `angle` degrees is in the sweet spot (a "just meet").
  static bool InSweetSpot(float angle) { return angle > 170.0f && angle < 190.0f; }
  // The horizontal launch aim of a settled angle.
  static glm::vec3 Aim(float angle);
  // Every n-th pitch counted at `level` is fast; 0 for never.
  static int FastPitchEvery(int level);
  // The game tick at which a tap meets this pitch with the bat at 180 degrees; none before the pitch is
  // under way, after it, or without a batter's curve. Worked out once per pitch.
  std::optional<int64_t> CentreTapTicks();

  // The straight-line distance from the plate, cut toward zero; 0 for a position that is not a number,
  // and no more than MAX_DISTANCE.
  static int DistanceFromPlate(const glm::vec3& p);

 private:
  // The missile and the character's flame.
  static constexpr size_t HOME_RUN_EFFECT_COUNT = 2;
  // Room for the colliders an overlap test meets over the city, so that the flight's tests add none.
  static constexpr size_t OVERLAP_RESERVE = 256;

  void SetUpPitch();
  // True when the bat was met this frame.
  bool UpdateShoot(const glm::vec3& p);
  // The bat found by sweeping this frame's span against the swing's curve; true on contact.
  bool SweepForBat(const glm::vec3& p, const SwingCurve& curve);
  // The bat found by the probes cast once at this frame's position; true on contact.
  bool ProbeForBat(const glm::vec3& p);
  // The pitch's straight flight, from where the body last stood.
  BatSweep::Ball Approach(const glm::vec3& p) const;
  // Whether game time passed a multiple of `periodTicks` in this frame.
  bool PeriodPassed(int64_t periodTicks) const;
  void UpdateHit(const glm::vec3& p);
  // The launch of a contact with the bat at `angle` degrees, the ball at `at`.
  void Contact(float angle, const glm::vec3& at);
  void DecideHomeRun(float power);
  void LandHomeRun(const glm::vec3& p);
  // Classifies a contact with an object tagged `tag` at p and judges it, unless it is ignored;
  // `nearPlateIgnored` false for the time-out judgement.
  void JudgeContact(std::string_view tag, const glm::vec3& p, bool nearPlateIgnored);
  // Closes the ball's turn: restores the enclosure, hands the judgement to the game manager (which records
  // it, then pitches again or ends the game), and destroys the effects and the ball after delayDestroyBall
  // seconds.
  void CheckNext(const BallJudgement& judgement, const glm::vec3& p, float delayDestroyBall);
  // Judges a ball that rests, crawls too long, or has flown far too long.
  void CheckTimeOut(const glm::vec3& p);
  // Judges the ball a foul when p lies inside a "FoulZone" trigger.
  void JudgeFoulIfInside(const glm::vec3& p);
  // The foul of a "FoulZone" trigger: the distance flown stays in the score, nothing is added or flagged.
  void JudgeTriggerFoul();
  // The flame of the character shown at the plate (its model's HomeRunStyle), a template path; nullptr
  // for the missile alone.
  const std::string* CharacterFlame() const;
  void ReleaseObstacles();
  // With the pitch: what the hit and the flight use, so that they add nothing.
  void ReserveForFlight();
  // A home-run effect goes back to the kept ones under the ball's parent (or is destroyed, without one)
  // after the delay.
  void GiveBackEffect(Object& effect, float delaySeconds);
  void ScaleEnclosure(const glm::vec3& scale);
  void SetTrailShown(bool shown);
  void HideFastEffect();
  // Logs a missing reference once per ball.
  void Report(const char* text);
  GameManager* Game();
  MainManager* Run();

  float _sinceContact = 0.0f;  // game seconds since the contact, for the flight limit
  float _crawling = 0.0f;      // game seconds in all the ball has been slower than CRAWL_SPEED
  float _resting = 0.0f;       // game seconds the ball has been slower than REST_SPEED
  Ref<Player> _batter;
  std::optional<int64_t> _sweptTicks;        // the end of the span swept last
  std::optional<int64_t> _movingSinceTicks;  // the physics step from which the pitch flies at its speed
  std::optional<int64_t> _centreTap;
  bool _centreTapKnown = false;
  Log::Once _logOnce;
  // The obstacle release's overlap results, kept so the flight allocates nothing.
  std::vector<Collider*> _overlaps;
};

}  // namespace slugger
