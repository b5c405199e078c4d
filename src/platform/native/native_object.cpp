/*
 * Forwards named calls to one owned native instance, after the bridge has recorded them.
 */
#include "platform/native/native_object.h"

#include "platform/log/log.h"
#include "platform/native/native_bridge.h"
#include "platform/native/native_instance.h"

namespace slugger {

NativeObject::NativeObject(NativeBridge& bridge, std::string className, std::unique_ptr<NativeInstance> instance)
    : _bridge(bridge), _className(std::move(className)), _instance(std::move(instance)) {}

// Defined here because deleting the instance needs the complete NativeInstance type.
NativeObject::~NativeObject() = default;

void NativeObject::Call(std::string_view method, NativeArgs args) {
  NativeCall call{_className, std::string(method), std::move(args)};
  // Passes a copy, since the call is still used below. Recording first keeps refused calls in the
  // record as well.
  _bridge.Record(call);
  if (!_instance->Invoke(call.method, call.args)) {
    std::string line = "native class " + _className + " has no method " + call.method + "(";
    for (size_t i = 0; i < call.args.size(); ++i) line += (i ? ", " : "") + DescribeNativeArg(call.args[i]);
    Log::Error(line + "): the call is dropped");
  }
}

bool NativeObject::CallStaticBool(std::string_view method) { return _bridge.CallStaticBool(_className, method); }

}  // namespace slugger
