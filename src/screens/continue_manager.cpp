/*
 * Start launches two sequences side by side, one that reveals the decline button and one that
 * drains the ring frame by frame. Both the countdown's own end and Nothanks go through Stop, which
 * sets StopAnim and ends both sequences.
 */
#include "screens/continue_manager.h"

#include <algorithm>

#include "core/delay_extension.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/sprite.h"

namespace slugger {

void ContinueManager::Bind(Binder<ContinueManager>& b) {
  b.Field("ButtonNoThank", &ContinueManager::ButtonNoThank);
  b.Field("FillCircle", &ContinueManager::FillCircle);
  b.Field("StopAnim", &ContinueManager::StopAnim);
  b.Method("ViewAds", &ContinueManager::ViewAds);
  b.Method("RestoreNow", &ContinueManager::RestoreNow);
  b.Method("Nothanks", &ContinueManager::Nothanks);
}

void ContinueManager::Start() {
  if (!ButtonNoThank) Log::Error("ContinueManager on \"" + GetObject().Path() + "\": no ButtonNoThank to show");
  if (!FillCircle)
    Log::Error("ContinueManager on \"" + GetObject().Path() + "\": no FillCircle; the ring is not shown");
  StartSequence(DelayExtension::DelayMethod(*this, NO_THANKS_DELAY, [this] {
    if (Object* button = ButtonNoThank.Get()) button->SetActive(true);
  }));
  StartSequence(StartTimer());
}

Sequence ContinueManager::StartTimer() {
  constexpr float rate = 1.0f / COUNTDOWN_SECONDS;
  float t = 0.0f;
  const FrameClock& clock = GetEngine().Clock();
  // The first step only fills; from the next frame on each step first checks for the end.
  bool first = true;
  while (true) {
    // The end is checked a frame after t reaches 1, so the empty ring is drawn before everything
    // stops.
    if (!first && t >= 1.0f) {
      Stop();
      co_return;
    }
    first = false;
    // While StopAnim is set the loop idles and t keeps its value, so clearing the flag would
    // resume from the same fill. After 2.75 s of counting, t is 0.5 and the ring half full.
    if (!StopAnim) {
      t += rate * clock.DeltaTime();
      if (Sprite* ring = FillCircle.Get()) ring->SetFillAmount(std::clamp(1.0f - t, 0.0f, 1.0f));
    }
    co_await NextFrame();
  }
}

void ContinueManager::Nothanks() { Stop(); }

void ContinueManager::Stop() {
  StopAnim = true;
  StopAllSequences();
}

}  // namespace slugger
