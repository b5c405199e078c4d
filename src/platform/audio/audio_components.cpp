/*
 * Ties two name strings to their component classes; content written with a name depends on that
 * string staying unchanged.
 */
#include "platform/audio/audio_components.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component_registry.h"

namespace slugger {

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Register<AudioSource>("AudioSource");
  registry.Register<AudioListener>("AudioListener");
}

}  // namespace slugger
