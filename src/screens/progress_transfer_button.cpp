#include "screens/progress_transfer_button.h"

#include <string>

#include "platform/device/file_exchange.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/text/text_format.h"
#include "platform/ui/localization.h"
#include "screens/progress_dialog.h"
#include "services/progress_transfer.h"

namespace slugger {

void ProgressTransferButton::Bind(Binder<ProgressTransferButton>& b) {
  b.Field("IsImport", &ProgressTransferButton::IsImport);
}

namespace {

// Reads the brought file and puts it on offer, which opens the question; only a refusal is told here. The
// scene's dialog is looked up now: in the browser this runs after the player's choice, frames later.
void ReadBroughtFile(const std::filesystem::path& file, bool copied) {
  ProgressDialog* dialog = ProgressDialog::Instance();
  ProgressTransfer::Outcome outcome{
      false, ProgressFile::Refusal::Unreadable, "the chosen file could not be copied", {}};
  if (copied) outcome = ProgressTransfer::Read(file);
  if (outcome.ok) return;
  if (dialog == nullptr) {
    Log::Error("ProgressTransferButton: no ProgressDialog to tell the player that " + outcome.why);
    return;
  }
  dialog->ShowNotice(ProgressDialog::FailureText(outcome, file.string()));
}

}  // namespace

void ProgressTransferButton::OnClick() {
  ButtonAssistant::OnClick();
  const std::filesystem::path file = ProgressTransfer::DefaultPath();
  ProgressDialog* dialog = ProgressDialog::Instance();
  if (dialog == nullptr) {
    Log::Error("ProgressTransferButton on \"" + GetObject().Path() + "\": the scene has no ProgressDialog; " +
               (IsImport ? "nothing is imported" : "nothing is exported"));
    return;
  }
  if (IsImport) {
    FileExchange::PickFile(file, [file](bool copied) { ReadBroughtFile(file, copied); });
    return;
  }
  const ProgressTransfer::Outcome outcome = ProgressTransfer::Export(file);
  if (outcome.ok) FileExchange::OfferFile(file);
  dialog->ShowNotice(
      FormatText(Localization::Get(outcome.ok ? "Progress_Exported" : "Progress_ExportFailed"), {file.string()}));
}

}  // namespace slugger
