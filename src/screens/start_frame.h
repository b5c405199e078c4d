// StartFrame: the versus intro that opens each game. A banner with the player's character facing the
// pitcher slides in over a dimmed field, a big "VS" pops, the fight call plays and the banner slides off;
// in a drink game the power-up drink offer follows. It is decoration only: the game manager keeps its own
// timing and does not wait for it.
//
// Contracts:
// - Awake on the title (the object is active in the scene): follows the selected character from then on
//   and puts both pictures in place, so the banner already shows the right faces when a game starts.
//   A picture that cannot be found leaves the one shown before.
// - Nothing of it shows until ShowStartFrame: the banner and the backdrop are hidden in the content.
// - ShowStartFrame runs once per scene: the intro destroys its own object at its end.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "game/versus_intro.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class PowerUpQuest;
class Texture;
class TweenAlpha;
class TweenPosition;
class TweenScale;

class StartFrame : public VersusIntro {
 public:
  // The pictures by address: the pitcher's artwork name ("{0}" an entry of ENEMY_NAME_LIST) and the
  // player's character index.
  static constexpr std::string_view ENEMY_PICTURE = "Assets/SpriteForUI/StartEnemy/vs_enemy_{0}.png";
  static constexpr std::string_view PLAYER_PICTURE = "Assets/SpriteForUI/StartChara/vs_player_{0}.png";
  // Seconds the popped "VS" holds before the fight call, from the call to the pop out, added to the slide
  // out, and the extra wait before the offer in recording mode.
  static constexpr float POP_HOLD = 0.75f;
  static constexpr float FIGHT_TO_POP_OUT = 0.25f;
  static constexpr float SLIDE_OUT_EXTRA = 0.25f;
  static constexpr float VIDEO_MODE_OFFER_DELAY = 2.0f;

  // Scene-supplied.
  Ref<Texture> PlayerTexture;
  Ref<Texture> EnemyTexture;
  // Slides the banner in (forwards) and out (reverse); its object is hidden until the intro runs.
  Ref<TweenPosition> tweenPosition;
  // The pop of the banner's middle.
  Ref<TweenScale> tweenScale;
  // Fades the dimmed backdrop; its object is hidden until the intro runs.
  Ref<TweenAlpha> backTween;
  // The power-up drink offer, hidden in the scene. Without one a drink game starts without the drink.
  Ref<PowerUpQuest> powerUpQuest;

  // Fields as above; method "ShowStartFrame".
  static void Bind(Binder<StartFrame>& b);

  // First active: follows OnSelectCharaIndex and puts the pitcher's and the player's pictures in place.
  void Awake() override;

  // Plays "start" and runs the timed intro.
  void ShowStartFrame() override;
  // OnSelectCharaIndex's handler: the player's picture for character idx.
  void SelectChara(int idx);
  // The timed intro; the argument is not used.
  Sequence ShowAnimationSeq(float delay);

  // The picture addresses of a pitcher (1 and up) and of a character; empty for a pitcher outside the
  // table (logged).
  static std::string EnemyPictureAddress(int enemyIdx);
  static std::string PlayerPictureAddress(int charaIdx);
};

}  // namespace slugger
