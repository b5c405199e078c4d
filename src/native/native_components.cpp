/*
 * Enters the native managers and their plugins in the component registry, each under a text name.
 * Content and native callbacks find a class by that text, so renaming a C++ class must not change
 * it unless they change too. NativePlugin::LogNoTarget also takes its class name from the
 * registry.
 */
#include "native/native_components.h"

#include "native/ad_manager.h"
#include "native/ad_plugin.h"
#include "native/common_native_manager.h"
#include "native/common_native_plugin.h"
#include "native/ranking_manager.h"
#include "native/ranking_plugin.h"
#include "native/share_manager.h"
#include "native/share_plugin.h"
#include "platform/scene/component_registry.h"

namespace slugger {

void RegisterNativeComponents(ComponentRegistry& registry) {
  registry.Register<CommonNativeManager>("CommonNativeManager");
  registry.Register<CommonNativePlugin>("CommonNativePlugin");
  registry.Register<RankingManager>("RankingManager");
  registry.Register<RankingPlugin>("RankingPlugin");
  registry.Register<ShareManager>("ShareManager");
  registry.Register<SharePlugin>("SharePlugin");
  registry.Register<AdManager>("AdManager");
  registry.Register<AdPlugin>("AdPlugin");
}

}  // namespace slugger
