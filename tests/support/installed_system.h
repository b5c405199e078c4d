// For a fixture member that keeps one system: installs the engine's systems as the game does and hands
// that one back, so the fixture steps the same systems in the same order as the game.
#pragma once

#include "app/engine_systems.h"
#include "platform/scene/engine.h"

namespace slugger::testing_support {

template <class S>
S& InstallSystemsKeeping(Engine& engine, const SystemParts& parts = {}) {
  InstallSystems(engine, parts);
  return *engine.GetSystem<S>();
}

}  // namespace slugger::testing_support
