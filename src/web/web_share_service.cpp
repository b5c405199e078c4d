/*
 * Tries the device's share sheet first and falls back to the clipboard only when that call returns
 * false, with a log line for either way.
 */
#include "web/web_share_service.h"

#include <filesystem>

#include "platform/device/device.h"
#include "platform/log/log.h"

namespace slugger {

WebShareService::WebShareService(Device& device) : _device(device) {}

void WebShareService::Share(const std::string& text, const std::string& image) {
  if (_device.OpenShareSheet(text, image)) {
    Log::Info(image.empty() ? "share: the text went to the share sheet"
                            : "share: the text and " + image + " went to the share sheet");
    return;
  }
  // Only the text is copied here; an image path goes unused.
  _device.SetClipboardText(text);
  Log::Info("share: no share sheet here; the text is on the clipboard");
}

}  // namespace slugger
