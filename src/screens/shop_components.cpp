#include "screens/shop_components.h"

#include "platform/scene/component_registry.h"

namespace slugger {

void RegisterShopComponents(ComponentRegistry& /*registry*/) {}

}  // namespace slugger
