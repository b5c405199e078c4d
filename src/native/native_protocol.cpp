/*
 * Gathers the protocol's constants into two fixed tables and answers lookups and argument checks
 * from them. The spans and the pointer handed out refer to these static tables and stay valid for
 * the whole run. A constant added to the header is found by the lookups only once it is listed
 * here too.
 */
#include "native/native_protocol.h"

#include <algorithm>
#include <array>
#include <variant>

namespace slugger {

bool NativeMethod::Fits(const NativeArgs& args) const {
  // Equal counts also keep kinds[i] in bounds in the loop below.
  if (args.size() != kinds.size()) return false;
  for (size_t i = 0; i < args.size(); ++i) {
    // Compares two yes-or-no answers: is the argument an integer, and does its letter ask for one.
    // For "ii", the pair 1, 250 fits, while 1 and a text fails at the second place.
    if (std::holds_alternative<int32_t>(args[i]) != (kinds[i] == 'i')) return false;
  }
  return true;
}

namespace {

using Call = NativeProtocol::Call;
using Callback = NativeProtocol::Callback;

constexpr std::array METHODS = {
    Call::SHOW_OPTIONAL_AD,
    Call::UPDATE_AD,
    Call::SHOW_REWARD_VIDEO,
    Call::SHOW_OPTIONAL_AD_RANK,
    Call::CAN_SHOW_REWARD_VIDEO,
    Call::REPORT_SESSION_PLAY_COUNT,
    Call::REPORT_GDPR_ANALYTIC,
    Call::REPORT_GDPR_ADS,
    Call::SHOW_APP_STORE_IN_APP,
    Call::SHOW_REVIEW_POPUP,
    Call::SHOW_COMMON_WEB_JPN,
    Call::SHOW_COMMON_WEB_USA,
    Call::REPORT_TO_FACEBOOK_ANALYTIC,
    Call::REPORT_TO_FLURRY,
    Call::REPORT_TO_TENJIN_ANALYTIC,
    Call::SHOW_LEADER_BOARD,
    Call::LAUNCH_TWITTER_WITH_IMAGE,
    Call::LAUNCH_TWITTER_WITH_MESSAGE,
    Call::SHOW_WALL_AD,
    Call::SHOW_POPUP_RECT,
    Call::HIDE_POPUP_RECT,
    Call::CHECK_CAN_SHOW_POPUP_RECT,
    Call::REPORT_RETENTION_COUNT,
    Call::REPORT_SCORE,
};

// Names are compared exactly, case included: "ReportSessionPlayCount" is a callback,
// "reportSessionPlayCount" a method.
constexpr std::array CALLBACKS = {
    Callback::ON_INIT_NATIVE,
    Callback::FINISH_LOAD_REWARD_VIDEO,
    Callback::FINISHED_PLAYING_MOVIE_AD,
    Callback::FINISH_INTERSTIAL,
    Callback::PAUSE_SOUND,
    Callback::RESUME_SOUND,
    Callback::SHOW_GDRP,
    Callback::REPORT_SESSION_PLAY_COUNT,
};

}  // namespace

std::span<const NativeMethod> NativeProtocol::Methods() { return METHODS; }

std::span<const std::string_view> NativeProtocol::Callbacks() { return CALLBACKS; }

const NativeMethod* NativeProtocol::FindMethod(std::string_view name) {
  const auto found =
      std::find_if(METHODS.begin(), METHODS.end(), [name](const NativeMethod& m) { return m.name == name; });
  // Turns the iterator into a pointer to the table's own element, so nothing is copied.
  return found != METHODS.end() ? &*found : nullptr;
}

bool NativeProtocol::IsCallback(std::string_view name) {
  return std::find(CALLBACKS.begin(), CALLBACKS.end(), name) != CALLBACKS.end();
}

}  // namespace slugger
