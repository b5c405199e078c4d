// LayerNo: the scene's layer numbers the code refers to. LayerMaskNo holds the matching masks.
#pragma once

namespace slugger {

class LayerNo {
 public:
  LayerNo() = delete;

  static constexpr int DEFAULT = 0;
  static constexpr int TRANSPARENT_FX = 1;
  static constexpr int IGNORE_RAYCAST = 2;
  static constexpr int WATER = 4;
  static constexpr int UI = 5;
  // The bat's contact layer: the ball's contact test looks only here.
  static constexpr int CAST_SHADOW = 8;
  static constexpr int BAT_FOLLOW = 9;
};

}  // namespace slugger
