// ProgressDialog: the question an import asks and the notices of carrying progress. When a progress file is
// put on offer (the settings panel's IMPORT, or the script driver) it shows what the file holds (level,
// coins, best distance) beside the present progress, which the file would replace, and asks; YES accepts,
// NO declines. Export's outcome and an import's refusal show as a notice with OK. One per scene.
//
// Contracts:
// - The dialog shows and hides itself on the transfer's events, so an answer given elsewhere (the script
//   driver) closes it as a tap would. An accepted import reloads the scene, so every screen of the title
//   shows the progress carried in.
// - Missing scene references are logged where they are needed; the rest of the step still runs.
// Main thread only.
#pragma once

#include <string>

#include "core/singleton_component.h"
#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "services/progress_transfer.h"

namespace slugger {

class Label;
class Object;

class ProgressDialog : public SingletonComponent<ProgressDialog> {
 public:
  // Scene-supplied: the frame that shows and hides, its two pages, and the labels they fill.
  Ref<Object> Frame;
  Ref<Object> Question;
  Ref<Object> Notice;
  Ref<Label> FileLevel;
  Ref<Label> FileCoins;
  Ref<Label> FileBest;
  Ref<Label> NowLevel;
  Ref<Label> NowCoins;
  Ref<Label> NowBest;
  Ref<Label> NoticeText;

  // Fields as above by name; methods "Yes", "No", "Close" for the buttons.
  static void Bind(Binder<ProgressDialog>& b);

  // Listens to the transfer's offers and answers.
  void Start() override;

  void Yes();
  void No();
  void Close();

  // Shows `text` on the notice page.
  void ShowNotice(const std::string& text);

  // The player's words for an import that was refused or failed, the file named where it helps.
  static std::string FailureText(const ProgressTransfer::Outcome& outcome, const std::string& file);

 private:
  void ShowQuestion();
  void Settled(const ProgressTransfer::Outcome& outcome);
  void ShowPage(bool question);
};

}  // namespace slugger
