// TagName: the object tags of the scene. Code tests for PLAYER (the bat's collider), OBSTACLE (city
// blocks), FOUL_ZONE and WALL120 (the outfield wall); the others are defined by the scene.
#pragma once

#include <string_view>

namespace slugger {

class TagName {
 public:
  TagName() = delete;

  static constexpr std::string_view PLAYER = "Player";
  static constexpr std::string_view OBSTACLE = "Obstacle";
  static constexpr std::string_view FOUL_ZONE = "FoulZone";
  static constexpr std::string_view WALL120 = "Wall120";
  static constexpr std::string_view STADIUM = "Stadium";
  static constexpr std::string_view POW2_ZONE = "Pow2Zone";
  static constexpr std::string_view POW3_ZONE = "Pow3Zone";
  static constexpr std::string_view FINISH = "Finish";
  static constexpr std::string_view RESPAWN = "Respawn";
  static constexpr std::string_view GAME_CONTROLLER = "GameController";
  static constexpr std::string_view MAIN_CAMERA = "MainCamera";
  static constexpr std::string_view EDITOR_ONLY = "EditorOnly";
  static constexpr std::string_view UNTAGGED = "Untagged";
};

}  // namespace slugger
