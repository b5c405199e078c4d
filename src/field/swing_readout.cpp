/*
 * Measures a swing once it is over against the tap that would have centred the bat, tallies the
 * error and pops a caption up for it. Update polls the batter every frame, gathers the centred tap
 * while the pitch is in flight and hands the ended swing to Finish, which takes it through Read to
 * the tally and then, if the option is on, through Compose and Show. _watchedTap and _readTap tell
 * swings apart by their tap, so one is not measured twice. _texts must be filled before a caption
 * is composed, which LanguageChanged does from Start and at each change of language.
 */
#include "field/swing_readout.h"

#include <cmath>

#include "core/player_options.h"
#include "field/ball.h"
#include "field/pitcher.h"
#include "game/game_manager.h"
#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"
#include "platform/text/number_text.h"
#include "platform/text/text_format.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_scale.h"

namespace slugger {
namespace {

// Bytes; the longest caption is well under half of it.
constexpr size_t CAPTION_ROOM = 160;

void PlayBoth(const Ref<TweenScale>& scale, const Ref<TweenAlpha>& alpha, bool forward) {
  if (TweenScale* tween = scale.Get()) tween->Play(forward);
  if (TweenAlpha* tween = alpha.Get()) tween->Play(forward);
}

}  // namespace

void SwingReadout::Bind(Binder<SwingReadout>& b) {
  b.RequiredField("label", &SwingReadout::label);
  b.RequiredField("tweenScale", &SwingReadout::tweenScale);
  b.RequiredField("tweenAlpha", &SwingReadout::tweenAlpha);
}

std::optional<SwingReadout::Reading> SwingReadout::Read(const Player::SwingRecord& swing,
                                                        std::optional<int64_t> centreTapTicks, float pivotZ) {
  if (!centreTapTicks) return std::nullopt;
  const int64_t off = swing.tapTicks - *centreTapTicks;
  Reading reading;
  // Rounds to the nearest millisecond with halves away from zero: 12.5 ms late gives 13, 12.5 ms
  // early gives -13.
  reading.ms = static_cast<int>(std::lround(FrameClock::ToSeconds(off) * 1000.0));
  // The sign comes from the ticks, so that an error that rounds to 0 ms still reads one way.
  reading.verdict = off < 0 ? Verdict::Early : Verdict::Late;
  if (swing.met) {
    reading.angle = swing.contactAngle;
    // The contact angle overrules the clock, so a Perfect reading can still carry an error other
    // than 0 ms.
    if (Ball::InSweetSpot(swing.contactAngle)) reading.verdict = Verdict::Perfect;
  } else if (swing.passedCentreFirst) {
    // Only depth along z counts. A miss where the bat did not pass the centre first leaves both
    // angle and missMetres empty, and Compose then falls back to the plain miss text.
    reading.missMetres = std::fabs(swing.ballAtCentre.z - pivotZ);
  }
  return reading;
}

std::string SwingReadout::SignedMs(int ms) { return ms > 0 ? "+" + std::to_string(ms) : std::to_string(ms); }

SwingReadout::Texts SwingReadout::Texts::InCurrentLanguage() {
  return {Localization::Get("Readout_Early"),  Localization::Get("Readout_Perfect"),
          Localization::Get("Readout_Late"),   Localization::Get("Readout_Contact"),
          Localization::Get("Readout_MissBy"), Localization::Get("Readout_Miss")};
}

void SwingReadout::Compose(const Reading& reading, const Texts& texts, std::string& out) {
  // The numbers are short enough to stay within a string's own room.
  const std::string ms = SignedMs(reading.ms);
  if (reading.angle) {
    FormatTextInto(out, texts.contact, {ms, FixedText(*reading.angle, 1)});
  } else if (reading.missMetres) {
    FormatTextInto(out, texts.missBy, {ms, FixedText(*reading.missMetres, 1)});
  } else {
    FormatTextInto(out, texts.miss, {ms});
  }
  const std::string& verdict = reading.verdict == Verdict::Early     ? texts.early
                               : reading.verdict == Verdict::Perfect ? texts.perfect
                                                                     : texts.late;
  // The numbers are already in place, so the front is built backwards: first the line break, then
  // the verdict before it.
  out.insert(0, 1, '\n');
  out.insert(0, verdict);
}

void SwingReadout::Start() {
  PlayerOptions::OnChangeSwingReadout().Subscribe(this, &SwingReadout::SwitchChanged);
  Localization::OnLanguageChanged().Subscribe(this, &SwingReadout::LanguageChanged);
  LanguageChanged();
}

void SwingReadout::LanguageChanged() {
  _texts = Texts::InCurrentLanguage();
  // A caption on screen stays as it is; the next one may take a little more room.
  if (_shown) return;
  // The hidden label lays out the longest caption once, so that it holds room for every later one and
  // showing a swing allocates nothing.
  _caption.reserve(CAPTION_ROOM);
  // Perfect together with a miss distance is a pair Read never yields; it is put together only for
  // its length.
  Reading longest;
  longest.verdict = Verdict::Perfect;
  longest.ms = -9999;
  longest.missMetres = 99.9f;
  Compose(longest, _texts, _caption);
  if (Label* shown = label.Get()) shown->AssignText(_caption);
}

// Looks up again whichever reference is empty. Only the batter is required: without a pitcher, a
// swing can still end by contact or by the batter leaving Hit.
bool SwingReadout::FindPlayers() {
  if (!_pitcher) _pitcher = GetEngine().FindComponent<Pitcher>();
  if (!_batter) _batter = GetEngine().FindComponent<Player>();
  return _batter.Get() != nullptr;
}

void SwingReadout::Update() {
  if (!FindPlayers()) return;
  const Player& batter = *_batter;
  const std::optional<int64_t> tap = batter.SwingTapTicks();
  if (!tap || tap == _readTap) return;
  // A new tap starts a new watch, and what was learnt about the former swing's pitch must not be
  // measured against this one.
  if (tap != _watchedTap) {
    _watchedTap = tap;
    _centreTap.reset();
    _sawPitch = false;
  }
  Ball* ball = _pitcher ? _pitcher->ball.Get() : nullptr;
  const bool pitchInFlight = ball != nullptr && ball->state == Ball::State::Shoot;
  if (pitchInFlight) {
    _sawPitch = true;
    // A swing that misses late never hears the centred tap from the ball, so it is asked while in reach.
    if (!_centreTap) _centreTap = ball->CentreTapTicks();
  }
  // _sawPitch guards the last case: a tap made before the pitch is in Shoot would otherwise count
  // as over at once. This test comes after the centred tap is asked for, since Finish may need it
  // in the same frame.
  const bool over = batter.LastSwing().met || batter.playerState != Player::State::Hit || (_sawPitch && !pitchInFlight);
  if (!over) return;
  // Marked before Finish, so a swing that gives no reading is not tried again on the next frame.
  _readTap = tap;
  Finish(batter);
}

void SwingReadout::Finish(const Player& batter) {
  const Player::SwingRecord& swing = batter.LastSwing();
  // The centred tap in the swing's own record comes first; the one gathered by Update fills in
  // when the record has none.
  const std::optional<int64_t> centre = swing.centreTapTicks ? swing.centreTapTicks : _centreTap;
  float pivotZ = 0.0f;
  if (swing.passedCentreFirst) {
    if (const std::optional<SwingCurve> curve = _batter->Curve()) pivotZ = curve->Pivot().z;
  }
  const std::optional<Reading> reading = Read(swing, centre, pivotZ);
  if (!reading) return;
  if (GameManager* game = GameManager::Instance()) game->Swings.Add(reading->ms, reading->angle);
  if (!PlayerOptions::SwingReadout()) return;
  Compose(*reading, _texts, _caption);
  Show();
}

void SwingReadout::OnDisable() { Hide(); }

void SwingReadout::Show() {
  if (Label* shown = label.Get()) shown->AssignText(_caption);
  // A sequence still waiting from the last swing would close the new caption too soon: with a
  // second swing 0.8 s after the first, it would be gone 0.4 s later.
  StopAllSequences();
  StartSequence(ShowSeq());
}

void SwingReadout::Hide() {
  StopAllSequences();
  if (_shown) PlayBoth(tweenScale, tweenAlpha, false);
  _shown = false;
}

void SwingReadout::SwitchChanged(bool on) {
  if (!on) Hide();
}

// _shown is true from the pop in to the pop out. A swing read while a caption is up changes the
// text and restarts the wait without playing the pop in again.
Sequence SwingReadout::ShowSeq() {
  if (!_shown) PlayBoth(tweenScale, tweenAlpha, true);
  _shown = true;
  co_await Wait(SHOW_TIME);
  PlayBoth(tweenScale, tweenAlpha, false);
  _shown = false;
}

}  // namespace slugger
