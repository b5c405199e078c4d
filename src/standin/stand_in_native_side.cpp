/*
 * Joins the game's native calls to the services that answer them. Begin registers a class with the
 * bridge; each instance the game makes forwards its calls to Impl::Invoke, which finds the method
 * in a table, checks the arguments and runs the matching service. Answers travel back as callbacks
 * queued through the shared host. Once per input step OnInput refreshes the host's time and then
 * advances the adverts. What the bridge holds refers to Impl weakly, so the side can end while the
 * bridge and the game's instances remain.
 */
#include "standin/stand_in_native_side.h"

#include <string>
#include <utility>
#include <variant>

#include "standin/stand_in_advert_service.h"
#include "standin/stand_in_consent_service.h"
#include "standin/stand_in_leaderboard_service.h"
#include "standin/stand_in_review_web_service.h"
#include "native/native_protocol.h"
#include "platform/log/log.h"
#include "platform/native/native_bridge.h"
#include "platform/native/native_instance.h"
#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"

namespace slugger {
namespace {

using Call = NativeProtocol::Call;
using Callback = NativeProtocol::Callback;

// Int and Text rely on the arguments having passed Fits: std::get throws on the wrong kind, and
// the index is not checked.
int32_t Int(const NativeArgs& args, size_t index) { return std::get<int32_t>(args[index]); }
const std::string& Text(const NativeArgs& args, size_t index) { return std::get<std::string>(args[index]); }

}  // namespace

// Must be owned by a shared_ptr before Begin runs, since weak_from_this gives an empty pointer
// otherwise and the bridge's lambdas would find no side.
class StandInNativeSide::Impl : public std::enable_shared_from_this<Impl> {
 public:
  Impl(Context context, StandInNativeSettings settings, StandInNativeMode mode,
       std::unique_ptr<StandInShareTarget> shares)
      : _host(std::move(context), std::move(settings), mode),
        _adverts(_host),
        _consent(_host),
        _reviewWeb(_host),
        _leaderboard(_host),
        _shares(std::move(shares)) {}

  // Defines the native class and queues what a phone's side reports at start-up. Apart from the
  // constructor, since the bridge's factories keep a weak hold on this.
  void Begin();

  // A call of the protocol with arguments of its kinds runs; anything else is refused (false).
  bool Invoke(std::string_view method, const NativeArgs& args);

  StandInNativeMode Mode() const { return _host.Mode(); }
  void SetMode(StandInNativeMode mode);
  void OnInput();

  class Instance;

 private:
  // Where each instance method of the protocol goes.
  struct Handler {
    // Supplies both the name to match and the argument check, so the table does not repeat the
    // signatures.
    const NativeMethod& method;
    // A plain function pointer, so the table's lambdas cannot capture; the side they work on comes
    // in as an argument.
    void (*run)(Impl& side, const NativeArgs& args);
  };
  static const Handler HANDLERS[];

  // Declared ahead of the services because they are constructed with it, and so destroyed after
  // them.
  StandInNativeHost _host;
  StandInAdvertService _adverts;
  StandInConsentService _consent;
  StandInReviewWebService _reviewWeb;
  StandInLeaderboardService _leaderboard;
  std::unique_ptr<StandInShareTarget> _shares;
  // Declared last so that it goes first on destruction, ahead of the adverts its listener calls.
  ScopedSubscription _delivering;
};

// Invoke takes the first row whose name matches, so a name belongs here once. A protocol method
// without a row is refused. Calls that only report something go to the consent service's Record
// under their protocol name, with a number turned into text.
const StandInNativeSide::Impl::Handler StandInNativeSide::Impl::HANDLERS[] = {
    {Call::SHOW_OPTIONAL_AD, [](Impl& s, const NativeArgs& a) { s._adverts.ShowOptionalAd(Int(a, 0)); }},
    {Call::UPDATE_AD, [](Impl& s, const NativeArgs& a) { s._adverts.UpdateAd(Int(a, 0)); }},
    {Call::SHOW_REWARD_VIDEO, [](Impl& s, const NativeArgs&) { s._adverts.ShowRewardVideo(); }},
    {Call::SHOW_OPTIONAL_AD_RANK, [](Impl& s, const NativeArgs&) { s._adverts.ShowOptionalAdRank(); }},
    {Call::REPORT_SESSION_PLAY_COUNT,
     [](Impl& s, const NativeArgs& a) {
       s._consent.Record(Call::REPORT_SESSION_PLAY_COUNT.name, std::to_string(Int(a, 0)));
     }},
    {Call::REPORT_GDPR_ANALYTIC, [](Impl& s, const NativeArgs& a) { s._consent.ReportGdprAnalytic(Int(a, 0)); }},
    {Call::REPORT_GDPR_ADS, [](Impl& s, const NativeArgs& a) { s._consent.ReportGdprAds(Int(a, 0)); }},
    {Call::SHOW_APP_STORE_IN_APP, [](Impl& s, const NativeArgs&) { s._reviewWeb.ShowAppStoreInApp(); }},
    {Call::SHOW_REVIEW_POPUP, [](Impl& s, const NativeArgs&) { s._reviewWeb.ShowReviewPopup(); }},
    {Call::SHOW_COMMON_WEB_JPN, [](Impl& s, const NativeArgs&) { s._reviewWeb.ShowCommonWebJpn(); }},
    {Call::SHOW_COMMON_WEB_USA, [](Impl& s, const NativeArgs&) { s._reviewWeb.ShowCommonWebUsa(); }},
    {Call::REPORT_TO_FACEBOOK_ANALYTIC,
     [](Impl& s, const NativeArgs& a) { s._consent.Record(Call::REPORT_TO_FACEBOOK_ANALYTIC.name, Text(a, 0)); }},
    {Call::REPORT_TO_FLURRY,
     [](Impl& s, const NativeArgs& a) { s._consent.Record(Call::REPORT_TO_FLURRY.name, Text(a, 0)); }},
    {Call::REPORT_TO_TENJIN_ANALYTIC,
     [](Impl& s, const NativeArgs& a) { s._consent.Record(Call::REPORT_TO_TENJIN_ANALYTIC.name, Text(a, 0)); }},
    {Call::SHOW_LEADER_BOARD, [](Impl& s, const NativeArgs&) { s._leaderboard.ShowLeaderBoard(); }},
    {Call::LAUNCH_TWITTER_WITH_IMAGE, [](Impl& s, const NativeArgs& a) { s._shares->Share(Text(a, 0), Text(a, 1)); }},
    {Call::LAUNCH_TWITTER_WITH_MESSAGE, [](Impl& s, const NativeArgs& a) { s._shares->Share(Text(a, 0), {}); }},
    {Call::SHOW_WALL_AD, [](Impl& s, const NativeArgs&) { s._reviewWeb.ShowWallAd(); }},
    {Call::SHOW_POPUP_RECT, [](Impl& s, const NativeArgs&) { s._adverts.ShowPopupRect(); }},
    {Call::HIDE_POPUP_RECT, [](Impl& s, const NativeArgs&) { s._adverts.HidePopupRect(); }},
    {Call::CHECK_CAN_SHOW_POPUP_RECT,
     [](Impl& s, const NativeArgs& a) { s._adverts.CheckCanShowPopupRect(Int(a, 0)); }},
    {Call::REPORT_RETENTION_COUNT,
     [](Impl& s,
        const NativeArgs& a) { s._consent.Record(Call::REPORT_RETENTION_COUNT.name, std::to_string(Int(a, 0))); }},
    {Call::REPORT_SCORE, [](Impl& s, const NativeArgs& a) { s._leaderboard.ReportScore(Int(a, 0), Int(a, 1)); }},
};

// One instance of the side's native class, as the game holds it. It reaches the side while the side
// lives; after that its calls are logged and do nothing.
class StandInNativeSide::Impl::Instance : public NativeInstance {
 public:
  explicit Instance(std::weak_ptr<Impl> side) : _side(std::move(side)) {}

  bool Invoke(std::string_view method, const NativeArgs& args) override {
    // The locked pointer also keeps the side alive until the call returns, even if its owner lets
    // go of it meanwhile.
    const std::shared_ptr<Impl> side = _side.lock();
    if (!side) {
      Log::Warning("native call " + std::string(method) + ": the native stand-in has ended; nothing is done");
      // True although nothing ran: false would mean the protocol refused the call, and here the
      // method and arguments were not even looked at.
      return true;
    }
    return side->Invoke(method, args);
  }

 private:
  std::weak_ptr<Impl> _side;
};

// The class and the listener are set up before the first callback is queued, so the game can be
// answered and the adverts see the start-up messages delivered. The lambdas capture a weak pointer
// because the bridge outlives the side; a shared one would keep Impl alive inside the bridge.
void StandInNativeSide::Impl::Begin() {
  std::weak_ptr<Impl> weak = weak_from_this();
  const Context& context = _host.Context();
  context.bridge.DefineClass(context.className, [weak]() -> std::unique_ptr<NativeInstance> {
    // After the side has ended the class stays defined but makes no more instances.
    if (weak.expired()) return nullptr;
    return std::make_unique<Instance>(weak);
  });
  context.bridge.DefineStaticBool(context.className, std::string(Call::CAN_SHOW_REWARD_VIDEO.name), [weak] {
    const std::shared_ptr<Impl> self = weak.lock();
    // The test of `self` comes first, so with the side gone the answer is false and no advert
    // service is touched.
    return self && self->_adverts.CanShowRewardVideo();
  });
  _delivering = context.bridge.Delivering().Listen([weak](const NativeMessage& message) {
    if (const std::shared_ptr<Impl> self = weak.lock()) self->_adverts.OnDelivering(message);
  });

  Log::Info("native stand-in: " + context.className + " in " + std::string(StandInNativeModeName(Mode())) +
            " mode");
  // Callback arguments are text, so the flag goes out as a word.
  _host.Send(Callback::ON_INIT_NATIVE, _host.Settings().reviewMode ? "true" : "false");
  // One missing answer is enough to ask again; with both kept, the game gets no consent request.
  if (!_consent.BothAnswered()) _host.Send(Callback::SHOW_GDRP);
  // Started after the callbacks above, so anything the adverts queue here comes behind them.
  _adverts.Begin();
}

// False covers two cases: an unknown name, and a known name with arguments of the wrong number or
// kind. The latter ends the search at once and runs nothing.
bool StandInNativeSide::Impl::Invoke(std::string_view method, const NativeArgs& args) {
  for (const Handler& handler : HANDLERS) {
    if (handler.method.name != method) continue;
    if (!handler.method.Fits(args)) return false;
    handler.run(*this, args);
    return true;
  }
  return false;
}

void StandInNativeSide::Impl::SetMode(StandInNativeMode mode) {
  // Setting the current mode again must not reach the adverts as a change.
  if (mode == Mode()) return;
  // The host switches before the adverts are told, so they find the new mode when they ask for it.
  _host.SetMode(mode);
  Log::Info("native stand-in: " + std::string(StandInNativeModeName(mode)) + " mode");
  _adverts.OnModeChanged();
}

void StandInNativeSide::Impl::OnInput() {
  // The new time has to be stored before Advance, or the timers would work with the previous
  // step's time.
  _host.SetNow(_host.Context().engine.Clock().RealTicks());
  _adverts.Advance();
}

StandInNativeSide::StandInNativeSide(Context context, StandInNativeSettings settings, StandInNativeMode mode,
                                     std::unique_ptr<StandInShareTarget> shares)
    : _impl(std::make_shared<Impl>(std::move(context), std::move(settings), mode, std::move(shares))) {
  // Called once make_shared has finished, the earliest moment at which Impl can hand out weak
  // pointers to itself.
  _impl->Begin();
}

// Releases the owning reference to Impl. Weak pointers in the bridge then expire, and calls on
// instances the game still holds are logged and dropped.
StandInNativeSide::~StandInNativeSide() = default;

StandInNativeMode StandInNativeSide::Mode() const { return _impl->Mode(); }

void StandInNativeSide::SetMode(StandInNativeMode mode) { _impl->SetMode(mode); }

void StandInNativeSide::OnInput() { _impl->OnInput(); }

}  // namespace slugger
