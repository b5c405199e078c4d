// The names of the sound effects playing now on the run's effect player, for tests that check what is
// heard (the engine needs an AudioSystem for sources to play).
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "services/se_manager.h"

namespace slugger::testing_support {

inline std::vector<std::string> Sounding() {
  std::vector<std::string> names;
  const SEManager* effects = SEManager::Instance();
  if (effects == nullptr) return names;
  for (const AudioSource* source : effects->AudioSources()) {
    if (source->IsPlaying() && source->clip != nullptr) names.push_back(source->clip->Name());
  }
  return names;
}

inline bool IsSounding(const std::string& name) {
  for (const std::string& playing : Sounding()) {
    if (playing == name) return true;
  }
  return false;
}

}  // namespace slugger::testing_support
