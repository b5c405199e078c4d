/*
 * One process-wide pointer names the current store; each Use remembers the pointer it replaced, so
 * nested scopes behave like a stack.
 */
#include "platform/prefs/prefs.h"

#include "platform/log/log.h"

namespace slugger {
namespace {

PrefStore*& Installed() {
  static PrefStore* installed = nullptr;
  return installed;
}

}  // namespace

PrefStore& Prefs::Store() {
  if (PrefStore* store = Installed()) return *store;
  static bool warned = false;
  if (!warned) {
    warned = true;
    Log::Warning("no preference store installed; using an in-memory store that is never saved");
  }
  // Built on first need, then shared by later calls that find nothing installed.
  static PrefStore fallback{std::filesystem::path()};
  return fallback;
}

Prefs::Use::Use(PrefStore& store) : _previous(Installed()) { Installed() = &store; }

Prefs::Use::~Use() { Installed() = _previous; }

}  // namespace slugger
