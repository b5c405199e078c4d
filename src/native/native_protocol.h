// NativeProtocol: what crosses the call bridge between the game and the phone's native side, written down
// once. The game's plugins call only the methods named here, with arguments of the kinds given; the
// advert manager binds the callbacks named here; and every stand-in for the native side (the desktop's,
// and any other) answers these calls and sends only these callbacks. Knows no game class, so a stand-in
// above the game reads it without reaching into the game.
#pragma once

#include <span>
#include <string_view>

#include "platform/native/native_call.h"

namespace slugger {

// One method of the native class: its name and its arguments, one letter each ('i' a 32-bit integer,
// 's' a text). A static method answers a bool and takes nothing.
struct NativeMethod {
  std::string_view name;
  std::string_view kinds;
  bool isStatic = false;

  // Whether `args` are as many as the kinds and each of its kind.
  bool Fits(const NativeArgs& args) const;
};

class NativeProtocol {
 public:
  // The game's calls of the native class.
  struct Call {
    static constexpr NativeMethod SHOW_OPTIONAL_AD{"showOptionalAd", "i"};
    static constexpr NativeMethod UPDATE_AD{"updateAd", "i"};
    static constexpr NativeMethod SHOW_REWARD_VIDEO{"showRewardVideo", ""};
    static constexpr NativeMethod SHOW_OPTIONAL_AD_RANK{"showOptionalAdRank", ""};
    static constexpr NativeMethod CAN_SHOW_REWARD_VIDEO{"canShowRewardVideo", "", true};
    static constexpr NativeMethod REPORT_SESSION_PLAY_COUNT{"reportSessionPlayCount", "i"};
    static constexpr NativeMethod REPORT_GDPR_ANALYTIC{"reportGDPRAnalytic", "i"};
    static constexpr NativeMethod REPORT_GDPR_ADS{"reportGDPRAds", "i"};
    static constexpr NativeMethod SHOW_APP_STORE_IN_APP{"ShowAppStoreInApp", ""};
    static constexpr NativeMethod SHOW_REVIEW_POPUP{"showReviewPopup", ""};
    static constexpr NativeMethod SHOW_COMMON_WEB_JPN{"showCommonWebJPN", ""};
    static constexpr NativeMethod SHOW_COMMON_WEB_USA{"showCommonWebUSA", ""};
    static constexpr NativeMethod REPORT_TO_FACEBOOK_ANALYTIC{"reportToFacebookAnalytic", "s"};
    static constexpr NativeMethod REPORT_TO_FLURRY{"reportToFlurry", "s"};
    static constexpr NativeMethod REPORT_TO_TENJIN_ANALYTIC{"reportToTenjinAnalytic", "s"};
    static constexpr NativeMethod SHOW_LEADER_BOARD{"showLeaderBoard", "i"};
    static constexpr NativeMethod LAUNCH_TWITTER_WITH_IMAGE{"launchTwitterWithImage", "ss"};
    static constexpr NativeMethod LAUNCH_TWITTER_WITH_MESSAGE{"launchTwitterWithMessage", "s"};
    // Offered by the native side; the game has no caller for these.
    static constexpr NativeMethod SHOW_WALL_AD{"showWallAd", ""};
    static constexpr NativeMethod SHOW_POPUP_RECT{"showPopupRect", ""};
    static constexpr NativeMethod HIDE_POPUP_RECT{"hidePopupRect", ""};
    static constexpr NativeMethod CHECK_CAN_SHOW_POPUP_RECT{"checkCanShowPopupRect", "i"};
    static constexpr NativeMethod REPORT_RETENTION_COUNT{"reportRetentionCount", "i"};
    static constexpr NativeMethod REPORT_SCORE{"reportScore", "ii"};
  };

  // The native side's callbacks to the object "NativeManager"; each carries one text, empty for those
  // that take none.
  struct Callback {
    static constexpr std::string_view ON_INIT_NATIVE = "OnInitNative";
    static constexpr std::string_view FINISH_LOAD_REWARD_VIDEO = "FinishLoadRewardVideo";
    static constexpr std::string_view FINISHED_PLAYING_MOVIE_AD = "FinishedPlayingMovieAd";
    static constexpr std::string_view FINISH_INTERSTIAL = "FinishInterstial";
    static constexpr std::string_view PAUSE_SOUND = "PauseSound";
    static constexpr std::string_view RESUME_SOUND = "ResumeSound";
    static constexpr std::string_view SHOW_GDRP = "ShowGDRP";
    static constexpr std::string_view REPORT_SESSION_PLAY_COUNT = "ReportSessionPlayCount";
  };

  // Every method of Call, the static one included.
  static std::span<const NativeMethod> Methods();
  // Every name of Callback.
  static std::span<const std::string_view> Callbacks();

  // The method of that name; null when the protocol has none.
  static const NativeMethod* FindMethod(std::string_view name);
  static bool IsCallback(std::string_view name);
};

}  // namespace slugger
