// FrameClock: the engine's time. Each frame adds its duration times the time scale to game time, and
// nothing while the application is paused; the count is kept in integer ticks so that many short waits
// never drift. Gameplay reads time from here and never from a system clock.
#pragma once

#include <cstdint>

namespace slugger {

class FrameClock {
 public:
  // 7,200,000 ticks per second: a 1/60 s frame (120,000) and a 0.02 s physics step (144,000) are exact.
  static constexpr int64_t TICKS_PER_SECOND = 7'200'000;
  static constexpr int64_t ToTicks(double seconds) {
    const double ticks = seconds * static_cast<double>(TICKS_PER_SECOND);
    return static_cast<int64_t>(ticks < 0 ? ticks - 0.5 : ticks + 0.5);
  }
  static constexpr double ToSeconds(int64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(TICKS_PER_SECOND);
  }

  // Called by the engine at the start of each frame.
  void BeginFrame(double realSeconds, bool paused);

  uint64_t FrameIndex() const { return _frameIndex; }  // 1 during the first frame
  uint64_t FrameCount() const { return _frameIndex; }
  int64_t GameTicks() const { return _gameTicks; }
  int64_t RealTicks() const { return _realTicks; }
  double Time() const { return ToSeconds(_gameTicks); }
  double RealtimeSinceStartup() const { return ToSeconds(_realTicks); }
  float DeltaTime() const { return _deltaTime; }
  float UnscaledDeltaTime() const { return _unscaledDeltaTime; }

  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

 private:
  uint64_t _frameIndex = 0;
  int64_t _gameTicks = 0;
  int64_t _realTicks = 0;
  float _deltaTime = 0.0f;
  float _unscaledDeltaTime = 0.0f;
  float _timeScale = 1.0f;
  int _targetFrameRate = -1;
};

}  // namespace slugger
