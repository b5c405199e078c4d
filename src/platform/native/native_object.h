// NativeObject: the game's handle to one native instance, made by NativeBridge::CreateInstance. Every
// call through it is recorded by the bridge (the script driver's `calls`) and then made; a method the
// instance does not have is logged and nothing else happens. The bridge must outlive its handles.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/native/native_call.h"

namespace slugger {

class NativeBridge;
class NativeInstance;

class NativeObject {
 public:
  NativeObject(NativeBridge& bridge, std::string className, std::unique_ptr<NativeInstance> instance);
  ~NativeObject();
  NativeObject(const NativeObject&) = delete;
  NativeObject& operator=(const NativeObject&) = delete;

  const std::string& ClassName() const { return _className; }

  // An instance method without result.
  void Call(std::string_view method, NativeArgs args = {});
  // A static method of this object's class that answers a bool; false when there is none (logged).
  bool CallStaticBool(std::string_view method);

 private:
  NativeBridge& _bridge;
  std::string _className;
  std::unique_ptr<NativeInstance> _instance;
};

}  // namespace slugger
