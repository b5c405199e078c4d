/*
 * Sends a tap to the share service with the location bound from content, and reads that location
 * from its name.
 */
#include "screens/tweet_button_assistant.h"

#include "native/share_manager.h"
#include "platform/log/log.h"
#include "platform/ui/enum_names.h"

namespace slugger {

void TweetButtonAssistant::Bind(Binder<TweetButtonAssistant>& b) {
  b.Field("_location", &TweetButtonAssistant::_location);
}

void TweetButtonAssistant::OnClick() {
  ButtonAssistant::OnClick();
  ShareManager* share = ShareManager::Instance();
  if (share == nullptr) {
    Log::Error("TweetButtonAssistant: no ShareManager to share with");
    return;
  }
  share->Tweet(_location);
}

void ReadValue(const nlohmann::json& value, ShareLocation& out, BindContext& context) {
  size_t index = 0;
  // The position in this list becomes the enum value, "Clear" giving 2, so the order must match
  // ShareLocation. If the read fails, out keeps its earlier value.
  if (ReadEnumName(value, {"Title", "Result", "Clear", "Miss", "LvResult", "LvModeClear", "LvModeMiss"}, index,
                   context)) {
    out = static_cast<ShareLocation>(index);
  }
}

}  // namespace slugger
