// NativeInstance: one instance of a native class, as the native side implements it. The bridge calls its
// methods by name; the instance answers whether it has the method (with arguments of the kinds it
// takes), so an unknown call is reported by the caller instead of vanishing.
#pragma once

#include <string_view>

#include "platform/native/native_call.h"

namespace slugger {

class NativeInstance {
 public:
  virtual ~NativeInstance() = default;
  // Runs `method` with `args`; false when the class has no such method or the arguments do not fit it
  // (nothing is done then).
  virtual bool Invoke(std::string_view method, const NativeArgs& args) = 0;
};

}  // namespace slugger
