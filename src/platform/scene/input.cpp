#include "platform/scene/input.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/input_settings.h"

namespace slugger {

Input* Input::Current() { return Engine::HasCurrent() ? Engine::Current().GetSystem<Input>() : nullptr; }

bool Input::MultiTouchEnabled() {
  // A bare input without an engine (a test of the feed alone) hears every finger, as a device does.
  return !Engine::HasCurrent() || InputSettings::Of(Engine::Current()).MultiTouchEnabled();
}

Input::Holder Input::HolderOf(Source source) {
  switch (source) {
    case Source::Mouse: return Holder::Mouse;
    case Source::Finger: return Holder::Finger;
    case Source::Script: return Holder::Script;
  }
  return Holder::Script;
}

void Input::QueueDown(Source source, int64_t id, glm::vec2 pixels, double atSeconds) {
  _queue.push_back({Kind::Down, HolderOf(source), id, pixels, atSeconds});
}

void Input::QueueMove(Source source, int64_t id, glm::vec2 pixels) {
  _queue.push_back({Kind::Move, HolderOf(source), id, pixels, NO_TIME});
}

void Input::QueueUp(Source source, int64_t id, glm::vec2 pixels) {
  _queue.push_back({Kind::Up, HolderOf(source), id, pixels, NO_TIME});
}

void Input::QueueTapButton(int64_t id, bool down, double atSeconds) {
  _queue.push_back({down ? Kind::Down : Kind::Up, Holder::TapButton, id, glm::vec2(0.0f), down ? atSeconds : NO_TIME});
}

void Input::QueueMouseLeave() { _queue.push_back({Kind::Leave, Holder::Mouse, 0, glm::vec2(0.0f), NO_TIME}); }

void Input::OnInput() {
  _down = false;
  _up = false;
  _tapped = false;
  if (Engine::HasCurrent()) {
    const FrameClock& clock = Engine::Current().Clock();
    _spanEnd = clock.GameTicks();
    _spanStart = _spanEnd - FrameClock::ToTicks(clock.DeltaTime());
    _timeScale = clock.TimeScale();
  }
  size_t applied = 0;
  while (applied < _queue.size() && Apply(_queue[applied])) ++applied;
  _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(applied));
  // What waits for the next frame was not heard in this one: it is that frame's, at its end.
  for (Queued& waiting : _queue) waiting.atSeconds = NO_TIME;
  _held = !_presses.empty();
}

bool Input::Apply(const Queued& event) {
  switch (event.kind) {
    case Kind::Down: return ApplyDown(event);
    case Kind::Up: return ApplyUp(event);
    case Kind::Move: ApplyMove(event); return true;
    case Kind::Leave: _hovering = false; return true;
  }
  return true;
}

bool Input::ApplyDown(const Queued& event) {
  if (event.holder == Holder::Finger && HeldBy(Holder::Finger)) {
    if (IsHeld(Holder::Finger, event.id) ||
        std::find(_otherFingers.begin(), _otherFingers.end(), event.id) != _otherFingers.end()) {
      return true;  // a repeated report of a finger that is down already
    }
    _otherFingers.push_back(event.id);
    if (MultiTouchEnabled()) {
      if (!_tapped) _tapTicks = EventTicks(event);
      _tapped = true;
    }
    return true;
  }
  if (IsHeld(event.holder, event.id)) return true;
  const bool wasHeld = !_presses.empty();
  if (!wasHeld && _up) return false;  // released this frame already: the new press is next frame's
  _presses.push_back({event.holder, event.id});
  if (event.holder != Holder::TapButton) {
    _position = event.pixels;
    _hovering = event.holder == Holder::Mouse;
  }
  const int64_t ticks = EventTicks(event);
  if (!wasHeld) {
    _down = true;
    _downTicks = ticks;
  }
  if (!_tapped) _tapTicks = ticks;
  _tapped = true;
  return true;
}

int64_t Input::EventTicks(const Queued& event) const {
  if (!(event.atSeconds >= 0.0)) return _spanEnd;
  const int64_t into = FrameClock::ToTicks(std::min(event.atSeconds * static_cast<double>(_timeScale), 1.0e6));
  return std::min(_spanStart + into, _spanEnd);
}

bool Input::ApplyUp(const Queued& event) {
  const auto press = std::find(_presses.begin(), _presses.end(), Press{event.holder, event.id});
  if (press == _presses.end()) {
    // A further finger lifting, or the release of a press that was never heard.
    if (event.holder == Holder::Finger) std::erase(_otherFingers, event.id);
    return true;
  }
  // Down and up queued together give down in this frame and up in the next. While another press
  // remains, the pointer stays held, so the release can apply at once.
  if (_presses.size() == 1 && _down) return false;  // pressed this frame: the release is next frame's
  _presses.erase(press);
  if (event.holder != Holder::TapButton) _position = event.pixels;
  if (_presses.empty()) _up = true;
  return true;
}

void Input::ApplyMove(const Queued& event) {
  if (event.holder == Holder::Mouse) {
    // The mouse moves the pointer unless a finger or a script holds it elsewhere.
    if (HeldBy(Holder::Finger) || HeldBy(Holder::Script)) return;
    _position = event.pixels;
    _hovering = true;
    return;
  }
  // Moves of further fingers, or of a script pointer that is not pressed, have no effect.
  if (IsHeld(event.holder, event.id)) _position = event.pixels;
}

bool Input::HeldBy(Holder holder) const {
  return std::any_of(_presses.begin(), _presses.end(), [holder](const Press& p) { return p.holder == holder; });
}

bool Input::IsHeld(Holder holder, int64_t id) const {
  return std::find(_presses.begin(), _presses.end(), Press{holder, id}) != _presses.end();
}

}  // namespace slugger
