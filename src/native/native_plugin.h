// NativePlugin: the game's half of a native plugin, a component that turns requests into calls of the
// platform's native class by method name. A plugin that binds (Init with a name) creates one instance of
// "<package identifier>.<name>"; the others bind nothing and call the one instance the analytics manager
// binds (CommonNativeManager::CommonAndroidPlugin), looked up at every call. With no instance at all a
// call is logged and dropped, and a static query answers false.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "native/native_protocol.h"
#include "platform/native/native_call.h"
#include "platform/scene/component.h"

namespace slugger {

class NativeObject;

class NativePlugin : public Component {
 public:
  static constexpr std::string_view ANDROIND_CLASS_NAME_FORMAT = "{0}.{1}";

  NativePlugin();
  ~NativePlugin() override;

  // "com.skylineslugger.game.<name>": the package identifier, a point and the name.
  static std::string FullClassName(std::string_view name);

  // An empty name binds nothing. Otherwise logs "ネイティブプラグイン名 : " and the full class name and
  // creates one instance of that class without arguments (none when the bridge does not define the class,
  // which the bridge logs). Binding again replaces the instance.
  void Init(std::string_view name);

  // This plugin's own instance; null for a plugin that binds nothing.
  NativeObject* BoundInstance() const { return _instance.get(); }

 protected:
  // The instance calls go to: the plugin's own, else the common one; null when there is neither.
  NativeObject* Target() const;
  // An instance method of the protocol, without result, on Target(); logged and dropped without one.
  void CallNative(const NativeMethod& method, NativeArgs args = {});
  // A static bool method of the protocol on Target()'s class; false, logged, without one.
  bool CallNativeStaticBool(const NativeMethod& method);

 private:
  void LogNoTarget(std::string_view method) const;

  std::unique_ptr<NativeObject> _instance;
};

}  // namespace slugger
