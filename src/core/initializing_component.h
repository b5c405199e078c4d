// InitializingComponent: a component with a one-time Init that runs on first use rather than at a fixed
// point of the frame, so the class that needs a manager first is the one that initialises it.
#pragma once

#include "platform/scene/component.h"

namespace slugger {

class InitializingComponent : public Component {
 public:
  // Runs Init once per component object; later calls do nothing. The flag is set after Init returns,
  // so Init must not call InitIfNeeded on its own component (SingletonComponent::Instance does not).
  void InitIfNeeded() {
    if (_isInitialized) return;
    Init();
    _isInitialized = true;
  }
  bool IsInitialized() const { return _isInitialized; }

  // The one-time set-up; nothing in the base. Call InitIfNeeded rather than this.
  virtual void Init() {}

 private:
  bool _isInitialized = false;
};

}  // namespace slugger
