/*
 * Runs one ball through its states by frame and by physics callback. Start sets up the pitch, and
 * Update then looks for the bat while the state is Shoot and follows the flight while it is Hit.
 * Contact turns the swing angle into forces; once a physics step has used them up, UpdateHit
 * settles the home-run question from the velocity they gave. Landing, collisions, foul triggers,
 * time-outs and missed pitches meet in CheckNext, which restores the enclosure, reports the
 * judgement and schedules the destruction. The state field guards all this, so a path that judges
 * must leave Shoot or Hit before it calls CheckNext.
 */
#include "field/ball.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/layer_mask_no.h"
#include "core/main_manager.h"
#include "core/tag_name.h"
#include "core/tuning_values.h"
#include "core/user_data.h"
#include "field/bat_sweep.h"
#include "field/building_manager.h"
#include "field/hit_classifier.h"
#include "field/home_run_effects.h"
#include "field/home_run_style.h"
#include "field/path_markers.h"
#include "field/player.h"
#include "field/swing_curve.h"
#include "game/ball_judgement.h"
#include "game/game_manager.h"
#include "platform/assets/asset_loader.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "platform/text/number_text.h"
#include "platform/ui/tween_scale.h"
#include "services/audio_name.h"
#include "services/custom_vibration.h"
#include "services/se_manager.h"

namespace slugger {

namespace {

// Launch: the ball is moved this fraction of the launch forces at contact, clear of the bat.
constexpr float LAUNCH_NUDGE = 0.0003f;
constexpr float HIT_SCALE = 7.0f;
constexpr float HIT_SCALE_SECONDS = 3.0f;
constexpr float RESULT_DESTROY_DELAY = 1.5f;
constexpr float EFFECT_HIDE_SECONDS = 0.5f;
// Multiplies the aim vector, which is not of unit length: a straight hit has z = 120, so the city
// is checked 210 units ahead of the ball.
constexpr float CITY_LOOK_AHEAD = 1.75f;
constexpr float OBSTACLE_RELEASE_RADIUS = 30.0f;
// Every 20 and every 30 frames of 1/60 s, in game time.
constexpr int64_t OBSTACLE_RELEASE_TICKS = FrameClock::TICKS_PER_SECOND / 60 * 20;
// 30 frames of 1/60 s make half a second of game time between checks.
constexpr int64_t CITY_CHECK_TICKS = FrameClock::TICKS_PER_SECOND / 60 * 30;
// How far either side of its first guess the tap that meets a pitch at 180 degrees is looked for.
constexpr int64_t CENTRE_SEARCH_TICKS = FrameClock::TICKS_PER_SECOND / 12;
constexpr float FAST_EFFECT_SCALE = 0.4f;
constexpr glm::vec3 FAST_EFFECT_POSITION{0.0f, 0.3f, -1.0f};
// The enclosure of a ball that will not clear it: too high to fly over, and a little narrower.
constexpr float BLOCKING_HEIGHT = 9000.0f;
constexpr float BLOCKING_NARROWING = 0.985f;
constexpr glm::vec3 HOME_RUN_LIFT{0.0f, 40.0f, 0.0f};
constexpr glm::vec3 NO_HOME_RUN_DROP{0.0f, -50.0f, 0.0f};
constexpr float PREDICTION_STEP = 0.02f;
// With 200 points 0.02 s apart, the predicted times run from 2.00 s to 5.98 s after the launch.
constexpr float PREDICTION_START = 2.0f;
// The ball's centre, as far as the foul zones go: inside one means in foul ground.
constexpr float FOUL_PROBE_RADIUS = 0.01f;

void PlaySound(std::string_view name) { SEManager::PlayNow(name, "Ball"); }

std::string Point(const glm::vec3& p) {
  return "(" + FixedText(p.x, 2) + ", " + FixedText(p.y, 2) + ", " + FixedText(p.z, 2) + ")";
}

}  // namespace

void Ball::Bind(Binder<Ball>& b) {
  b.Field("trail", &Ball::trail);
  b.Field("FlamethrowerSpikyRed", &Ball::FlamethrowerSpikyRed);
  b.Field("LightningMissileYellow", &Ball::LightningMissileYellow);
  b.Field("FlamethrowerCartoonyFire", &Ball::FlamethrowerCartoonyFire);
  b.Field("RocketMissileFire", &Ball::RocketMissileFire);
  b.Field("EffectFastBall", &Ball::EffectFastBall);
  b.Field("batAngle", &Ball::batAngle);
  b.Field("PowerUpPosition", &Ball::PowerUpPosition);
  b.Field("buildingManager", &Ball::buildingManager);
  b.Field("arround", &Ball::arround);
  b.Field("debugPoint", &Ball::debugPoint);
}

// ---- the tables ----

Ball::Swing Ball::SettleSwing(float angle, GameRandom& random) {
  // The branches run from the outside in, and a limit itself belongs to the milder case: 230 is
  // redrawn between 210 and 220, 130 between 140 and 150, while 170 and 190 fall just outside the
  // sweet spot.
  Swing swing;
  float c = angle;
  if (c > 230.0f) {
    swing.emptyEnergy = true;
    // The angle stays as read, above 230 here or below 130 in the other mistimed case. Both lie
    // outside the ranges tested at the end, so this -3 is not overwritten.
    swing.modifier = -3.0f;
  } else if (c > 215.0f) {
    c = 210.0f + random.Range(0.0f, 10.0f);
  } else if (c < 130.0f) {
    swing.emptyEnergy = true;
    swing.modifier = -3.0f;
  } else if (c < 145.0f) {
    c = 140.0f + random.Range(0.0f, 10.0f);
  } else if (InSweetSpot(c)) {
    swing.justMeet = true;
    c = 170.0f + random.Range(0.0f, 21.0f);
  } else if (c <= 170.0f) {
    // The angle read only picks the branch; the settled one is drawn afresh. A contact at 150 and
    // one at 168 have the same spread of outcomes.
    c = 170.0f - static_cast<float>(random.Range(0, 25));
  } else {
    c = 190.0f + static_cast<float>(random.Range(0, 25));
  }
  // Off the sweet spot the forward force grows or shrinks with the distance from it.
  if (c > 140.0f && c < 170.0f) {
    // The draw sets the slope: at c = 160 a draw of 2 gives 20 * (0.08 + 0.1) = 3.6 of extra
    // forward force.
    swing.modifier = (c - 140.0f) * (static_cast<float>(random.Range(0, 5)) * 0.04f + 0.1f);
  } else if (c > 190.0f && c < 220.0f) {
    swing.modifier = (c - 200.0f) * (static_cast<float>(random.Range(0, 5)) * 0.04f + 0.1f);
  }
  swing.angle = c;
  return swing;
}

glm::vec3 Ball::Aim(float angle) {
  // 180 aims straight ahead at (0, 0, 120). An angle of 150 gives x = 30 * 90 / 50 = 54 and z =
  // 120 - 36 = 84; 210 gives the mirror image, x = -54. The length varies with the angle, and
  // Contact multiplies it by the forward force, so normalizing it would change how hard balls are
  // hit.
  const float side = angle <= 180.0f ? 90.0f : -90.0f;
  const float x = std::fabs(angle - 180.0f) * side / 50.0f;
  const float z = std::fabs(x) * -60.0f / 90.0f + 120.0f;
  return {x, 0.0f, z};
}

int Ball::FastPitchEvery(int level) {
  // SetUpPitch must test for this 0 before it uses the result as a divisor.
  if (level <= 2) return 0;
  if (level <= 4) return 15;
  switch (level) {
    case 5: return 10;
    case 6: return 8;
    case 7: return 6;
    case 8: return 5;
    case 9: return 4;
    default: return 3;
  }
}

int Ball::DistanceFromPlate(const glm::vec3& p) {
  const float distance = glm::distance(p, PLATE);
  // Converting a NaN or a value too large for an int is undefined in C++, so NaN leaves here and
  // the cap below is compared as a float before the cast.
  if (std::isnan(distance)) return 0;
  return distance >= static_cast<float>(MAX_DISTANCE) ? MAX_DISTANCE : static_cast<int>(distance);
}

// ---- lifecycle ----

void Ball::Start() {
  // Looked up once and kept as a reference that UpdateShoot checks in each frame. Without a batter
  // the ball falls back to its probes.
  _batter = GetEngine().FindComponent<Player>();
  SetUpPitch();
  // The markers a prediction needs are placed with the pitch, not in the middle of the hit's flight.
  if (Object* markersHome = GetObject().Parent(); markersHome != nullptr && !debugPoint.empty()) {
    PathMarkers::Of(*markersHome).Reserve(debugPoint, PREDICTION_POINTS);
  }
  ReserveForFlight();
}

void Ball::ReserveForFlight() {
  // What the hit and its flight would otherwise add: the growth tween, the lists they fill, and (once a
  // game, under the same parent) the home-run effects of the character at the plate.
  if (GetObject().GetComponent<TweenScale>() == nullptr) GetObject().AddComponent<TweenScale>().SetEnabled(false);
  _overlaps.reserve(OVERLAP_RESERVE);
  ParticleHomeRunList.reserve(HOME_RUN_EFFECT_COUNT);
  Object* effectsHome = GetObject().Parent();
  if (effectsHome == nullptr) return;
  // A ball without the power to leave the stadium shows none: a game at low power places none.
  const MainManager* run = Run();
  // Uses the same sum and limit as DecideHomeRun, which refuses a home run below it, so the
  // effects would not be shown.
  if ((run ? run->Power() + run->EnergyInGame() : 0.0f) < NO_HOME_RUN_POWER) return;
  HomeRunEffects& effects = HomeRunEffects::Of(*effectsHome);
  if (effects.Reserved()) return;
  // Marked on the shared holder, so later balls under the same parent return at the test above.
  effects.MarkReserved();
  if (!LightningMissileYellow.empty()) effects.Reserve(LightningMissileYellow);
  if (const std::string* flame = CharacterFlame(); flame != nullptr && !flame->empty()) effects.Reserve(*flame);
}

void Ball::SetUpPitch() {
  GameRandom& random = GetEngine().Random();
  rig = Ref<Rigidbody>(GetObject().GetComponent<Rigidbody>());
  if (rig) {
    rig->mass = TuningValues::Stored(TuningValues::ValueType::BallMass);
    // The ball covers more than its own size in a step: without a swept step it could pass a thin wall.
    rig->continuousDetection = true;
  } else {
    Report("the ball has no rigid body; it cannot fly");
  }

  const int level = UserData::CurrentLevel();
  // Counted before the test below, so at level 5, where every tenth pitch is fast, the count
  // reaches 10 on the tenth pitch, which is thrown fast and starts the count again at 0. Levels 1
  // and 2 leave the count alone.
  if (level > 2) UserData::SetCountPitcherBall(UserData::CountPitcherBall() + 1);
  if (arround) {
    // The enclosure's normal size, from which both outcomes are scaled and to which CheckNext
    // returns it. It must be read while no earlier ball's scaling is in force.
    aroundScale = arround->GetTransform().LocalScale();
  } else {
    Report("no enclosure (arround); the field is not shaped to the home-run decision");
  }

  // An index into ThrowSpeed: the ordinary draw starts at 20, and index 3, the first of the fast
  // ones, is 23.
  int k = random.Range(0, 2);
  const int every = FastPitchEvery(level);
  if (every > 0 && UserData::CountPitcherBall() % every == 0) {
    UserData::SetCountPitcherBall(0);
    k = random.Range(3, 4);
  }
  if (k >= 3) {
    // The flame replaces the trail on a fast pitch; UpdateShoot keeps the trail hidden while the
    // flame is active.
    SetTrailShown(false);
    if (EffectFastBall) {
      Transform& effect = EffectFastBall->GetTransform();
      effect.SetLocalScale(glm::vec3(FAST_EFFECT_SCALE));
      effect.SetPosition(FAST_EFFECT_POSITION);
      EffectFastBall->SetActive(true);
    } else {
      Report("no fast-pitch effect (EffectFastBall)");
    }
  }
  randVelocity = ThrowSpeed[static_cast<size_t>(k)];

  // Copied once per pitch, so a change to the stored tuning reaches the next ball, not this one.
  _ForwardForce = TuningValues::Stored(TuningValues::ValueType::ForwardForce);
  _ForwardOffset = TuningValues::Stored(TuningValues::ValueType::ForwardForceOffset);
  _UpForce = TuningValues::Stored(TuningValues::ValueType::UpForce);
  _UpOffset = TuningValues::Stored(TuningValues::ValueType::UpForceOffset);
  // Comes last because Update ignores the ball while it is in Stand; by now the speed and the
  // forces are set.
  SetBallState(State::Shoot);
}

void Ball::Update() {
  if (state == State::Remove || state == State::Stand || state == State::Finished) return;
  const glm::vec3 p = GetTransform().Position();
  // On contact the ball has just been moved and launched, so p is out of date and must not count
  // as having passed the batter.
  bool contact = false;
  if (state == State::Shoot) {
    contact = UpdateShoot(p);
  } else {
    UpdateHit(p);
  }
  // Last: a missed pitch, or a ball hit backwards, has passed the batter.
  if (!contact && (state == State::Shoot || state == State::Hit) && p.z < PASSED_Z) SetBallState(State::Remove);
}

bool Ball::UpdateShoot(const glm::vec3& p) {
  Player* batter = _batter.Get();
  std::optional<SwingCurve> curve = batter != nullptr ? batter->Curve() : std::nullopt;
  // The curve decides the method for this frame: the sweep covers a span of time, the probes a
  // single position. Either one has already launched the ball when it returns true.
  if (curve ? SweepForBat(p, *curve) : ProbeForBat(p)) return true;
  // Straight and level: the pitch ignores gravity on its way in.
  if (rig) {
    // Set again in every frame, which wipes out whatever fall gravity added since the last one.
    rig->SetVelocity({0.0f, 0.0f, -randVelocity});
    // It flies at its speed from the next physics step on.
    static constexpr int64_t STEP_TICKS = FrameClock::ToTicks(Engine::FIXED_STEP_SECONDS);
    // Kept from the first frame only. Approach treats the ball as standing still until this step,
    // because the velocity set here has not moved the body yet.
    if (!_movingSinceTicks) _movingSinceTicks = GetEngine().FixedStepTicks() + STEP_TICKS;
  }
  if (EffectFastBall && EffectFastBall->ActiveSelf()) {
    SetTrailShown(false);
    EffectFastBall->GetTransform().SetPosition(p);
  }
  return false;
}

BatSweep::Ball Ball::Approach(const glm::vec3& p) const {
  const int64_t stepTicks = GetEngine().FixedStepTicks();
  const bool moving = _movingSinceTicks && stepTicks >= *_movingSinceTicks;
  return {p, stepTicks, moving ? glm::vec3(0.0f, 0.0f, -randVelocity) : glm::vec3(0.0f), ListLineCastStart,
          ListLineCast};
}

bool Ball::SweepForBat(const glm::vec3& p, const SwingCurve& curve) {
  const FrameClock& clock = GetEngine().Clock();
  const int64_t now = clock.GameTicks();
  // Each sweep starts where the last one ended, so no instant is skipped or tested twice. The
  // first has no predecessor and reaches back one frame.
  const int64_t from = _sweptTicks.value_or(now - FrameClock::ToTicks(clock.DeltaTime()));
  _sweptTicks = now;
  // The curve came from this batter in UpdateShoot, so the reference is set here.
  Player& batter = *_batter;
  const std::optional<int64_t> tap = batter.SwingTapTicks();
  const BatSweep::Ball approach = Approach(p);
  const std::optional<int64_t> contact = BatSweep::FirstContact(curve, tap, approach, from, now);
  if (contact) {
    // With no tap there is no time since the tap; -1 asks for the yaw one tick before a swing
    // would begin.
    const float angle = curve.YawAt(tap ? *contact - *tap : -1);
    // Must come before Contact, which changes the state to Hit; from then on CentreTapTicks can
    // only return a value it has already worked out.
    if (tap) batter.NoteContact(*contact, angle, CentreTapTicks());
    Contact(angle, approach.At(*contact));
    return true;
  }
  // The bat passed the centre of its sweep without meeting the pitch (yet): where the ball was then.
  if (tap) {
    if (const std::optional<int64_t> centre = curve.SinceTapAtYaw(180.0f)) {
      const int64_t at = *tap + *centre;
      // The span leaves out its start and includes its end, so an instant on the border between
      // two frames is noted once.
      if (at > from && at <= now) batter.NoteMiss(approach.At(at), CentreTapTicks());
    }
  }
  return false;
}

bool Ball::ProbeForBat(const glm::vec3& p) {
  // The five lines reach 0.8 ahead of the ball. At speed 24 and 60 frames a second the ball covers
  // 0.4 a frame, so successive probes overlap. The first one that meets a collider tagged as the
  // player decides, and the rest are not cast.
  for (int i = 0; i < PROBE_COUNT; ++i) {
    RaycastHit hit;
    const size_t probe = static_cast<size_t>(i);
    if (Physics::Linecast(p + ListLineCastStart[probe], p + ListLineCast[probe],
                          static_cast<uint32_t>(LayerMaskNo::CAST_SHADOW), &hit) &&
        hit.collider && hit.collider->Tag() == TagName::PLAYER) {
      float angle = 180.0f;
      if (batAngle) {
        angle = batAngle->GetTransform().LocalEulerAngles().y;
      } else {
        Report("no bat part (batAngle); the contact is read as a centred swing");
      }
      Contact(angle, p);
      return true;
    }
  }
  return false;
}

std::optional<int64_t> Ball::CentreTapTicks() {
  // An answer is kept even when it is none. The early returns below come before the flag is set,
  // so a question asked too soon can be asked again later in the pitch.
  if (_centreTapKnown) return _centreTap;
  Player* batter = _batter.Get();
  if (state != State::Shoot || batter == nullptr || !_movingSinceTicks ||
      GetEngine().FixedStepTicks() < *_movingSinceTicks || randVelocity <= 0.0f) {
    return std::nullopt;
  }
  const std::optional<SwingCurve> curve = batter->Curve();
  if (!curve) return std::nullopt;
  const std::optional<int64_t> toCentre = curve->SinceTapAtYaw(180.0f);
  if (!toCentre) return std::nullopt;
  // Set before the search, so a pitch without a solution is searched, and warned about, only once.
  _centreTapKnown = true;
  const BatSweep::Ball approach = Approach(GetTransform().Position());
  // A first guess: the tap that has the bat at 180 when the middle probe's tip reaches the pivot.
  const float tipZ = approach.position.z + ListLineCast[2].z;
  // The gap to the pivot divided by the speed: 17.2 units at speed 20 take 0.86 s from the body's
  // last physics step.
  const int64_t reach = approach.atTicks + FrameClock::ToTicks((tipZ - curve->Pivot().z) / randVelocity);
  const int64_t lead = SwingCurve::LeadTicks();
  const int64_t swing = curve->SwingTicks();
  // Whether a tap at `tap` meets the pitch with the bat at 180 degrees or further round.
  const auto soon = [&](int64_t tap) {
    // The span covers the swing's full length after the lead, with one tick before it, so a
    // contact at any moment of the swing is found.
    const std::optional<int64_t> met =
        BatSweep::FirstContact(*curve, tap, approach, tap + lead - 1, tap + lead + swing);
    return met && curve->YawAt(*met - tap) <= 180.0f;
  };
  // The bracket is 1/12 s to either side of the guess, a sixth of a second in all.
  int64_t early = reach - *toCentre - CENTRE_SEARCH_TICKS;
  int64_t late = reach - *toCentre + CENTRE_SEARCH_TICKS;
  // The halving below needs a border between its ends: the early tap must bring the bat to 180 or
  // further round, and the late one must not.
  if (!soon(early) || soon(late)) {
    Log::Warning("Ball: no tap meets this pitch with the bat at 180 degrees near the expected time");
    return std::nullopt;
  }
  // Throughout, early passes the test and late fails it. Each turn halves the gap until they are
  // one tick apart, which leaves early as the last tap that passes.
  while (late - early > 1) {
    const int64_t mid = early + (late - early) / 2;
    (soon(mid) ? early : late) = mid;
  }
  // The latest tap that still meets it at 180 or further round.
  _centreTap = early;
  return _centreTap;
}

void Ball::Contact(float angle, const glm::vec3& at) {
  // Leaves Shoot before anything else, so the callbacks and CentreTapTicks already see a ball that
  // has been hit.
  SetBallState(State::Hit);
  MainManager* run = Run();
  GameManager* game = Game();

  const Swing swing = SettleSwing(angle, GetEngine().Random());
  // Must precede the power sum below: a mistimed contact loses its energy at once and launches
  // with the power alone.
  if (swing.emptyEnergy && run) run->SetEnergyInGame(0.0f);
  if (swing.justMeet) {
    isJustMeet = true;
    if (game) game->ShowJustMeetNotify();
  }
  direction = Aim(swing.angle);

  const float power = run ? run->Power() + run->EnergyInGame() : 0.0f;
  const float forward = _ForwardForce + power * _ForwardOffset + swing.modifier;
  const float up = _UpForce + power * _UpOffset;

  Transform& self = GetTransform();
  // Removes the pitch's speed, so that the flight comes from the launch forces alone.
  if (rig) rig->SetVelocity(glm::vec3(0.0f));
  // With a straight aim (z = 120) and a forward force of 10 the ball moves 120 * 10 * 0.0003 =
  // 0.36 forward.
  self.SetPosition(at + glm::vec3(direction.x * forward, up, direction.z * forward) * LAUNCH_NUDGE);
  if (rig) {
    rig->AddForce(direction * forward);
    rig->AddForce({0.0f, up, 0.0f});
  }
  // Read after the nudge, since DecideHomeRun predicts the path from this point.
  pos0 = self.Position();
  _sinceContact = 0.0f;
  _crawling = 0.0f;
  _resting = 0.0f;
  // Comes last because it may finish the ball and hand in its result on the spot.
  JudgeFoulIfInside(pos0);
}

void Ball::JudgeFoulIfInside(const glm::vec3& p) {
  PhysicsWorld* world = GetEngine().GetSystem<PhysicsWorld>();
  if (world == nullptr) return;
  _overlaps.clear();
  world->OverlapSphere(p, FOUL_PROBE_RADIUS, PhysicsWorld::ALL_LAYERS, _overlaps);
  for (const Collider* collider : _overlaps) {
    if (collider->isTrigger && collider->Tag() == TagName::FOUL_ZONE) {
      Log::Info("Ball: met inside a foul zone at " + Point(p) + "; a foul");
      JudgeTriggerFoul();
      // Stops at the first zone: a second, overlapping one would judge the same ball again.
      return;
    }
  }
}

void Ball::UpdateHit(const glm::vec3& p) {
  _sinceContact += GetEngine().Clock().DeltaTime();
  MainManager* run = Run();
  GameManager* game = Game();

  // The launch forces act during the first physics step after the contact; until that step has run the
  // body still has the contact's zero velocity, so the decision waits for it.
  if (!CheckHomeRun && rig && rig->PendingForce() == glm::vec3(0.0f)) {
    // Closes this branch for good, so the lift or drop force that the decision adds is applied
    // once.
    CheckHomeRun = true;
    DecideHomeRun(run ? run->Power() + run->EnergyInGame() : 0.0f);
  }

  if (IsShowParticle) UpdateParticle();
  SetTrailShown(!IsShowParticle);
  // The trail widens with the growing ball: 0.15 at scale 2.5, and 0.42 at the full scale of 7.
  if (trail) trail->startWidth = GetTransform().LocalScale().x * 0.15f / 2.5f;

  const int distance = DistanceFromPlate(p);
  if (game) {
    // The score holds this ball's distance alone; the running display adds the total of the run so
    // far.
    game->score = distance;
    game->UpdateScoreRealTime(distance + (run ? run->ScoreTotal() : 0));
  }

  if (WillHomeRun) {
    if (PeriodPassed(OBSTACLE_RELEASE_TICKS)) ReleaseObstacles();
    if (PeriodPassed(CITY_CHECK_TICKS)) {
      if (buildingManager) {
        buildingManager->CheckBuildingAtPosition(p + direction * CITY_LOOK_AHEAD, rig.Get());
      } else {
        Report("no city (buildingManager); no blocks are placed ahead of the ball");
      }
      // Tested only when the city check is due, so a ball may drop somewhat below the landing
      // height before it is judged. The effects go out earlier, on the way down through
      // EFFECT_OFF_Y or while still low beyond LANDING_Z.
      if (p.z > LANDING_Z) {
        if (p.y < LANDING_Y) {
          LandHomeRun(p);
          // The ball is judged now; going on to CheckTimeOut could judge it a second time.
          return;
        }
        if (p.y < EFFECT_OFF_Y) ShowHomeRunParticle(false);
      }
    }
  }
  CheckTimeOut(p);
}

void Ball::DecideHomeRun(float power) {
  // Both limits are strict, so a sum of exactly 15 or exactly 9 goes to the prediction.
  if (power > SURE_HOME_RUN_POWER) {
    SetIsHomeRunHit(true);
    return;
  }
  if (power < NO_HOME_RUN_POWER) {
    SetIsHomeRunHit(false);
    return;
  }
  const glm::vec3 g = Physics::Gravity();
  const glm::vec3 v = rig ? rig->Velocity() : glm::vec3(0.0f);
  if (debugPoint.empty()) Report("no path marker template (debugPoint)");
  // The markers outlive the ball: they are kept where balls are placed, and the next ball moves them.
  Object* markersHome = GetObject().Parent();
  for (int i = 0; i < PREDICTION_POINTS; ++i) {
    const float t = static_cast<float>(i) * PREDICTION_STEP + PREDICTION_START;
    // Free flight from pos0. With gravity -10, an upward speed of 20, a forward speed of 32 and a
    // start at height 1 above the origin, the height is 0.19 at 4.04 s and -0.22 at 4.06 s. There
    // z is 129.9, beyond 127, so it is a home run.
    const glm::vec3 q = (g / 2.0f * t) * t + v * t + pos0;
    if (!debugPoint.empty()) {
      Object* marker = markersHome != nullptr
                           ? PathMarkers::Of(*markersHome).Take(static_cast<size_t>(i), debugPoint)
                           : AssetLoader::PlaceTemplate(GetEngine(), debugPoint, nullptr, "Ball");
      if (marker != nullptr) {
        marker->GetTransform().SetPosition(q);
        marker->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
      }
    }
    if (q.y < 0.0f) {
      // Measured along the ground from the origin, not from PLATE as the score is.
      SetIsHomeRunHit(glm::length(glm::vec3(q.x, 0.0f, q.z)) > HOME_RUN_DISTANCE);
      return;
    }
  }
}

bool Ball::PeriodPassed(int64_t periodTicks) const {
  const FrameClock& clock = GetEngine().Clock();
  const int64_t now = clock.GameTicks();
  const int64_t before = now - FrameClock::ToTicks(clock.DeltaTime());
  // Whole-number division tells which period an instant lies in. With a period of 20, a frame from
  // 38 to 41 goes from period 1 to 2 and returns true. A frame that crosses several multiples
  // still counts once, and one in which game time stands still returns false.
  return now > before && now / periodTicks != before / periodTicks;
}

void Ball::LandHomeRun(const glm::vec3& p) {
  // Set before the result goes out; the ball exists for another 1.5 s, and in that time Update and
  // the callbacks ignore it.
  state = State::Finished;
  CheckNext(BallJudgement::HomeRunLanding(), p, RESULT_DESTROY_DELAY);
}

void Ball::CheckTimeOut(const glm::vec3& p) {
  const float speed = rig ? glm::length(rig->Velocity()) : 0.0f;
  const float dt = GetEngine().Clock().DeltaTime();
  // Rest must be unbroken, so one faster frame starts it again, while crawling adds up over the
  // whole flight. Without a rigid body the speed reads as 0 and the ball is judged after a second.
  _resting = speed < REST_SPEED ? _resting + dt : 0.0f;
  if (speed < CRAWL_SPEED) _crawling += dt;
  const char* why = nullptr;
  if (_resting >= REST_SECONDS) {
    why = "came to rest";
  } else if (_crawling >= TIMEOUT_SECONDS) {
    why = "still unjudged, crawling,";
  } else if (_sinceContact >= FLIGHT_LIMIT_SECONDS) {
    why = "still unjudged, flying,";
  } else {
    return;
  }
  Log::Warning(std::string("Ball: ") + why + " at " + Point(p) + " " + std::to_string(_sinceContact) +
               " s after contact; judged as a contact with an untagged object");
  // Passes false so that a ball stuck near the plate is not ignored there as a live contact would
  // be.
  JudgeContact({}, p, false);
}

// ---- classification ----

void Ball::OnCollisionEnter(const Collision& collision) {
  if (state != State::Hit) return;
  const glm::vec3 p = GetTransform().Position();
  const std::string& tag = collision.tag;
  // Touching the player or an obstacle does not end the flight; the ball goes on and may still be
  // judged later.
  if (tag == TagName::PLAYER || tag == TagName::OBSTACLE) {
    HideFastEffect();
    SetTrailShown(true);
    if (tag == TagName::OBSTACLE) PlaySound(AudioName::BUILDING_HIT);
    return;
  }
  JudgeContact(tag, p, true);
}

void Ball::JudgeContact(std::string_view tag, const glm::vec3& p, bool nearPlateIgnored) {
  const HitClassifier::Call call = HitClassifier::Classify(tag, p, WillHomeRun, PowerUpPosition, nearPlateIgnored);
  if (!call.firstNote.empty()) Log::Info(std::string(call.firstNote));
  if (call.zonesMissing) {
    Report("fewer than five power zones (PowerUpPosition); the zones are not judged");
  }
  if (!call.secondNote.empty()) Log::Info(std::string(call.secondNote));
  // An ignored contact leaves the state at Hit, so the flight and its timers carry on.
  if (!call.judged) return;
  // Done before CheckNext, so the effects shrink away in half a second; CheckNext then finds the
  // list empty and does not hold them for the longer delay.
  ShowHomeRunParticle(false);
  state = State::Finished;
  CheckNext(BallJudgement::Contact(call.points, call.flash), p, RESULT_DESTROY_DELAY);
}

void Ball::OnTriggerEnter(Collider& other) {
  if (state != State::Hit || other.Tag() != TagName::FOUL_ZONE) return;
  JudgeTriggerFoul();
}

void Ball::JudgeTriggerFoul() {
  state = State::Finished;
  CheckNext(BallJudgement::TriggerFoul(), GetTransform().Position(), RESULT_DESTROY_DELAY);
}

// ---- state and decisions ----

void Ball::SetBallState(State st) {
  // Only Remove judges the ball, and at once. Finished merely stores the state here; the other
  // verdicts set it themselves and call CheckNext with their own judgement.
  state = st;
  switch (st) {
    case State::Shoot:
      if (rig) rig->isKinematic = false;
      break;
    case State::Hit:
      TweenScale::Begin(GetObject(), HIT_SCALE_SECONDS, glm::vec3(HIT_SCALE));
      if (rig) rig->constraints = Rigidbody::NONE;
      CustomVibration::Do(CustomVibration::BALL_HIT, false);
      break;
    case State::Remove: CheckNext(BallJudgement::Strike(), GetTransform().Position(), 0.0f); break;
    case State::Stand:
    case State::Finished: break;
  }
}

void Ball::SetIsHomeRunHit(bool value) {
  WillHomeRun = value;
  if (value) {
    ScaleEnclosure(aroundScale);
    if (rig) rig->AddForce(HOME_RUN_LIFT);
    ShowHomeRunParticle(true);
    PlaySound(AudioName::SE_HIT_HOMERUN);
  } else {
    // Scaled from the remembered size, not the current one, so repeated calls do not add up. A
    // width of 100 becomes 98.5, which puts the wall slightly nearer, and the height keeps the
    // ball from going over.
    ScaleEnclosure({aroundScale.x * BLOCKING_NARROWING, BLOCKING_HEIGHT, aroundScale.z * BLOCKING_NARROWING});
    if (rig) rig->AddForce(NO_HOME_RUN_DROP);
    PlaySound(AudioName::SE_HIT);
  }
}

void Ball::CheckNext(const BallJudgement& judgement, const glm::vec3& p, float delayDestroyBall) {
  // Restored before the game manager is told, because that may bring the next pitch, whose set-up
  // reads the enclosure's scale as the normal one.
  ScaleEnclosure(aroundScale);
  if (GameManager* game = Game()) game->JudgeBall(judgement, p);
  HideFastEffect();
  Engine& engine = GetEngine();
  for (const Ref<Object>& effect : ParticleHomeRunList) {
    // Effects still showing stay as long as the ball does. References to effects that no longer
    // exist are skipped.
    if (effect) GiveBackEffect(*effect, delayDestroyBall);
  }
  ParticleHomeRunList.clear();
  engine.Destroy(GetObject(), delayDestroyBall);
}

// ---- effects ----

void Ball::ShowHomeRunParticle(bool isShow) {
  // Callers may ask repeatedly: an unchanged wish does nothing, so the effects are not placed
  // twice.
  if (isShow == IsShowParticle) return;
  IsShowParticle = isShow;
  if (!isShow) {
    HideParticle();
    SetTrailShown(true);
    return;
  }
  ShowParticle(LightningMissileYellow);
  if (const std::string* flame = CharacterFlame()) ShowParticle(*flame);
  SetTrailShown(false);
}

const std::string* Ball::CharacterFlame() const {
  // The batter's model is the one character model in the field while a ball flies.
  const HomeRunStyle* style = GetEngine().FindComponent<HomeRunStyle>();
  switch (style ? style->effect : HomeRunStyle::Effect::None) {
    case HomeRunStyle::Effect::RocketMissileFire: return &RocketMissileFire;
    case HomeRunStyle::Effect::FlamethrowerCartoonyFire: return &FlamethrowerCartoonyFire;
    case HomeRunStyle::Effect::FlamethrowerSpikyRed: return &FlamethrowerSpikyRed;
    case HomeRunStyle::Effect::None: break;
  }
  return nullptr;
}

void Ball::ShowParticle(const std::string& effectTemplate) {
  if (effectTemplate.empty()) {
    Report("a home-run effect template is not set");
    return;
  }
  Object* effectsHome = GetObject().Parent();
  // Follows the same rule as GiveBackEffect: with a parent the effect is borrowed from the kept
  // ones, without one it is newly placed and later destroyed.
  Object* effect = effectsHome != nullptr
                       ? HomeRunEffects::Of(*effectsHome).Take(effectTemplate)
                       : AssetLoader::PlaceTemplate(GetEngine(), effectTemplate, nullptr, "Ball");
  if (effect == nullptr) return;
  effect->GetTransform().SetPosition(GetTransform().Position());
  effect->SetActive(true);
  ParticleHomeRunList.emplace_back(*effect);
}

void Ball::UpdateParticle() {
  const glm::vec3 p = GetTransform().Position();
  for (const Ref<Object>& effect : ParticleHomeRunList) {
    if (effect) effect->GetTransform().SetPosition(p);
  }
}

void Ball::HideParticle() {
  for (const Ref<Object>& effect : ParticleHomeRunList) {
    if (!effect) continue;
    TweenScale::Begin(*effect, EFFECT_HIDE_SECONDS, glm::vec3(0.0f));
    // Waits exactly as long as the shrinking takes, so the effect is not taken away while it can
    // still be seen.
    GiveBackEffect(*effect, EFFECT_HIDE_SECONDS);
  }
  ParticleHomeRunList.clear();
}

void Ball::GiveBackEffect(Object& effect, float delaySeconds) {
  Object* effectsHome = GetObject().Parent();
  if (effectsHome != nullptr) {
    HomeRunEffects::Of(*effectsHome).GiveBack(effect, delaySeconds);
  } else {
    GetEngine().Destroy(effect, delaySeconds);
  }
}

// ---- helpers ----

void Ball::ReleaseObstacles() {
  PhysicsWorld* world = GetEngine().GetSystem<PhysicsWorld>();
  if (!rig || world == nullptr) return;
  _overlaps.clear();
  world->OverlapSphere(rig->Position(), OBSTACLE_RELEASE_RADIUS, PhysicsWorld::ALL_LAYERS, _overlaps);
  for (Collider* collider : _overlaps) {
    if (collider->Tag() != TagName::OBSTACLE) continue;
    // Lets physics move the obstacles within 30 units of the ball, so that it can knock them
    // about; those further off keep their state.
    if (Rigidbody* body = collider->AttachedRigidbody()) body->isKinematic = false;
  }
}

void Ball::ScaleEnclosure(const glm::vec3& scale) {
  if (arround) arround->GetTransform().SetLocalScale(scale);
}

void Ball::SetTrailShown(bool shown) {
  if (!trail) {
    Report("no trail");
    return;
  }
  // A trail on the ball's own object is switched by itself: hiding the object would stop the ball.
  if (&trail->GetObject() == &GetObject()) {
    trail->SetEnabled(shown);
  } else if (trail->GetObject().ActiveSelf() != shown) {
    // Reached only when the state differs, as the trail is asked for in every frame of the flight.
    trail->GetObject().SetActive(shown);
  }
}

void Ball::HideFastEffect() {
  if (EffectFastBall) EffectFastBall->SetActive(false);
}

void Ball::Report(const char* text) {
  if (_logOnce.First(text)) Log::Warning(std::string("Ball: ") + text);
}

GameManager* Ball::Game() {
  // May be null; callers check the result and go on without it, and Report keeps the log to one
  // line per ball.
  GameManager* game = GameManager::Instance();
  if (game == nullptr) Report("no game manager; results are not reported");
  return game;
}

MainManager* Ball::Run() {
  MainManager* run = MainManager::Instance();
  if (run == nullptr) Report("no run-wide values (MainManager)");
  return run;
}

std::string_view Ball::StateName(State state) {
  switch (state) {
    case State::Stand: return "Stand";
    case State::Shoot: return "Shoot";
    case State::Hit: return "Hit";
    case State::Finished: return "Finished";
    case State::Remove: return "Remove";
  }
  // Reached only by a value outside the enumeration, since the cases above cover all five states.
  return "Stand";
}

}  // namespace slugger
