#include "generators.h"

namespace slugger::content_gen {

// Filled in by the next change.
bool WriteCity(const std::filesystem::path&) { return true; }

}  // namespace slugger::content_gen
