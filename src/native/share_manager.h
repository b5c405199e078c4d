// ShareManager: builds a share of the game (a text with an optional screenshot) for the platform's
// short-message share and hands it to its SharePlugin. A run-wide singleton on "NativeManager".
#pragma once

#include <string>

#include "core/project_setting.h"
#include "core/singleton_component.h"
#include "platform/scene/ref.h"

namespace slugger {

class SharePlugin;

class ShareManager : public SingletonComponent<ShareManager> {
 public:
  // The screenshot's file in the data directory; the share's image path is that same file.
  static constexpr std::string_view SCREENSHOT_FILE_NAME = "Screenshot.png";

  // Adds the SharePlugin to this object.
  void Init() override;

  // The share of `location`: its format text (for Result the clear or miss text filled with the cached
  // score, for LvResult the level-mode clear or miss text filled with 1 and no image, for Title the text
  // filled with the best distance, for the others the text unfilled), a line break and the hashtag line, a
  // line break and the store link; with the screenshot captured into the data directory now. Without a
  // data directory there is no screenshot (logged) and the share goes as a message.
  void Tweet(ShareLocation location);

 private:
  // Asks for the screenshot and answers its path; empty without a data directory.
  static std::string CaptureScreenshot();

  Ref<SharePlugin> _sharePlugin;
};

}  // namespace slugger
