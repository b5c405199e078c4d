// NewEnemy: the new-pitcher announcement. The title activates it when the player has reached a pitcher
// not announced before, and runs it instead of starting the game when Play is tapped: the pitcher's
// picture slides in between two layers of clouds under a "new" caption, pops, holds, pops out and slides
// away, and then the game starts and the announcement is gone.
//
// Contracts:
// - When first active it puts the pitcher's picture (through ENEMY_NAME_LIST, so pitcher 4 shows the
//   artwork "9") and the two cloud pictures in place; a picture that is not there is logged and its
//   widget keeps what it had.
// - The title calls Showing once; the game starts at the end of the sequence, then the object is destroyed.
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class Object;
class Texture;
class TweenAlpha;
class TweenPosition;
class TweenScale;

class NewEnemy : public Component {
 public:
  static constexpr std::string_view ENEMY_PICTURE = "Assets/SpriteForUI/NewEnemy/newenemy_{0}.png";
  static constexpr std::string_view CLOUD_1_PICTURE = "Assets/SpriteForUI/NewEnemy/newenemy_cloud_1.png";
  static constexpr std::string_view CLOUD_2_PICTURE = "Assets/SpriteForUI/NewEnemy/newenemy_cloud_2.png";
  // Seconds the announcement holds after its pop; extra seconds after the slide-out before the game starts.
  static constexpr float HOLD_SECONDS = 2.5f;
  static constexpr float END_EXTRA_WAIT = 0.25f;

  // Scene-supplied: the pitcher's picture, the two cloud layers, the slide, the pop, the backdrop's fade,
  // the announcement's content (hidden until Showing) and the "new" caption.
  Ref<Texture> EnemyTexture;
  std::vector<Ref<Texture>> Cloud1;
  std::vector<Ref<Texture>> Cloud2;
  Ref<TweenPosition> tweenPosition;
  Ref<TweenScale> tweenScale;
  Ref<TweenAlpha> backTween;
  Ref<Object> ChildObject;
  Ref<Object> NewText;

  // Fields "EnemyTexture", "Cloud1", "Cloud2", "tweenPosition", "tweenScale", "backTween", "ChildObject",
  // "NewText"; method "Showing".
  static void Bind(Binder<NewEnemy>& b);

  // The artwork address of a pitcher (1-based); the first pitcher's for a number outside the table.
  static std::string EnemyPictureAddress(int enemyIdx);

  // First active: puts the pictures in place.
  void Start() override;
  // Shows the content, plays "new_enemy" and runs ShowAnimationSeq with HOLD_SECONDS.
  void Showing();
  // The timed announcement; `delay` is the hold after the pop. Ends with GameStart and the destruction.
  Sequence ShowAnimationSeq(float delay);
};

}  // namespace slugger
