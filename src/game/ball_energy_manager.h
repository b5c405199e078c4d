// BallEnergyManager: the play screen's panel of ball icons (one lit per ball yet to be thrown) and the
// player's energy. It appears with the game, turns each change of energy into a brief floating notice
// (gains rise in yellow, losses sink in cyan) and slides out at the end of the game. The state lives in
// the game manager, which pushes values here.
//
// The energy shown is the run-wide EnergyInGame x 10, rounded to the nearest integer with halves to even,
// so 6.1 reads 61. Labels, icons and tweens are scene-supplied; an empty one is skipped.
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/curve.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class Label;
class Sprite;
class TweenPosition;

class BallEnergyManager : public Component {
 public:
  static constexpr std::string_view BALL_ON_SPRITE = "icon_ball_on";
  static constexpr std::string_view BALL_OFF_SPRITE = "icon_ball_off";
  static constexpr std::string_view GAIN_COLOR = "FFFF00";
  static constexpr std::string_view LOSS_COLOR = "00FFFF";
  // How far the notice travels, and in what time.
  static constexpr float NOTIFY_TRAVEL = 25.0f;
  static constexpr float NOTIFY_DURATION = 0.85f;
  // The notice's horizontal place for a shown energy of three digits, two digits, and one.
  static constexpr float NOTIFY_X_THREE_DIGITS = 15.0f;
  static constexpr float NOTIFY_X_TWO_DIGITS = -10.0f;
  static constexpr float NOTIFY_X_ONE_DIGIT = -35.0f;
  // Seconds after the game's end before the panel slides out, after a final home run and otherwise.
  static constexpr float HIDE_DELAY_HOME_RUN = 2.0f;
  static constexpr float HIDE_DELAY = 1.5f;

  // Scene-supplied: the ball icons in order (no fewer than the biggest ball count; spare ones stay
  // inactive), the floating notice, the shape of its movement and fade, the energy value and the slide-in.
  std::vector<Ref<Sprite>> BallList;
  Ref<Label> EnergyNotifyText;
  Curve NotifyAnimCurve;
  Ref<Label> EnergyText;
  Ref<TweenPosition> FirstTween;
  // Resting height of the notice; replaced by the label's local height when the panel first shows.
  float notifyY = -25.0f;

  // Fields "BallList", "EnergyNotifyText", "NotifyAnimCurve", "EnergyText", "FirstTween".
  static void Bind(Binder<BallEnergyManager>& b);

  // First active (the game manager shows the panel after a game starts): takes the notice's resting
  // height, empties it, lights the first InitBall icons and subscribes GameEnd to OnGameEnd.
  void Start() override;

  // Icons below activeball show "icon_ball_on", the rest "icon_ball_off".
  void UpdateActiveBall(int activeball);
  // Shows value as energy (times 10, nearest, halves to even).
  void UpdateEnergy(float value);
  // The floating notice of an energy change (a loss as a negative value, 0 when nothing was lost); a new
  // notice restarts the movement and the fade. A change that shows as 0 shows no notice: with no energy
  // left, a foul or a strike loses nothing.
  void ShowPowNotify(float value);
  // Starts the slide-out; the panel's object is deactivated once the slide has played.
  void GameEnd(bool value);

  // The shown energy of value: value times 10, nearest, halves to even.
  static int ShownEnergy(float value);
  // Whether a change of value shows as any energy at all, up or down.
  static bool ShowsChange(float value);

 private:
  // Waits `delay`, plays the slide-in backwards, waits its duration and hides the panel.
  Sequence SlideOut(float delay);
};

}  // namespace slugger
