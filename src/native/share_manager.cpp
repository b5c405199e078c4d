/*
 * Builds the share text and image path and hands both to the SharePlugin. Tweet asks for the
 * screenshot first, then picks and fills the format by location, and last adds the tag and store
 * link. An empty image path is the signal, all the way down to the plugin, to send a message
 * without a picture.
 */
#include "native/share_manager.h"

#include <filesystem>
#include <string>

#include "core/cache_data.h"
#include "core/user_data.h"
#include "native/share_plugin.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/text/text_format.h"

namespace slugger {

void ShareManager::Init() {
  SharePlugin& plugin = GetObject().AddComponent<SharePlugin>();
  _sharePlugin = Ref<SharePlugin>(&plugin);
  plugin.Init("");
}

std::string ShareManager::CaptureScreenshot() {
  Device& device = Device::Current();
  if (device.DataDir().empty()) {
    Log::Warning("Tweet: no data directory for the screenshot; the share goes without an image");
    return {};
  }
  const std::filesystem::path file = device.DataDir() / SCREENSHOT_FILE_NAME;
  device.CaptureScreenshot(file);
  return file.string();
}

void ShareManager::Tweet(ShareLocation location) {
  ProjectSetting& setting = ProjectSetting::Entity();
  const std::map<ShareLocation, std::string>& formats = setting.ShareFormatDict();
  // A location without a format is logged and gives an empty text, so the share still goes out
  // with the tag and the link.
  auto format = [&formats](ShareLocation key) -> std::string {
    const auto found = formats.find(key);
    if (found != formats.end()) return found->second;
    Log::Error("Tweet: no share format for location " + std::to_string(static_cast<int>(key)));
    return {};
  };
  const CacheData& cache = CacheData::Entity();
  std::string imagePath = CaptureScreenshot();
  std::string text;
  switch (location) {
    case ShareLocation::LvResult:
      // LvResult and Result only pick the branch; the format comes from the clear or miss entry,
      // chosen by the cached IsClear.
      text = FormatText(format(cache.IsClear ? ShareLocation::LvModeClear : ShareLocation::LvModeMiss), 1);
      // Clearing the path makes the plugin use the message form.
      imagePath.clear();
      break;
    case ShareLocation::Result:
      text = FormatText(format(cache.IsClear ? ShareLocation::Clear : ShareLocation::Miss), cache.CurrentScore);
      break;
    case ShareLocation::Title:
      // The title shows the best distance, so a share from it tells that rather than an empty "{0}".
      text = FormatText(format(location), UserData::HighScore());
      break;
    default: text = format(location); break;
  }
  text += "\n" + setting.Tag() + "\n" + setting.StoreURL();
  if (!_sharePlugin) {
    Log::Error("ShareManager::Tweet: not initialised; dropped");
    return;
  }
  // Both strings are given up here; the plugin keeps them until its delayed call.
  _sharePlugin->Tweet(std::move(text), std::move(imagePath));
}

}  // namespace slugger
