/*
 * Fills in and animates the result banner. ShowNotifyFrameType sets the texts, colours, arrows and
 * frame from the result type, plays one sound, then starts the sequence that moves the banner in
 * and out. The same two labels serve both frames, so their heights are set again on each call.
 * ResetDefault ends the sequence by bringing back the plain frame for the next result.
 */
#include "field/notify_frame.h"

#include <string>

#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/text/text_format.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_position.h"
#include "platform/ui/tween_scale.h"
#include "services/audio_name.h"
#include "services/se_manager.h"

namespace slugger {
namespace {

constexpr std::string_view METER_FORMAT = "{0}M";

// The local heights of the two lines: the home-run banner sets them lower, under its caption.
constexpr float HOME_RUN_FIRST_LINE_Y = -30.0f;
constexpr float HOME_RUN_SECOND_LINE_Y = -88.0f;
constexpr float FIRST_LINE_Y = 20.0f;
constexpr float SECOND_LINE_Y = -37.0f;

void SetActive(const Ref<Sprite>& sprite, bool active) {
  if (Sprite* shown = sprite.Get()) shown->GetObject().SetActive(active);
}

// Changes only the y of the label's local position, keeping x and z. A null color leaves the
// label's colour as it is; a missing label is skipped.
void SetLine(const Ref<Label>& label, std::string text, float height, const Color* color) {
  Label* line = label.Get();
  if (line == nullptr) return;
  line->SetText(std::move(text));
  if (color) line->color = *color;
  Transform& transform = line->GetTransform();
  glm::vec3 position = transform.LocalPosition();
  position.y = height;
  transform.SetLocalPosition(position);
}

// Plays a tween and tells how long to wait for it; an absent tween takes no time.
float Play(Tweener* tween, bool forward) {
  if (tween == nullptr) return 0.0f;
  tween->Play(forward);
  return tween->duration;
}

}  // namespace

void NotifyFrame::Bind(Binder<NotifyFrame>& b) {
  b.Field("Frame", &NotifyFrame::Frame);
  b.Field("FrameHomeRun", &NotifyFrame::FrameHomeRun);
  b.Field("NotifyText", &NotifyFrame::NotifyText);
  b.Field("HomeRunText", &NotifyFrame::HomeRunText);
  b.Field("EnergyText", &NotifyFrame::EnergyText);
  b.Field("EnergyArrows", &NotifyFrame::EnergyArrows);
  b.Field("ColorEnergyUp", &NotifyFrame::ColorEnergyUp);
  b.Field("ColorEnergyDown", &NotifyFrame::ColorEnergyDown);
  b.Field("ColorFrameEnergyUp", &NotifyFrame::ColorFrameEnergyUp);
  b.Field("ColorFrameEnergyDown", &NotifyFrame::ColorFrameEnergyDown);
  b.RequiredField("tweenPosition", &NotifyFrame::tweenPosition);
  b.RequiredField("tweenScale", &NotifyFrame::tweenScale);
}

void NotifyFrame::ShowNotifyFrameType(GameManager::ResultType type, int meter, bool energyChanged) {
  // Picks the gain or loss side for the key, colours, arrows and sound below; fouls and strikes
  // both count as a loss.
  const bool hit = type == GameManager::ResultType::HomeRun || type == GameManager::ResultType::Normal;
  const std::string_view energyKey = hit ? "ENERGY UP!!" : "ENERGY DOWN";
  const Color& energyColor = hit ? ColorEnergyUp : ColorEnergyDown;
  std::string firstLine;
  switch (type) {
    case GameManager::ResultType::HomeRun:
    case GameManager::ResultType::Normal: firstLine = FormatText(METER_FORMAT, meter); break;
    case GameManager::ResultType::Foul:
      // However far a foul flew, the banner reads "FOUL" rather than a distance.
      firstLine = Localization::Get("FOUL");
      break;
    case GameManager::ResultType::Strike: firstLine = Localization::Get("STRIKE"); break;
  }

  const bool homeRun = type == GameManager::ResultType::HomeRun;
  SetLine(NotifyText, std::move(firstLine), homeRun ? HOME_RUN_FIRST_LINE_Y : FIRST_LINE_Y, nullptr);
  // A miss with no energy to lose shows no loss.
  const bool energyShown = hit || energyChanged;
  std::string energyLine = energyShown ? Localization::Get(energyKey) : std::string();
  // Text, height and colour are written even when the line is blank, so nothing from the previous
  // result remains on the label.
  SetLine(EnergyText, std::move(energyLine), homeRun ? HOME_RUN_SECOND_LINE_Y : SECOND_LINE_Y, &energyColor);
  for (const Ref<Sprite>& ref : EnergyArrows) {
    Sprite* arrow = ref.Get();
    if (arrow == nullptr) continue;
    // The arrows follow the same condition as the text, so a foul that cost no energy shows
    // neither.
    arrow->GetObject().SetActive(energyShown);
    arrow->spriteName = hit ? ENERGY_UP_ARROW : ENERGY_DOWN_ARROW;
    arrow->color = energyColor;
  }

  // Exactly one of the two frames is switched on for a result, where both are set.
  SetActive(FrameHomeRun, homeRun);
  SetActive(Frame, !homeRun);
  if (homeRun) {
    if (Object* caption = HomeRunText.Get()) caption->SetActive(true);
  } else if (Sprite* frame = Frame.Get()) {
    // Only the plain frame is tinted, because it serves both gains and losses; the home-run frame
    // keeps its own colour.
    frame->color = hit ? ColorFrameEnergyUp : ColorFrameEnergyDown;
  }

  // The loss sound is the default, so a foul or strike plays it even when energyChanged is false
  // and the energy line is blank.
  std::string_view sound = AudioName::ENERGY_DOWN;
  if (homeRun) {
    sound = AudioName::ENARGY_UP_HOMERUN;
  } else if (hit) {
    sound = AudioName::ENARGY_UP_HIT;
  }
  SEManager::PlayNow(sound, "NotifyFrame");

  // A result arriving while the banner still shows starts a second run over the first: the tweens are
  // simply played again.
  StartSequence(ShowAnimationSeq(homeRun ? HOLD_HOME_RUN : HOLD_OTHER));
}

void NotifyFrame::ResetDefault() {
  if (Object* caption = HomeRunText.Get()) caption->SetActive(false);
  SetActive(FrameHomeRun, false);
  SetActive(Frame, true);
}

// Slides in, pops, holds, shrinks and slides out, each step waiting for the duration of the tween
// before it. A missing tween adds no time, but the hold still applies and ResetDefault still runs.
Sequence NotifyFrame::ShowAnimationSeq(float hold) {
  if (!tweenPosition || !tweenScale) Log::Warning("NotifyFrame: a banner tween is missing; the banner does not move");
  co_await Wait(Play(tweenPosition.Get(), true));
  // The hold is added to the pop's own duration: a 0.3 second pop with a home run's 1.7 waits 2
  // seconds before shrinking.
  co_await Wait(Play(tweenScale.Get(), true) + hold);
  co_await Wait(Play(tweenScale.Get(), false));
  co_await Wait(Play(tweenPosition.Get(), false));
  // Comes after the slide out, so the frames are not swapped while the banner is still moving.
  ResetDefault();
}

}  // namespace slugger
