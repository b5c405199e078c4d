/*
 * Ties an offer to one rewarded video by its id: Ask keeps the id AdManager hands out, and Settle
 * clears it when that id's answer is taken.
 */
#include "native/video_request.h"

#include <string>

#include "platform/log/log.h"

namespace slugger {

bool VideoRequest::Ask(AdManager::RewardType type, std::string_view asker) {
  AdManager* ads = AdManager::Instance();
  if (ads == nullptr) {
    Log::Error(std::string(asker) + ": no advertising layer to show a video");
    return false;
  }
  _id = ads->ShowVideoAd(type);
  return true;
}

bool VideoRequest::Settle() {
  AdManager* ads = AdManager::Instance();
  if (_id == 0 || ads == nullptr || !ads->TakeAnswer(_id)) return false;
  _id = 0;
  return true;
}

}  // namespace slugger
