// AudioListener: marks the object that hears the game's sound. The game's sound is not placed in space
// (music and effects play at their own volume wherever they come from), so the listener is a marker with
// no settings of its own; the sound managers put one on their object.
#pragma once

#include "platform/scene/component.h"

namespace slugger {

class AudioListener : public Component {};

}  // namespace slugger
