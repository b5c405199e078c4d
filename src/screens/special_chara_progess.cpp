/*
 * Turns the game's hits into progress on a bar kept between games, then reveals either the next
 * button or a random locked character. Start works out and saves the whole result before anything
 * moves, so the stored value does not depend on the animation. LateUpdate then fills the bar and
 * starts one of the two reveal sequences. _isFull and _claimed guard the claim, decline and use
 * handlers, and the screen is left through Close.
 */
#include "screens/special_chara_progess.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/define.h"
#include "core/delay_extension.h"
#include "core/prefs_utility.h"
#include "core/user_data.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/text/text_format.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_scale.h"
#include "screens/level_up_manager.h"
#include "screens/open_effect.h"
#include "services/custom_vibration.h"
#include "services/se_manager.h"

namespace slugger {
namespace {

void Show(Ref<Object>& object, bool shown) {
  if (Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void SpecialCharaProgess::Bind(Binder<SpecialCharaProgess>& b) {
  b.Field("levelUpManager", &SpecialCharaProgess::levelUpManager);
  b.Field("ProgressSprite", &SpecialCharaProgess::ProgressSprite);
  b.Field("ProgressText", &SpecialCharaProgess::ProgressText);
  b.Field("CharaReview", &SpecialCharaProgess::CharaReview);
  b.Field("effect", &SpecialCharaProgess::effect);
  b.Field("lightObject", &SpecialCharaProgess::lightObject);
  b.Field("ButtonNext", &SpecialCharaProgess::ButtonNext);
  b.Field("ButtonClaim", &SpecialCharaProgess::ButtonClaim);
  b.Field("ButtonNoThanks", &SpecialCharaProgess::ButtonNoThanks);
  b.Field("ButtonUse", &SpecialCharaProgess::ButtonUse);
  b.Field("ButtonLater", &SpecialCharaProgess::ButtonLater);
  b.Method("OnNextClicked", &SpecialCharaProgess::OnNextClicked);
  b.Method("OnSpecialNoThanks", &SpecialCharaProgess::OnSpecialNoThanks);
  b.Method("OnSpecialUse", &SpecialCharaProgess::OnSpecialUse);
  b.Method("OnSpecialLater", &SpecialCharaProgess::OnSpecialLater);
}

void SpecialCharaProgess::Start() {
  const int old = PrefsUtility::LoadInt(KEY_BONUS_PROGRESS, 0);
  // Shows the stored progress first, so the bar grows from where the last game left it.
  LoadProgressValue(old);
  const GameManager* game = GameManager::Instance();
  const int hits = game != nullptr ? game->CountHit : 0;
  if (game == nullptr) Log::Warning("SpecialCharaProgess: no GameManager; this game adds no hits to the bar");
  const int per = UserData::CurrentLevel() <= LOW_LEVEL_MAX ? PERCENT_PER_HIT_LOW : PERCENT_PER_HIT_HIGH;
  // With a per of 5, an old value of 40 and 3 hits give 55.
  int progress = old + hits * per;
  TargetFill = static_cast<float>(progress) / static_cast<float>(MaxValue);
  if (progress >= MaxValue) {
    TargetFill = 1.0f;
    std::vector<int> locked;
    // Both ends are included. Only a stored 1, the value OnSpecialClaim writes, counts as claimed.
    for (int idx = FIRST_SPECIAL_CHARA; idx <= LAST_SPECIAL_CHARA; ++idx) {
      if (PrefsUtility::LoadInt(Define::SpecialCharaUnlockedKey(idx), 0) != 1) locked.push_back(idx);
    }
    if (locked.empty()) {
      // Every special character is claimed although the flag that ends the bar was not set: set it now
      // rather than reveal a character that is already owned.
      Log::Warning("SpecialCharaProgess: the bar is full but no special character is locked");
      // _isFull stays false on this path, so the bar still fills to 100% but ends with the next
      // button.
      UserData::SetIsUnlockedAllSpecial(1);
    } else {
      _isFull = true;
      // The bounds are the first and last index: three locked characters give 0 and 2. The empty
      // case is handled above, so the upper bound cannot be -1.
      CharaUnlocked = locked[static_cast<size_t>(GetEngine().Random().Range(0, static_cast<int>(locked.size()) - 1))];
      // The list includes the character just drawn, so a size of 1 means that claiming it
      // completes the set.
      IsLastOne = locked.size() == 1;
    }
    // What is beyond a full bar is dropped.
    progress = 0;
  }
  // A full bar is stored as 0 before the player answers, so declining the character also starts
  // the next bar from empty.
  PrefsUtility::SaveInt(KEY_BONUS_PROGRESS, progress);
  StartSequence(DelayExtension::DelayMethod(*this, LOAD_SECONDS, [this] { IsUpdating = true; }));
}

void SpecialCharaProgess::SetFill(float fill) {
  _fill = fill;
  if (Sprite* bar = ProgressSprite.Get()) bar->SetFillAmount(fill);
  // Rounds to the nearest whole percent instead of cutting off: a fill of 0.996 reads 100%.
  if (Label* text = ProgressText.Get()) text->SetText(FormatText("{0}%", static_cast<int>(std::lrint(fill * 100.0f))));
}

void SpecialCharaProgess::LoadProgressValue(int value) {
  SetFill(static_cast<float>(value) / static_cast<float>(MaxValue));
}

void SpecialCharaProgess::LateUpdate() {
  if (!IsUpdating) return;
  // Each step covers a share of the remaining gap, so the fill would only creep toward the target;
  // within 0.01 it is set exactly below. With no hits this is false at once and the reveal follows
  // directly.
  if (_fill < TargetFill - 0.01f) {
    // The cap at 1 keeps a long frame from overshooting. A fill of 0.2 with a target of 0.6 and a
    // 0.1 s frame gives a step of 0.3 and a new fill of 0.32.
    const float step = std::min(1.0f, 3.0f * GetEngine().Clock().DeltaTime());
    SetFill(_fill + (TargetFill - _fill) * step);
    return;
  }
  // Cleared before the sequence starts, so later frames do not start a second one.
  IsUpdating = false;
  SetFill(TargetFill);
  StartSequence(_isFull ? ShowChara() : ShowNextButton());
}

Sequence SpecialCharaProgess::ShowNextButton() {
  co_await Wait(SHOW_DELAY);
  Show(ButtonNext, true);
}

Sequence SpecialCharaProgess::ShowChara() {
  co_await Wait(SHOW_DELAY);
  CustomVibration::Do(CustomVibration::EVibrationType::VibrateLight_Pop, false);
  if (Sprite* bar = ProgressSprite.Get()) {
    // Hides the bar's parent, which takes the bar and whatever else sits under that parent off the
    // screen.
    if (Object* holder = bar->GetObject().Parent()) holder->SetActive(false);
  }
  if (Object* light = lightObject.Get()) {
    // Scaled to zero before it is switched on, so the light never appears at full size before it
    // grows.
    light->GetTransform().SetLocalScale(glm::vec3(0.0f));
    light->SetActive(true);
    TweenScale::Begin(*light, LIGHT_SECONDS, glm::vec3(1.0f));
  }
  if (Object* holder = CharaReview.Get()) {
    // The model is placed before its holder is switched on, so both appear together.
    LevelUpManager::PlaceCharaModel(*this, *holder, CharaUnlocked, "SpecialCharaProgess");
    holder->SetActive(true);
  } else {
    Log::Warning("SpecialCharaProgess: no CharaReview to show the revealed character in");
  }
  if (OpenEffect* burst = effect.Get()) burst->PlayParticleOnly();
  SEManager::PlayNow(LevelUpManager::SE_LEVEL_UP, "SpecialCharaProgess");
  co_await Wait(CLAIM_DELAY);
  Show(ButtonClaim, true);
  // The decline button comes later than the claim button, and a claim made during this wait keeps
  // it from appearing.
  co_await Wait(NO_THANKS_DELAY);
  Show(ButtonNoThanks, true);
}

void SpecialCharaProgess::OnNextClicked() { Close(); }

void SpecialCharaProgess::OnSpecialClaim() {
  // Only a revealed character can be claimed, and only once: a stray or repeated outcome stores nothing.
  if (!_isFull || _claimed) {
    Log::Warning("SpecialCharaProgess: a claim without a revealed character is ignored");
    return;
  }
  _claimed = true;
  // Ends a ShowChara that is still waiting, which would otherwise bring the decline button back
  // after it is hidden below.
  StopAllSequences();
  Show(ButtonUse, true);
  Show(ButtonLater, true);
  Show(ButtonClaim, false);
  Show(ButtonNoThanks, false);
  PrefsUtility::SaveInt(Define::SpecialCharaUnlockedKey(CharaUnlocked), 1);
  if (IsLastOne) UserData::SetIsUnlockedAllSpecial(1);
}

void SpecialCharaProgess::OnSpecialNoThanks() {
  // After a claim, a late decline or failed video must not close the screen while the use and
  // later buttons are offered.
  if (_claimed) return;
  Close();
}

void SpecialCharaProgess::OnSpecialUse() {
  // Without a claim, CharaUnlocked may be unset or still locked, so it must not become the stored
  // choice.
  if (!_claimed) return;
  UserData::SetCharaIndex(CharaUnlocked);
  Close();
}

void SpecialCharaProgess::OnSpecialLater() { Close(); }

void SpecialCharaProgess::Close() {
  if (LevelUpManager* overlay = levelUpManager.Get()) {
    // The overlay normally ends the screen; the direct ShowEnding below is only for a missing
    // overlay, so the player still reaches the results.
    overlay->Ending();
    return;
  }
  Log::Error("SpecialCharaProgess: no levelUpManager to close; the results open directly");
  if (GameManager* game = GameManager::Instance()) game->ShowEnding();
}

}  // namespace slugger
