/*
 * Opens the store page for APP_STORE_ID on a tap; the base click comes first, so it runs even when
 * there is no CommonNativeManager.
 */
#include "screens/review_button_assistant.h"

#include "core/build_setting.h"
#include "native/common_native_manager.h"
#include "platform/log/log.h"

namespace slugger {

void ReviewButtonAssistant::OnClick() {
  ButtonAssistant::OnClick();
  CommonNativeManager* common = CommonNativeManager::Instance();
  if (common == nullptr) {
    Log::Error("ReviewButtonAssistant: no CommonNativeManager to open the store page with");
    return;
  }
  common->ShowAppStoreInApp(BuildSetting::APP_STORE_ID);
}

}  // namespace slugger
