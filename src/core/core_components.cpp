/*
 * Enters MainManager in the caller's component registry, keyed by its type name as text.
 */
#include "core/core_components.h"

#include "core/main_manager.h"
#include "platform/scene/component_registry.h"

namespace slugger {

void RegisterCoreComponents(ComponentRegistry& registry) { registry.Register<MainManager>("MainManager"); }

}  // namespace slugger
