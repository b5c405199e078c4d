// The fans of the stands: four kinds, each an animated figure ("Prefabs/Crowd/FanModel0" .. "FanModel3")
// and a seat ("Prefabs/Crowd/Fan0" .. "Fan3"), and their controller ("Animations/Crowd/Fan") with its
// idles and the home-run cheer.
//
// Hundreds of seats stay cheap because only a few figures animate: the play scene places
// FAN_MODEL_COPIES copies of each kind's figure at "Field/FanModels/FanModel{kind}_{copy}", and each seat
// shows one of them at random (RandomHuman over its seats), through a SkinnedAvatar that shares the
// figure's baked pose: one draw per seat, and only the dozen figures bake while the crowd cheers.
//
// A seat is placed by the stands with a world rotation of -90 about x, so its template stands along +z and
// faces -y: the figure is built upright (y up, facing +z) inside "Model", which turns it by +90 about x,
// with the seat at the template's origin; each seat child has Model's placement. "Model" stays inactive:
// its parts are never drawn themselves. RandomHuman dresses each figure with one of the bodies and, for
// the headed group, one of the hats or hair styles.
#pragma once

#include <filesystem>
#include <string>

namespace slugger::content_gen {

constexpr int FAN_MODEL_COPIES = 3;

// "/Field/FanModels/FanModel{kind}_{copy}": where the play scene keeps a fan kind's animated copy.
std::string FanModelScenePath(int kind, int copy);

bool WriteFans(const std::filesystem::path& root);

}  // namespace slugger::content_gen
