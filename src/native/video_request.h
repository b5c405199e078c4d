// VideoRequest: the rewarded video one offer has asked for. An offer pays for an answer only when it is
// the answer to its own request, so an answer that arrives after the offer closed (in a later game, or
// after a scene reload) or that answers another offer's request pays nothing.
// Main thread only.
#pragma once

#include <string_view>

#include "native/ad_manager.h"

namespace slugger {

class VideoRequest {
 public:
  // Asks the advertising layer for a video of `type`; false (logged with `asker`) when there is none.
  bool Ask(AdManager::RewardType type, std::string_view asker);
  // From a RewardVideoComplete handler: true exactly when the answer being raised is the one to this
  // request, which is then settled.
  bool Settle();
  // Whether an answer is still to come.
  bool IsPending() const { return _id != 0; }
  // The offer closed: an answer still to come pays nothing.
  void Drop() { _id = 0; }

 private:
  AdManager::VideoRequestId _id = 0;
};

}  // namespace slugger
