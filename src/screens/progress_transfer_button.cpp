#include "screens/progress_transfer_button.h"

#include <string>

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

void ProgressTransferButton::OnClick() {
  ButtonAssistant::OnClick();
  const std::filesystem::path file = ProgressTransfer::DefaultPath();
  const std::string shown = file.string();
  ProgressDialog* dialog = ProgressDialog::Instance();
  if (dialog == nullptr) {
    Log::Error("ProgressTransferButton on \"" + GetObject().Path() + "\": the scene has no ProgressDialog; " +
               (IsImport ? "nothing is imported" : "nothing is exported"));
    return;
  }
  if (IsImport) {
    // An offer opens the question through the transfer's event; only a refusal is told here.
    const ProgressTransfer::Outcome outcome = ProgressTransfer::Read(file);
    if (!outcome.ok) dialog->ShowNotice(ProgressDialog::FailureText(outcome, shown));
    return;
  }
  const ProgressTransfer::Outcome outcome = ProgressTransfer::Export(file);
  dialog->ShowNotice(FormatText(Localization::Get(outcome.ok ? "Progress_Exported" : "Progress_ExportFailed"), {shown}));
}

}  // namespace slugger
