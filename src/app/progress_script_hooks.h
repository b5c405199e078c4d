// The script commands that carry progress: `progress-export [FILE]` writes the progress file,
// `progress-import [FILE]` reads one and puts its progress on offer (what the game's IMPORT does: the
// question dialog shows it), `progress-answer yes|no` answers that question. FILE defaults to the progress
// file in the data directory, where the game's own buttons write and read it.
#pragma once

namespace slugger {

class ScriptRegistry;

void RegisterProgressScriptHooks(ScriptRegistry& registry);

}  // namespace slugger
