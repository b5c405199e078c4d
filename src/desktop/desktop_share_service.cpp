/*
 * Puts a shared text on the clipboard and has a card saved under the current time.
 */
#include "desktop/desktop_share_service.h"

#include <filesystem>

#include "platform/device/date_time.h"
#include "platform/device/device.h"
#include "platform/log/log.h"

namespace slugger {

DesktopShareService::DesktopShareService(Device& device) : _device(device), _shares(device.DataDir()) {}

void DesktopShareService::Share(const std::string& text, const std::string& image) {
  // Done before the card is saved, so a failed save does not hold the text back.
  _device.SetClipboardText(text);
  const std::filesystem::path card = _shares.Save(_device.Clock().Now(), text, image);
  Log::Info("share: the text is on the clipboard" +
            (card.empty() ? std::string() : "; the card is kept as " + card.string()));
}

}  // namespace slugger
