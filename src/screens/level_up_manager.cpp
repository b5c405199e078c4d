/*
 * Leads the player through the pop-ups at the end of a game. Show announces the level and starts a
 * timed sequence, which goes on to the unlocked character or, without one, straight to
 * CheckShowStadiumOrSpecial; a tap on Use or Later brings the bonus view to that same choice. The
 * flags in CacheData decide which views appear, while _popUpType and _isEnding make late taps
 * harmless. Ending fades everything out and hands over to the GameManager.
 */
#include "screens/level_up_manager.h"

#include <string>

#include "core/cache_data.h"
#include "core/define.h"
#include "core/layer_no.h"
#include "core/user_data.h"
#include "game/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"
#include "platform/text/text_format.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/texture.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_scale.h"
#include "screens/open_effect.h"
#include "services/se_manager.h"

namespace slugger {
namespace {

// The layer is set object by object, so the walk goes down to every descendant and not just the
// root.
void SetLayerDeep(Object& object, int layer) {
  object.SetLayer(layer);
  for (const auto& child : object.Children()) SetLayerDeep(*child, layer);
}

// An empty reference is skipped without a log line, as scene references may be left out.
void SetShown(Ref<Object>& object, bool shown) {
  if (Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void LevelUpManager::Bind(Binder<LevelUpManager>& b) {
  b.Field("tweenScale", &LevelUpManager::tweenScale);
  b.Field("backTweenAlpha", &LevelUpManager::backTweenAlpha);
  b.Field("LevelText", &LevelUpManager::LevelText);
  b.Field("LevelUpValueText", &LevelUpManager::LevelUpValueText);
  b.Field("PopUpList", &LevelUpManager::PopUpList);
  b.Field("CharaReview", &LevelUpManager::CharaReview);
  b.Field("effect", &LevelUpManager::effect);
  b.Field("LightObject", &LevelUpManager::LightObject);
  b.Field("PopupText", &LevelUpManager::PopupText);
  b.Field("ButtonUse", &LevelUpManager::ButtonUse);
  b.Field("ButtonLater", &LevelUpManager::ButtonLater);
  b.Field("StadiumIcon", &LevelUpManager::StadiumIcon);
  b.Method("OnButtonUseClicked", &LevelUpManager::OnButtonUseClicked);
  b.Method("OnButtonLaterClicked", &LevelUpManager::OnButtonLaterClicked);
  b.Method("Ending", &LevelUpManager::Ending);
}

void LevelUpManager::Start() {
  // The picture is prepared here, ahead of the stadium view. Index 2, for example, gives
  // "Assets/SpriteForUI/stadium_2.png".
  if (CacheData::Entity().IsUnlockedStadium) {
    // Pictures are files of the built-in content; the renderer decodes one on first use.
    const std::string address = FormatText(STADIUM_PICTURE, UserData::StadiumUnlockedIndex());
    std::string path;
    std::string error;
    const AssetLoader* assets = GetEngine().GetSystem<AssetLoader>();
    // Without an AssetLoader the lookup is skipped and counts as not found, so the icon keeps the
    // state the scene gave it.
    const bool found = assets != nullptr && assets->Loader().GetResources().LocateFile(address, path, error);
    if (!found) Log::Warning("LevelUpManager: the stadium picture \"" + address + "\" is not there " + error);
    OnLoadStadiumTextureDone(address, found);
  }
  if (Label* power = LevelUpValueText.Get())
    power->SetText(FormatText(Localization::Get("POWER_UP"), POWER_UP_PERCENT));
}

void LevelUpManager::OnLoadStadiumTextureDone(const std::string& address, bool loaded) {
  if (!loaded) return;
  if (Texture* icon = StadiumIcon.Get()) {
    icon->address = address;
    // The content keeps the picture off until it has one, so an empty picture is never drawn.
    icon->SetEnabled(true);
  }
}

// The level view is up before the sequence starts, and the sequence's first wait is what keeps it
// there.
void LevelUpManager::Show(int level) {
  if (Label* text = LevelText.Get()) text->SetText(FormatText("{0}", level));
  ActiveType(PopUpType::LevelUp);
  Showing();
  StartSequence(ShowSeq());
}

// Serves both as an opening of its own and as a later step of the chain; in the second case
// Showing returns at once and only the view changes.
void LevelUpManager::ShowSpecial() {
  ActiveType(PopUpType::SpecialChara);
  Showing();
}

void LevelUpManager::ActiveType(PopUpType type) {
  _popUpType = type;
  const int index = static_cast<int>(type);
  // PopUpList must follow the order of the PopUpType values: Stadium is 3, so entry 3 goes on and
  // entries 0 to 2 go off. With a shorter list, a type beyond its end hides every entry and shows
  // none.
  for (size_t i = 0; i < PopUpList.size(); ++i) SetShown(PopUpList[i], static_cast<int>(i) == index);
  SetShown(LightObject, type != PopUpType::SpecialChara);
  if (Label* title = PopupText.Get()) title->SetText(Localization::Get(PopupTextList[static_cast<size_t>(index)]));
}

void LevelUpManager::Showing() {
  // The chain's later views come into the overlay that is already up: restarting its tweens would flash
  // the dim and pop the panel a second time.
  if (_overlayShown) return;
  _overlayShown = true;
  if (TweenAlpha* back = backTweenAlpha.Get()) {
    back->from = 0.0f;
    back->to = BACKDROP_ALPHA;
    back->GetObject().SetActive(true);
    back->PlayForward();
    back->ResetToBeginning();
  }
  if (TweenScale* panel = tweenScale.Get()) {
    panel->PlayForward();
    panel->ResetToBeginning();
  }
}

Sequence LevelUpManager::ShowSeq() {
  SEManager::PlayNow(SE_LEVEL_UP, "LevelUpManager");
  co_await Wait(LEVEL_UP_SECONDS);
  // Without a new character the bonus view is left out, and the chain moves on by itself after
  // 2.25 seconds instead of waiting for a tap.
  if (!CacheData::Entity().IsUnlockedSkin) {
    CheckShowStadiumOrSpecial();
    co_return;
  }
  // The model is placed before the view is switched on, so the bonus view does not open empty.
  UnlockedChara(UserData::CharaUnlockedIndex());
  ActiveType(PopUpType::LevelUpBonus);
  if (OpenEffect* burst = effect.Get()) burst->PlayParticleOnly();
  // Use and Later appear 1.25 seconds into the bonus view, about 3.5 seconds after the sequence
  // began, which leaves the model and its burst time to be seen.
  co_await Wait(BUTTONS_DELAY);
  SetShown(ButtonUse, true);
  SetShown(ButtonLater, true);
}

Object* LevelUpManager::PlaceCharaModel(Component& owner, Object& holder, int charaIdx, std::string_view caller) {
  // The index is checked before it is used on the table: with 20 names, 0 to 19 pass, and -1 or 20
  // is logged and gives nullptr.
  if (charaIdx < 0 || charaIdx >= static_cast<int>(Define::CHARA_NAME_LIST.size())) {
    Log::Error(std::string(caller) + ": no character " + std::to_string(charaIdx) + "; no model is shown");
    return nullptr;
  }
  const std::string path = FormatText(CHARA_TEMPLATE, {Define::CHARA_NAME_LIST[static_cast<size_t>(charaIdx)]});
  Object* model = AssetLoader::PlaceTemplate(owner.GetEngine(), path, &holder, caller);
  if (model == nullptr) {
    Log::Warning(std::string(caller) + ": the character \"" + path + "\" could not be placed; no model is shown");
    return nullptr;
  }
  SetLayerDeep(*model, LayerNo::UI);
  // The speed is multiplied, not set, so a template's own pace is kept in proportion: 1 becomes
  // 3.5 and 2 becomes 7. The model has just been placed, so the factor is applied once.
  if (Animator* animator = model->GetComponentInChildren<Animator>()) animator->speed *= MODEL_ANIMATION_SPEED;
  Transform& transform = model->GetTransform();
  // Set once the model is under its holder, replacing whatever scale, turn and offset the template
  // came with.
  transform.SetLocalScale(glm::vec3(1.0f));
  transform.SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
  transform.SetLocalPosition(glm::vec3(0.0f));
  return model;
}

void LevelUpManager::UnlockedChara(int charaIdx) {
  if (Object* holder = CharaReview.Get()) {
    // Only a model is replaced; whatever else the holder carries (a stand, a shadow) stays.
    for (const auto& child : holder->Children()) {
      // A child counts as a model when an Animator is found in it, so a stand that carried one
      // would be removed too.
      if (!child->IsMarked() && child->GetComponentInChildren<Animator>(true) != nullptr) GetEngine().Destroy(*child);
    }
    PlaceCharaModel(*this, *holder, charaIdx, "LevelUpManager");
  } else {
    Log::Warning("LevelUpManager: no CharaReview to show the unlocked character in");
  }
  // Plays even when no model could be placed, as the unlock itself still stands.
  SEManager::PlayNow(SE_LEVEL_UP, "LevelUpManager");
}

// The stadium comes before the special character bar. Once all special characters are unlocked
// there is no progress left to show, so the chain closes instead.
void LevelUpManager::CheckShowStadiumOrSpecial() {
  if (CacheData::Entity().IsUnlockedStadium) {
    ActiveType(PopUpType::Stadium);
  } else if (UserData::IsUnlockedAllSpecial() == 1) {
    Ending();
  } else {
    ShowSpecial();
  }
}

void LevelUpManager::OnButtonUseClicked() {
  // Both tests are needed. A first tap that moves on to another view changes _popUpType, which
  // stops a second tap; one that leads to Ending leaves the type at LevelUpBonus, and only
  // _isEnding stops the next.
  if (_isEnding || _popUpType != PopUpType::LevelUpBonus) return;
  UserData::SetCharaIndex(UserData::CharaUnlockedIndex());
  CheckShowStadiumOrSpecial();
}

// Differs from Use only in leaving the player's current character selected.
void LevelUpManager::OnButtonLaterClicked() {
  if (_isEnding || _popUpType != PopUpType::LevelUpBonus) return;
  CheckShowStadiumOrSpecial();
}

void LevelUpManager::Ending() {
  if (_isEnding) return;
  // Set before the sequence starts, so a call during the fade finds it and cannot open the results
  // twice.
  _isEnding = true;
  StartSequence(EndingSeq());
}

// The backdrop and panel run their entry tweens backwards while the whole overlay fades over the
// same 0.25 seconds that the sequence waits.
Sequence LevelUpManager::EndingSeq() {
  if (TweenAlpha* back = backTweenAlpha.Get()) back->PlayReverse();
  if (TweenScale* panel = tweenScale.Get()) panel->PlayReverse();
  TweenAlpha::Begin(GetObject(), ENDING_SECONDS, 0.0f);
  co_await Wait(ENDING_SECONDS);
  // The overlay goes inactive before the results open. No wait follows, so ShowEnding is reached
  // in the same step of the sequence.
  GetObject().SetActive(false);
  if (GameManager* game = GameManager::Instance()) {
    game->ShowEnding();
  } else {
    Log::Error("LevelUpManager: no GameManager to open the results");
  }
}

}  // namespace slugger
