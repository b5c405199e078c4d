/*
 * Keeps one process-wide multi-touch flag that starts on and is read when fingers land.
 */
#include "platform/scene/input_settings.h"

namespace slugger {
namespace {

bool g_multiTouchEnabled = true;

}  // namespace

bool InputSettings::MultiTouchEnabled() { return g_multiTouchEnabled; }

void InputSettings::SetMultiTouchEnabled(bool enabled) { g_multiTouchEnabled = enabled; }

}  // namespace slugger
