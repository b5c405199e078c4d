/*
 * Decides from the stored time of the last press whether a badge shows, and on a tap clears it and
 * stores a new time for the next Start to judge by.
 */
#include "screens/house_ad_button_assistant.h"

#include "core/user_data.h"
#include "native/common_native_manager.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"

namespace slugger {

void HouseAdButtonAssistant::Bind(Binder<HouseAdButtonAssistant>& b) {
  b.Field("_newBadge", &HouseAdButtonAssistant::_newBadge);
}

bool HouseAdButtonAssistant::ShowsNewBadge(const DateTime& pushed, const DateTime& now) {
  // The division drops the part day: 9 days and 23 hours give 9, which is not above 9, while
  // exactly 10 days give 10 and show the badge.
  const int64_t wholeDays = now.ToLocal().TicksSince(pushed.ToLocal()) / DateTime::TICKS_PER_DAY;
  return wholeDays > INTERVAL_MOREAPPS_LASTVIEW - 1;
}

void HouseAdButtonAssistant::Start() {
  if (Object* badge = _newBadge.Get()) {
    badge->SetActive(ShowsNewBadge(UserData::TimeOfPushedHouseAdButton(), Device::Current().Clock().Now()));
  }
}

void HouseAdButtonAssistant::OnClick() {
  ButtonAssistant::OnClick();
  if (Object* badge = _newBadge.Get()) badge->SetActive(false);
  // Stored before the manager is looked up, so the press counts even when no page can be opened.
  UserData::SetTimeOfPushedHouseAdButton(Device::Current().Clock().Now());
  CommonNativeManager* common = CommonNativeManager::Instance();
  if (common == nullptr) {
    Log::Error("HouseAdButtonAssistant: no CommonNativeManager to open the web page with");
    return;
  }
  common->ShowCommonWeb();
}

}  // namespace slugger
