// The generators of content_gen, one per family of repeated content. Each writes its templates under
// `root` at their resource paths and returns false (with a message on stderr) when a file cannot be
// written. The tables of parameters they work from live in their own files.
#pragma once

#include <filesystem>

namespace slugger::content_gen {

// The 36 batters ("Prefabs/Chara/{name}"), the 9 pitchers ("Prefabs/Enemy/enemy0{n}") and the spectator
// templates of the stands.
bool WriteFigures(const std::filesystem::path& root);
// The seven stadiums ("Prefabs/stadium_{0}") and the enclosure the ball reshapes.
bool WriteStadiums(const std::filesystem::path& root);
// The 11 city patterns ("Assets/Building/Pattern{0}.prefab") and the ground grid.
bool WriteCity(const std::filesystem::path& root);
// The pitched ball, its home-run effects and path marker, the distance flag and the bat's follower.
bool WriteFieldTemplates(const std::filesystem::path& root);

}  // namespace slugger::content_gen
