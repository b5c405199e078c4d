/*
 * Runs adverts as a small state machine: _videoReady and _videoLoadDue track the next rewarded
 * video, _advert the advert on screen. A show request is either turned down on the spot or passed
 * to ShowAdvert, which fills _advert; Advance then compares its due time with the host's clock
 * until FinishAdvert clears it and sends the callbacks owed. The end of a rewarded video schedules
 * the next load. In Manual mode no new advert starts, but one already showing still runs to its
 * end.
 */
#include "standin/stand_in_advert_service.h"

#include <algorithm>
#include <string>
#include <utility>

#include "native/native_protocol.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/object.h"
#include "platform/text/text_format.h"
#include "platform/ui/localization.h"

namespace slugger {
namespace {

using Callback = NativeProtocol::Callback;

constexpr const char* REWARDED_VIDEO_PANEL = "Prefabs/Native/RewardedVideo";
constexpr const char* INTERSTITIAL_PANEL = "Prefabs/Native/Interstitial";

// Whole seconds left, rounded up, so a countdown reads 1 until the moment it ends.
int SecondsLeft(int64_t ticks) {
  // Adding one tick less than a second before the integer division rounds up: 2.1 seconds left
  // give 3, exactly 2 give 2, and a negative rest is clamped and gives 0.
  return static_cast<int>((std::max<int64_t>(ticks, 0) + FrameClock::TICKS_PER_SECOND - 1) /
                          FrameClock::TICKS_PER_SECOND);
}

}  // namespace

void StandInAdvertService::OnModeChanged() {
  // A video that is playing has already cleared _videoReady, but it needs no load here:
  // FinishAdvert schedules the next one.
  const bool videoPlaying = _advert && _advert->kind == AdvertKind::RewardedVideo;
  switch (_host.Mode()) {
    case StandInNativeMode::Manual:
      // From now on only the script's load reports make a video available.
      _videoReady = false;
      _videoLoadDue.reset();
      break;
    case StandInNativeMode::Auto:
      if (!_videoReady && !videoPlaying) {
        // Drops a load still waiting from Panels mode, or Advance would report the same video a
        // second time.
        _videoLoadDue.reset();
        VideoLoaded();
      }
      break;
    case StandInNativeMode::Panels:
      // A load already under way keeps its due time, so setting the mode again does not restart
      // the delay.
      if (!_videoReady && !videoPlaying && !_videoLoadDue) ScheduleVideoLoad();
      break;
  }
}

void StandInAdvertService::Advance() {
  if (_videoLoadDue && _host.Now() >= *_videoLoadDue) {
    // Cleared first, because a due time left in place would report a load on every later step.
    _videoLoadDue.reset();
    VideoLoaded();
  }
  if (_advert) AdvanceAdvert();
}

void StandInAdvertService::OnDelivering(const NativeMessage& message) {
  // In the other modes VideoLoaded sets the flag itself before it sends this callback, so only a
  // scripted report has to be caught here.
  if (_host.Mode() != StandInNativeMode::Manual) return;
  if (message.objectName == _host.Context().callbackObject && message.method == Callback::FINISH_LOAD_REWARD_VIDEO) {
    _videoReady = true;
  }
}

// Rewarded videos.

void StandInAdvertService::ScheduleVideoLoad() {
  switch (_host.Mode()) {
    case StandInNativeMode::Panels:
      _videoLoadDue = _host.Now() + FrameClock::ToTicks(_host.Settings().loadSeconds);
      break;
    case StandInNativeMode::Auto: VideoLoaded(); break;
    case StandInNativeMode::Manual: break;
  }
}

void StandInAdvertService::VideoLoaded() {
  // Set before the callback goes out, so a game that asks CanShowRewardVideo in reply is told yes.
  _videoReady = true;
  _host.Send(Callback::FINISH_LOAD_REWARD_VIDEO);
}

void StandInAdvertService::ShowRewardVideo() {
  if (_host.Mode() == StandInNativeMode::Manual) {
    // The video counts as used although nothing plays; the script has to report another load
    // before one is available again.
    _videoReady = false;
    Log::Info("showRewardVideo: manual mode; the script answers FinishedPlayingMovieAd");
    return;
  }
  if (_advert) {
    Log::Warning("showRewardVideo: an advert is already showing; answered \"false\"");
    // A refused request is still answered, so the game is not left waiting for a result.
    _host.Send(Callback::FINISHED_PLAYING_MOVIE_AD, "false");
    return;
  }
  if (!_videoReady) {
    Log::Warning("showRewardVideo: no rewarded video is loaded; answered \"false\"");
    _host.Send(Callback::FINISHED_PLAYING_MOVIE_AD, "false");
    return;
  }
  // One load pays for one showing. The flag stays down until the load scheduled by FinishAdvert
  // completes.
  _videoReady = false;
  Log::Info("showRewardVideo: a rewarded video plays");
  ShowAdvert(AdvertKind::RewardedVideo);
}

// Full-screen adverts.

void StandInAdvertService::ShowOptionalAd(int32_t playCount) {
  const std::string call = "showOptionalAd(" + std::to_string(playCount) + "): ";
  if (_host.Mode() == StandInNativeMode::Manual) {
    Log::Info(call + "manual mode; the script answers FinishInterstial");
    return;
  }
  if (!_host.Settings().ShowsInterstitialAt(playCount)) {
    Log::Info(call + "no advert after this game");
    // The game gets its finish callback even when no advert is due; no sound callback is sent,
    // since nothing was paused.
    _host.Send(Callback::FINISH_INTERSTIAL);
    return;
  }
  if (_advert) {
    Log::Warning(call + "an advert is already showing; no second one");
    _host.Send(Callback::FINISH_INTERSTIAL);
    return;
  }
  Log::Info(call + "an interstitial shows");
  ShowAdvert(AdvertKind::Interstitial);
}

void StandInAdvertService::ShowOptionalAdRank() {
  // The leaderboard's adverts keep their own count on the same schedule as the adverts after games.
  ++_rankAdvertRequests;
  // The count has already gone up, so a request that shows nothing, even in Manual mode, still
  // uses up a place in the schedule.
  const std::string call = "showOptionalAdRank (" + std::to_string(_rankAdvertRequests) + " this run): ";
  if (_host.Mode() == StandInNativeMode::Manual) {
    Log::Info(call + "manual mode; no advert");
    return;
  }
  if (!_host.Settings().ShowsInterstitialAt(_rankAdvertRequests)) {
    Log::Info(call + "no advert this time");
    return;
  }
  if (_advert) {
    Log::Info(call + "an advert is already showing; no second one");
    return;
  }
  Log::Info(call + "an interstitial shows");
  ShowAdvert(AdvertKind::RankInterstitial);
}

// Callers make sure that _advert is empty; assigning over a showing advert would lose its panel
// and the callbacks it owes. The pause sent here is matched by the resume in FinishAdvert.
void StandInAdvertService::ShowAdvert(AdvertKind kind) {
  _host.Send(Callback::PAUSE_SOUND);
  Advert advert;
  advert.kind = kind;
  const bool rewarded = kind == AdvertKind::RewardedVideo;
  if (_host.Mode() == StandInNativeMode::Panels) {
    advert.panel = _host.OpenPanel(rewarded ? REWARDED_VIDEO_PANEL : INTERSTITIAL_PANEL);
    if (!advert.panel) Log::Warning("native stand-in: no advert panel; the advert answers by itself");
  }
  // Remembers that a panel did open. Later an empty panel reference together with this flag means
  // the panel was destroyed, not that there never was one.
  advert.withPanel = static_cast<bool>(advert.panel);
  const double seconds = !advert.withPanel ? _host.Settings().autoAnswerSeconds
                         : rewarded        ? _host.Settings().videoSeconds
                                           : _host.Settings().closeAfterSeconds;
  advert.dueTicks = _host.Now() + FrameClock::ToTicks(seconds);
  if (StandInNativePanel* panel = advert.panel.Get()) {
    // A video can be closed from the start, at the price of the reward; an interstitial gets its
    // control only when its time is up.
    panel->ShowCloseControl(rewarded);
    _host.OnPanelEvent(panel->closed(), *panel, [this] { OnAdvertPanelClosed(); });
  }
  _advert = std::move(advert);
  // Puts the first countdown text up without waiting for the next step, and finishes at once an
  // advert without a panel whose delay is zero.
  AdvanceAdvert();
}

// Needs a value in _advert. FinishAdvert empties it and leaves the local reference dangling, so
// each call to it is followed by a return.
void StandInAdvertService::AdvanceAdvert() {
  Advert& advert = *_advert;
  if (advert.withPanel && !advert.panel) {
    // A scene load took the panel with it: the advert is over, and what it owes is answered.
    Log::Warning("native stand-in: the advert panel was destroyed before it closed");
    FinishAdvert(false);
    return;
  }
  const int64_t left = advert.dueTicks - _host.Now();
  if (!advert.withPanel) {
    if (left <= 0) FinishAdvert(true);
    return;
  }
  if (advert.kind == AdvertKind::RewardedVideo) {
    if (left <= 0) {
      FinishAdvert(true);
      return;
    }
    ShowCountdown(advert, left, "NativeRewardedCountdown");
    return;
  }
  // Once the control is offered, time no longer matters: only the close event or the loss of the
  // panel ends the advert.
  if (advert.closable) return;
  if (left <= 0) {
    advert.closable = true;
    advert.panel->SetMessage("");
    advert.panel->ShowCloseControl(true);
    return;
  }
  ShowCountdown(advert, left, "NativeInterstitialCountdown");
}

void StandInAdvertService::ShowCountdown(Advert& advert, int64_t ticksLeft, const char* key) {
  const int seconds = SecondsLeft(ticksLeft);
  // The text is rebuilt only when the whole second changes. With 4.2 seconds left it reads 5, and
  // it stays so until 4.0. The starting value -1 matches no countdown, so the first text is always
  // set.
  if (seconds == advert.secondsShown) return;
  advert.secondsShown = seconds;
  advert.panel->SetMessage(FormatText(Localization::Get(key), seconds));
}

void StandInAdvertService::OnAdvertPanelClosed() {
  if (!_advert) return;
  if (_advert->kind == AdvertKind::RewardedVideo) {
    Log::Info("native stand-in: the rewarded video was closed before its end");
    // Closing early goes through the same path as a full viewing but answers "false".
    FinishAdvert(false);
  } else if (_advert->closable) {
    FinishAdvert(true);
  }
}

void StandInAdvertService::FinishAdvert(bool watched) {
  // Moved out and cleared before anything is sent, so a game that reacts to a callback by asking
  // for an advert does not find this one still showing.
  Advert advert = std::move(*_advert);
  _advert.reset();
  if (StandInNativePanel* panel = advert.panel.Get()) _host.Context().engine.Destroy(panel->GetObject());
  switch (advert.kind) {
    case AdvertKind::RewardedVideo:
      Log::Info(std::string("native stand-in: rewarded video ") + (watched ? "watched to the end" : "not watched"));
      _host.Send(Callback::FINISHED_PLAYING_MOVIE_AD, watched ? "true" : "false");
      _host.Send(Callback::RESUME_SOUND);
      // Comes last because in Auto mode it reports the next video immediately, and that report
      // should follow the result of this one.
      ScheduleVideoLoad();
      break;
    case AdvertKind::Interstitial:
      _host.Send(Callback::RESUME_SOUND);
      _host.Send(Callback::FINISH_INTERSTIAL);
      break;
    case AdvertKind::RankInterstitial: _host.Send(Callback::RESUME_SOUND); break;
  }
}

void StandInAdvertService::UpdateAd(int32_t adScene) {
  _adScene = adScene;
  Log::Info("updateAd: advert scene " + std::to_string(_adScene));
}

void StandInAdvertService::ShowPopupRect() {
  Log::Info("showPopupRect: the desktop has no popup adverts; nothing is shown");
}

void StandInAdvertService::HidePopupRect() {
  Log::Info("hidePopupRect: the desktop has no popup adverts; nothing to hide");
}

void StandInAdvertService::CheckCanShowPopupRect(int32_t count) {
  Log::Info("checkCanShowPopupRect(" + std::to_string(count) + "): the desktop has no popup adverts; nothing is shown");
}

}  // namespace slugger
