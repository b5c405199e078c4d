// RandomHuman: on a spectator template, makes each seated figure look different by showing one of its
// alternative bodies and, for the first group, one of its heads. The alternatives come in inactive.
#pragma once

#include <vector>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Object;

class RandomHuman : public Component {
 public:
  // The group whose figures also take a random head.
  static constexpr int HEADED_GROUP = 0;

  std::vector<Ref<Object>> Bodies;
  std::vector<Ref<Object>> Heads;
  int groupIdx = 0;

  // Fields "Bodies", "Heads", "groupIdx".
  static void Bind(Binder<RandomHuman>& b);

  // Shows one random body, and one random head for the headed group.
  void Start() override;

 private:
  // Shows one random part of `parts`; an empty list or a part that is gone is logged and skipped.
  void ShowOne(const std::vector<Ref<Object>>& parts, const char* what);
};

}  // namespace slugger
