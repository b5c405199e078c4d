// WebShareService: the browser's share. The text (and the screenshot, when there is one) goes to the
// browser's share sheet where the page has one; otherwise the text goes on the clipboard. Nothing is kept
// as a file: a card in the browser's storage would only use up its quota.
#pragma once

#include <string>

#include "standin/stand_in_share_target.h"

namespace slugger {

class Device;

class WebShareService : public StandInShareTarget {
 public:
  // The device outlives the service.
  explicit WebShareService(Device& device);

  void Share(const std::string& text, const std::string& image) override;

 private:
  Device& _device;
};

}  // namespace slugger
