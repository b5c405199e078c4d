// SwingReadout: the caption near the batter after every swing, for about a second: EARLY, PERFECT or LATE,
// how many milliseconds the tap was off the one that meets the pitch at 180 degrees, and the bat's angle
// at the contact; a miss tells instead how far the ball still was when the bat went through 180 degrees.
// Each measured swing also goes into the game's tally for the results.
//
// Contracts:
// - A swing is read once, when it is over: as soon as it met the ball, or when the pitch it swung at is
//   no longer on its way in, or when the batter is ready again.
// - PERFECT is a contact in the sweet spot; otherwise the sign of the error says EARLY (negative) or LATE.
// - A swing with no centred tap to measure against (no pitch under way, a batter without a swing curve)
//   shows nothing and is not tallied.
// - The tally is kept whether the caption is shown or not; the player option turns the caption off, and
//   turning it off hides one on screen.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "field/player.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/sequence/sequence.h"

namespace slugger {

class Label;
class Pitcher;
class TweenAlpha;
class TweenScale;

class SwingReadout : public Component {
 public:
  // Seconds the caption stays up between its pop in and its pop out.
  static constexpr float SHOW_TIME = 1.2f;

  enum class Verdict { Early, Perfect, Late };

  struct Reading {
    Verdict verdict = Verdict::Perfect;
    // The tap minus the centred tap, in whole milliseconds.
    int ms = 0;
    // The bat's angle at the contact; none for a miss.
    std::optional<float> angle;
    // A miss the bat went through 180 degrees before: how far short of the bat's pivot the ball was, in
    // metres along the pitch.
    std::optional<float> missMetres;
  };

  Ref<Label> label;
  Ref<TweenScale> tweenScale;
  Ref<TweenAlpha> tweenAlpha;

  // Fields "label", "tweenScale", "tweenAlpha".
  static void Bind(Binder<SwingReadout>& b);

  // What a finished swing reads as, given the centred tap of its pitch and the z of the bat's pivot; none
  // without a centred tap.
  static std::optional<Reading> Read(const Player::SwingRecord& swing, std::optional<int64_t> centreTapTicks,
                                     float pivotZ);
  // The caption's words and formats in one language, read from the localisation once and again when the
  // language changes, so that a caption is built without reading the tables.
  struct Texts {
    std::string early, perfect, late;
    std::string contact, missBy, miss;
    static Texts InCurrentLanguage();
  };
  // The caption: the verdict, then the numbers, into `out` (its room kept).
  static void Compose(const Reading& reading, const Texts& texts, std::string& out);
  // "+12", "-8", "0".
  static std::string SignedMs(int ms);

  void Start() override;
  void Update() override;
  // A caption hidden mid-show does not come back with the interface.
  void OnDisable() override;

 private:
  bool FindPlayers();
  // The swing is over: tallied, and shown when the option is on.
  void Finish(const Player& batter);
  void Show();
  void LanguageChanged();
  void Hide();
  void SwitchChanged(bool on);
  Sequence ShowSeq();

  Ref<Player> _batter;
  Ref<Pitcher> _pitcher;
  // The tap of the swing being watched, and of the last one read.
  std::optional<int64_t> _watchedTap;
  std::optional<int64_t> _readTap;
  // The watched swing's pitch: its centred tap once known, and whether it was seen on its way in.
  std::optional<int64_t> _centreTap;
  bool _sawPitch = false;
  bool _shown = false;
  Texts _texts;
  std::string _caption;
};

}  // namespace slugger
