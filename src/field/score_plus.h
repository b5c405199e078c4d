// ScorePlus: a floating text that waits, rises by 120 while it fades out, and destroys itself.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class ScorePlus : public Component {
 public:
  static constexpr float WAIT_BEFORE_RISE = 0.85f;
  static constexpr float RISE_TIME = 0.35f;
  static constexpr float RISE_HEIGHT = 120.0f;

  static void Bind(Binder<ScorePlus>& b);

  // Starts the rise-and-fade, which ends by destroying the object.
  void Start() override;

 private:
  Sequence RiseAndFade();
};

}  // namespace slugger
