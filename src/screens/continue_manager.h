// ContinueManager: the continue offer's panel. When it first opens, a ring counts down 5.5 s and the
// decline button appears after 1.5 s; declining freezes the ring where it stands. The panel is the frame
// of an offer to carry on a lost game: continuing grants nothing yet, and nothing in the game opens it.
//
// Contracts:
// - The countdown and the decline button's showing are timed sequences of this panel: hiding or
//   destroying the panel drops them, and both the end of the countdown and Nothanks stop them all.
// - The ring's fill is 1 - t, clamped to 0..1, with t growing by 1/5.5 per second of game time; once t
//   reaches 1 the ring stays empty and nothing else happens.
// Main thread only.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class Object;
class Sprite;

class ContinueManager : public Component {
 public:
  // Seconds the countdown lasts, and the wait before the decline button shows.
  static constexpr float COUNTDOWN_SECONDS = 5.5f;
  static constexpr float NO_THANKS_DELAY = 1.5f;

  // Scene-supplied: the decline button (hidden in the scene) and the countdown ring (fill 1 = full time).
  Ref<Object> ButtonNoThank;
  Ref<Sprite> FillCircle;
  // Set once the countdown has stopped, by running out or by Nothanks.
  bool StopAnim = false;

  // Fields "ButtonNoThank", "FillCircle", "StopAnim"; methods "ViewAds", "RestoreNow", "Nothanks" for the
  // panel's buttons to call.
  static void Bind(Binder<ContinueManager>& b);

  void Start() override;

  // The countdown, one step a frame until the ring is empty or the countdown is stopped.
  Sequence StartTimer();
  // Continuing is not offered by this game yet: these do nothing.
  void ViewAds() {}
  void RestoreNow() {}
  // Declines: stops the countdown and cancels a pending show of the decline button.
  void Nothanks();

 private:
  void Stop();
};

}  // namespace slugger
