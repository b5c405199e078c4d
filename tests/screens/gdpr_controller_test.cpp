// The consent dialog as the game's content lays it out, with the settings panel's entry beside it: the
// answers that reach the native side from each page, what "SHOW_GDPR" and "HAVE_GDPR" become and that
// they are on the disk at once, the settings entry's reopening on the settings page, the pages' ends, and
// the privacy link's address check.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "native/native_services_fixture.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/touch_area.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_root.h"
#include "screens/consent_components.h"
#include "screens/gdpr_controller.h"
#include "screens/gdpr_link.h"

namespace slugger {
namespace {

using testing_support::Journal;
using testing_support::NativeServicesFixture;

// Loads the real consent dialog and settings entry, taps through the pages as a player would, and
// checks three outcomes: the calls journaled for the native side, the two values in the
// preferences file, and what is on screen. A request from the native side opens page 0; Next leads
// to the switches on page 2; accepting reports the answers and closes the frame. HAVE_GDPR becomes
// 1 on the first request and 2 on full consent, while SHOW_GDPR at 1 stops later requests from
// opening the frame. As both outlive a rebuilt scene, tests that loop over cases reset or
// overwrite them between rounds.
const std::string DIALOG = "UI/Consent/Frame/";
const std::string ENTRY = "UI/Setting/Panel/Frame/ConsentButton";

class ConsentDialogTest : public NativeServicesFixture {
 protected:
  ConsentDialogTest() {
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterConsentComponents(ComponentRegistry::Instance());
    Build();
  }

  // The interface as the play scene places it: the settings panel (closed) with its privacy entry, then
  // the dialog. A reload builds it again.
  void Build() {
    Object& ui = _engine.CreateObject("UI");
    ui.AddComponent<UIRoot>();
    Object& panel = _engine.CreateObject("Panel", &_engine.CreateObject("Setting", &ui));
    // Starts closed, so the entry's check on its first showing does not run until a test opens the
    // panel.
    panel.SetActive(false);
    if (!_loader.Instantiate(_engine, "UI/Setting/ConsentButton", &_engine.CreateObject("Frame", &panel)))
      throw std::runtime_error("the settings entry's template did not load");
    Object* dialog = _loader.Instantiate(_engine, "UI/Consent", &ui);
    if (!dialog) throw std::runtime_error("the consent template did not load");
    RunFrames(1);
    // Drops whatever building the scene recorded, so a test sees the calls it caused itself.
    TakeJournal();
  }
  void Reload() {
    _engine.Destroy(Find("UI"));
    // Lets the old interface go before Build creates another object named "UI".
    RunFrames(1);
    Build();
  }
  // Another player: nothing stored, the scene built again.
  void NewPlayer() {
    _disk.DeleteAll();
    // Saved reads the file itself, so clearing the store in memory would not be enough.
    _disk.Save();
    Reload();
  }

  // Looked up on each call and not kept, because Reload replaces the dialog.
  GDPRController& Dialog() const { return *GDPRController::Instance(); }
  // Taps a button the player can see and reach.
  void Click(const std::string& path) {
    Button* button = Find(path).GetComponent<Button>();
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
    // after a missed tap.
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->IsTappable()) << path << ": " << button->UntappableReason();
    button->Click();
  }
  void ClickPage(int page, const std::string& button) { Click(DIALOG + "Popup" + std::to_string(page) + "/" + button); }
  bool Shown(const std::string& path) const { return Find(path).ActiveInHierarchy(); }
  bool FrameShown() const { return Shown("UI/Consent/Frame"); }
  // The pages shown, by index.
  std::vector<int> PagesShown() const {
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
      if (Shown(DIALOG + "Popup" + std::to_string(i))) shown.push_back(i);
    }
    return shown;
  }
  // Looks at the entry's own flag, since the settings panel around it is closed in most of these
  // tests.
  bool EntryOffered() const { return Find(ENTRY).ActiveSelf(); }
  // What the file on the disk holds now.
  int Saved(std::string_view key) const { return PrefStore(_diskPath).GetInt(key, -1); }
  // The native request as the native side sends it.
  void NativeAsks() { ASSERT_TRUE(Deliver("ShowGDRP")); }
  // Expects the dialog on page 0 and ends on page 2, where the switches are.
  void SettingsPage() {
    ClickPage(0, "ButtonNext");
    ClickPage(1, "ButtonNext");
  }

  std::filesystem::path _diskPath = _dataDir.Path() / "prefs.sqlite3";
  PrefStore _disk{_diskPath};
  // Points Prefs at the store above while the fixture lives. The path, the store and this must
  // stay in that order, and as members they are ready before the constructor body builds the
  // scene.
  Prefs::Use _useDisk{_disk};
  Resources _gameResources;
  SceneLoader _loader{_gameResources};
  Log::Capture _log;
};

// The calls for full consent; a refused answer is reported with 0 in place of 1.
const Journal GIVEN = {"reportGDPRAnalytic(1)", "reportGDPRAds(1)"};

TEST_F(ConsentDialogTest, TheNativeRequestOpensTheFirstPageAndMarksTheDialogOpened) {
  EXPECT_FALSE(FrameShown()) << "hidden at load";
  NativeAsks();
  EXPECT_TRUE(FrameShown());
  EXPECT_EQ(PagesShown(), std::vector<int>{0});
  EXPECT_EQ(Saved(GDPRController::HAVE_GDPR), 1) << "saved at once";
  // -1 is what Saved gives for a key that is not in the file.
  EXPECT_EQ(Saved(GDPRController::SHOW_GDPR), -1) << "the frame is not dealt with yet";
  EXPECT_TRUE(Find(DIALOG + "Dim").GetComponent<TouchArea>()->IsTouchable()) << "the backdrop takes the taps";
  EXPECT_TRUE(TakeJournal().empty()) << "nothing is reported before an acceptance";
}

// On the first two pages an acceptance counts both answers given, whatever the switches show.
TEST_F(ConsentDialogTest, AcceptingOnTheFirstPagesReportsBothGivenEvenWithTheSwitchesOff) {
  for (const int page : {0, 1}) {
    SCOPED_TRACE(page);
    NativeAsks();
    SettingsPage();
    ClickPage(2, "ButtonSwitchA");
    ClickPage(2, "ButtonSwitchB");
    // The looks are numbered by switch: 0 belongs to ButtonSwitchA and 1 to ButtonSwitchB.
    EXPECT_FALSE(Shown(DIALOG + "Popup2/ButtonSwitchA/On0"));
    EXPECT_TRUE(Shown(DIALOG + "Popup2/ButtonSwitchB/Off1"));
    ClickPage(2, "ButtonBack");
    // Page 0 is one step further back than page 1.
    if (page == 0) ClickPage(1, "ButtonBack");
    ClickPage(page, "ButtonAccept");
    EXPECT_EQ(TakeJournal(), GIVEN);
    EXPECT_FALSE(FrameShown());
    EXPECT_TRUE(PagesShown().empty());
    EXPECT_EQ(Dialog().Index(), 0);
    EXPECT_EQ(Saved(GDPRController::HAVE_GDPR), 2);
    EXPECT_EQ(Saved(GDPRController::SHOW_GDPR), 1);
    EXPECT_FALSE(EntryOffered());
    // Accepting left SHOW_GDPR at 1, so without a fresh start the next round's request would open
    // nothing.
    NewPlayer();
  }
}

// Refusing analytics: straight from the settings page, and through Confirm, which turns to the last page
// and accepts from there.
TEST_F(ConsentDialogTest, AcceptingWithAnalyticsRefusedReportsZeroAndOneAndKeepsTheEntry) {
  for (const bool throughConfirm : {false, true}) {
    SCOPED_TRACE(throughConfirm);
    NativeAsks();
    SettingsPage();
    ClickPage(2, "ButtonSwitchA");
    if (throughConfirm) {
      ClickPage(2, "ButtonConfirm");
      EXPECT_EQ(PagesShown(), std::vector<int>{3}) << "a refusal is not accepted by Confirm";
      EXPECT_TRUE(TakeJournal().empty());
      ClickPage(3, "ButtonAccept");
    } else {
      // Calls the controller directly, which accepts from page 2 without turning to the last page.
      Dialog().Accept();
    }
    EXPECT_EQ(TakeJournal(), (Journal{"reportGDPRAnalytic(0)", "reportGDPRAds(1)"}));
    EXPECT_FALSE(FrameShown());
    // Stays at the 1 written on opening, since only one of the two answers was given. That is also
    // what keeps the settings entry.
    EXPECT_EQ(Saved(GDPRController::HAVE_GDPR), 1);
    EXPECT_EQ(Saved(GDPRController::SHOW_GDPR), 1);
    EXPECT_TRUE(EntryOffered());
    NewPlayer();
  }
}

// A game takes the title's settings, and their entry with them, away; an answer given after that still
// counts and is no fault of the scene.
TEST_F(ConsentDialogTest, AnAnswerAfterTheSettingsLeftWithTheTitleIsKeptWithoutAnError) {
  for (const bool refuseAnalytics : {false, true}) {
    SCOPED_TRACE(refuseAnalytics);
    NativeAsks();
    _engine.Destroy(Find("UI/Setting"));
    RunFrames(1);
    SettingsPage();
    if (refuseAnalytics) ClickPage(2, "ButtonSwitchA");
    _log.Take();
    Dialog().Accept();
    EXPECT_EQ(TakeJournal(),
              (Journal{refuseAnalytics ? "reportGDPRAnalytic(0)" : "reportGDPRAnalytic(1)", "reportGDPRAds(1)"}));
    EXPECT_EQ(Saved(GDPRController::HAVE_GDPR), refuseAnalytics ? 1 : 2);
    for (const Log::Line& line : _log.Lines()) EXPECT_NE(line.level, Log::Level::Error) << line.text;
    NewPlayer();
  }
}

TEST_F(ConsentDialogTest, ConfirmAcceptsOnlyWhenBothAnswersAreGiven) {
  struct Case {
    const char* flip;  // the switch turned off, or none
    std::vector<int> pages;
    Journal reported;
  };
  // With both switches on, Confirm closes the frame, so no page is left showing. With either one
  // off it turns to page 3 and reports nothing yet.
  for (const Case& c : {Case{nullptr, {}, GIVEN}, Case{"ButtonSwitchA", {3}, {}}, Case{"ButtonSwitchB", {3}, {}}}) {
    SCOPED_TRACE(c.flip ? c.flip : "none");
    NativeAsks();
    SettingsPage();
    if (c.flip) ClickPage(2, c.flip);
    ClickPage(2, "ButtonConfirm");
    EXPECT_EQ(PagesShown(), c.pages);
    EXPECT_EQ(TakeJournal(), c.reported);
    NewPlayer();
  }
}

TEST_F(ConsentDialogTest, ANativeRequestAfterTheFrameWasDealtWithShowsNothing) {
  NativeAsks();
  SettingsPage();
  ClickPage(2, "ButtonSwitchB");
  Dialog().Accept();
  ASSERT_EQ(Saved(GDPRController::SHOW_GDPR), 1);
  NativeAsks();
  EXPECT_FALSE(FrameShown());
  EXPECT_EQ(Saved(GDPRController::HAVE_GDPR), 1);
  // HideGDPR deals with the frame as well.
  NewPlayer();
  // Called on a dialog that was never opened, so SHOW_GDPR is 1 before any request arrives.
  Dialog().HideGDPR();
  EXPECT_EQ(Saved(GDPRController::SHOW_GDPR), 1);
  NativeAsks();
  EXPECT_FALSE(FrameShown());
  EXPECT_EQ(Saved(GDPRController::HAVE_GDPR), 1) << "the request still counts as the first opening";
}

TEST_F(ConsentDialogTest, TheSettingsEntryReopensOnTheSettingsPageWithBothSwitchesOn) {
  NativeAsks();
  SettingsPage();
  ClickPage(2, "ButtonSwitchA");
  Dialog().Accept();
  ASSERT_EQ(TakeJournal(), (Journal{"reportGDPRAnalytic(0)", "reportGDPRAds(1)"}));
  // Uses the look's own flag because the closed frame hides everything inside it.
  ASSERT_TRUE(Find(DIALOG + "Popup2/ButtonSwitchA/Off0").ActiveSelf()) << "the refused look stays after closing";
  Find("UI/Setting/Panel").SetActive(true);
  RunFrames(1);
  ASSERT_TRUE(EntryOffered()) << "HAVE_GDPR 1 keeps the entry on its first showing";
  Click(ENTRY);
  EXPECT_TRUE(FrameShown());
  EXPECT_EQ(PagesShown(), std::vector<int>{2});
  EXPECT_EQ(Dialog().Index(), 2);
  EXPECT_EQ(Dialog().SettingA(), 1);
  EXPECT_EQ(Dialog().SettingB(), 1);
  // The refusal made earlier must not carry over: reopening from the settings puts both switches,
  // and the answers behind them, back to on.
  for (const char* look : {"ButtonSwitchA/On0", "ButtonSwitchB/On1"}) EXPECT_TRUE(Shown(DIALOG + "Popup2/" + look));
  for (const char* look : {"ButtonSwitchA/Off0", "ButtonSwitchB/Off1"}) EXPECT_FALSE(Shown(DIALOG + "Popup2/" + look));
  EXPECT_EQ(Saved(GDPRController::SHOW_GDPR), 1) << "0 from the tap, then 1 as the frame opens";
  // Full consent this time retires the entry for good.
  ClickPage(2, "ButtonConfirm");
  EXPECT_EQ(TakeJournal(), GIVEN);
  EXPECT_EQ(Saved(GDPRController::HAVE_GDPR), 2);
  EXPECT_FALSE(EntryOffered());
}

// The entry hides itself on its first showing unless the dialog was opened without full consent.
TEST_F(ConsentDialogTest, TheSettingsEntryIsOfferedOnlyWhileConsentIsPartial) {
  for (const int have : {0, 1, 2}) {
    SCOPED_TRACE(have);
    // Not saved to the file here; the scene reads its preferences from this same store, so the
    // rebuilt entry still sees it.
    _disk.SetInt(GDPRController::HAVE_GDPR, have);
    // The entry decides on its first showing, so each value needs a newly built one.
    Reload();
    Find("UI/Setting/Panel").SetActive(true);
    RunFrames(1);
    // 0 means the dialog was never opened and 2 that everything was given; the entry has a use
    // just between the two.
    EXPECT_EQ(EntryOffered(), have == 1);
  }
}

TEST_F(ConsentDialogTest, TheAnswersHoldAcrossAReload) {
  NativeAsks();
  SettingsPage();
  ClickPage(2, "ButtonSwitchA");
  ClickPage(2, "ButtonConfirm");
  ClickPage(3, "ButtonAccept");
  TakeJournal();
  Reload();
  EXPECT_TRUE(EntryOffered());
  NativeAsks();
  // SHOW_GDPR is still 1 after the reload, so the request opens nothing and the earlier answers
  // stand.
  EXPECT_FALSE(FrameShown());
  EXPECT_EQ(Saved(GDPRController::HAVE_GDPR), 1);
  EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(ConsentDialogTest, NextAndBackStayOnTheFirstAndLastPage) {
  NativeAsks();
  Dialog().Back();
  EXPECT_EQ(PagesShown(), std::vector<int>{0});
  EXPECT_TRUE(_log.Contains("GDPRController::Back: no page -1 of 4; the dialog stays on page 0"));
  // Three steps reach page 3; the fourth has nowhere to go and is logged.
  for (int i = 0; i < 4; ++i) Dialog().Next();
  EXPECT_EQ(PagesShown(), std::vector<int>{3});
  EXPECT_EQ(Dialog().Index(), 3);
  EXPECT_TRUE(_log.Contains("GDPRController::Next: no page 4 of 4; the dialog stays on page 3"));
}

TEST_F(ConsentDialogTest, ThePolicyLinkOpensOnlyWebAddresses) {
  struct Case {
    const char* text;
    bool opens;
  };
  // The scheme matches in any letter case, a host must follow it, and a space or line break
  // anywhere refuses the address.
  const Case cases[] = {
      {"https://skylineslugger.example/privacy", true},
      {"HTTP://skylineslugger.example", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {"", false},
  };
  NativeAsks();
  ClickPage(0, "ButtonNext");
  Label& link = *Find(DIALOG + "Popup1/LinkPolicy").GetComponent<Label>();
  // Checked before the loop, which overwrites the label's text.
  ASSERT_EQ(link.Text(), "https://skylineslugger.example/privacy") << "the content's address";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The link opens whatever the label shows at the time of the tap.
    link.SetText(c.text);
    // The device keeps the addresses opened in earlier rounds, so each case compares with the
    // count before its own tap.
    const size_t opened = _device.OpenedURLs().size();
    Click(DIALOG + "Popup1/LinkPolicy");
    EXPECT_TRUE(_log.ContainsExactly(c.text)) << "the address is logged";
    ASSERT_EQ(_device.OpenedURLs().size(), opened + (c.opens ? 1 : 0));
    if (c.opens) {
      EXPECT_EQ(_device.OpenedURLs().back(), c.text);
    }
    EXPECT_EQ(_log.Contains("is not an http or https address; refused"), !c.opens);
    // Empties the log; otherwise a refusal from one case would still be found when a later address
    // is accepted.
    _log.Take();
  }
}

}  // namespace
}  // namespace slugger
