// ProgressTransferButton: the settings panel's EXPORT and IMPORT. EXPORT writes the progress file in the
// data directory, tells the player where and hands it over (FileExchange: a download in the browser);
// IMPORT brings the player's file there (FileExchange: a file picker in the browser), reads it and puts it
// on offer, which opens the question, or tells the player why it cannot be taken. Both speak through the
// scene's ProgressDialog.
#pragma once

#include "platform/scene/binder.h"
#include "services/button_assistant.h"

namespace slugger {

class ProgressTransferButton : public ButtonAssistant {
 public:
  // Field "IsImport": false for EXPORT, true for IMPORT.
  bool IsImport = false;

  static void Bind(Binder<ProgressTransferButton>& b);

  // The base click, then the export or the import.
  void OnClick() override;
};

}  // namespace slugger
