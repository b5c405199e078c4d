/*
 * Finds the object a native call goes to and forwards the call by method name. Both call forms
 * share the lookup in Target and end in LogNoTarget when it finds nothing, so derived plugins need
 * no null check.
 */
#include "native/native_plugin.h"

#include "core/build_setting.h"
#include "native/common_native_manager.h"
#include "platform/log/log.h"
#include "platform/native/native_bridge.h"
#include "platform/native/native_object.h"
#include "platform/scene/component_registry.h"
#include "platform/text/text_format.h"

namespace slugger {

// Defined here because the unique_ptr member needs the complete NativeObject type, which the
// header only declares.
NativePlugin::NativePlugin() = default;
NativePlugin::~NativePlugin() = default;

std::string NativePlugin::FullClassName(std::string_view name) {
  return FormatText(ANDROIND_CLASS_NAME_FORMAT, {BuildSetting::PACKAGE_IDENTIFIER, name});
}

void NativePlugin::Init(std::string_view name) {
  // Leaves _instance as it was; a plugin without one then resolves to the common instance.
  if (name.empty()) return;
  const std::string className = FullClassName(name);
  Log::Info("ネイティブプラグイン名 : " + className);
  _instance = NativeBridge::Current().CreateInstance(className);
}

NativeObject* NativePlugin::Target() const {
  if (_instance) return _instance.get();
  // Looked up at each call and not cached, so the order in which the plugins are set up does not
  // matter.
  CommonNativeManager* common = CommonNativeManager::Instance();
  return common != nullptr ? common->CommonAndroidPlugin() : nullptr;
}

void NativePlugin::CallNative(const NativeMethod& method, NativeArgs args) {
  if (NativeObject* target = Target()) {
    target->Call(method.name, std::move(args));
    return;
  }
  LogNoTarget(method.name);
}

bool NativePlugin::CallNativeStaticBool(const NativeMethod& method) {
  if (NativeObject* target = Target()) return target->CallStaticBool(method.name);
  LogNoTarget(method.name);
  return false;
}

void NativePlugin::LogNoTarget(std::string_view method) const {
  Log::Error(ComponentRegistry::Instance().ClassName(*this) + ": no native instance to call " + std::string(method) +
             " on; the call is dropped");
}

}  // namespace slugger
