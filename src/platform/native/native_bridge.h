// NativeBridge: the call bridge between the game and the platform's native side. The native side defines
// its classes here (a factory per class name, and the static bool methods of each class); the game creates
// instances by class name and calls their methods by name with integer and text arguments. The other way,
// the native side sends callbacks to an object by name, a method by name and one text; they are queued
// (from any thread) and delivered on the main thread in the input step of the next frame, to the first
// component of that object whose class binds the method. A callback to a missing object or method is
// logged and dropped.
//
// Every call the game makes is recorded, in order, for the script driver's `calls` (the record keeps the
// latest MAX_RECORDED_CALLS). The host makes one bridge per run and installs it with NativeBridge::Use;
// the game reaches it through NativeBridge::Current(). Everything but SendMessage is main thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/event/event.h"
#include "platform/native/native_call.h"

namespace slugger {

class Engine;
class NativeInstance;
class NativeObject;

class NativeBridge {
 public:
  static constexpr size_t MAX_RECORDED_CALLS = 10000;

  using Factory = std::function<std::unique_ptr<NativeInstance>()>;
  using StaticBoolMethod = std::function<bool()>;

  NativeBridge() = default;
  NativeBridge(const NativeBridge&) = delete;
  NativeBridge& operator=(const NativeBridge&) = delete;

  // The installed bridge. With none installed, a bridge that defines no class, with a warning the first
  // time, so a missing install shows in the log; the next install drops that bridge with its record.
  static NativeBridge& Current();
  static bool HasCurrent();

  // Installs a bridge for its own lifetime and restores the one before it on destruction. Nestable, in
  // the reverse order of creation.
  class Use {
   public:
    explicit Use(NativeBridge& bridge);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    NativeBridge* _previous;
  };

  // The native side's classes. Defining a class again replaces its factory.
  void DefineClass(std::string className, Factory create);
  void DefineStaticBool(std::string className, std::string method, StaticBoolMethod call);
  bool HasClass(std::string_view className) const;

  // A new instance of the class, created without constructor arguments; null when the class is not
  // defined (logged).
  std::unique_ptr<NativeObject> CreateInstance(std::string_view className);
  // Records the call and answers the static method; false when it is not defined (logged).
  bool CallStaticBool(std::string_view className, std::string_view method);

  // The record of the game's calls.
  void Record(NativeCall call);
  // The calls since the last take, oldest first; the record is empty afterwards.
  std::vector<NativeCall> TakeCalls();

  // Queues a callback for the next frame. Safe from any thread.
  void SendMessage(std::string objectName, std::string method, std::string argument = {});
  // Delivers the queued callbacks in the order they were sent; a callback sent while delivering waits for
  // the next delivery. The engine's input step calls it (NativeCallbackSystem).
  void DeliverQueued(Engine& engine);
  // Delivers one callback now: to the first active object of that name, depth-first in scene order (the
  // run-wide objects first), and there to the first live component whose class binds the method. False
  // when there is no such object or method (logged; nothing is called).
  bool Deliver(Engine& engine, const NativeMessage& message);

  // Raised on the main thread for every callback as it is delivered, before the game's method runs,
  // whether or not it reaches a method; the native side watches it to see what the script sent.
  Sink<const NativeMessage&>& Delivering() { return _delivering; }

 private:
  std::map<std::string, Factory, std::less<>> _classes;
  std::map<std::pair<std::string, std::string>, StaticBoolMethod, std::less<>> _staticBools;
  std::deque<NativeCall> _calls;
  std::mutex _queueMutex;
  std::vector<NativeMessage> _queue;
  Signal<const NativeMessage&> _delivering;
};

}  // namespace slugger
