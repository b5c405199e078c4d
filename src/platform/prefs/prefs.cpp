/*
 * Holds the current preference store in one process-wide slot that Use swaps and later restores,
 * and Store reads.
 */
#include "platform/prefs/prefs.h"

#include "platform/scene/installed_service.h"

namespace slugger {
namespace {

InstalledService<PrefStore>& Installed() {
  // Constructed on the first call, so use during static initialization is not order-dependent.
  static InstalledService<PrefStore> installed;
  return installed;
}

}  // namespace

PrefStore& Prefs::Store() {
  return Installed().CurrentOr("no preference store installed; using an in-memory store that is never saved",
                               [] { return std::make_unique<PrefStore>(std::filesystem::path()); });
}

Prefs::Use::Use(PrefStore& store) : _previous(Installed().Install(store)) {}

Prefs::Use::~Use() { Installed().Restore(_previous); }

}  // namespace slugger
