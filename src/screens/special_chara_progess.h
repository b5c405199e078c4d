// SpecialCharaProgess: the special character bar of the end-of-game overlay. Every game adds to the bar
// for each ball hit; a full bar reveals one of the still locked special characters at random, which the
// player claims through a rewarded video and may then use at once or later. The progress is stored the
// moment it is computed, so a full bar is spent even when the character is declined or the game quits.
// Every way out closes the overlay through LevelUpManager::Ending.
#pragma once

#include <string_view>

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class Label;
class LevelUpManager;
class Object;
class OpenEffect;
class Sprite;

class SpecialCharaProgess : public Component {
 public:
  static constexpr std::string_view KEY_BONUS_PROGRESS = "KEY_BONUS_PROGRESS";
  static constexpr int MaxValue = 100;
  // The special characters: these entries of the character table, both ends included.
  static constexpr int FIRST_SPECIAL_CHARA = 27;
  static constexpr int LAST_SPECIAL_CHARA = 35;
  // Percent per ball hit up to this level, and after it.
  static constexpr int LOW_LEVEL_MAX = 3;
  static constexpr int PERCENT_PER_HIT_LOW = 6;
  static constexpr int PERCENT_PER_HIT_HIGH = 5;
  static constexpr float LOAD_SECONDS = 0.5f;
  static constexpr float SHOW_DELAY = 0.25f;
  static constexpr float LIGHT_SECONDS = 0.35f;
  static constexpr float CLAIM_DELAY = 1.25f;
  static constexpr float NO_THANKS_DELAY = 1.0f;

  // Scene-supplied; the buttons, the model holder and the light are hidden in the scene.
  Ref<LevelUpManager> levelUpManager;
  Ref<Sprite> ProgressSprite;
  Ref<Label> ProgressText;
  Ref<Object> CharaReview;
  Ref<OpenEffect> effect;
  Ref<Object> lightObject;
  Ref<Object> ButtonNext;
  Ref<Object> ButtonClaim;
  Ref<Object> ButtonNoThanks;
  Ref<Object> ButtonUse;
  Ref<Object> ButtonLater;

  bool IsUpdating = false;
  float TargetFill = 0.0f;
  // The revealed character's index; -1 until a full bar draws one.
  int CharaUnlocked = -1;
  bool IsLastOne = false;

  // Fields as above; methods "OnNextClicked", "OnSpecialNoThanks", "OnSpecialUse", "OnSpecialLater".
  static void Bind(Binder<SpecialCharaProgess>& b);

  // First shown: reads the stored progress, adds this game's hits, draws a character on a full bar, stores
  // the new progress, and starts filling after LOAD_SECONDS.
  void Start() override;
  // The eased fill towards TargetFill while IsUpdating; at the target, Next or the reveal.
  void LateUpdate() override;

  bool IsFullBonusProgess() const { return _isFull; }
  float Fill() const { return _fill; }

  // Shows `value` of MaxValue on the bar at once.
  void LoadProgressValue(int value);
  Sequence ShowNextButton();
  Sequence ShowChara();
  void OnNextClicked();
  // A completed claim video: the character is stored as claimed (and, for the last one, every special
  // character is); Use and Later replace Claim and No Thanks. Only once, and only after a reveal.
  void OnSpecialClaim();
  void OnSpecialNoThanks();
  void OnSpecialUse();
  void OnSpecialLater();

 private:
  void SetFill(float fill);
  void Close();

  float _fill = 0.0f;
  bool _isFull = false;
  bool _claimed = false;
};

}  // namespace slugger
