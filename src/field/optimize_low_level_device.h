// OptimizeLowLevelDevice: on a stadium decoration that only appears from level 6 on; at lower levels it
// removes its object when first active, keeping early games light.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"

namespace slugger {

class OptimizeLowLevelDevice : public Component {
 public:
  // The highest level at which the decoration is removed.
  static constexpr int LAST_BARE_LEVEL = 5;

  static void Bind(Binder<OptimizeLowLevelDevice>& b);

  void Start() override;
};

}  // namespace slugger
