/*
 * Opens and closes the picker, follows the centred character page and swaps the preview model or
 * the stadium. Arrow clicks and the character tab ask the scroll view to centre a page; its report
 * comes back through DragFinished to UpdatePageIndex, which sets the arrows, the tag and the dots.
 * That path works only once Start has subscribed to the report. Choices live in UserData, and the
 * batter is dressed in the chosen character when ShowSkin(false) runs.
 */
#include "screens/skin_manager.h"

#include <cmath>
#include <string>

#include "core/define.h"
#include "core/delay_extension.h"
#include "core/main_manager.h"
#include "core/user_data.h"
#include "field/player.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/text/text_format.h"
#include "platform/ui/center_on_child.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_position.h"
#include "platform/ui/tween_rotation.h"
#include "platform/ui/tween_scale.h"
#include "screens/level_up_manager.h"

namespace slugger {
namespace {

void SetShown(Object* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// Turns an unset reference into a null object, which SetShown accepts, so the two can be chained
// without a check between them.
template <class T>
Object* ObjectOf(const Ref<T>& ref) {
  T* target = ref.Get();
  return target ? &target->GetObject() : nullptr;
}

template <class T>
void PlayTween(const Ref<T>& tween, bool forward) {
  if (T* target = tween.Get()) target->Play(forward);
}

// Logs a stored choice that the picker shows as another entry.
void WarnIfNotShown(int stored, int shown, std::string_view what) {
  if (stored == shown) return;
  Log::Warning(std::string("SkinManager: the stored ") + std::string(what) + " " + std::to_string(stored) +
               " is not in the table; the first one is shown");
}

}  // namespace

void SkinManager::Bind(Binder<SkinManager>& b) {
  b.Field("DotList", &SkinManager::DotList);
  b.Field("Arrows", &SkinManager::Arrows);
  b.Field("CenterOnChild", &SkinManager::CenterOnChild);
  b.Field("CenterOnChildStadium", &SkinManager::CenterOnChildStadium);
  b.Field("MainMoveTween", &SkinManager::MainMoveTween);
  b.Field("BackAlpha", &SkinManager::BackAlpha);
  b.Field("CharaReviewScale", &SkinManager::CharaReviewScale);
  b.Field("CharaReviewRotate", &SkinManager::CharaReviewRotate);
  b.Field("levelGroupMove", &SkinManager::levelGroupMove);
  b.Field("HidingListOnSkin", &SkinManager::HidingListOnSkin);
  b.Field("player", &SkinManager::player);
  b.Field("levelText", &SkinManager::levelText);
  b.Field("tagText", &SkinManager::tagText);
  b.Field("scrollView", &SkinManager::scrollView);
  b.Field("scrollViewStadium", &SkinManager::scrollViewStadium);
  b.Method("OnButtonCloseClicked", &SkinManager::OnButtonCloseClicked);
  b.Method("OnButtonRightClicked", &SkinManager::OnButtonRightClicked);
  b.Method("OnButtonLeftClicked", &SkinManager::OnButtonLeftClicked);
}

// Floors before the cast because a cast alone rounds towards zero: -1 / 750 would become page 0
// instead of page -1.
int SkinManager::PageOf(float x) { return static_cast<int>(std::floor(x / PAGE_WIDTH)); }

int SkinManager::ShownCharaIndex() {
  const int index = UserData::CharaIndex();
  // The table's size is itself out of range: with 36 names, 35 would be kept and 36 would become
  // 0.
  return index >= 0 && index < static_cast<int>(Define::CHARA_NAME_LIST.size()) ? index : 0;
}

int SkinManager::ShownStadiumIndex() {
  const int index = UserData::StadiumIndex();
  return index >= 0 && index < STADIUM_COUNT ? index : 0;
}

void SkinManager::Start() {
  if (slugger::CenterOnChild* centring = CenterOnChild.Get()) {
    centring->onCenter().Subscribe(this, &SkinManager::DragFinished);
  } else {
    Log::Warning("SkinManager: no centring on the character scroll view; pages are not followed");
  }
  if (Label* level = levelText.Get()) level->SetText(FormatText(LEVEL_FORMAT, UserData::CurrentLevel()));
  if (Define::IsIphoneX()) {
    // Adds to the end point already in the tween, so a second run would lift the panel twice.
    if (TweenPosition* slide = MainMoveTween.Get()) slide->to.y += Define::IPHONE_X_TOP_Y;
  }
  WarnIfNotShown(UserData::StadiumIndex(), ShownStadiumIndex(), "stadium");
  WarnIfNotShown(UserData::CharaIndex(), ShownCharaIndex(), "character");
  ShowChara(ShownCharaIndex());
  if (ScrollView* stadiums = scrollViewStadium.Get()) {
    const MainManager* run = MainManager::Instance();
    // With no MainManager the list counts as outside recording mode and is disabled.
    stadiums->SetEnabled(run != nullptr && run->IsVideoMode());
  }
}

float SkinManager::SlideDuration() const {
  const TweenPosition* slide = MainMoveTween.Get();
  // A missing slide counts as zero seconds, which the fades and the delay before closing then use
  // as well.
  return slide ? slide->duration : 0.0f;
}

void SkinManager::FadeHidingList(float alpha, float duration) {
  for (const Ref<Object>& entry : HidingListOnSkin) {
    if (Object* object = entry.Get()) TweenAlpha::Begin(*object, duration, alpha);
  }
}

void SkinManager::ShowSkin(bool show) {
  // A close still waiting to deactivate the picker must not undo this opening.
  StopAllSequences();
  PlayTween(MainMoveTween, show);
  PlayTween(BackAlpha, show);
  PlayTween(CharaReviewScale, show);
  PlayTween(levelGroupMove, show);
  const float duration = SlideDuration();
  if (show) {
    // The turn starts afresh at each opening and is not touched on closing, unlike the four tweens
    // above, which are played either way.
    if (TweenRotation* turn = CharaReviewRotate.Get()) {
      turn->PlayForward();
      turn->ResetToBeginning();
    }
    FadeHidingList(0.0f, duration);
    return;
  }
  if (Player* batter = player.Get()) {
    batter->UpdateChara(UserData::CharaIndex());
  } else {
    Log::Warning("SkinManager: no batter to dress in the chosen character");
  }
  FadeHidingList(1.0f, duration);
  // Waits for the slide's duration before deactivating, since hiding the picker at once would cut
  // its closing animation short.
  StartSequence(DelayExtension::DelayMethod(*this, duration, [this] { GetObject().SetActive(false); }));
}

// Assets are reference-counted by their users: the previews the picker dropped are released with their
// objects, so closing has nothing more to free.
void SkinManager::OnButtonCloseClicked() { ShowSkin(false); }

void SkinManager::OnButtonRightClicked() {
  // Stops at LAST_PAGE: page 2 steps to 3, while a click on page 3 just centres page 3 again.
  if (PageIndex <= LAST_PAGE - 1) ++PageIndex;
  CenterOnPage(PageIndex);
}

void SkinManager::OnButtonLeftClicked() {
  if (PageIndex > 0) --PageIndex;
  CenterOnPage(PageIndex);
}

void SkinManager::CenterOnPage(int index) {
  slugger::CenterOnChild* centring = CenterOnChild.Get();
  const ScrollView* scroll = scrollView.Get();
  Object* content = scroll ? scroll->Content() : nullptr;
  // The index picks a child directly, so the content's children must stand in page order,
  // PAGE_WIDTH apart, for PageOf to report the same number back. The checks also keep the array
  // access below in range.
  if (centring == nullptr || content == nullptr || index < 0 || index >= static_cast<int>(content->Children().size())) {
    Log::Warning("SkinManager: cannot centre the character pages on page " + std::to_string(index));
    return;
  }
  // CenterOn logs its own refusal; the report it raises brings DragFinished.
  centring->CenterOn(*content->Children()[static_cast<size_t>(index)]);
}

// Drags arrive here as well as arrow clicks, so the next arrow click steps from the page in view
// and not from the last one an arrow reached.
void SkinManager::DragFinished(Object* centered) {
  if (centered == nullptr) return;
  const int page = PageOf(centered->GetTransform().LocalPosition().x);
  Log::Info("## DragFinished pageIdx: " + std::to_string(page));
  UpdatePageIndex(page);
}

void SkinManager::UpdatePageIndex(int page) {
  PageIndex = page;
  // True for pages 0 to 2. Page 3 gives false, which hides the right arrow and switches the tag to
  // the special text.
  const bool levelPage = page >= 0 && page <= LAST_PAGE - 1;
  // The size checks let a scene supply fewer than two arrows.
  if (Arrows.size() > 0) SetShown(Arrows[0].Get(), page != 0);
  if (Arrows.size() > 1) SetShown(Arrows[1].Get(), levelPage);
  if (Label* tag = tagText.Get()) tag->SetKey(std::string(levelPage ? TAG_LEVEL : TAG_SPECIAL));
  UpdateDot(page);
}

void SkinManager::UpdateDot(int page) {
  // A page without a dot of its own, such as -1, turns the whole row off.
  for (size_t i = 0; i < DotList.size(); ++i) {
    if (Sprite* dot = DotList[i].Get()) {
      dot->spriteName = std::string(static_cast<int>(i) == page ? DOT_ON : DOT_OFF);
    }
  }
}

Object* SkinManager::PreviewHolder() const { return ObjectOf(CharaReviewScale); }

void SkinManager::ShowChara(int index) {
  Object* holder = PreviewHolder();
  if (holder == nullptr) {
    Log::Warning("SkinManager: no preview holder to show character " + std::to_string(index) + " in");
    return;
  }
  // The old preview is cleared before the new model goes into the same holder; otherwise both
  // characters would stay there together.
  for (const auto& child : holder->Children()) {
    if (!child->IsMarked()) GetEngine().Destroy(*child);
  }
  // On a null result nothing takes the place of the preview that was just destroyed.
  if (Object* model = LevelUpManager::PlaceCharaModel(*this, *holder, index, "SkinManager")) model->SetActive(true);
}

void SkinManager::ShowStadium(int index) {
  if (GameManager* game = GameManager::Instance()) {
    game->LoadStadium(index);
  } else {
    Log::Warning("SkinManager: no game manager to show stadium " + std::to_string(index));
  }
}

// Switches visibility only: neither the stored choices nor PageIndex is changed here directly, so
// returning from the stadiums centres the character page that was last in view.
void SkinManager::FocusTab(SkinButtonTab::TabType type) {
  const bool chara = type == SkinButtonTab::TabType::Chara;
  // The dim stays behind both tabs: without it the batter stands in full view among the stadium entries.
  SetShown(ObjectOf(scrollView), chara);
  SetShown(PreviewHolder(), chara);
  for (const Ref<Sprite>& dot : DotList) SetShown(ObjectOf(dot), chara);
  SetShown(ObjectOf(scrollViewStadium), !chara);
  if (chara) {
    // The arrows and the tag follow the centring report: centring on the page shown brings them back now
    // rather than at the next drag.
    CenterOnPage(PageIndex);
    return;
  }
  // Arrows step through character pages only, so they are hidden here. UpdatePageIndex sets them
  // again when the character tab centres its page.
  for (const Ref<Object>& arrow : Arrows) SetShown(arrow.Get(), false);
  // Stadiums unlock by level, so a special tag left over from page 3 must be replaced.
  if (Label* tag = tagText.Get()) tag->SetKey(std::string(TAG_LEVEL));
}

}  // namespace slugger
