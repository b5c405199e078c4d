// SequenceRunner: owns every running timed sequence, keyed by the component that started it, and resumes
// the due ones once per frame (after Update). Cancelling never destroys a coroutine frame that is running:
// a sequence that deactivates its own object runs on to its next wait and is freed then.
#pragma once

#include <vector>

#include "platform/scene/life_token.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class Component;
class FrameClock;

class SequenceRunner {
 public:
  explicit SequenceRunner(const FrameClock& clock) : _clock(clock) {}
  ~SequenceRunner();
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;

  SequenceId Start(Component& owner, Sequence sequence);
  void Stop(SequenceId id);
  void StopAll(const Component& owner);
  // Resumes every sequence whose wait has ended; sequences started meanwhile wait for the next frame.
  void ResumeDue();
  size_t RunningCount() const;
  // Frees every sequence (engine teardown).
  void Clear();

 private:
  struct Entry {
    SequenceId id;
    Sequence::Handle handle;
    const Component* owner;
    LifeHandle ownerLife;
    bool running = false;
    bool cancelled = false;
  };

  // Runs one step; returns false when the entry is over (finished or cancelled) and was freed.
  bool Step(size_t index);
  bool IsDue(const WakeCondition& wake) const;
  void Compact();

  const FrameClock& _clock;
  std::vector<Entry> _entries;
  SequenceId _nextId = 0;
  int _resuming = 0;
};

}  // namespace slugger
