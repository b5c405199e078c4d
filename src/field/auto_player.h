// AutoPlayer: the bot behind the script driver's `autoplay`. It watches the pitch and taps so that the
// bat meets the ball at the chosen timing: 0 is a centred hit, a negative timing taps that many seconds
// early (the bat has swung further: the ball goes to the right), a positive one late. One tap per pitch
// goes straight to the batter, a frame after the bot decides, as a person's tap reaches the batter on the
// frame after the device reported it; it never goes through the pointer, so it cannot press a button or
// answer a dialog that happens to lie where a player would tap.
//
// It predicts from what the scene shows: the ball's pitch speed and position, the bat's swing tween
// (its start, end and duration) and the batter's wait before the tweens set off. It lives on a persistent
// object, so it keeps playing across scene reloads until switched off. Main thread only.
#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Ball;
class Engine;
class Pitcher;
class Player;

class AutoPlayer : public Component {
 public:
  static constexpr std::string_view OBJECT_NAME = "AutoPlayer";
  // Seconds the tap is shifted from the centred timing.
  float timing = 0.0f;

  // The bot of the engine's persistent scene, made on first use.
  static AutoPlayer& Ensure(Engine& engine);
  // The engine's bot, or null when none was made.
  static AutoPlayer* Find(Engine& engine);

  void Update() override;

  // Seconds from a tap to the bat standing at 180 degrees, from the swing tween (read as linear) and the
  // batter's wait counted in whole frames as the engine runs it; none without a swing tween.
  static std::optional<float> LeadToCentre(const Player& batter, float frame);
  // Seconds until the ball's middle bat probe reaches the line of the bat's pivot, at its pitch speed;
  // none without a swing tween or a pitch speed.
  static std::optional<float> TimeToBat(const Player& batter, const Ball& ball);

 private:
  // The scene's pitcher and batter, looked up again only after a scene load has taken them.
  bool FindPlayers();

  Ref<Pitcher> _pitcher;
  Ref<Player> _batter;
  Ref<Ball> _tapped;  // the pitch already swung at
  bool _tapNextFrame = false;
};

}  // namespace slugger
