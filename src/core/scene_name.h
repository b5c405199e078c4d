// SceneName: the game's scenes. Everything happens in "Game": title, play and results share it, and going
// back to the title or playing again reloads it.
#pragma once

#include <string_view>

namespace slugger {

class SceneName {
 public:
  SceneName() = delete;

  static constexpr std::string_view GAME = "Game";
  static constexpr int GAME_BUILD_INDEX = 0;
};

}  // namespace slugger
