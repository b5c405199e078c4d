/*
 * Destroys its own object in Start when the current level is 5 or lower; otherwise it does
 * nothing.
 */
#include "field/optimize_low_level_device.h"

#include "core/user_data.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace slugger {

void OptimizeLowLevelDevice::Bind(Binder<OptimizeLowLevelDevice>& /*b*/) {}

void OptimizeLowLevelDevice::Start() {
  if (UserData::CurrentLevel() <= LAST_BARE_LEVEL) GetEngine().Destroy(GetObject());
}

}  // namespace slugger
