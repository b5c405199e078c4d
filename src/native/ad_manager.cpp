/*
 * Passes the game's advert requests to the AdPlugin and turns the native side's named callbacks
 * into signals for the game. A request first stores its type and marks itself as awaited, then
 * calls the plugin; the matching callback checks that mark, clears it and raises the outcome with
 * the stored type. Init has to run before the first request, because it creates the plugin they go
 * through. The outcome signals sit in the engine's run state, while the sound and consent requests
 * belong to the manager itself.
 */
#include "native/ad_manager.h"

#include <utility>

#include "core/user_data.h"
#include "native/ad_plugin.h"
#include "native/common_native_manager.h"
#include "native/native_protocol.h"
#include "native/ranking_manager.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace slugger {

struct AdManager::Outcomes {
  Signal<RewardType> rewardVideoLoaded;
  Signal<RewardType, bool> rewardVideoComplete;
  Signal<InterstitialType> interAdClose;
};

AdManager::Outcomes& AdManager::RunOutcomes() { return Engine::Current().RunState<Outcomes>(); }

Sink<AdManager::RewardType>& AdManager::RewardVideoLoaded() { return RunOutcomes().rewardVideoLoaded; }

Sink<AdManager::RewardType, bool>& AdManager::RewardVideoComplete() { return RunOutcomes().rewardVideoComplete; }

Sink<AdManager::InterstitialType>& AdManager::InterAdClose() { return RunOutcomes().interAdClose; }

void AdManager::Bind(Binder<AdManager>& b) {
  b.Method(std::string(NativeProtocol::Callback::ON_INIT_NATIVE), &AdManager::OnInitNative);
  b.Method(std::string(NativeProtocol::Callback::FINISH_LOAD_REWARD_VIDEO), &AdManager::FinishLoadRewardVideo);
  b.Method(std::string(NativeProtocol::Callback::FINISHED_PLAYING_MOVIE_AD), &AdManager::FinishedPlayingMovieAd);
  b.Method(std::string(NativeProtocol::Callback::FINISH_INTERSTIAL), &AdManager::FinishInterstial);
  b.Method(std::string(NativeProtocol::Callback::PAUSE_SOUND), &AdManager::PauseSound);
  b.Method(std::string(NativeProtocol::Callback::RESUME_SOUND), &AdManager::ResumeSound);
  b.Method(std::string(NativeProtocol::Callback::SHOW_GDRP), &AdManager::ShowGDRP);
  b.Method(std::string(NativeProtocol::Callback::REPORT_SESSION_PLAY_COUNT),
           &AdManager::ReportSessionPlayCountCallback);
}

// Until _adPlugin is set here, Plugin() returns null and each request that needs it is logged and
// dropped.
void AdManager::Init() {
  AdPlugin& plugin = GetObject().AddComponent<AdPlugin>();
  _adPlugin = Ref<AdPlugin>(&plugin);
  plugin.Init("");
}

void AdManager::Start() {
  if (AdPlugin* plugin = _adPlugin.Get()) {
    if (RankingManager* ranking = RankingManager::Instance()) {
      // The plugin itself is the listener, so opening the leaderboard goes straight to the native
      // call and touches none of the awaited state here.
      ranking->OnShowLeaderBoard().Subscribe(plugin, &AdPlugin::AddAdToLeaderBoard);
    } else {
      Log::Error("AdManager: no RankingManager; opening the leaderboard asks for no advert");
    }
  }
  // Turns review mode off and sends the active scene's advert number without waiting for the
  // native side; its own callback later runs the same method with its own answer.
  OnInitNative("false");
}

AdPlugin* AdManager::Plugin(std::string_view request) const {
  if (!_adPlugin) Log::Error("AdManager::" + std::string(request) + ": not initialised; dropped");
  return _adPlugin.Get();
}

bool AdManager::CheckCanShowVideo(RewardType type) {
  // Kept apart from _rewardType, so checking for an Energy video while a Power video is playing
  // does not change what the pending answer pays.
  _rewardTypeLoad = type;
  AdPlugin* plugin = Plugin("CheckCanShowVideo");
  return plugin != nullptr && plugin->CanShowRewardVideo();
}

AdManager::VideoRequestId AdManager::ShowVideoAd(RewardType type) {
  _rewardType = type;
  // Counting up before use makes the first id 1, which leaves 0 free to mean no request.
  const VideoRequestId id = ++_lastVideoRequest;
  // Set before the plugin is called: an answer arriving during that call would otherwise find
  // nothing awaited and be ignored.
  _awaitedVideo = id;
  if (AdPlugin* plugin = Plugin("ShowVideoAd")) plugin->ShowRewardVideo();
  return id;
}

bool AdManager::TakeAnswer(VideoRequestId id) {
  // Between answers _answeredVideo is 0, so without the first test an offer that has made no
  // request would match with its id 0.
  if (id == 0 || id != _answeredVideo) return false;
  _isAnswerTaken = true;
  return true;
}

void AdManager::ShowSplashAd(InterstitialType type) {
  _interType = type;
  // Marked before the call, for the same reason as in ShowVideoAd: a close reported during it must
  // find the advert awaited.
  _isInterAwaited = true;
  if (AdPlugin* plugin = Plugin("ShowSplashAd")) plugin->ShowSplashAd(0, UserData::PlayCount());
}

void AdManager::ShowSplashAdIfNeeded(int /*sceneNo*/) {}

void AdManager::UpdateAdWithScene(std::string_view sceneName, bool /*canSplash*/) {
  // The map's std::less<> lets the string_view be looked up without building a string first.
  const auto found = SCENE_NO_DICT_FOR_AD.find(sceneName);
  if (found == SCENE_NO_DICT_FOR_AD.end()) {
    Log::Info("UpdateAdWithScene: \"" + std::string(sceneName) + "\" has no advert scene number; nothing sent");
    return;
  }
  if (AdPlugin* plugin = Plugin("UpdateAdWithScene")) plugin->UpdateAdByScene(found->second);
}

void AdManager::UpdateAdWithTitleHelp() { UpdateAdWithScene(TITLE_HELP_SCENE_NAME, false); }

void AdManager::UpdateAdWithPause(bool isPause) {
  UpdateAdWithScene(isPause ? PAUSE_SCENE_NAME : SceneName::GAME, false);
}

void AdManager::UpdateAdWithContinue(bool isContinue) {
  UpdateAdWithScene(isContinue ? TITLE_HELP_SCENE_NAME : SceneName::GAME, false);
}

void AdManager::ShowWallAd() {
  if (AdPlugin* plugin = Plugin("ShowWallAd")) plugin->ShowWallAd();
}

void AdManager::CheckCanShowPopupRect(int count) {
  if (AdPlugin* plugin = Plugin("CheckCanShowPopupRect")) plugin->CheckCanShowPopupRect(count);
}

void AdManager::ShowPopupRect() {
  if (AdPlugin* plugin = Plugin("ShowPopupRect")) plugin->ShowPopupRect();
}

void AdManager::HidePopupRect() {
  if (AdPlugin* plugin = Plugin("HidePopupRect")) plugin->HidePopupRect();
}

bool AdManager::ReportGDPRAnalytic(int result) {
  if (AdPlugin* plugin = Plugin("ReportGDPRAnalytic")) plugin->ReportGDPRAnalytic(result);
  return false;
}

bool AdManager::ReportGDPRAds(int result) {
  if (AdPlugin* plugin = Plugin("ReportGDPRAds")) plugin->ReportGDPRAds(result);
  return false;
}

bool AdManager::ReportRetentionCount(int dayCount) {
  if (AdPlugin* plugin = Plugin("ReportRetentionCount")) plugin->ReportRetentionCount(dayCount);
  return false;
}

bool AdManager::ReportSessionPlayCount() {
  if (AdPlugin* plugin = Plugin("ReportSessionPlayCount")) plugin->ReportSessionPlayCount(UserData::PlayCount());
  return false;
}

void AdManager::ReportSessionPlayCountCallback() { ReportSessionPlayCount(); }

void AdManager::OnInitNative(const std::string& text) {
  _isRevewing = text == "true";
  UpdateAdWithScene(GetEngine().ActiveScene().Name(), true);
  Log::Info(std::string("OnInitNative : ") + (_isRevewing ? "True" : "False"));
}

void AdManager::FinishLoadRewardVideo() { RunOutcomes().rewardVideoLoaded.Raise(_rewardTypeLoad); }

void AdManager::FinishedPlayingMovieAd(const std::string& text) {
  if (_awaitedVideo == 0) {
    Log::Warning("FinishedPlayingMovieAd(\"" + text + "\") with no rewarded video asked for: ignored");
    return;
  }
  // Cleared first: a handler may ask for the next video at once (and its answer may even come within).
  const VideoRequestId answered = std::exchange(_awaitedVideo, 0);
  // Saves the answer being handled, because a handler may ask for another video whose answer comes
  // inside this Raise. If request 1's handler starts request 2 and that is answered at once, the
  // inner call sets _answeredVideo to 2 and puts 1 back when it ends, so the handlers of 1 still
  // to run can take their answer.
  const VideoRequestId outerAnswer = std::exchange(_answeredVideo, answered);
  const bool outerTaken = std::exchange(_isAnswerTaken, false);
  RunOutcomes().rewardVideoComplete.Raise(_rewardType, text == "true");
  // A handler sets this through TakeAnswer during the Raise; still false here means that no offer
  // claimed the request.
  if (!_isAnswerTaken) {
    Log::Warning("FinishedPlayingMovieAd(\"" + text +
                 "\"): the offer that asked for this video has closed; it pays nothing");
  }
  _answeredVideo = outerAnswer;
  _isAnswerTaken = outerTaken;
}

void AdManager::FinishInterstial() {
  if (!_isInterAwaited) {
    Log::Warning("FinishInterstial with no optional advert asked for: ignored");
    return;
  }
  // Cleared before the signal is raised, so a handler that calls ShowSplashAd at once keeps its
  // new mark.
  _isInterAwaited = false;
  // An exact match: closes at play counts 9 and 11 ask for no review.
  if (UserData::PlayCount() == 10) {
    if (CommonNativeManager* common = CommonNativeManager::Instance()) {
      common->ShowReviewPopUp();
    } else {
      Log::Error("AdManager: no CommonNativeManager; the review prompt is not asked for");
    }
  }
  RunOutcomes().interAdClose.Raise(_interType);
}

void AdManager::PauseSound() { RaiseOrLog(_onPauseSound, "PauseSound"); }

void AdManager::ResumeSound() { RaiseOrLog(_onResumeSound, "ResumeSound"); }

void AdManager::ShowGDRP() { RaiseOrLog(_onShowGDRP, "ShowGDRP"); }

void AdManager::RaiseOrLog(Signal<>& request, std::string_view name) {
  // A request without a handler is not kept for later, so whoever answers it has to subscribe
  // before the callback comes.
  if (request.HandlerCount() == 0) {
    Log::Error("AdManager::" + std::string(name) + ": nothing answers it; dropped");
    return;
  }
  request.Raise();
}

// Takes the same path as a real answer, so it needs a pending ShowVideoAd; without one it only
// logs the warning. The given type replaces the one that request stored.
void AdManager::CheatReward(RewardType type) {
  _rewardType = type;
  FinishedPlayingMovieAd("true");
}

// Raises the outcome directly: no awaited advert is needed, no review prompt is asked for, and a
// pending real close stays pending.
void AdManager::CheatInter(InterstitialType type) { RunOutcomes().interAdClose.Raise(type); }

}  // namespace slugger
