// GDPRController: the paged privacy consent dialog. It asks whether play data may be used for analytics
// (answer A) and for personalised adverts (answer B), and on acceptance sends both answers to the native
// side, 1 given and 0 refused. The native side opens it through AdManager::ShowGDRP; while full consent
// is missing, the settings entry (a GDPRButton) reopens it on its settings page. One per scene.
//
// Contracts:
// - The dialog frame is this object's first child; `Popup` holds its pages in order, `On` and `Off` the
//   two looks of switch 0 (analytics) and switch 1 (adverts).
// - "SHOW_GDPR" (0: show the frame at the next opening; 1: the frame is done with) and "HAVE_GDPR"
//   (0: never opened; 1: opened without full consent; 2: both consents given) are ints of the preference
//   store, read and written there directly and saved at once after every write. "HAVE_GDPR" only rises.
// - Next and Back stay on the first and last page rather than leaving `Popup` (logged).
// - Missing scene references are logged where they are needed; the rest of the step still runs. The
//   settings entry is the exception once it has gone with the title: the settings exist only there.
// Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "core/singleton_component.h"
#include "platform/scene/binder.h"
#include "platform/scene/ref.h"

namespace slugger {

class Object;

class GDPRController : public SingletonComponent<GDPRController> {
 public:
  static constexpr std::string_view SHOW_GDPR = "SHOW_GDPR";
  static constexpr std::string_view HAVE_GDPR = "HAVE_GDPR";
  // The page the settings entry reopens the dialog on.
  static constexpr int SETTINGS_PAGE = 2;

  // Scene-supplied.
  Ref<Object> SettingButton;
  std::vector<Ref<Object>> Popup;
  std::vector<Ref<Object>> On;
  std::vector<Ref<Object>> Off;

  // Fields "SettingButton", "Popup", "On", "Off"; methods "Next", "Back", "SwitchA", "SwitchB",
  // "Confirm", "Accept", "HideGDPR" for the pages' buttons.
  static void Bind(Binder<GDPRController>& b);

  // Shows the settings entry while the dialog was opened without full consent.
  void OnEnable() override;

  // The native request: shows the frame unless it has been dealt with, sets both answers to 1 and shows
  // the current page; the switches keep whatever look they had.
  void ShowGDRP();
  // Opens on `page` with both answers given and both switches on.
  void ShowGDRPAtIndex(int page);
  // Marks the frame as dealt with.
  void HideGDPR();
  void Next();
  void Back();
  // Flip an answer (1 turns to 0, any other value to 1) and give its switch the look that matches.
  void SwitchA();
  void SwitchB();
  // Accept when both answers are given; otherwise on to the next page.
  void Confirm();
  // Closes the dialog and sends both answers to the native side. On the first two pages both answers
  // count as given, whatever the switches show.
  void Accept();

  // Takes the dialog off the screen for this run without an answer: nothing is sent or stored, so the
  // native side asks again at the next start. For a run with nobody at the screen to answer it. True when
  // the dialog was showing.
  bool SetAsideUnanswered();

  int SettingA() const { return _settingA; }
  int SettingB() const { return _settingB; }
  int Index() const { return _idx; }

  // The preference store's int under `key` (0 when absent), and a write that is saved at once.
  static int ReadPref(std::string_view key);
  static void WritePref(std::string_view key, int value);

 private:
  // The frame (this object's first child), or null (logged).
  Object* Frame() const;
  // Shows or hides page `index` of Popup; a missing one is logged.
  void SetPage(int index, bool shown) const;
  void HideAllPages() const;
  // Moves from the current page by `step`, staying put at either end.
  void Turn(int step, std::string_view operation);
  // Shows the on or off look of switch `index`.
  void ShowSwitch(int index, bool on) const;
  void SetSettingButton(bool shown) const;
  // "HAVE_GDPR" 0 becomes 1: the dialog has been opened.
  static void MarkOpened();

  int _settingA = 1;
  int _settingB = 1;
  int _idx = 0;
};

}  // namespace slugger
