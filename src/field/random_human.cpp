/*
 * At Start, activates one randomly picked entry of Bodies and, when groupIdx is HEADED_GROUP, one
 * of Heads.
 */
#include "field/random_human.h"

#include <string>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace slugger {

void RandomHuman::Bind(Binder<RandomHuman>& b) {
  b.Field("Bodies", &RandomHuman::Bodies);
  b.Field("Heads", &RandomHuman::Heads);
  b.Field("groupIdx", &RandomHuman::groupIdx);
}

void RandomHuman::Start() {
  ShowOne(Bodies, "body");
  if (groupIdx == HEADED_GROUP) ShowOne(Heads, "head");
}

void RandomHuman::ShowOne(const std::vector<Ref<Object>>& parts, const char* what) {
  if (parts.empty()) {
    Log::Warning("RandomHuman \"" + GetObject().Path() + "\": no " + what + " to show");
    return;
  }
  // The empty list has to be turned away above, or last would be -1. With three parts last is 2;
  // with one part the range is 0 to 0, which leaves just that part.
  const int last = static_cast<int>(parts.size()) - 1;
  const size_t pick = static_cast<size_t>(GetEngine().Random().Range(0, last));
  Object* part = parts[pick].Get();
  if (part == nullptr) {
    Log::Warning("RandomHuman \"" + GetObject().Path() + "\": " + what + " " + std::to_string(pick) + " is gone");
    return;
  }
  part->SetActive(true);
}

}  // namespace slugger
