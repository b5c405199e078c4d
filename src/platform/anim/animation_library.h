// AnimationLibrary: clips and controllers as data, loaded by resource path from the built-in resources
// (content/Animations/FORMAT.md describes the files) and kept for the life of the library, so that a
// stand full of spectators shares one controller and its clips. A missing or malformed file is logged
// once, with the file and the JSON pointer at fault, and every later request for it answers nullptr at once.
// Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/animation_clip.h"
#include "platform/anim/animator_controller.h"

namespace slugger {

class Resources;

class AnimationLibrary {
 public:
  explicit AnimationLibrary(Resources& resources) : _resources(resources) {}

  std::shared_ptr<const AnimationClip> Clip(std::string_view path);
  std::shared_ptr<const AnimatorController> Controller(std::string_view path);

 private:
  Resources& _resources;
  // A failed load is kept as an empty entry so that it is logged once.
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> _clips;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> _controllers;
};

}  // namespace slugger
