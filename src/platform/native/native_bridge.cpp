/*
 * Connects the game and the native side in both directions. Outgoing calls look up factories and
 * static methods by name, and a bounded record keeps what was called. Incoming messages wait in a
 * mutex-guarded queue until DeliverQueued takes the whole batch and resolves each one to an object
 * and then to a component method. Failed lookups are logged and answered with null or false.
 */
#include "platform/native/native_bridge.h"

#include "platform/log/log.h"
#include "platform/native/native_instance.h"
#include "platform/native/native_object.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/installed_service.h"
#include "platform/scene/object.h"

namespace slugger {
namespace {

InstalledService<NativeBridge>& Installed() {
  static InstalledService<NativeBridge> installed;
  return installed;
}

Object* FindActiveObjectNamed(const Engine& engine, std::string_view name) {
  Object* found = nullptr;
  engine.ForEachObject(
      [&](Object& object) {
        // The walk goes on after a match, so the null check is what keeps the first object rather
        // than the last. Objects marked for removal are passed over even while still active.
        if (found == nullptr && object.Name() == name && object.ActiveInHierarchy() && !object.IsMarked()) {
          found = &object;
        }
      },
      /*includeInactive=*/false);
  return found;
}

}  // namespace

NativeBridge& NativeBridge::Current() {
  return Installed().CurrentOr("no native bridge installed: native calls go nowhere",
                               [] { return std::make_unique<NativeBridge>(); });
}

bool NativeBridge::HasCurrent() { return Installed().HasCurrent(); }

// Install hands back the bridge it displaces; keeping that pointer is what lets nested uses unwind
// in reverse order.
NativeBridge::Use::Use(NativeBridge& bridge) : _previous(Installed().Install(bridge)) {}

NativeBridge::Use::~Use() { Installed().Restore(_previous); }

void NativeBridge::DefineClass(std::string className, Factory create) {
  _classes.insert_or_assign(std::move(className), std::move(create));
}

void NativeBridge::DefineStaticBool(std::string className, std::string method, StaticBoolMethod call) {
  _staticBools.insert_or_assign({std::move(className), std::move(method)}, std::move(call));
}

bool NativeBridge::HasClass(std::string_view className) const { return _classes.find(className) != _classes.end(); }

std::unique_ptr<NativeObject> NativeBridge::CreateInstance(std::string_view className) {
  auto found = _classes.find(className);
  // An undefined class and a factory that returns null both end in the same error below.
  std::unique_ptr<NativeInstance> instance = found != _classes.end() ? found->second() : nullptr;
  if (!instance) {
    Log::Error("no native class " + std::string(className) + ": its calls go nowhere");
    return nullptr;
  }
  // The handle holds a reference to this bridge, which is why the bridge has to outlive it.
  return std::make_unique<NativeObject>(*this, std::string(className), std::move(instance));
}

bool NativeBridge::CallStaticBool(std::string_view className, std::string_view method) {
  // Recorded before the lookup, so a call to an undefined method shows up in the record too.
  Record(NativeCall{std::string(className), std::string(method), {}});
  auto found = _staticBools.find(std::pair<std::string, std::string>(className, method));
  if (found == _staticBools.end()) {
    Log::Error("native class " + std::string(className) + " has no static method " + std::string(method) +
               ": answered false");
    return false;
  }
  return found->second();
}

void NativeBridge::Record(NativeCall call) {
  // Calls are added one at a time, so testing for equality is enough: at 10000 entries, the next
  // call pushes out the oldest.
  if (_calls.size() == MAX_RECORDED_CALLS) _calls.pop_front();
  _calls.push_back(std::move(call));
}

std::vector<NativeCall> NativeBridge::TakeCalls() {
  std::vector<NativeCall> taken(std::make_move_iterator(_calls.begin()), std::make_move_iterator(_calls.end()));
  // Moving the elements out leaves emptied calls behind in the deque, so it still has to be
  // cleared.
  _calls.clear();
  return taken;
}

void NativeBridge::SendMessage(std::string objectName, std::string method, std::string argument) {
  std::lock_guard lock(_queueMutex);
  _queue.push_back(NativeMessage{std::move(objectName), std::move(method), std::move(argument)});
}

void NativeBridge::DeliverQueued(Engine& engine) {
  std::vector<NativeMessage> due;
  {
    std::lock_guard lock(_queueMutex);
    // The lock covers only the swap. Delivering under it would deadlock as soon as a called method
    // sent a message itself, and the swap is also what leaves such a message for the next
    // delivery.
    due.swap(_queue);
  }
  for (const NativeMessage& message : due) Deliver(engine, message);
}

bool NativeBridge::Deliver(Engine& engine, const NativeMessage& message) {
  _delivering.Raise(message);
  // Looked up afresh for each message and after the signal, so a rename or deactivation by a
  // listener or an earlier callback counts.
  Object* object = FindActiveObjectNamed(engine, message.objectName);
  if (object == nullptr) {
    Log::Error("native callback " + message.method + " to \"" + message.objectName +
               "\": no active object of that name; dropped");
    return false;
  }
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  // Nothing is called until a method is found, and the search ends there, so the list cannot change under it.
  for (const std::unique_ptr<Component>& component : object->Components()) {
    if (component->IsMarked()) continue;
    if (registry.Invoke(*component, message.method, message.argument)) return true;
  }
  // Also reached when the object has no components or all of them are marked.
  Log::Error("native callback " + message.method + " to \"" + message.objectName +
             "\": no component there has that method; dropped");
  return false;
}

}  // namespace slugger
