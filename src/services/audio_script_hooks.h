// The sound part of the script driver's `state`: the section "audio".
#pragma once

namespace slugger {

class ScriptRegistry;

// Adds the section "audio": {"BGM": the music clip playing or paused (null when none), "BGMVolume",
// "BGMPaused", "SE": the clips of the effects playing, in source order}.
void RegisterAudioScriptHooks(ScriptRegistry& registry);

}  // namespace slugger
