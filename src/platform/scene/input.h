// Input: the pointer and tap state of the current frame, as the host fed it. The host queues what the
// devices did between frames (a mouse button, fingers, Space, a gamepad's A, a script's taps); the input
// step at the start of each frame moves the queue into the frame's state, which then stays the same for
// the whole frame. Gameplay asks it the way it would ask for the primary mouse button: went down this
// frame, is held, came up this frame, and where the pointer is.
//
// The primary pointer is held while any press source holds it (the left mouse button, the first finger,
// a tap key or button, a script's pointer): it goes down when the first of them presses and up when the
// last lets go. Every press counts as a tap of the frame, even one that finds the pointer already held.
// A press and a release that arrive in the same frame are delivered on two frames, so no tap is lost.
// With multi-touch off (InputSettings) only the first finger is heard and the others are ignored until
// they lift; with it on, a further finger is a tap of its frame but does not move the pointer.
//
// Positions are in pixels, measured from the bottom-left with y up (the host converts the device's).
//
// A press may carry when it happened: seconds after the start of the span of real time that the next
// frame covers (the host's event time less the time the previous frame began). The input step turns it
// into game time within the handling frame's span (from the previous frame's game time to this one's,
// clamped to it), so a swing can be timed from the press itself rather than from the frame that heard
// it. A press without a time, or one held back to a later frame, is taken at the end of the span: the
// handling frame's own time.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/engine_system.h"

namespace slugger {

class Input : public EngineSystem {
 public:
  // Where a positioned press comes from. The mouse hovers (it has a position while no button is held);
  // fingers and a script's pointer have one only while pressed.
  enum class Source { Mouse, Finger, Script };

  // A queued press with no time of its own.
  static constexpr double NO_TIME = -1.0;

  // The input of the current engine, or null when it has none (a bare engine in a test).
  static Input* Current();

  // The host's feed, between frames. `id` tells presses of one source apart (finger ids; a key and each
  // gamepad have their own), so overlapping presses release correctly.
  // `atSeconds`: when the press happened, as above; negative for no time.
  void QueueDown(Source source, int64_t id, glm::vec2 pixels, double atSeconds = NO_TIME);
  void QueueMove(Source source, int64_t id, glm::vec2 pixels);
  void QueueUp(Source source, int64_t id, glm::vec2 pixels);
  // A key or button that acts as the tap (Space, a gamepad's A): presses the pointer where it is.
  void QueueTapButton(int64_t id, bool down, double atSeconds = NO_TIME);
  // The mouse left the window: nothing is hovered until it moves again.
  void QueueMouseLeave();

  // The frame's state.
  bool PointerDown() const { return _down; }
  bool PointerHeld() const { return _held; }
  bool PointerUp() const { return _up; }
  glm::vec2 PointerPosition() const { return _position; }
  // Any press this frame: the pointer going down, another source pressing while it is held, a further
  // finger with multi-touch on.
  bool Tapped() const { return _tapped; }
  // The game time, in clock ticks, of the press that put the pointer down this frame (meaningful while
  // PointerDown()), and of the frame's first tap (while Tapped()).
  int64_t PointerDownTicks() const { return _downTicks; }
  int64_t TapTicks() const { return _tapTicks; }
  // The pointer is a hovering mouse inside the window (its position means something while not held).
  bool PointerHovering() const { return _hovering; }

  void OnInput() override;

 private:
  enum class Kind { Down, Move, Up, Leave };
  // Key and button presses carry no position; they are kept apart from the positioned sources.
  enum class Holder { Mouse, Finger, Script, TapButton };
  struct Queued {
    Kind kind;
    Holder holder;
    int64_t id;
    glm::vec2 pixels;
    double atSeconds;
  };
  struct Press {
    Holder holder;
    int64_t id;
    bool operator==(const Press&) const = default;
  };

  static Holder HolderOf(Source source);
  // The running engine's multi-touch switch (InputSettings), read when a further finger goes down.
  static bool MultiTouchEnabled();
  // Applies one queued event to the frame's state; false, changing nothing, when it would turn the
  // pointer a second time this frame (it then waits for the next frame, with everything after it).
  bool Apply(const Queued& event);
  bool ApplyDown(const Queued& event);
  bool ApplyUp(const Queued& event);
  void ApplyMove(const Queued& event);
  bool HeldBy(Holder holder) const;
  // The game time of a queued event heard in this frame.
  int64_t EventTicks(const Queued& event) const;
  bool IsHeld(Holder holder, int64_t id) const;

  std::vector<Queued> _queue;
  std::vector<Press> _presses;         // what holds the primary pointer now
  std::vector<int64_t> _otherFingers;  // fingers down besides the first: taps or ignored, never the pointer
  glm::vec2 _position{0.0f};
  // This frame's span of game time, in ticks: (_spanStart, _spanEnd].
  int64_t _spanStart = 0;
  int64_t _spanEnd = 0;
  float _timeScale = 1.0f;
  int64_t _downTicks = 0;
  int64_t _tapTicks = 0;
  bool _down = false;
  bool _held = false;
  bool _up = false;
  bool _tapped = false;
  bool _hovering = false;
};

}  // namespace slugger
