/*
 * Keeps a tween's place as whole clock ticks from 0 to the duration, and turns it into a factor, a
 * curve sample and a call to Apply. Enabling joins the TweenSystem's list; from then on Step uses
 * up the delay and lets Advance move the position by the style. The play and reset methods call
 * Settle and then SyncDuration first, so they work from a chosen direction and the current
 * duration.
 */
#include "platform/ui/tweener.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/object.h"
#include "platform/ui/enum_names.h"
#include "platform/ui/tween_system.h"

namespace slugger {
namespace {

// Far beyond any tween, and far inside the tick counter's range.
constexpr double MAX_SECONDS = 1.0e9;

// Seconds from content or code as ticks: anything that is not a positive number is none.
int64_t SecondsToTicks(float seconds) {
  // The negated comparison also catches NaN, which fails every ordered comparison.
  if (!(seconds > 0.0f)) return 0;
  return FrameClock::ToTicks(std::min(static_cast<double>(seconds), MAX_SECONDS));
}

}  // namespace

void ReadValue(const nlohmann::json& value, Tweener::Style& out, BindContext& context) {
  size_t index = 0;
  // The names must stand in the enum's order, because the index is cast straight to a Style; when
  // reading fails, the style stays as it was.
  if (ReadEnumName(value, {"Once", "Loop", "PingPong"}, index, context)) out = static_cast<Tweener::Style>(index);
}

Tweener::~Tweener() { Leave(); }

void Tweener::Awake() { Settle(); }

void Tweener::Settle() {
  if (_stateSet) return;
  _stateSet = true;
  SyncDuration();
  _direction = startForward ? 1 : -1;
  _swing = _direction;
  _positionTicks = startForward ? 0 : _durationTicks;
}

void Tweener::OnEnable() {
  // Whatever part of this frame is left does not count: the tween moves from the next frame on.
  _accountedFrame = GetEngine().Clock().FrameIndex();
  if (_system != nullptr) return;
  _system = GetEngine().GetSystem<TweenSystem>();
  if (_system == nullptr) {
    if (_logOnce.First("system")) {
      Log::Warning("The tween on \"" + GetObject().Path() + "\" cannot play: the engine has no TweenSystem");
    }
    return;
  }
  _system->Join(*this);
}

void Tweener::OnDisable() { Leave(); }

void Tweener::OnDestroy() { Leave(); }

// Reached from disabling, destroying and the destructor; clearing the pointer makes any later call
// do nothing.
void Tweener::Leave() {
  if (_system == nullptr) return;
  _system->Leave(*this);
  _system = nullptr;
}

void Tweener::Play(bool forward) {
  Settle();
  SyncDuration();
  _direction = forward ? 1 : -1;
  _swing = _direction;
  const bool atStart = forward ? _positionTicks == 0 : _positionTicks == _durationTicks;
  if (atStart) SetOff();
  SetEnabled(true);
}

void Tweener::PlayFromStart() {
  Settle();
  SyncDuration();
  _direction = 1;
  _swing = 1;
  _positionTicks = 0;
  SetOff();
  SetEnabled(true);
}

void Tweener::ResetToBeginning() {
  Settle();
  SyncDuration();
  _swing = _direction;
  _positionTicks = _direction > 0 ? 0 : _durationTicks;
  SetOff();
  Apply(Sample());
}

void Tweener::PlayForwardSince(int64_t setOffTicks) {
  Settle();
  SyncDuration();
  _direction = 1;
  _swing = 1;
  const int64_t elapsed = std::max<int64_t>(GetEngine().Clock().GameTicks() - setOffTicks, 0);
  const int64_t delayTicks = SecondsToTicks(delay);
  _delayPending = false;
  // With a delay of 10 ticks, 25 elapsed leave no delay and position 15, while 4 elapsed leave 6
  // to wait at position 0.
  _delayLeftTicks = std::max<int64_t>(delayTicks - elapsed, 0);
  _positionTicks = std::clamp(elapsed - delayTicks, int64_t{0}, _durationTicks);
  // This frame's time is in the position already.
  _accountedFrame = GetEngine().Clock().FrameIndex();
  Apply(Sample());
  SetEnabled(true);
}

float Tweener::SampleAfter(int64_t elapsedTicks) const {
  // Works from the fields alone and leaves the playing state untouched; the floor of one tick
  // keeps the division below from dividing by zero.
  const int64_t span = std::max<int64_t>(SecondsToTicks(duration), 1);
  const int64_t position = std::clamp(elapsedTicks - SecondsToTicks(delay), int64_t{0}, span);
  const float factor = static_cast<float>(static_cast<double>(position) / static_cast<double>(span));
  return curve.Empty() ? factor : curve.Evaluate(factor);
}

void Tweener::SetOff() {
  _accountedFrame = GetEngine().Clock().FrameIndex();
  _delayPending = true;
  _delayLeftTicks = 0;
}

float Tweener::TweenFactor() const {
  return static_cast<float>(static_cast<double>(_positionTicks) / static_cast<double>(_durationTicks));
}

float Tweener::Sample() const {
  const float factor = TweenFactor();
  return curve.Empty() ? factor : curve.Evaluate(factor);
}

void Tweener::SyncDuration() {
  const int64_t ticks = std::max<int64_t>(SecondsToTicks(duration), 1);
  if (ticks == _durationTicks) return;
  // Scales the position with the duration so the factor holds: 30 of 60 ticks becomes 30 * 120 /
  // 60 = 60 of 120.
  const double scaled =
      static_cast<double>(_positionTicks) * static_cast<double>(ticks) / static_cast<double>(_durationTicks);
  _positionTicks = std::clamp(static_cast<int64_t>(std::llround(scaled)), int64_t{0}, ticks);
  _durationTicks = ticks;
}

void Tweener::Step(uint64_t frame, int64_t gameTicks, int64_t realTicks) {
  if (frame <= _accountedFrame) return;  // set off during this frame
  _accountedFrame = frame;
  int64_t ticks = ignoreTimeScale ? realTicks : gameTicks;
  if (_delayPending) {
    _delayPending = false;
    _delayLeftTicks = SecondsToTicks(delay);
  }
  if (_delayLeftTicks > 0) {
    // Time beyond the delay still moves the tween in this step: with 3 ticks left to wait and a
    // step of 10, 7 go on to Advance.
    const int64_t waited = std::min(ticks, _delayLeftTicks);
    _delayLeftTicks -= waited;
    ticks -= waited;
  }
  SyncDuration();
  // While some delay remains the position stays put, but Apply below still shows its value.
  const bool ended = _delayLeftTicks == 0 && Advance(ticks);
  Apply(Sample());
  if (!ended) return;
  // Disabled before the handlers run, so a handler that plays the tween again keeps it playing.
  SetEnabled(false);
  _finished.Raise();
}

bool Tweener::Advance(int64_t ticks) {
  const int64_t span = _durationTicks;
  switch (style) {
    case Style::Once:
      // May overshoot; the checks below pin the position to the end it passed.
      _positionTicks += _swing * ticks;
      if (_swing > 0 && _positionTicks >= span) {
        _positionTicks = span;
        return true;
      }
      if (_swing < 0 && _positionTicks <= 0) {
        _positionTicks = 0;
        return true;
      }
      return false;
    case Style::Loop:
      // Forwards the position runs in [0, span), in reverse in (0, span]: each lap starts at its own end.
      if (_swing > 0) {
        // With a span of 10, position 8 and 5 ticks give 13 % 10 = 3, so the excess carries into
        // the next lap.
        _positionTicks = (_positionTicks + ticks) % span;
      } else {
        // The remainder of a negative number is negative in C++, so a span is added: position 3
        // less 5 ticks gives -2, then 8 in a span of 10.
        _positionTicks = ((_positionTicks - ticks) % span + span) % span;
        if (_positionTicks == 0) _positionTicks = span;
      }
      return false;
    case Style::PingPong: {
      // One period goes there and back; the phase is the distance travelled within it.
      const int64_t period = 2 * span;
      // With a span of 10, moving forwards from 8 by 5 ticks gives phase 13 of 20, so the swing
      // turns to -1 and the position becomes 7. From there the phase is read back as 20 - 7 = 13.
      const int64_t phase = ((_swing > 0 ? _positionTicks : period - _positionTicks) + ticks) % period;
      _swing = phase < span ? 1 : -1;
      _positionTicks = phase < span ? phase : period - phase;
      return false;
    }
  }
  return false;
}

}  // namespace slugger
