// Tweener: the base of the tween components (TweenPosition, TweenScale, TweenRotation, TweenAlpha). A tween
// moves one property of its object from `from` to `to` over `duration` seconds, after `delay`, shaped by
// `curve` (a straight line when the curve is empty), once, looping or back and forth.
//
// A tween plays while it is enabled and its object is active: enabling it or showing its object starts it,
// disabling it (or hiding the object) pauses it, and enabling it again continues where it was. The
// TweenSystem steps every playing tween once per frame, after the timed sequences and before LateUpdate;
// a tween that is enabled, played or reset during a frame first moves in the next one, so a 0.4 s tween
// started at any point of frame N reaches its end on frame N + 24 at 1/60 s frames (one played with
// PlayForwardSince instead counts from the instant it is given).
//
// A Once tween that reaches its end (`to` forwards, `from` in reverse) disables itself and then raises
// Finished(); a handler may play it again. Loop starts over from the beginning of its direction without
// end; PingPong turns at each end without end. Neither raises Finished().
//
// The delay is waited each time the tween sets off from its starting end: when it is first enabled, reset
// with ResetToBeginning, or played in a direction while resting at that direction's start. Turning a tween
// round mid-way has no delay. Main thread only.
#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "platform/event/event.h"
#include "platform/log/log.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/curve.h"

namespace slugger {

class TweenSystem;

class Tweener : public Component {
 public:
  enum class Style { Once, Loop, PingPong };

  // Seconds from one end to the other; 0 or less reaches the end at the first step after the delay.
  float duration = 1.0f;
  float delay = 0.0f;
  Style style = Style::Once;
  // Maps the tween factor (0..1) to the blend between from and to; empty means linear. Values outside
  // 0..1 overshoot.
  Curve curve;
  // Steps by real time, so the tween runs on while the game's time scale is 0 (never while the
  // application is paused: then nothing steps).
  bool ignoreTimeScale = false;
  // The direction the tween is set to play in before code plays it: forwards from `from`, or (false) in
  // reverse from `to`. Read once, when the tween wakes or is first played or reset, whichever comes first.
  bool startForward = true;

  ~Tweener() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Plays towards `to` from where the tween is, and enables it.
  void PlayForward() { Play(true); }
  // Plays towards `from` from where the tween is, and enables it.
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Puts the tween at the start of the direction it is set to play in (`from` when forwards, `to` in
  // reverse), applies that value now and arms the delay again. Enabled or not stays as it was. To restart
  // a tween forwards whatever it did last: PlayForward(), then ResetToBeginning().
  void ResetToBeginning();
  // Plays forwards from the beginning as though it had set off at the game time `setOffTicks` (clock
  // ticks, at or before now; the delay counts from then): it shows at once where it stands now, and each
  // later frame steps on from there, so its value at every frame is the one SampleAfter gives for the game
  // time since `setOffTicks`, whichever frame started it.
  void PlayForwardSince(int64_t setOffTicks);
  // The blend between from (0) and to (1), curve applied, that a forwards play from the beginning shows
  // `elapsedTicks` after it set off, its delay included; read one way (a Loop or PingPong tween as a
  // single pass), and resting at `to` after it.
  float SampleAfter(int64_t elapsedTicks) const;

  // Where the tween stands between its ends, 0 at `from` and 1 at `to`, before the curve shapes it.
  float TweenFactor() const;
  bool IsForward() const { return _direction > 0; }
  // Raised when a Once tween reaches its end, in either direction, after it has disabled itself.
  Sink<>& Finished() { return _finished; }

 protected:
  // Sets the property to the blend `sample` between from (0) and to (1).
  virtual void Apply(float sample) = 0;

  // Binds "duration", "delay", "style" ("Once", "Loop", "PingPong"), "curve", "ignoreTimeScale",
  // "startForward"; the tween classes add "from" and "to".
  template <class T>
  static void BindTweener(Binder<T>& b) {
    b.Field("duration", &Tweener::duration);
    b.Field("delay", &Tweener::delay);
    b.Field("style", &Tweener::style);
    b.Field("curve", &Tweener::curve);
    b.Field("ignoreTimeScale", &Tweener::ignoreTimeScale);
    b.Field("startForward", &Tweener::startForward);
  }

  // The tween of class T on `object` (added when it has none) with the given duration. A tween it adds has
  // the defaults (Once, linear, no delay); one it reuses keeps its style, curve, delay and time-scale switch.
  template <class T>
  static T& Prepare(Object& object, float duration) {
    T* tween = object.GetComponent<T>();
    if (tween == nullptr) tween = &object.AddComponent<T>();
    tween->duration = duration;
    return *tween;
  }
  // Plays forwards from the beginning (the caller has set from and to) and enables the tween.
  void PlayFromStart();

  // The blend of two values at `sample`, exact at both ends.
  template <class V>
  static V Blend(const V& from, const V& to, float sample) {
    return from * (1.0f - sample) + to * sample;
  }

 private:
  friend class TweenSystem;

  // Advances by the frame's time (in clock ticks) unless the tween set off during this frame, applies the
  // value, and finishes a Once tween at its end. Called by TweenSystem only.
  void Step(uint64_t frame, int64_t gameTicks, int64_t realTicks);
  // Takes a changed `duration` into account, keeping the tween factor.
  void SyncDuration();
  // Takes the starting state from `startForward`, once.
  void Settle();
  // The tween sets off now: its time counts from this frame's, after a fresh delay.
  void SetOff();
  // Moves the position by `ticks` in the current swing; true when a Once tween has reached its end.
  bool Advance(int64_t ticks);
  float Sample() const;
  void Leave();

  Signal<> _finished;
  TweenSystem* _system = nullptr;  // set while the tween is in the system's list of playing tweens
  int64_t _durationTicks = 1;      // never below one tick, so a zero duration ends at the first step
  int64_t _positionTicks = 0;      // 0 at from, _durationTicks at to
  int64_t _delayLeftTicks = 0;
  uint64_t _accountedFrame = 0;  // the last frame whose time the tween has taken into account
  int _direction = 1;            // the direction it was played in
  int _swing = 1;                // the way it moves now: the direction, except on a ping-pong's way back
  bool _delayPending = true;     // the delay is read at the next step, so code may set it after adding
  bool _stateSet = false;        // the starting state is taken
  Log::Once _logOnce;
};

// Content reads the style by its member name.
void ReadValue(const nlohmann::json& value, Tweener::Style& out, BindContext& context);

}  // namespace slugger
