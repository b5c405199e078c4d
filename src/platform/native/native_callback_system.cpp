/*
 * Hands queued native callbacks to the scene each input step.
 */
#include "platform/native/native_callback_system.h"

#include "platform/native/native_bridge.h"

namespace slugger {

void NativeCallbackSystem::OnInput() { _bridge.DeliverQueued(_engine); }

}  // namespace slugger
