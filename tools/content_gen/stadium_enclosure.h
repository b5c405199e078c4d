// Builds the enclosure template ("Prefabs/Field/Arround"): invisible, thin static panels round the field,
// just inside the outfield wall and along the outer edge of the foul territory, closed behind the plate.
// At its scale of 1 they are a few centimetres high and no ball notices them; the ball stretches the root
// to a y-scale of 9000 (and narrows it to 0.985) to stop a ball that must not clear the wall, and puts the
// scale back when the ball is judged. The root sits at the origin, so the narrowing keeps the ring closed.
#pragma once

#include "prefab.h"

namespace slugger::content_gen {

Json BuildEnclosure();

}  // namespace slugger::content_gen
