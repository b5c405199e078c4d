/*
 * Logs a share at once and sends it after a delay, with or without an image.
 */
#include "native/share_plugin.h"

#include <cstddef>

#include "core/delay_extension.h"
#include "platform/log/log.h"
#include "platform/ui/utf8.h"

namespace slugger {
namespace {

// Counts decoded characters, not bytes: DecodeUtf8 moves position past each one, so "あa", four
// bytes long, counts as 2.
size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  for (size_t position = 0; position < text.size(); ++count) DecodeUtf8(text, position);
  return count;
}

}  // namespace

void SharePlugin::Tweet(std::string text, std::string imagePath) {
  Log::Info("Tweet 文字数 : " + std::to_string(CharacterCount(text)) + "\n" + text);
  // The lambda owns both strings, since the parameters are gone when the delay ends. The log line
  // above must stay first, because text is moved from here.
  StartSequence(DelayExtension::DelayMethod(
      *this, TWEET_DELAY_SECONDS,
      [this, text = std::move(text), imagePath = std::move(imagePath)] { DoTweet(text, imagePath); }));
}

void SharePlugin::DoTweet(const std::string& text, const std::string& imagePath) {
  // The image form takes two texts, the message form one.
  if (!imagePath.empty()) {
    CallNative(NativeProtocol::Call::LAUNCH_TWITTER_WITH_IMAGE, {text, imagePath});
  } else {
    CallNative(NativeProtocol::Call::LAUNCH_TWITTER_WITH_MESSAGE, {text});
  }
}

}  // namespace slugger
