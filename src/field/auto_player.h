// AutoPlayer: the bot behind the script driver's `autoplay`. It watches the pitch and taps so that the
// bat meets the ball at the chosen timing: 0 is a centred hit, a negative timing taps that many seconds
// early (the bat has swung further: the ball goes to the right), a positive one late. One tap per pitch
// goes straight to the batter at its exact game time (the pitch's Ball::CentreTapTicks shifted by the
// timing), in the frame whose span holds that time; it never goes through the pointer, so it cannot press
// a button or answer a dialog that happens to lie where a player would tap. It lives on a persistent
// object, so it keeps playing across scene reloads until switched off. Main thread only.
#pragma once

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

 private:
  // The scene's pitcher and batter, looked up again only after a scene load has taken them.
  bool FindPlayers();

  Ref<Pitcher> _pitcher;
  Ref<Player> _batter;
  Ref<Ball> _tapped;  // the pitch already swung at
};

}  // namespace slugger
