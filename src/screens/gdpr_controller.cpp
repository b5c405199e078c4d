/*
 * Runs a paged consent dialog whose frame is switched apart from its pages, with two stored ints
 * deciding when the frame and the settings entry appear. Either way of opening it resets both
 * answers to 1 and marks the dialog as opened; page turns and switches then change only members
 * and looks. Accept is where the answers leave for AdManager and where full consent is recorded.
 * The answers themselves live only in memory, so each opening starts from 1 and 1 again.
 */
#include "screens/gdpr_controller.h"

#include <string>

#include "native/ad_manager.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/object.h"

namespace slugger {

void GDPRController::Bind(Binder<GDPRController>& b) {
  b.Field("SettingButton", &GDPRController::SettingButton);
  b.Field("Popup", &GDPRController::Popup);
  b.Field("On", &GDPRController::On);
  b.Field("Off", &GDPRController::Off);
  b.Method("Next", &GDPRController::Next);
  b.Method("Back", &GDPRController::Back);
  b.Method("SwitchA", &GDPRController::SwitchA);
  b.Method("SwitchB", &GDPRController::SwitchB);
  b.Method("Confirm", &GDPRController::Confirm);
  b.Method("Accept", &GDPRController::Accept);
  b.Method("HideGDPR", &GDPRController::HideGDPR);
}

// The default of 0 makes an empty store read as "show the frame" for one key and "never opened"
// for the other.
int GDPRController::ReadPref(std::string_view key) { return Prefs::Store().GetInt(key, 0); }

void GDPRController::WritePref(std::string_view key, int value) {
  PrefStore& store = Prefs::Store();
  store.SetInt(key, value);
  // The store logs a failed save itself; the value still holds for this run.
  store.Save();
}

// Only a 0 is raised. Reopening the dialog after full consent leaves the 2 in place, which a plain
// write of 1 would lower.
void GDPRController::MarkOpened() {
  if (ReadPref(HAVE_GDPR) == 0) WritePref(HAVE_GDPR, 1);
}

void GDPRController::OnEnable() {
  if (ReadPref(HAVE_GDPR) == 1) SetSettingButton(true);
}

// Only the frame depends on "SHOW_GDPR"; the answers and the page are set in either case. The key
// is not written here, so a dialog left unanswered comes up again at the next request.
void GDPRController::ShowGDRP() {
  if (ReadPref(SHOW_GDPR) == 0) {
    if (Object* frame = Frame()) frame->SetActive(true);
  }
  _settingA = 1;
  _settingB = 1;
  SetPage(_idx, true);
  MarkOpened();
}

void GDPRController::ShowGDRPAtIndex(int page) {
  if (ReadPref(SHOW_GDPR) == 0) {
    // GDPRButton writes 0 just before it opens the dialog, which lets the frame through. Going
    // back to 1 at once means that leaving this page unanswered does not bring the frame back at
    // the next native request.
    WritePref(SHOW_GDPR, 1);
    if (Object* frame = Frame()) frame->SetActive(true);
  }
  // The page of an earlier opening may still be active, and _idx is about to be overwritten, so
  // all pages go off first; otherwise two could show at once.
  HideAllPages();
  _settingA = 1;
  _settingB = 1;
  ShowSwitch(0, true);
  ShowSwitch(1, true);
  _idx = page;
  SetPage(_idx, true);
  MarkOpened();
}

// Writes the preference only; a frame already on the screen stays there until Accept or
// SetAsideUnanswered takes it off.
void GDPRController::HideGDPR() { WritePref(SHOW_GDPR, 1); }

bool GDPRController::SetAsideUnanswered() {
  Object* frame = Frame();
  if (frame == nullptr || !frame->ActiveSelf()) return false;
  frame->SetActive(false);
  return true;
}

void GDPRController::Next() { Turn(1, "Next"); }

void GDPRController::Back() { Turn(-1, "Back"); }

void GDPRController::Turn(int step, std::string_view operation) {
  const int target = _idx + step;
  // Tested before the current page is hidden, so a refused turn leaves the dialog as it was. With
  // three pages and _idx 2, Next gives target 3, which is refused; Back from page 0 gives -1,
  // refused as well.
  if (target < 0 || target >= static_cast<int>(Popup.size())) {
    Log::Warning("GDPRController::" + std::string(operation) + ": no page " + std::to_string(target) + " of " +
                 std::to_string(Popup.size()) + "; the dialog stays on page " + std::to_string(_idx));
    return;
  }
  SetPage(_idx, false);
  _idx = target;
  SetPage(_idx, true);
}

void GDPRController::SwitchA() {
  _settingA = _settingA == 1 ? 0 : 1;
  ShowSwitch(0, _settingA == 1);
}

void GDPRController::SwitchB() {
  _settingB = _settingB == 1 ? 0 : 1;
  ShowSwitch(1, _settingB == 1);
}

// A refusal does not close the dialog here: with answers 1 and 0 on page 1 it turns to page 2,
// where Accept sends them as they stand.
void GDPRController::Confirm() {
  if (_settingA == 1 && _settingB == 1) {
    Accept();
  } else {
    Next();
  }
}

void GDPRController::Accept() {
  // Has to come before _idx goes back to 0 below, or a refusal made on page 2 would be overwritten
  // with 1.
  if (_idx == 0 || _idx == 1) {
    _settingA = 1;
    _settingB = 1;
  }
  if (ReadPref(SHOW_GDPR) == 0) WritePref(SHOW_GDPR, 1);
  if (Object* frame = Frame()) frame->SetActive(false);
  HideAllPages();
  // The next ShowGDRP shows the page at _idx, so it starts from the first one again.
  _idx = 0;
  if (AdManager* ads = AdManager::Instance()) {
    ads->ReportGDPRAnalytic(_settingA);
    ads->ReportGDPRAds(_settingB);
  } else {
    Log::Error("GDPRController::Accept: no AdManager; the answers " + std::to_string(_settingA) + " and " +
               std::to_string(_settingB) + " do not reach the native side");
  }
  // Answers 1 and 0 leave "HAVE_GDPR" as it was and keep the settings entry on offer, so the
  // player can still change them.
  if (_settingA == 1 && _settingB == 1) {
    WritePref(HAVE_GDPR, 2);
    SetSettingButton(false);
  } else {
    SetSettingButton(true);
  }
}

Object* GDPRController::Frame() const {
  const auto& children = GetObject().Children();
  if (children.empty()) {
    Log::Error("GDPRController on \"" + GetObject().Path() + "\": no child to serve as the dialog frame");
    return nullptr;
  }
  return children.front().get();
}

void GDPRController::SetPage(int index, bool shown) const {
  // An index outside Popup and an empty entry both end as null and share the one log line.
  Object* page = index >= 0 && index < static_cast<int>(Popup.size()) ? Popup[index].Get() : nullptr;
  if (page == nullptr) {
    Log::Error("GDPRController on \"" + GetObject().Path() + "\": no page " + std::to_string(index) + " in Popup to " +
               (shown ? "show" : "hide"));
    return;
  }
  page->SetActive(shown);
}

void GDPRController::HideAllPages() const {
  for (const Ref<Object>& page : Popup) {
    if (Object* object = page.Get()) object->SetActive(false);
  }
}

void GDPRController::ShowSwitch(int index, bool on) const {
  // The two looks are fetched separately, so a missing one is logged and the other still changes.
  // Only the upper bound is checked; the callers pass 0 or 1.
  const auto look = [&](const std::vector<Ref<Object>>& looks, const char* name) -> Object* {
    Object* object = index < static_cast<int>(looks.size()) ? looks[index].Get() : nullptr;
    if (object == nullptr)
      Log::Error("GDPRController on \"" + GetObject().Path() + "\": no " + name + std::to_string(index) +
                 " look for the switch");
    return object;
  };
  if (Object* shown = look(On, "On")) shown->SetActive(on);
  if (Object* shown = look(Off, "Off")) shown->SetActive(!on);
}

void GDPRController::SetSettingButton(bool shown) const {
  if (Object* button = SettingButton.Get()) {
    button->SetActive(shown);
  } else if (SettingButton.Token() != nullptr) {
    // The entry left with the title's settings when a game began; the next title's entry reads
    // "HAVE_GDPR" itself, so nothing is lost.
  } else {
    Log::Error("GDPRController on \"" + GetObject().Path() + "\": no SettingButton to " + (shown ? "show" : "hide"));
  }
}

}  // namespace slugger
