// LayerMaskNo: the masks of the layers in LayerNo (1 shifted left by the layer number), for casts and
// camera culling.
#pragma once

#include "core/layer_no.h"

namespace slugger {

class LayerMaskNo {
 public:
  LayerMaskNo() = delete;

  static constexpr int DEFAULT = 1 << LayerNo::DEFAULT;
  static constexpr int TRANSPARENT_FX = 1 << LayerNo::TRANSPARENT_FX;
  static constexpr int IGNORE_RAYCAST = 1 << LayerNo::IGNORE_RAYCAST;
  static constexpr int WATER = 1 << LayerNo::WATER;
  static constexpr int UI = 1 << LayerNo::UI;
  static constexpr int CAST_SHADOW = 1 << LayerNo::CAST_SHADOW;
  static constexpr int BAT_FOLLOW = 1 << LayerNo::BAT_FOLLOW;
};

static_assert(LayerMaskNo::CAST_SHADOW == 256 && LayerMaskNo::BAT_FOLLOW == 512 && LayerMaskNo::WATER == 16);

}  // namespace slugger
