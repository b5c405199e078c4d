/*
 * Turns the game's native calls, which arrive as a method name and arguments, into desktop effects
 * and callback messages. A call enters through Instance, which reaches Impl by a weak hold;
 * Impl::Invoke looks the name up in METHODS, checks the arguments and runs the matching member
 * function, and answers go back through Send. Whatever takes time is kept as a due tick in
 * _videoLoadDue or _advert, and OnInput compares these with the clock once per input step. The
 * mode decides whether an advert gets a panel, ends by timer alone or is left to the script. Begin
 * has to run once a shared_ptr owns Impl, because the bridge's callbacks are built on
 * weak_from_this.
 */
#include "platform/native/desktop_native_side.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/device/date_time.h"
#include "platform/device/device.h"
#include "platform/device/web_address.h"
#include "platform/log/log.h"
#include "platform/native/desktop_analytics_log.h"
#include "platform/native/desktop_consent_store.h"
#include "platform/native/desktop_leaderboard_book.h"
#include "platform/native/desktop_native_panel.h"
#include "platform/native/desktop_share_cards.h"
#include "platform/native/native_bridge.h"
#include "platform/native/native_instance.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_loader.h"
#include "platform/text/text_format.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace slugger {

std::string_view DesktopNativeModeName(DesktopNativeMode mode) {
  switch (mode) {
    case DesktopNativeMode::Panels: return "panels";
    case DesktopNativeMode::Auto: return "auto";
    case DesktopNativeMode::Manual: return "manual";
  }
  // Reached only by a value outside the enum, such as a bad cast; it then reads as the panels
  // mode.
  return "panels";
}

// Compares with the names DesktopNativeModeName gives, so each spelling is kept in one place. The
// match is exact and case-sensitive: "auto" is accepted, "Auto" is not. On failure `mode` keeps
// the value the caller put in.
bool ParseDesktopNativeMode(std::string_view text, DesktopNativeMode& mode) {
  for (DesktopNativeMode candidate : {DesktopNativeMode::Panels, DesktopNativeMode::Auto, DesktopNativeMode::Manual}) {
    if (text == DesktopNativeModeName(candidate)) {
      mode = candidate;
      return true;
    }
  }
  return false;
}

namespace {

constexpr const char* REWARDED_VIDEO_PANEL = "Prefabs/Native/RewardedVideo";
// Serves both the advert after a game and the leaderboard's advert; the two differ in what is sent
// when they end, not in how they look.
constexpr const char* INTERSTITIAL_PANEL = "Prefabs/Native/Interstitial";
constexpr const char* REVIEW_PANEL = "Prefabs/Native/Review";
constexpr const char* LEADERBOARD_PANEL = "Prefabs/Native/Leaderboard";

// Whole seconds left, rounded up, so a countdown reads 1 until the moment it ends.
int SecondsLeft(int64_t ticks) {
  // Adding one tick less than a second before the integer division rounds up. With T ticks to a
  // second, 2T left gives (3T - 1) / T = 2, 2T + 1 gives 3, and a single tick gives 1. An overdue
  // time is raised to 0 first and gives 0.
  return static_cast<int>((std::max<int64_t>(ticks, 0) + FrameClock::TICKS_PER_SECOND - 1) /
                          FrameClock::TICKS_PER_SECOND);
}

}  // namespace

// Has to be owned by a shared_ptr before Begin runs or a panel event is subscribed. Without an
// owner weak_from_this gives an empty pointer rather than an error, and the callbacks would
// silently do nothing.
class DesktopNativeSide::Impl : public std::enable_shared_from_this<Impl> {
 public:
  // The later members are built from _context and _settings, not from the parameters, which have
  // been moved from by then. This relies on _context and _settings being declared before the
  // stores that read them.
  Impl(Context context, DesktopNativeSettings settings, DesktopNativeMode mode)
      : _context(std::move(context)),
        _settings(std::move(settings)),
        _mode(mode),
        _consent(_context.device.DataDir()),
        _analytics(_context.device.DataDir()),
        _book(_context.device.DataDir(), _settings.leaderboardLength),
        _shares(_context.device.DataDir()),
        _now(_context.engine.Clock().RealTicks()) {}

  // The bridge outlives the side, so the subscription has to be taken off here. The class
  // definition stays in the bridge, where its weak hold simply finds nothing.
  ~Impl() { _context.bridge.Delivering.Unsubscribe(_delivering); }

  // Defines the native class and queues what a phone's side reports at start-up. Apart from the
  // constructor, since the bridge's factories keep a weak hold on this.
  void Begin();

  // False means the name is unknown or the arguments do not fit its entry; nothing has run in that
  // case.
  bool Invoke(std::string_view method, const NativeArgs& args);
  bool CanShowRewardVideo() const { return _videoReady; }

  DesktopNativeMode Mode() const { return _mode; }
  void SetMode(DesktopNativeMode mode);
  void OnInput();

  class Instance;

 private:
  // RankInterstitial behaves as Interstitial while it shows, but sends no FinishInterstial at its
  // end, since the game's rank request is not answered by a callback.
  enum class AdvertKind { RewardedVideo, Interstitial, RankInterstitial };

  // The full-screen advert showing now; one at a time.
  struct Advert {
    AdvertKind kind = AdvertKind::RewardedVideo;
    // Rewarded with a panel: the end of the video. Interstitial with a panel: when the close control
    // appears. Without a panel: when the advert answers by itself.
    int64_t dueTicks = 0;
    // Remembers that a panel was opened. Once `panel` turns empty, this is what tells an advert
    // whose panel was destroyed from one that began without a panel.
    bool withPanel = false;
    Ref<DesktopNativePanel> panel;
    // Used by interstitials with a panel: set when the waiting time is over, and until then a
    // close event is ignored.
    bool closable = false;
    // The number the countdown shows now. It starts at -1, which no countdown reaches, so the
    // first call writes its text.
    int secondsShown = -1;
  };

  // One row of the dispatch table. The length of `kinds` is also the number of arguments: "ss"
  // takes two texts, "" takes none.
  struct Method {
    std::string_view name;
    std::string_view kinds;  // one letter per argument: 'i' an integer, 's' a text
    void (Impl::*run)(const NativeArgs& args);
  };
  static const Method METHODS[];

  // Int and Text rely on Invoke having checked the arguments against `kinds`; std::get throws when
  // the argument holds another type. A method's indexes and types must therefore agree with its
  // row in METHODS.
  static int32_t Int(const NativeArgs& args, size_t index) { return std::get<int32_t>(args[index]); }
  static const std::string& Text(const NativeArgs& args, size_t index) { return std::get<std::string>(args[index]); }

  // The game's calls.
  void ShowOptionalAd(const NativeArgs& args);
  void UpdateAd(const NativeArgs& args);
  void ShowRewardVideo(const NativeArgs& args);
  void ShowOptionalAdRank(const NativeArgs& args);
  void ReportSessionPlayCount(const NativeArgs& args);
  void ReportGdprAnalytic(const NativeArgs& args);
  void ReportGdprAds(const NativeArgs& args);
  void ShowAppStoreInApp(const NativeArgs& args);
  void ShowReviewPopup(const NativeArgs& args);
  void ShowCommonWebJpn(const NativeArgs& args);
  void ShowCommonWebUsa(const NativeArgs& args);
  void ReportToFacebookAnalytic(const NativeArgs& args);
  void ReportToFlurry(const NativeArgs& args);
  void ReportToTenjinAnalytic(const NativeArgs& args);
  void ShowLeaderBoard(const NativeArgs& args);
  void LaunchTwitterWithImage(const NativeArgs& args);
  void LaunchTwitterWithMessage(const NativeArgs& args);
  void ShowWallAd(const NativeArgs& args);
  void ShowPopupRect(const NativeArgs& args);
  void HidePopupRect(const NativeArgs& args);
  void CheckCanShowPopupRect(const NativeArgs& args);
  void ReportRetentionCount(const NativeArgs& args);
  void ReportScore(const NativeArgs& args);

  // Callbacks without a value go out with an empty argument. The message passes through the
  // bridge, which also raises Delivering for messages the script sends.
  void Send(const char* method, std::string argument = {}) {
    _context.bridge.SendMessage(_context.callbackObject, method, std::move(argument));
  }
  void OnDelivering(const NativeMessage& message);

  // Rewarded videos.
  void ScheduleVideoLoad();
  void VideoLoaded();

  // Full-screen adverts.
  void ShowAdvert(AdvertKind kind);
  void AdvanceAdvert();
  void ShowCountdown(Advert& advert, int64_t ticksLeft, const char* key);
  void OnAdvertPanelClosed();
  void FinishAdvert(bool watched);

  // Panels under the interface root; empty when there is no root or the template failed (logged).
  Ref<DesktopNativePanel> OpenPanel(const char* templatePath);
  void ClosePanel(Ref<DesktopNativePanel>& panel);
  // Ties a panel event to a member action. The handler receives the Impl as a parameter and should
  // not capture `this`, because only the lock taken for the call keeps the Impl alive while it
  // runs.
  template <class F>
  void OnPanelEvent(Event<>& event, DesktopNativePanel& panel, F handler) {
    event.Subscribe(panel, [weak = weak_from_this(), handler] {
      if (std::shared_ptr<Impl> self = weak.lock()) handler(*self);
    });
  }

  void Consent(std::string_view method, int32_t result, bool analytics);
  void RecordAnalytics(std::string_view channel, std::string_view key);
  void OpenUrl(const std::string& url, std::string_view what);
  void EnterScore(int score, std::string_view from);
  void ShowLeaderboardPanel();
  std::string LeaderboardRows() const;
  void Share(const std::string& text, const std::string& image);
  // The first ten characters are the length of a date written yyyy-mm-dd, so the time of day is
  // cut off.
  std::string Today() const { return _context.device.Clock().Now().ToIso8601().substr(0, 10); }

  Context _context;
  DesktopNativeSettings _settings;
  DesktopNativeMode _mode;
  DesktopConsentStore _consent;
  DesktopAnalyticsLog _analytics;
  DesktopLeaderboardBook _book;
  DesktopShareCards _shares;
  Subscription _delivering;

  int64_t _now;  // the engine's real time at the last input step
  // What canShowRewardVideo reports. Set when a load completes, cleared as soon as the video is
  // used, so one load pays for one showing.
  bool _videoReady = false;
  // When the pending load completes; empty while no load is under way.
  std::optional<int64_t> _videoLoadDue;
  // Empty when no advert shows. It is tested before a new advert starts, which is what keeps
  // adverts to one at a time.
  std::optional<Advert> _advert;
  // Counts the rank requests of this run; it is not saved, so the schedule begins again at the
  // next start.
  int _rankAdvertRequests = 0;
  int _adScene = 0;
  // This and _leaderboardPanel also turn empty when their panel is destroyed from outside, so a
  // later request opens a new one.
  Ref<DesktopNativePanel> _reviewPanel;
  Ref<DesktopNativePanel> _leaderboardPanel;
};

// Names are compared whole and with their case, so showOptionalAd does not catch
// showOptionalAdRank, and the mixed capitals have to stay as the game sends them. A new call needs
// a row here as well as its member function; without the row Invoke returns false.
const DesktopNativeSide::Impl::Method DesktopNativeSide::Impl::METHODS[] = {
    {"showOptionalAd", "i", &Impl::ShowOptionalAd},
    {"updateAd", "i", &Impl::UpdateAd},
    {"showRewardVideo", "", &Impl::ShowRewardVideo},
    {"showOptionalAdRank", "", &Impl::ShowOptionalAdRank},
    {"reportSessionPlayCount", "i", &Impl::ReportSessionPlayCount},
    {"reportGDPRAnalytic", "i", &Impl::ReportGdprAnalytic},
    {"reportGDPRAds", "i", &Impl::ReportGdprAds},
    {"ShowAppStoreInApp", "", &Impl::ShowAppStoreInApp},
    {"showReviewPopup", "", &Impl::ShowReviewPopup},
    {"showCommonWebJPN", "", &Impl::ShowCommonWebJpn},
    {"showCommonWebUSA", "", &Impl::ShowCommonWebUsa},
    {"reportToFacebookAnalytic", "s", &Impl::ReportToFacebookAnalytic},
    {"reportToFlurry", "s", &Impl::ReportToFlurry},
    {"reportToTenjinAnalytic", "s", &Impl::ReportToTenjinAnalytic},
    {"showLeaderBoard", "i", &Impl::ShowLeaderBoard},
    {"launchTwitterWithImage", "ss", &Impl::LaunchTwitterWithImage},
    {"launchTwitterWithMessage", "s", &Impl::LaunchTwitterWithMessage},
    {"showWallAd", "", &Impl::ShowWallAd},
    {"showPopupRect", "", &Impl::ShowPopupRect},
    {"hidePopupRect", "", &Impl::HidePopupRect},
    {"checkCanShowPopupRect", "i", &Impl::CheckCanShowPopupRect},
    {"reportRetentionCount", "i", &Impl::ReportRetentionCount},
    {"reportScore", "ii", &Impl::ReportScore},
};

// One instance of the side's native class, as the game holds it. It reaches the side while the side
// lives; after that its calls are logged and do nothing.
class DesktopNativeSide::Impl::Instance : public NativeInstance {
 public:
  explicit Instance(std::weak_ptr<Impl> side) : _side(std::move(side)) {}

  bool Invoke(std::string_view method, const NativeArgs& args) override {
    // The lock is held for the whole call, so the side cannot be destroyed while one of its
    // methods runs.
    const std::shared_ptr<Impl> side = _side.lock();
    if (!side) {
      Log::Warning("native call " + std::string(method) + ": the desktop native side has ended; nothing is done");
      // Reports the call as handled, whatever its name; false would mean an unknown method or
      // wrong arguments.
      return true;
    }
    return side->Invoke(method, args);
  }

 private:
  std::weak_ptr<Impl> _side;
};

void DesktopNativeSide::Impl::Begin() {
  std::weak_ptr<Impl> weak = weak_from_this();
  // The factory keeps a weak hold, since a shared one stored in the bridge would keep the Impl
  // alive after its owner is gone. With the side gone no instance is made.
  _context.bridge.DefineClass(_context.className, [weak]() -> std::unique_ptr<NativeInstance> {
    if (weak.expired()) return nullptr;
    return std::make_unique<Instance>(weak);
  });
  // Reads as false once the side has ended, so the game is not offered a video that nobody would
  // play.
  _context.bridge.DefineStaticBool(_context.className, "canShowRewardVideo", [weak] {
    const std::shared_ptr<Impl> self = weak.lock();
    return self && self->CanShowRewardVideo();
  });
  _delivering = _context.bridge.Delivering.Subscribe([weak](const NativeMessage& message) {
    if (const std::shared_ptr<Impl> self = weak.lock()) self->OnDelivering(message);
  });

  Log::Info("desktop native side: " + _context.className + " in " + std::string(DesktopNativeModeName(_mode)) +
            " mode");
  // The order matters to what the game receives: first the review mode, then the consent request
  // if an answer is still lacking, then the video. In Auto mode ScheduleVideoLoad reports the
  // video at once, so it has to come last.
  Send("OnInitNative", _settings.reviewMode ? "true" : "false");
  if (!_consent.BothAnswered()) Send("ShowGDRP");
  ScheduleVideoLoad();
}

bool DesktopNativeSide::Impl::Invoke(std::string_view method, const NativeArgs& args) {
  for (const Method& entry : METHODS) {
    if (entry.name != method) continue;
    if (args.size() != entry.kinds.size()) return false;
    // Checks each argument before anything runs. Only int32_t is tested for, and anything else
    // counts as a text, so a further argument type in NativeArgs would need its own test here.
    for (size_t i = 0; i < args.size(); ++i) {
      const bool isInt = std::holds_alternative<int32_t>(args[i]);
      if (isInt != (entry.kinds[i] == 'i')) return false;
    }
    (this->*entry.run)(args);
    return true;
  }
  return false;
}

void DesktopNativeSide::Impl::SetMode(DesktopNativeMode mode) {
  if (mode == _mode) return;
  _mode = mode;
  Log::Info("desktop native side: " + std::string(DesktopNativeModeName(mode)) + " mode");
  // While a rewarded video plays no new one is prepared here; FinishAdvert schedules the next load
  // under whichever mode holds by then.
  const bool videoPlaying = _advert && _advert->kind == AdvertKind::RewardedVideo;
  switch (mode) {
    case DesktopNativeMode::Manual:
      // From now on only the script's load reports make a video available.
      _videoReady = false;
      _videoLoadDue.reset();
      break;
    case DesktopNativeMode::Auto:
      if (!_videoReady && !videoPlaying) {
        // A load still pending is replaced by one that completes now. Switching one second into a
        // two-second load reports the video at once, and clearing the due time keeps OnInput from
        // reporting it again a second later.
        _videoLoadDue.reset();
        VideoLoaded();
      }
      break;
    case DesktopNativeMode::Panels:
      // A load already under way keeps its due time instead of starting over.
      if (!_videoReady && !videoPlaying && !_videoLoadDue) ScheduleVideoLoad();
      break;
  }
}

void DesktopNativeSide::Impl::OnInput() {
  // The time is read once per step. Calls the game makes before the next step count from this
  // value, so the timers they start begin at the last input step, not at the moment of the call.
  _now = _context.engine.Clock().RealTicks();
  if (_videoLoadDue && _now >= *_videoLoadDue) {
    // Cleared before the report, so one due time gives one FinishLoadRewardVideo.
    _videoLoadDue.reset();
    VideoLoaded();
  }
  if (_advert) AdvanceAdvert();
}

void DesktopNativeSide::Impl::OnDelivering(const NativeMessage& message) {
  // In the other modes VideoLoaded sets _videoReady itself before it sends the message, so there
  // is nothing to learn from the delivery.
  if (_mode != DesktopNativeMode::Manual) return;
  if (message.objectName == _context.callbackObject && message.method == "FinishLoadRewardVideo") {
    _videoReady = true;
  }
}

// Rewarded videos.

void DesktopNativeSide::Impl::ScheduleVideoLoad() {
  switch (_mode) {
    case DesktopNativeMode::Panels: _videoLoadDue = _now + FrameClock::ToTicks(_settings.loadSeconds); break;
    case DesktopNativeMode::Auto: VideoLoaded(); break;
    case DesktopNativeMode::Manual: break;
  }
}

void DesktopNativeSide::Impl::VideoLoaded() {
  _videoReady = true;
  Send("FinishLoadRewardVideo");
}

// Outside Manual mode each path leads to a FinishedPlayingMovieAd, at once when no video can play
// or from FinishAdvert when one does, so a game waiting for the answer is not left hanging.
void DesktopNativeSide::Impl::ShowRewardVideo(const NativeArgs&) {
  if (_mode == DesktopNativeMode::Manual) {
    _videoReady = false;
    Log::Info("showRewardVideo: manual mode; the script answers FinishedPlayingMovieAd");
    return;
  }
  // Tested before _videoReady is touched, so a refused request does not use up a video that is
  // loaded.
  if (_advert) {
    Log::Warning("showRewardVideo: an advert is already showing; answered \"false\"");
    Send("FinishedPlayingMovieAd", "false");
    return;
  }
  if (!_videoReady) {
    Log::Warning("showRewardVideo: no rewarded video is loaded; answered \"false\"");
    Send("FinishedPlayingMovieAd", "false");
    return;
  }
  _videoReady = false;
  Log::Info("showRewardVideo: a rewarded video plays");
  ShowAdvert(AdvertKind::RewardedVideo);
}

// Full-screen adverts.

void DesktopNativeSide::Impl::ShowOptionalAd(const NativeArgs& args) {
  const int32_t playCount = Int(args, 0);
  const std::string call = "showOptionalAd(" + std::to_string(playCount) + "): ";
  if (_mode == DesktopNativeMode::Manual) {
    Log::Info(call + "manual mode; the script answers FinishInterstial");
    return;
  }
  // With the default settings play counts 3, 6 and 9 show an advert. A count of 4 gets
  // FinishInterstial straight away, because the game expects that callback whether or not an
  // advert appeared.
  if (!_settings.ShowsInterstitialAt(playCount)) {
    Log::Info(call + "no advert after this game");
    Send("FinishInterstial");
    return;
  }
  if (_advert) {
    Log::Warning(call + "an advert is already showing; no second one");
    Send("FinishInterstial");
    return;
  }
  Log::Info(call + "an interstitial shows");
  ShowAdvert(AdvertKind::Interstitial);
}

// Sends no answer when nothing shows. The request is counted before any test, so one that falls in
// Manual mode or on top of another advert still uses its turn: if the third is dropped that way,
// the default schedule next shows at the sixth.
void DesktopNativeSide::Impl::ShowOptionalAdRank(const NativeArgs&) {
  // The leaderboard's adverts keep their own count on the same schedule as the adverts after games.
  ++_rankAdvertRequests;
  const std::string call = "showOptionalAdRank (" + std::to_string(_rankAdvertRequests) + " this run): ";
  if (_mode == DesktopNativeMode::Manual) {
    Log::Info(call + "manual mode; no advert");
    return;
  }
  if (!_settings.ShowsInterstitialAt(_rankAdvertRequests)) {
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

// Callers make sure that no advert is showing, since _advert is overwritten here. PauseSound goes
// out first and is matched by the ResumeSound that FinishAdvert sends for each kind.
void DesktopNativeSide::Impl::ShowAdvert(AdvertKind kind) {
  Send("PauseSound");
  Advert advert;
  advert.kind = kind;
  const bool rewarded = kind == AdvertKind::RewardedVideo;
  if (_mode == DesktopNativeMode::Panels) {
    advert.panel = OpenPanel(rewarded ? REWARDED_VIDEO_PANEL : INTERSTITIAL_PANEL);
    if (!advert.panel) Log::Warning("desktop native side: no advert panel; the advert answers by itself");
  }
  // Without a panel, by mode or because opening it failed, the advert falls back to the automatic
  // answer, so it ends even when nothing could be drawn.
  advert.withPanel = static_cast<bool>(advert.panel);
  const double seconds = !advert.withPanel ? _settings.autoAnswerSeconds
                         : rewarded        ? _settings.videoSeconds
                                           : _settings.closeAfterSeconds;
  advert.dueTicks = _now + FrameClock::ToTicks(seconds);
  if (DesktopNativePanel* panel = advert.panel.Get()) {
    // A rewarded video can be closed from the start, at the cost of the reward. An interstitial
    // starts without the control and gets it from AdvanceAdvert.
    panel->ShowCloseControl(rewarded);
    OnPanelEvent(panel->closed, *panel, [](Impl& self) { self.OnAdvertPanelClosed(); });
  }
  // Stored before AdvanceAdvert, which works on _advert. That first call writes the countdown in
  // the same step, or ends a panel-less advert at once if its waiting time is zero.
  _advert = std::move(advert);
  AdvanceAdvert();
}

void DesktopNativeSide::Impl::AdvanceAdvert() {
  // FinishAdvert empties _advert and leaves this reference dangling, so each call to it below is
  // followed by a return.
  Advert& advert = *_advert;
  if (advert.withPanel && !advert.panel) {
    // A scene load took the panel with it: the advert is over, and what it owes is answered.
    Log::Warning("desktop native side: the advert panel was destroyed before it closed");
    // For a rewarded video this answers "false"; an interstitial sends its usual callbacks, as
    // `watched` makes no difference to it.
    FinishAdvert(false);
    return;
  }
  const int64_t left = advert.dueTicks - _now;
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
  // From here on the advert waits for the player's close, however long that takes.
  if (advert.closable) return;
  if (left <= 0) {
    advert.closable = true;
    // Takes the last countdown text away as the close control appears.
    advert.panel->SetMessage("");
    advert.panel->ShowCloseControl(true);
    return;
  }
  ShowCountdown(advert, left, "NativeInterstitialCountdown");
}

void DesktopNativeSide::Impl::ShowCountdown(Advert& advert, int64_t ticksLeft, const char* key) {
  const int seconds = SecondsLeft(ticksLeft);
  // Runs at each input step, but the text is rebuilt only when the number changes: a video of six
  // seconds writes 6, 5, 4, 3, 2, 1, once each.
  if (seconds == advert.secondsShown) return;
  advert.secondsShown = seconds;
  advert.panel->SetMessage(FormatText(Localization::Get(key), seconds));
}

void DesktopNativeSide::Impl::OnAdvertPanelClosed() {
  // The advert may have ended before the event arrives; there is nothing left to answer then.
  if (!_advert) return;
  if (_advert->kind == AdvertKind::RewardedVideo) {
    Log::Info("desktop native side: the rewarded video was closed before its end");
    // Closing early forfeits the reward. For an interstitial the close is its normal end, but it
    // counts only once `closable` is set; an earlier one is ignored.
    FinishAdvert(false);
  } else if (_advert->closable) {
    FinishAdvert(true);
  }
}

// Needs an advert in _advert. It is moved out and cleared before anything else happens, so a close
// event raised by destroying the panel finds no advert and cannot answer a second time.
void DesktopNativeSide::Impl::FinishAdvert(bool watched) {
  Advert advert = std::move(*_advert);
  _advert.reset();
  if (DesktopNativePanel* panel = advert.panel.Get()) _context.engine.Destroy(panel->GetObject());
  switch (advert.kind) {
    case AdvertKind::RewardedVideo:
      Log::Info(std::string("desktop native side: rewarded video ") + (watched ? "watched to the end" : "not watched"));
      Send("FinishedPlayingMovieAd", watched ? "true" : "false");
      Send("ResumeSound");
      // Prepares the next video after the answer has been sent. In Auto mode this sends
      // FinishLoadRewardVideo immediately, behind the result of the video just shown.
      ScheduleVideoLoad();
      break;
    case AdvertKind::Interstitial:
      Send("ResumeSound");
      Send("FinishInterstial");
      break;
    case AdvertKind::RankInterstitial: Send("ResumeSound"); break;
  }
}

void DesktopNativeSide::Impl::UpdateAd(const NativeArgs& args) {
  _adScene = Int(args, 0);
  Log::Info("updateAd: advert scene " + std::to_string(_adScene));
}

void DesktopNativeSide::Impl::ShowWallAd(const NativeArgs&) {
  Log::Info("showWallAd: the maker's web page");
  // The system language picks the page here, while showCommonWebJPN and showCommonWebUSA each have
  // a fixed one.
  if (_context.device.SystemLanguageKind() == Device::Language::Japanese) {
    OpenUrl(_settings.webUrlJapanese, "Japanese web page");
  } else {
    OpenUrl(_settings.webUrl, "web page");
  }
}

void DesktopNativeSide::Impl::ShowPopupRect(const NativeArgs&) {
  Log::Info("showPopupRect: the desktop has no popup adverts; nothing is shown");
}

void DesktopNativeSide::Impl::HidePopupRect(const NativeArgs&) {
  Log::Info("hidePopupRect: the desktop has no popup adverts; nothing to hide");
}

void DesktopNativeSide::Impl::CheckCanShowPopupRect(const NativeArgs& args) {
  Log::Info("checkCanShowPopupRect(" + std::to_string(Int(args, 0)) +
            "): the desktop has no popup adverts; nothing is shown");
}

// Panels.

Ref<DesktopNativePanel> DesktopNativeSide::Impl::OpenPanel(const char* templatePath) {
  UIRoot* root = UIRoot::Find();
  if (root == nullptr) {
    Log::Warning(std::string("desktop native side: no interface root for ") + templatePath);
    return nullptr;
  }
  Object& parent = root->GetObject();
  Object* placed = _context.loader.Instantiate(_context.engine, templatePath, &parent);
  if (placed == nullptr) return nullptr;  // the loader logged the content error
  DesktopNativePanel* panel = placed->GetComponent<DesktopNativePanel>();
  if (panel == nullptr) {
    Log::Error(std::string("desktop native side: ") + templatePath + " has no DesktopNativePanel on its root");
    // Removes the object again, since a template without the component could be neither filled nor
    // closed.
    _context.engine.Destroy(*placed);
    return nullptr;
  }
  // Above everything the interface shows now, whatever depths the game's own screens use.
  std::vector<Widget*> all;
  // Inactive widgets count too, so a screen that is hidden now does not come up above the panel
  // later. The list includes the new panel's own widgets, as it already hangs under the root; the
  // loop below leaves them out.
  parent.GetComponentsInChildren(all, /*includeInactive=*/true);
  std::vector<Widget*> own;
  placed->GetComponentsInChildren(own, /*includeInactive=*/true);
  int highestOther = 0;
  for (const Widget* widget : all) {
    if (std::find(own.begin(), own.end(), widget) == own.end()) highestOther = std::max(highestOther, widget->depth);
  }
  int lowestOwn = 0;
  for (const Widget* widget : own) lowestOwn = std::min(lowestOwn, widget->depth);
  // Moves the panel as a block, which keeps the order of its own widgets. If the others reach
  // depth 40 and the panel spans -2 to 5, the shift is 40 + 1 + 2 = 43 and the panel spans 41 to
  // 48. Both bounds start at 0, so a panel spanning 10 to 12 is moved by 41, further than needed
  // but still on top.
  const int shift = std::max(0, highestOther + 1 - lowestOwn);
  for (Widget* widget : own) widget->depth += shift;
  return panel;
}

// Takes the member itself by reference, so the side forgets the panel as well. If the object is
// already gone, only the Ref is cleared.
void DesktopNativeSide::Impl::ClosePanel(Ref<DesktopNativePanel>& panel) {
  if (DesktopNativePanel* open = panel.Get()) _context.engine.Destroy(open->GetObject());
  panel.Reset();
}

// Consent and analytics.

void DesktopNativeSide::Impl::Consent(std::string_view method, int32_t result, bool analytics) {
  const std::string call = std::string(method) + "(" + std::to_string(result) + "): ";
  // Any other number leaves the kept answer as it was, so a question still open stays open and is
  // asked again at the next start.
  if (result != 0 && result != 1) {
    Log::Error(call + "neither 1 (given) nor 0 (refused); the answer is not kept");
    return;
  }
  if (analytics) {
    _consent.SetAnalytics(result == 1);
  } else {
    _consent.SetAds(result == 1);
  }
  Log::Info(call + (result == 1 ? "consent given" : "consent refused"));
}

void DesktopNativeSide::Impl::ReportGdprAnalytic(const NativeArgs& args) {
  Consent("reportGDPRAnalytic", Int(args, 0), /*analytics=*/true);
}

void DesktopNativeSide::Impl::ReportGdprAds(const NativeArgs& args) {
  Consent("reportGDPRAds", Int(args, 0), /*analytics=*/false);
}

void DesktopNativeSide::Impl::RecordAnalytics(std::string_view channel, std::string_view key) {
  // Refused or not answered yet: nothing is kept.
  if (_consent.Analytics() != true) return;
  _analytics.Append(_context.device.Clock().Now(), channel, key);
}

void DesktopNativeSide::Impl::ReportToFacebookAnalytic(const NativeArgs& args) {
  RecordAnalytics("reportToFacebookAnalytic", Text(args, 0));
}

void DesktopNativeSide::Impl::ReportToFlurry(const NativeArgs& args) {
  RecordAnalytics("reportToFlurry", Text(args, 0));
}

void DesktopNativeSide::Impl::ReportToTenjinAnalytic(const NativeArgs& args) {
  RecordAnalytics("reportToTenjinAnalytic", Text(args, 0));
}

void DesktopNativeSide::Impl::ReportSessionPlayCount(const NativeArgs& args) {
  RecordAnalytics("reportSessionPlayCount", std::to_string(Int(args, 0)));
}

void DesktopNativeSide::Impl::ReportRetentionCount(const NativeArgs& args) {
  RecordAnalytics("reportRetentionCount", std::to_string(Int(args, 0)));
}

// Review and web.

void DesktopNativeSide::Impl::OpenUrl(const std::string& url, std::string_view what) {
  // The addresses can come from the settings file, so the scheme is checked before one is handed
  // to the system.
  if (!IsWebAddress(url)) {
    Log::Error("desktop native side: the " + std::string(what) + " address \"" + url +
               "\" of the native settings is not an http or https URL; not opened");
    return;
  }
  Log::Info("desktop native side: opening the " + std::string(what) + " " + url);
  _context.device.OpenURL(url);
}

void DesktopNativeSide::Impl::ShowAppStoreInApp(const NativeArgs&) { OpenUrl(_settings.storeUrl, "store page"); }

void DesktopNativeSide::Impl::ShowCommonWebJpn(const NativeArgs&) {
  OpenUrl(_settings.webUrlJapanese, "Japanese web page");
}

void DesktopNativeSide::Impl::ShowCommonWebUsa(const NativeArgs&) { OpenUrl(_settings.webUrl, "web page"); }

void DesktopNativeSide::Impl::ShowReviewPopup(const NativeArgs&) {
  if (_mode != DesktopNativeMode::Panels) {
    Log::Info("showReviewPopup: no panels in " + std::string(DesktopNativeModeName(_mode)) +
              " mode; the review prompt would offer " + _settings.storeUrl);
    return;
  }
  // A second request while the prompt is open leaves it as it is and does not stack another.
  if (_reviewPanel) return;
  _reviewPanel = OpenPanel(REVIEW_PANEL);
  DesktopNativePanel* panel = _reviewPanel.Get();
  // OpenPanel has failed; the log line stands in for the prompt and the game goes on.
  if (panel == nullptr) {
    Log::Info("showReviewPopup: the review prompt would offer " + _settings.storeUrl);
    return;
  }
  OnPanelEvent(panel->confirmed, *panel, [](Impl& self) {
    self.OpenUrl(self._settings.storeUrl, "store page");
    self.ClosePanel(self._reviewPanel);
  });
  OnPanelEvent(panel->closed, *panel, [](Impl& self) { self.ClosePanel(self._reviewPanel); });
}

// Leaderboard.

void DesktopNativeSide::Impl::EnterScore(int score, std::string_view from) {
  // Enter tells whether the score was taken into the book; one that was not leaves no line in the
  // log.
  if (_book.Enter(score, Today()))
    Log::Info("leaderboard: " + std::to_string(score) + " entered from " + std::string(from));
}

void DesktopNativeSide::Impl::ShowLeaderBoard(const NativeArgs&) {
  // The stored best distance goes in before the list is shown, so the list can include a record
  // that was never sent through reportScore. A preference that is not set reads as 0.
  EnterScore(Prefs::Store().GetInt(_settings.bestDistanceKey, 0), _settings.bestDistanceKey);
  if (_mode == DesktopNativeMode::Panels) {
    ShowLeaderboardPanel();
    // Returns only if a panel is really there. When it could not be opened, the list is written to
    // the log as in the other modes.
    if (_leaderboardPanel) return;
  }
  std::string line = "showLeaderBoard: this device's best distances:";
  const std::vector<DesktopLeaderboardBook::Entry>& entries = _book.Entries();
  if (entries.empty()) line += " none yet";
  for (size_t i = 0; i < entries.size(); ++i) {
    // Builds a line such as " 1. 250 (date), 2. 180 (date)": a space before the first entry, a
    // comma before the others.
    line += (i ? ", " : " ") + std::to_string(i + 1) + ". " + std::to_string(entries[i].score) + " (" +
            entries[i].date + ")";
  }
  Log::Info(line);
}

void DesktopNativeSide::Impl::ShowLeaderboardPanel() {
  // An open panel is used again and just gets fresh rows, so its close handler is subscribed once
  // per panel.
  if (!_leaderboardPanel) {
    _leaderboardPanel = OpenPanel(LEADERBOARD_PANEL);
    DesktopNativePanel* panel = _leaderboardPanel.Get();
    if (panel == nullptr) return;
    OnPanelEvent(panel->closed, *panel, [](Impl& self) { self.ClosePanel(self._leaderboardPanel); });
  }
  _leaderboardPanel->SetMessage(LeaderboardRows());
}

std::string DesktopNativeSide::Impl::LeaderboardRows() const {
  const std::vector<DesktopLeaderboardBook::Entry>& entries = _book.Entries();
  if (entries.empty()) return Localization::Get("NativeLeaderboardEmpty");
  const std::string format = Localization::Get("NativeLeaderboardRow");
  std::string rows;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Line breaks go between the rows, not after the last, so the text does not end in an empty
    // line.
    if (i) rows += "\n";
    rows += FormatText(format, {std::to_string(i + 1), std::to_string(entries[i].score), entries[i].date});
  }
  return rows;
}

void DesktopNativeSide::Impl::ReportScore(const NativeArgs& args) {
  const int32_t ranking = Int(args, 0);
  const int32_t score = Int(args, 1);
  Log::Info("reportScore: ranking " + std::to_string(ranking) + ", score " + std::to_string(score));
  // Scores of each ranking go into the same book; the ranking number appears only in the log.
  EnterScore(score, "ranking " + std::to_string(ranking));
}

// Sharing.

void DesktopNativeSide::Impl::Share(const std::string& text, const std::string& image) {
  _context.device.SetClipboardText(text);
  // An empty path means no card was kept. The text is already on the clipboard by then, so the
  // share still has an effect and the log mentions just that.
  const std::filesystem::path card = _shares.Save(_context.device.Clock().Now(), text, image);
  Log::Info("share: the text is on the clipboard" +
            (card.empty() ? std::string() : "; the card is kept as " + card.string()));
}

void DesktopNativeSide::Impl::LaunchTwitterWithImage(const NativeArgs& args) { Share(Text(args, 0), Text(args, 1)); }

// Shares through the same path with an empty image.
void DesktopNativeSide::Impl::LaunchTwitterWithMessage(const NativeArgs& args) { Share(Text(args, 0), {}); }

// The side.

DesktopNativeSide::DesktopNativeSide(Context context, DesktopNativeSettings settings, DesktopNativeMode mode)
    : _impl(std::make_shared<Impl>(std::move(context), std::move(settings), mode)) {
  // Kept out of Impl's constructor because weak_from_this works only after make_shared has
  // returned.
  _impl->Begin();
}

// Lets go of the one lasting shared_ptr. Instances the game still holds have weak pointers, so
// their later calls are logged and do nothing.
DesktopNativeSide::~DesktopNativeSide() = default;

DesktopNativeMode DesktopNativeSide::Mode() const { return _impl->Mode(); }

void DesktopNativeSide::SetMode(DesktopNativeMode mode) { _impl->SetMode(mode); }

void DesktopNativeSide::OnInput() { _impl->OnInput(); }

}  // namespace slugger
