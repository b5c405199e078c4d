/*
 * Fills and reveals one row through scene references that may be empty; each is tested before use,
 * and an empty one is skipped. UpdateValue goes through ShowMe, which takes the index label's own
 * active flag as the record of whether the row has been shown, so no separate flag is kept. A
 * total row is filled by UpdateTotalText and revealed later by ShowScaleAction.
 */
#include "screens/result_row.h"

#include "core/delay_extension.h"
#include "platform/scene/object.h"
#include "platform/text/text_format.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/tween_scale.h"
#include "services/audio_name.h"
#include "services/se_manager.h"

namespace slugger {
namespace {

constexpr std::string_view METRES_FORMAT = "{0}M";
constexpr std::string_view INDEX_FORMAT = "{0}";
constexpr std::string_view TOTAL_KEY = "TOTAL";

void SetShown(const Ref<Label>& label, bool shown) {
  if (Label* target = label.Get()) target->GetObject().SetActive(shown);
}

void SetText(const Ref<Label>& label, std::string text) {
  if (Label* target = label.Get()) target->SetText(std::move(text));
}

}  // namespace

void ResultRow::Bind(Binder<ResultRow>& b) {
  b.Field("IdxText", &ResultRow::IdxText);
  b.Field("ValueText", &ResultRow::ValueText);
  b.Field("TotalTween", &ResultRow::TotalTween);
  b.Field("newBadge", &ResultRow::newBadge);
}

void ResultRow::Awake() {
  SetShown(IdxText, false);
  SetShown(ValueText, false);
}

void ResultRow::UpdateIndex(int idx) { SetText(IdxText, FormatText(INDEX_FORMAT, idx)); }

void ResultRow::UpdateValue(int score) {
  // Runs on each rewrite but acts only while the index label is hidden, so the score of the first
  // call picks the sound: 1 gives the hit, 0 the empty swing.
  ShowMe(score, false);
  SetText(ValueText, FormatText(METRES_FORMAT, score));
}

void ResultRow::UpdateTotalText(int total) {
  SetText(IdxText, Localization::Get(TOTAL_KEY));
  SetText(ValueText, FormatText(METRES_FORMAT, total));
}

void ResultRow::ShowMe(int score, bool isTotal) {
  // A row without its index label cannot tell whether it was shown, so it stays silent.
  const Label* index = IdxText.Get();
  if (index == nullptr || index->GetObject().ActiveSelf()) return;
  const std::string_view sound =
      isTotal ? AudioName::RESULT_TOTAL : (score > 0 ? AudioName::RESULT_HIT : AudioName::RESULT_EMPTY_SWING);
  SEManager::PlayNow(sound, "ResultRow");
  SetShown(IdxText, true);
  SetShown(ValueText, true);
}

void ResultRow::ShowScaleAction() {
  // The 0 has no effect here, because isTotal alone selects the sound.
  ShowMe(0, true);
  if (TweenScale* tween = TotalTween.Get()) tween->PlayForward();
}

void ResultRow::ShowBadge(float delayTime) {
  Object* badge = newBadge.Get();
  if (badge == nullptr) return;
  if (delayTime > 0.0f) {
    // The delayed call keeps a Ref and asks it again when it runs, so a badge that is gone by then
    // is skipped.
    Ref<Object> target = badge;
    StartSequence(DelayExtension::DelayMethod(*this, delayTime, [target] {
      if (Object* shown = target.Get()) shown->SetActive(true);
    }));
  } else {
    badge->SetActive(true);
  }
}

}  // namespace slugger
