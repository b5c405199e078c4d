// Sequence: a timed sequence written as a C++20 coroutine. A component method returns a Sequence and is
// started with Component::StartSequence, which executes the body immediately until its first wait:
//
//   Sequence Banner::ShowFor(float seconds) {
//     Show();
//     co_await Wait(seconds);      // game time: stands still while paused, follows the time scale
//     Hide();
//   }
//
// Waits: Wait(seconds) in game time, WaitRealtime(seconds) in real time, NextFrame(). A wait always lasts
// at least until the next frame, even Wait(0), and resumes on the first frame that reaches its end time.
// A sequence is owned by the component that started it and stops for good when that component is
// deactivated or destroyed; a step already running then continues to its next wait or to the end, and
// the coroutine frame is released after that. Frames are pooled: a sequence started every pitch
// allocates nothing once one of its size has ended. Sequences take their arguments by value (a reference
// parameter would dangle after the first wait).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/sequence/coroutine_compat.h"

namespace slugger {

using SequenceId = uint64_t;

// What a suspended sequence waits for; the runner resumes it when it holds.
struct WakeCondition {
  enum class Kind { NextFrame, GameTime, RealTime };
  Kind kind = Kind::NextFrame;
  uint64_t afterFrame = 0;  // resume only in a frame later than this one
  int64_t untilTicks = 0;   // for the time kinds: resume once the clock reaches this tick
};

class Sequence {
 public:
  struct promise_type {
    WakeCondition wake;
    Sequence get_return_object() { return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
    // Frames come from the sequence frame pool (sequence.cpp), so starting a sequence reuses the frame
    // of one that has ended instead of asking the heap.
    static void* operator new(size_t size);
    static void operator delete(void* frame, size_t size) noexcept;
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      if (_handle) _handle.destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (_handle) _handle.destroy();
  }

  // Hands the coroutine over to the runner.
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  explicit Sequence(Handle handle) : _handle(handle) {}
  Handle _handle;
};

// The awaitables. They read the clock of the engine that is running the frame.
struct WaitAwaiter {
  WakeCondition::Kind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(double seconds) { return {WakeCondition::Kind::GameTime, seconds}; }
inline WaitAwaiter WaitRealtime(double seconds) { return {WakeCondition::Kind::RealTime, seconds}; }
inline WaitAwaiter NextFrame() { return {WakeCondition::Kind::NextFrame, 0.0}; }

}  // namespace slugger
