// InstalledService<T>: where game code finds the service of type T (the preference store, the device, the
// native bridge) that the host or a test installed for as long as it runs, and what stands in while none
// is. The stand-in is made on first need, with a warning written once while it serves (the log's once
// policy), and is dropped, warning and all, by the next install: whatever was written to it or kept on it
// never reaches the next time none is installed. A reference taken from the stand-in ends there too.
// Main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "platform/log/log.h"

namespace slugger {

template <class T>
class InstalledService {
 public:
  bool HasCurrent() const { return _current != nullptr; }

  // The installed service, or the stand-in that `make` builds when there is none yet.
  template <class Make>
  T& CurrentOr(std::string_view warning, Make&& make) {
    if (_current != nullptr) return *_current;
    _unowned.Warning("none installed", warning);
    if (!_fallback) _fallback = std::forward<Make>(make)();
    return *_fallback;
  }

  // Installs `service` and returns the one it replaces, for Restore. The stand-in is dropped.
  T* Install(T& service) {
    T* previous = _current;
    _current = &service;
    _fallback.reset();
    _unowned = Log::Once();
    return previous;
  }
  void Restore(T* previous) { _current = previous; }

 private:
  T* _current = nullptr;
  std::unique_ptr<T> _fallback;
  Log::Once _unowned;  // the warning of the stand-in that serves now
};

}  // namespace slugger
