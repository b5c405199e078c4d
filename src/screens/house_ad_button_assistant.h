// HouseAdButtonAssistant: the button to the maker's other games. It wears a "new" badge while its last
// press is INTERVAL_MOREAPPS_LASTVIEW days ago or more (a player who never pressed it sees the badge);
// a tap takes the badge off, remembers the time and opens the maker's web page.
#pragma once

#include "platform/device/date_time.h"
#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "services/button_assistant.h"

namespace slugger {

class HouseAdButtonAssistant : public ButtonAssistant {
 public:
  static constexpr int INTERVAL_MOREAPPS_LASTVIEW = 10;

  // Field "_newBadge".
  static void Bind(Binder<HouseAdButtonAssistant>& b);

  // Whether the badge shows at `now` for a last press at `pushed`: the whole days between them are more
  // than INTERVAL_MOREAPPS_LASTVIEW - 1. Both are compared as local wall times.
  static bool ShowsNewBadge(const DateTime& pushed, const DateTime& now);

  // When first active: shows or hides the badge by ShowsNewBadge with the device's clock.
  void Start() override;
  // After the base: hides the badge, stores now in TimeOfPushedHouseAdButton, then
  // CommonNativeManager::ShowCommonWeb (logged when there is no CommonNativeManager).
  void OnClick() override;

 private:
  Ref<Object> _newBadge;
};

}  // namespace slugger
