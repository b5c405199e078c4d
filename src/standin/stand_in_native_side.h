// StandInNativeSide: the stand-in for the phone's native plugin that every host without one runs (the
// desktop's window and headless runs, the browser), behind the class and method
// names of the native protocol. It defines the one native class the game binds in the bridge and answers the game's
// calls as a phone would: rewarded videos that load and report it, the optional advert after a game on its own
// schedule, the consent request at start-up until both answers are kept, the answers kept, analytics appended to
// "analytics.jsonl" in the data directory while analytics consent is given, the review prompt, the store
// and web pages opened from the settings' addresses, a leaderboard of this device's best distances, and
// shares handed to the host's own share target.
//
// Modes: Panels (a windowed run) shows full-screen advert, review and leaderboard panels as widgets under
// the interface root; Auto (headless) answers by itself without panels: videos load at once and complete
// watched, adverts close after half a second; Manual answers nothing until the script sends the
// callbacks, and reports a video available only after the script has sent FinishLoadRewardVideo (and no
// longer once one has been shown). Time is the engine's real time. The engine, bridge, device and loader
// of the context outlive the side. Each service it stands in for is a class of its own (adverts, consent
// and analytics, review and web, leaderboard; the share target comes from the host); the side routes the
// protocol's calls to them.
// Main thread only.
#pragma once

#include <memory>

#include "standin/stand_in_native_host.h"
#include "standin/stand_in_share_target.h"
#include "platform/scene/engine_system.h"

namespace slugger {

class StandInNativeSide : public EngineSystem {
 public:
  using Context = StandInNativeContext;

  // Defines the class (and its static canShowRewardVideo) in the bridge and queues the start-up
  // callbacks (OnInitNative, and ShowGDRP while no consent answer is kept).
  // `shares` is where the game's shares go (LaunchTwitterWithImage, LaunchTwitterWithMessage).
  StandInNativeSide(Context context, StandInNativeSettings settings, StandInNativeMode mode,
                    std::unique_ptr<StandInShareTarget> shares);
  ~StandInNativeSide() override;

  StandInNativeMode Mode() const;
  // Takes effect for what happens next; an advert already showing keeps the mode it began with.
  void SetMode(StandInNativeMode mode);

  // Advances the timers (video loads, countdowns, automatic answers) by the frame's real time.
  void OnInput() override;

 private:
  class Impl;
  // Shared so that the bridge's class and the instances it made reach the side only while it lives.
  std::shared_ptr<Impl> _impl;
};

}  // namespace slugger
