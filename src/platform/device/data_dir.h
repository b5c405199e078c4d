// Where this device keeps the game's files (the preference store among them).
#pragma once

#include <filesystem>
#include <string>

namespace slugger {

// The data directory of this run, created if missing: `overrideDir` when it is not empty (the command
// line's choice), else "$XDG_DATA_HOME/skyline-slugger" when XDG_DATA_HOME holds an absolute path,
// else "~/.local/share/skyline-slugger" under $HOME (or the account's home when HOME is unset).
// A directory that cannot be created is logged as an error and still returned: the stores opened in it
// then report their own failures and the game runs on without saving. Returns an empty path only when
// no home can be found at all, which a caller treats as "keep everything in memory".
std::filesystem::path ResolveDataDir(const std::string& overrideDir);

}  // namespace slugger
