/*
 * Builds a read-only snapshot of the sound players for the script driver; every key is set to a
 * default first, so the section keeps its shape when a player does not exist.
 */
#include "services/audio_script_hooks.h"

#include <nlohmann/json.hpp>

#include "platform/script/script_registry.h"
#include "platform/script/script_values.h"
#include "services/bgm_manager.h"
#include "services/se_manager.h"

namespace slugger {
namespace {

using json = nlohmann::json;

json AudioState() {
  json audio = {{"BGM", nullptr}, {"BGMVolume", nullptr}, {"BGMPaused", false}, {"SE", json::array()}};
  if (const BGMManager* music = BGMManager::Instance()) {
    const AudioSource& source = music->Source();
    // A paused track still counts, so its name is reported together with BGMPaused true.
    const bool sounding = source.IsPlaying() || source.IsPaused();
    if (sounding && source.clip != nullptr) audio["BGM"] = source.clip->Name();
    audio["BGMVolume"] = ScriptValues::Float(source.volume);
    audio["BGMPaused"] = source.IsPaused();
  }
  if (const SEManager* effects = SEManager::Instance()) {
    for (const AudioSource* source : effects->AudioSources()) {
      // One clip sounding on two sources is listed twice.
      if (source->IsPlaying() && source->clip != nullptr) audio["SE"].push_back(source->clip->Name());
    }
  }
  return audio;
}

}  // namespace

void RegisterAudioScriptHooks(ScriptRegistry& registry) { registry.AddStateSection("audio", AudioState); }

}  // namespace slugger
