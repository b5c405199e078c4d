/*
 * Owns the coroutine frames of started sequences and resumes each when its wake condition holds.
 * Start and ResumeDue both go through Step, which destroys a frame that finished, was cancelled or
 * lost its owner. A destroyed entry keeps its place with an empty handle until Compact can erase
 * it without shifting indexes in use.
 */
#include "platform/sequence/sequence_runner.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/scene/frame_clock.h"

namespace slugger {

SequenceRunner::~SequenceRunner() { Clear(); }

// Leaves _nextId as it is, so an id from before cannot match a sequence started later.
void SequenceRunner::Clear() {
  for (Entry& entry : _entries) {
    if (entry.handle) entry.handle.destroy();
  }
  _entries.clear();
}

// An empty Sequence gives 0. A body that ends before its first wait still gets an id, which then
// matches no live handle.
SequenceId SequenceRunner::Start(Component& owner, Sequence sequence) {
  Sequence::Handle handle = sequence.Release();
  if (!handle) return 0;
  const SequenceId id = ++_nextId;
  _entries.push_back(Entry{id, handle, &owner, owner.Life()});
  Step(_entries.size() - 1);
  return id;
}

bool SequenceRunner::Step(size_t index) {
  _entries[index].running = true;
  Sequence::Handle handle = _entries[index].handle;
  handle.resume();
  // The body may have started other sequences, so the vector may have moved: index again.
  Entry& entry = _entries[index];
  entry.running = false;
  // A body that stops itself or its owner is only marked while it runs; its frame is freed here,
  // once control has returned from resume.
  if (handle.done() || entry.cancelled || !entry.ownerLife->alive) {
    handle.destroy();
    entry.handle = {};
    return false;
  }
  return true;
}

bool SequenceRunner::IsDue(const WakeCondition& wake) const {
  if (_clock.FrameIndex() <= wake.afterFrame) return false;
  switch (wake.kind) {
    case WakeCondition::Kind::NextFrame: return true;
    case WakeCondition::Kind::GameTime: return _clock.GameTicks() >= wake.untilTicks;
    case WakeCondition::Kind::RealTime: return _clock.RealTicks() >= wake.untilTicks;
  }
  return true;
}

void SequenceRunner::ResumeDue() {
  // Keeps Compact from erasing during the walk: with a count of 3, losing entry 0 would leave
  // index 2 past the end.
  ++_resuming;
  const size_t count = _entries.size();  // sequences started during this walk wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = _entries[i];
    if (!entry.handle) continue;
    if (entry.cancelled || !entry.ownerLife->alive) {
      entry.handle.destroy();
      entry.handle = {};
      continue;
    }
    // Step may grow the vector, so `entry` must not be used after this call.
    if (IsDue(entry.handle.promise().wake)) Step(i);
  }
  --_resuming;
  Compact();
}

void SequenceRunner::Stop(SequenceId id) {
  for (Entry& entry : _entries) {
    if (entry.id != id || !entry.handle) continue;
    entry.cancelled = true;
    // A coroutine may be destroyed only while suspended, so a running one is left for Step to
    // free.
    if (!entry.running) {
      entry.handle.destroy();
      entry.handle = {};
    }
  }
  Compact();
}

// Compares the owner's address only; running entries are treated as in Stop.
void SequenceRunner::StopAll(const Component& owner) {
  for (Entry& entry : _entries) {
    if (entry.owner != &owner || !entry.handle) continue;
    entry.cancelled = true;
    if (!entry.running) {
      entry.handle.destroy();
      entry.handle = {};
    }
  }
  Compact();
}

void SequenceRunner::Compact() {
  if (_resuming > 0) return;
  // A running entry is still referenced by index further up the stack.
  if (std::any_of(_entries.begin(), _entries.end(), [](const Entry& e) { return e.running; })) return;
  std::erase_if(_entries, [](const Entry& entry) { return !entry.handle; });
}

// Skips entries awaiting Compact and cancelled ones still on the stack.
size_t SequenceRunner::RunningCount() const {
  return static_cast<size_t>(
      std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.handle && !e.cancelled; }));
}

}  // namespace slugger
