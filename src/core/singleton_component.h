// SingletonComponent<T>: a manager that exists once, reached through T::Instance(), which finds the
// one object carrying a T in the loaded scenes on first use and runs its Init once. A second copy is
// reported when it is created and otherwise left alone.
//
// Contracts:
// - Instance() returns the instance the running engine remembers while its object lives; once that object is destroyed
//   (a scene reload destroys the whole scene) the next request finds the first active T in the loaded
//   scenes, remembers it, and runs its Init if it has not run yet. With none loaded it returns null.
// - The instance is remembered before Init runs, so Instance() called from inside Init returns it
//   without running Init again.
// - Awake requests Instance(); a class that overrides Awake must call SingletonComponent<T>::Awake().
//   A duplicate is left in place and keeps running, but Instance() never hands it out while the first lives.
// Main thread only.
#pragma once

#include <string>

#include "core/initializing_component.h"
#include "platform/log/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/ref.h"

namespace slugger {

template <class T>
class SingletonComponent : public InitializingComponent {
 public:
  static T* Instance() {
    if (!Engine::HasCurrent()) return nullptr;
    Engine& engine = Engine::Current();
    Ref<T>& instance = engine.RunState<Remembered>().instance;
    if (T* alive = instance.Get()) return alive;
    T* found = engine.FindComponent<T>();
    instance = Ref<T>(found);
    if (found) found->InitIfNeeded();
    return instance.Get();
  }

  void Awake() override {
    if (Instance() != static_cast<T*>(this)) Log::Error(ComponentRegistry::TypeName<T>() + " is duplicated");
  }

 private:
  // The instance is remembered by the running engine, so the next engine in the process finds its own.
  struct Remembered {
    Ref<T> instance;
  };
};

}  // namespace slugger
