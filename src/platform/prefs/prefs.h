// Where game code finds the preference store of this run. The host installs the device's store with
// Prefs::Use for as long as it runs; tests install their own in-memory stores the same way.
// Main thread only.
#pragma once

#include "platform/prefs/pref_store.h"

namespace slugger {

class Prefs {
 public:
  // The innermost installed store. With none installed, an in-memory store that never reaches the disk,
  // and a warning the first time, so a missing install shows up in the log; the next install drops that
  // store with what was written to it.
  static PrefStore& Store();

  // Installs a store for its own lifetime and restores the one before it on destruction. Nestable;
  // instances must end in the reverse order of their creation, as scoped objects do.
  class Use {
   public:
    explicit Use(PrefStore& store);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    PrefStore* _previous;
  };
};

}  // namespace slugger
