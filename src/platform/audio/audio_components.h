// Registers the sound component classes of the engine layer, so content can name them.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace slugger
