/*
 * Maps the names that content uses to the two classes, so changing a string here breaks content
 * naming it.
 */
#include "screens/progress_components.h"

#include "platform/scene/component_registry.h"
#include "screens/progress_dialog.h"
#include "screens/progress_transfer_button.h"

namespace slugger {

void RegisterProgressComponents(ComponentRegistry& registry) {
  registry.Register<ProgressDialog>("ProgressDialog");
  registry.Register<ProgressTransferButton>("ProgressTransferButton");
}

}  // namespace slugger
