// AdManager: the game's one advert facade, a run-wide singleton on "NativeManager" with an AdPlugin
// beside it. It serves rewarded videos (offer buttons check availability and ask to show one), the
// optional full-screen advert after every game, and the advert scene number at every scene load; it
// forwards the consent results and the play count, asks for the music to pause around adverts and for
// the consent dialog, and asks for the review prompt when the tenth game's advert is over. Outcomes
// reach the game only through the three outcome events, raised from the native side's callbacks, which
// arrive by name (see Bind). The music player and the dialog are above this layer: the app answers the
// three requests for them.
//
// Contracts:
// - Only one rewarded video is followed: calling ShowVideoAd again while an answer is pending points that
//   single answer at the newer type and request. FinishLoadRewardVideo raises RewardVideoLoaded carrying
//   the type of the most recent availability check, no matter which offer asked.
// - Every ShowVideoAd is a request with an id of its own, and RewardVideoComplete answers the latest one:
//   an offer pays only when TakeAnswer names its own request (VideoRequest does this for offers), so an
//   answer that comes after its offer closed, or after the scene reloaded, pays no other offer. An answer
//   that no offer takes is logged.
// - An answer nothing waits for is logged and changes nothing: FinishedPlayingMovieAd when no video was
//   asked for since the last answer, FinishInterstial when no optional advert was asked for since the
//   last one. A callback that arrives twice therefore never credits or reloads twice.
// - Native answers are never timed out: the native side owes one answer per request.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/scene_name.h"
#include "core/singleton_component.h"
#include "platform/event/event.h"
#include "platform/scene/binder.h"
#include "platform/scene/ref.h"

namespace slugger {

class AdPlugin;

class AdManager : public SingletonComponent<AdManager> {
 public:
  // What a rewarded video pays for.
  enum class RewardType {
    None = 0,
    OfflineReward = 1,
    Power = 2,
    Energy = 3,
    Offline = 4,
    ResultX3 = 5,
    PowerUpDrink = 6,
    SpecialChara = 7,
  };
  // What an optional advert follows; every game end currently passes None.
  enum class InterstitialType { None = 0, Game_Ending = 1, Next_Stage = 2 };

  static constexpr std::string_view TITLE_HELP_SCENE_NAME = "TITLE_HELP_SCENE_NAME";
  static constexpr std::string_view PAUSE_SCENE_NAME = "PAUSE_SCENE_NAME";
  // Scene name to the advert scene number the native side is told.
  static inline const std::map<std::string, int, std::less<>> SCENE_NO_DICT_FOR_AD = {
      {std::string(SceneName::GAME), 1},
      {std::string(TITLE_HELP_SCENE_NAME), 1000},
      {std::string(PAUSE_SCENE_NAME), 10000}};

  // The outcomes, heard by offers that may subscribe before the manager exists; they belong to the
  // running engine, so the next engine starts with no listener of this one.
  // A rewarded video of this type is available.
  static Sink<RewardType>& RewardVideoLoaded();
  // A rewarded video of this type has ended; true when it was watched to the end.
  static Sink<RewardType, bool>& RewardVideoComplete();
  // The optional advert of this type is over (or none was shown).
  static Sink<InterstitialType>& InterAdClose();

  // The native side's requests that others carry out: the music is to pause, to resume, and the
  // loaded scene's consent dialog is to open. Each is raised once per callback; with nothing
  // subscribed the callback is logged and dropped.
  Sink<>& OnPauseSound() { return _onPauseSound; }
  Sink<>& OnResumeSound() { return _onResumeSound; }
  Sink<>& OnShowGDRP() { return _onShowGDRP; }

  // The native side's callbacks, by name.
  static void Bind(Binder<AdManager>& b);

  // Adds the AdPlugin to this object (it binds nothing of its own).
  void Init() override;
  // Lets the leaderboard's opening ask for an advert too, then runs OnInitNative("false").
  void Start() override;

  // Review mode as the native side reported it; on until OnInitNative says otherwise.
  bool IsRevewing() const { return _isRevewing; }

  // Requests of the game.
  // Remembers the type as the one a load report names, then asks the native side.
  bool CheckCanShowVideo(RewardType type);
  // Identifies one ShowVideoAd; 0 is no request.
  using VideoRequestId = uint64_t;
  // Remembers the type as the one the answer pays, then asks for the video; the id of this request.
  VideoRequestId ShowVideoAd(RewardType type);
  // While RewardVideoComplete is raised: whether it answers request `id`, which the caller then takes.
  // False at any other time and for any other request.
  bool TakeAnswer(VideoRequestId id);
  // Remembers the type for InterAdClose, then asks for the optional advert with the play count.
  void ShowSplashAd(InterstitialType type);
  // Nothing: the native side decides by itself when a splash advert shows.
  void ShowSplashAdIfNeeded(int sceneNo);
  // Sends the advert scene number of the scene; a name without one sends nothing (logged). `canSplash`
  // has no effect.
  void UpdateAdWithScene(std::string_view sceneName, bool canSplash);
  void UpdateAdWithTitleHelp();
  // The pause scene's number when paused, else the game's.
  void UpdateAdWithPause(bool isPause);
  // The title-help scene's number when continuing, else the game's.
  void UpdateAdWithContinue(bool isContinue);
  void ShowWallAd();
  void CheckCanShowPopupRect(int count);
  void ShowPopupRect();
  void HidePopupRect();
  // Forward consent results (1 given, 0 refused), a retention day count and the play count. They wait
  // for no answer and return false.
  bool ReportGDPRAnalytic(int result);
  bool ReportGDPRAds(int result);
  bool ReportRetentionCount(int dayCount);
  bool ReportSessionPlayCount();

  // Entry points of the native side.
  // Review mode is on exactly for "true"; sends the current scene's advert number; logs
  // "OnInitNative : " and "True" or "False".
  void OnInitNative(const std::string& text);
  void FinishLoadRewardVideo();
  // Success only for "true" exactly.
  void FinishedPlayingMovieAd(const std::string& text);
  // When the play count is 10, requests the review prompt first; then raises InterAdClose.
  void FinishInterstial();
  // Each raises its request: OnPauseSound, OnResumeSound, OnShowGDRP.
  void PauseSound();
  void ResumeSound();
  void ShowGDRP();

  // Development aids: answer as if the native side had (CheatReward: the awaited video, watched to the
  // end, paying `type`).
  void CheatReward(RewardType type);
  void CheatInter(InterstitialType type);

 private:
  // The native side asks for the play count to be sent now.
  void ReportSessionPlayCountCallback();
  // Raises the request, or logs it by name when nothing is subscribed.
  struct Outcomes;
  static Outcomes& RunOutcomes();
  static void RaiseOrLog(Signal<>& request, std::string_view name);
  // The advert plugin, or null (logged, naming the request) before Init.
  AdPlugin* Plugin(std::string_view request) const;

  Ref<AdPlugin> _adPlugin;
  bool _isRevewing = true;
  RewardType _rewardType = RewardType::None;
  RewardType _rewardTypeLoad = RewardType::None;
  InterstitialType _interType = InterstitialType::None;
  // The video request whose answer has not come yet (0: none), the one being answered while
  // RewardVideoComplete is raised, whether an offer took that answer, and the last id given out.
  VideoRequestId _awaitedVideo = 0;
  VideoRequestId _answeredVideo = 0;
  bool _isAnswerTaken = false;
  VideoRequestId _lastVideoRequest = 0;
  // An optional advert whose close has not come yet.
  bool _isInterAwaited = false;
  Signal<> _onPauseSound;
  Signal<> _onResumeSound;
  Signal<> _onShowGDRP;
};

}  // namespace slugger
