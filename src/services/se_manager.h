// SEManager: plays the game's sound effects, up to 30 at once, on the run-wide object "NativeManager".
// An effect takes the first source that is free; when all are busy it is dropped and the effects already
// playing go on. Muting effects keeps effects from starting; the mute is checked as each one starts (so a
// delayed effect asked for before the mute stays silent), and effects that have already begun play out.
// Each effect plays at the volume it was asked for times the player's effects volume; a change of that
// volume reaches the effects already playing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/audio_manager.h"

namespace slugger {

class SEManager : public AudioManager<SEManager> {
 public:
  static constexpr int SOURCE_COUNT = 30;

  void Init() override;
  bool IsBGM() const override { return false; }
  void SetVolume(float volume) override;

  // An empty name, or a name without a clip, is logged (as information) and ignored. With no delay the
  // effect starts at once, otherwise after `delay` seconds of game time (not at all if this manager's
  // object is gone or inactive by then).
  void PlaySE(std::string_view name, float delay = 0.0f, float pitch = 1.0f, float volume = 1.0f);
  // PlaySE(name) at no delay, pitch 1, volume 1 on the run's manager; without one (a bare test scene)
  // "<caller>: no SEManager, "<name>" is not heard" is logged as information.
  static void PlayNow(std::string_view name, std::string_view caller);
  // Starts an effect now on the first free source, unless effects are muted or every source is busy. A
  // name without a clip does nothing here (PlaySE logs it).
  void PlayDelaySE(const std::string& name, float pitch, float volume);
  // Stops every source playing a clip of that name.
  void StopSE(std::string_view name);

 private:
  // The volume each source's effect was asked for, by source, before the player's volume.
  std::vector<float> _askedVolumes;
};

}  // namespace slugger
