/*
 * Keeps the switches in the engine's own run state, so engines never share them.
 */
#include "platform/scene/input_settings.h"

#include "platform/scene/engine.h"

namespace slugger {

InputSettings& InputSettings::Of(Engine& engine) { return engine.RunState<InputSettings>(); }

}  // namespace slugger
