// SceneName: the game's scenes. The whole game runs in "Game": the title, the play screen and the
// results live in it, and returning to the title or starting again reloads it.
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
