/*
 * Drives one frame with two pages, a question and a notice, mostly from ProgressTransfer's events.
 * An offer fills the question page with the offered and the present values. Yes and No only pass
 * the answer on; the settled event then reaches Settled, which hides the frame and moves to the
 * game scene, just hides it, or turns to the notice. ProgressTransferButton also calls ShowNotice
 * directly. Whether a question is open is not stored here but asked of ProgressTransfer::Offer()
 * each time.
 */
#include "screens/progress_dialog.h"

#include "core/scene_name.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/text/text_format.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "services/scene_navigator.h"

namespace slugger {
namespace {

using Refusal = ProgressFile::Refusal;

// The localized text is a pattern that takes the value. A missing label costs only its own line,
// so the other figures are still filled in.
void Fill(const Ref<Label>& label, const char* key, int value, const Object& dialog) {
  if (Label* shown = label.Get()) {
    shown->SetText(FormatText(Localization::Get(key), value));
  } else {
    Log::Error("ProgressDialog on \"" + dialog.Path() + "\": no label for " + key);
  }
}

}  // namespace

void ProgressDialog::Bind(Binder<ProgressDialog>& b) {
  b.Field("Frame", &ProgressDialog::Frame);
  b.Field("Question", &ProgressDialog::Question);
  b.Field("Notice", &ProgressDialog::Notice);
  b.Field("FileLevel", &ProgressDialog::FileLevel);
  b.Field("FileCoins", &ProgressDialog::FileCoins);
  b.Field("FileBest", &ProgressDialog::FileBest);
  b.Field("NowLevel", &ProgressDialog::NowLevel);
  b.Field("NowCoins", &ProgressDialog::NowCoins);
  b.Field("NowBest", &ProgressDialog::NowBest);
  b.Field("NoticeText", &ProgressDialog::NoticeText);
  b.Method("Yes", &ProgressDialog::Yes);
  b.Method("No", &ProgressDialog::No);
  b.Method("Close", &ProgressDialog::Close);
}

void ProgressDialog::Start() {
  ProgressTransfer::OnOffer().Subscribe(this, &ProgressDialog::ShowQuestion);
  ProgressTransfer::OnSettled().Subscribe(this, &ProgressDialog::Settled);
  // An offer made before this scene started (a reload with a question open) is asked again.
  if (ProgressTransfer::Offer()) ShowQuestion();
}

void ProgressDialog::Yes() { ProgressTransfer::Accept(); }

void ProgressDialog::No() { ProgressTransfer::Decline(); }

void ProgressDialog::Close() {
  // Closing the question is a no; closing a notice only hides it.
  if (ProgressTransfer::Offer()) {
    // The frame is not hidden here; that happens in Settled when the answer comes back, as for No.
    ProgressTransfer::Decline();
    return;
  }
  if (Object* frame = Frame.Get()) frame->SetActive(false);
}

void ProgressDialog::ShowNotice(const std::string& text) {
  if (Label* label = NoticeText.Get()) {
    label->SetText(text);
  } else {
    Log::Error("ProgressDialog on \"" + GetObject().Path() + "\": no NoticeText for \"" + text + "\"");
  }
  // Runs even without the label, so the frame still leaves the question page.
  ShowPage(false);
}

std::string ProgressDialog::FailureText(const ProgressTransfer::Outcome& outcome, const std::string& file) {
  const std::string nothing = "\n" + Localization::Get("Progress_NothingChanged");
  switch (outcome.refusal) {
    case Refusal::Foreign: return Localization::Get("Progress_Foreign") + nothing;
    case Refusal::Damaged: return Localization::Get("Progress_Damaged") + nothing;
    case Refusal::Newer: return Localization::Get("Progress_Newer") + nothing;
    case Refusal::OutOfRange: return FormatText(Localization::Get("Progress_OutOfRange"), {outcome.fault}) + nothing;
    case Refusal::NotSaved: return Localization::Get("Progress_NotSaved") + nothing;
    case Refusal::Unreadable: return FormatText(Localization::Get("Progress_Missing"), {file}) + nothing;
    // Leaves the switch for the last return, which gives the nothing-changed text alone, without
    // the leading line break the refusals put before it.
    case Refusal::None: break;
  }
  return Localization::Get("Progress_NothingChanged");
}

// Takes no argument and reads the offer itself, so the event and Start can both call it; with no
// offer the dialog stays as it is.
void ProgressDialog::ShowQuestion() {
  const std::optional<ProgressFile::Values>& offer = ProgressTransfer::Offer();
  if (!offer) return;
  const ProgressFile::Values now = ProgressFile::Current();
  const Object& dialog = GetObject();
  Fill(FileLevel, "Progress_Level", offer->Level(), dialog);
  Fill(FileCoins, "Progress_Coins", offer->Coins(), dialog);
  Fill(FileBest, "Progress_Best", offer->BestDistance(), dialog);
  Fill(NowLevel, "Progress_Level", now.Level(), dialog);
  Fill(NowCoins, "Progress_Coins", now.Coins(), dialog);
  Fill(NowBest, "Progress_Best", now.BestDistance(), dialog);
  ShowPage(true);
}

void ProgressDialog::Settled(const ProgressTransfer::Outcome& outcome) {
  if (outcome.ok) {
    if (Object* frame = Frame.Get()) frame->SetActive(false);
    // The frame is already hidden at this point, so the question closes even when there is no
    // navigator to load the scene again.
    if (SceneNavigator* navigator = SceneNavigator::Instance()) {
      navigator->MoveToScene(SceneName::GAME);
    } else {
      Log::Error("ProgressDialog: no SceneNavigator; the title shows the carried progress after the next reload");
    }
    return;
  }
  // Neither ok nor refused means there is no failure to put into words, so the frame closes
  // without a notice.
  if (outcome.refusal == Refusal::None) {
    if (Object* frame = Frame.Get()) frame->SetActive(false);
    return;
  }
  ShowNotice(FailureText(outcome, {}));
}

void ProgressDialog::ShowPage(bool question) {
  Object* frame = Frame.Get();
  Object* questionPage = Question.Get();
  Object* noticePage = Notice.Get();
  // All three are checked before the first is changed, so an incomplete scene is left as it was
  // instead of half switched.
  if (frame == nullptr || questionPage == nullptr || noticePage == nullptr) {
    Log::Error("ProgressDialog on \"" + GetObject().Path() + "\": its Frame, Question or Notice is missing");
    return;
  }
  questionPage->SetActive(question);
  noticePage->SetActive(!question);
  // Comes last so that a hidden frame appears with the right page already chosen.
  frame->SetActive(true);
}

}  // namespace slugger
