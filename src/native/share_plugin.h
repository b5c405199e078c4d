// SharePlugin: the share manager's plugin half. It binds no native class of its own and calls the common
// instance (NativePlugin). A share waits one second of game time before it goes out, so the screenshot
// asked for with it has been written by then.
#pragma once

#include <string>

#include "native/native_plugin.h"

namespace slugger {

class SharePlugin : public NativePlugin {
 public:
  static constexpr float TWEET_DELAY_SECONDS = 1.0f;

  // Logs "Tweet 文字数 : " followed by the text's character count, a line break and the text; a second
  // later it runs DoTweet with both (dropped with the plugin's object).
  void Tweet(std::string text, std::string imagePath);
  // A non-empty path posts text and image (launchTwitterWithImage), an empty one the text alone
  // (launchTwitterWithMessage).
  void DoTweet(const std::string& text, const std::string& imagePath);
};

}  // namespace slugger
