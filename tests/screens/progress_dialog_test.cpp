// The settings panel's EXPORT and IMPORT with the question dialog, as the game's content lays them out:
// export tells where the file went, import asks with both progresses shown, NO and the close leave
// everything as it was, YES replaces the progress on the disk at once, a refused file only tells why, and
// an answer given elsewhere closes the question as a tap would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/user_data.h"
#include "native/native_services_fixture.h"
#include "platform/assets/resources.h"
#include "platform/device/file_exchange.h"
#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_components.h"
#include "platform/ui/ui_root.h"
#include "screens/progress_components.h"
#include "services/progress_transfer.h"

namespace slugger {
namespace {

using testing_support::NativeServicesFixture;

// Both prefixes end in a slash so that a child's name can be appended directly. Shown(DIALOG)
// passes the prefix as it stands, to ask about the dialog's frame itself.
const std::string ROW = "UI/Setting/Panel/Frame/Transfer/";
const std::string DIALOG = "UI/ProgressDialog/Frame/";

// The tests tap buttons in the two templates and then check three places: the labels, the values
// UserData holds in memory, and the preference file on the disk. The members at the end of the
// class are initialised before the constructor's body runs, so the disk store is already in use
// when the templates load.
class ProgressDialogTest : public NativeServicesFixture {
 protected:
  ProgressDialogTest() {
    RegisterUiComponents(ComponentRegistry::Instance());
    RegisterProgressComponents(ComponentRegistry::Instance());
    Object& ui = _engine.CreateObject("UI");
    ui.AddComponent<UIRoot>();
    // The innermost call runs first, so this builds UI/Setting/Panel/Frame from the outside in.
    // The Transfer template then hangs where ROW expects it.
    Object& frame =
        _engine.CreateObject("Frame", &_engine.CreateObject("Panel", &_engine.CreateObject("Setting", &ui)));
    // A constructor cannot use ASSERT_, which returns from the function it stands in. Throwing
    // stops the test before it looks for objects that were never made.
    if (!_loader.Instantiate(_engine, "UI/Setting/Transfer", &frame)) throw std::runtime_error("no Transfer template");
    if (!_loader.Instantiate(_engine, "UI/ProgressDialog", &ui)) throw std::runtime_error("no dialog template");
    RunFrames(1);
  }

  // A hidden or disabled button fails here instead of being pressed from code. ASSERT_ only leaves
  // this helper, so the test itself carries on after such a failure.
  void Click(const std::string& path) {
    Button* button = Find(path).GetComponent<Button>();
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->IsTappable()) << path << ": " << button->UntappableReason();
    button->Click();
  }
  bool Shown(const std::string& path) const { return Find(path).ActiveInHierarchy(); }
  std::string Text(const std::string& path) const { return Find(path).GetComponent<Label>()->Text(); }
  void SetProgress(int level, int coins, int best) {
    UserData::SetCurrentLevel(level);
    UserData::SetCoins(coins);
    UserData::SetHighScore(best);
  }
  // What the file on the disk holds now.
  int Saved(std::string_view key) const { return PrefStore(_diskPath).GetInt(key, -1); }
  // The one path for both directions: export is expected to write here, and the refused texts are
  // put here for import to read.
  std::filesystem::path File() const { return _dataDir.Path() / "slugger-progress.txt"; }

  // The order of these three matters: the path opens the store, and the store is what _useDisk
  // refers to. Destruction runs the other way, so _useDisk ends while _disk still exists.
  std::filesystem::path _diskPath = _dataDir.Path() / "prefs.sqlite3";
  PrefStore _disk{_diskPath};
  Prefs::Use _useDisk{_disk};
  Resources _gameResources;
  SceneLoader _loader{_gameResources};
  Log::Capture _log;
};

TEST_F(ProgressDialogTest, ExportThenImportAsksWithBothProgressesAndOnlyYesReplacesIt) {
  // These values go into the file. Each differs from its counterpart set after the export (8 and
  // 3, 640 and 25, 333 and 40), so a question that swapped the two sides would fail.
  SetProgress(8, 640, 333);
  Click(ROW + "ButtonExport");
  ASSERT_TRUE(std::filesystem::exists(File()));
  EXPECT_TRUE(Shown(DIALOG + "Notice"));
  EXPECT_NE(Text(DIALOG + "Notice/Text").find(File().string()), std::string::npos) << "the player is told where";
  Click(DIALOG + "Notice/ButtonOk");
  EXPECT_FALSE(Shown(DIALOG));

  SetProgress(3, 25, 40);
  Click(ROW + "ButtonImport");
  ASSERT_TRUE(Shown(DIALOG + "Question"));
  EXPECT_FALSE(Shown(DIALOG + "Notice"));
  for (const auto& [label, number] : {std::pair{"FileLevel", "8"},
                                      {"FileCoins", "640"},
                                      {"FileBest", "333"},
                                      {"NowLevel", "3"},
                                      {"NowCoins", "25"},
                                      {"NowBest", "40"}}) {
    // Only the number is searched for, which leaves the label free to carry other words around it.
    EXPECT_NE(Text(DIALOG + "Question/" + label).find(number), std::string::npos) << label;
  }
  Click(DIALOG + "Question/ButtonNo");
  EXPECT_FALSE(Shown(DIALOG));
  EXPECT_EQ(UserData::Coins(), 25) << "no changes nothing";

  // An answer given elsewhere closes the question too.
  Click(ROW + "ButtonImport");
  ASSERT_TRUE(Shown(DIALOG + "Question"));
  // The service is called directly and no button is tapped, so the dialog has to notice by itself
  // that the question was answered.
  ProgressTransfer::Decline();
  EXPECT_FALSE(Shown(DIALOG));

  Click(ROW + "ButtonImport");
  Click(DIALOG + "Question/ButtonYes");
  EXPECT_EQ(UserData::CurrentLevel(), 8);
  EXPECT_EQ(UserData::Coins(), 640);
  // Saved opens a second store on the same path, so it sees what has reached the file and not what
  // _disk holds in memory. The test never calls Save itself here; the YES must have done it.
  EXPECT_EQ(Saved(UserData::KEY_COINS), 640) << "on the disk at once";
  EXPECT_EQ(Saved(UserData::KEY_HIGH_SCORE_ALL), 333);
}

TEST_F(ProgressDialogTest, ARefusedFileOnlyTellsWhy) {
  SetProgress(5, 70, 12);
  // Saved reads the file, so the level 5 has to be there before the loop for the last check to
  // find it.
  _disk.Save();
  for (const char* text : {"", "slugger-progress 1\nKEY_LEVEL 9\ncrc32 00000000\n"}) {
    SCOPED_TRACE(text);
    // An empty text writes nothing. The stream is a temporary that closes at the end of the
    // statement, so the whole text is in the file before the import is tapped.
    if (*text) std::ofstream(File(), std::ios::binary) << text;
    Click(ROW + "ButtonImport");
    EXPECT_TRUE(Shown(DIALOG + "Notice"));
    EXPECT_FALSE(Shown(DIALOG + "Question"));
    EXPECT_FALSE(Text(DIALOG + "Notice/Text").empty());
    // No offer may stay pending after a refusal, or a later answer could still apply it.
    EXPECT_FALSE(ProgressTransfer::Offer().has_value());
    Click(DIALOG + "Notice/ButtonOk");
    EXPECT_EQ(UserData::CurrentLevel(), 5);
    // Still 5 and not the 9 of the refused text, both in memory and on the disk.
    EXPECT_EQ(Saved(UserData::KEY_LEVEL), 5);
  }
}

// Where the host hands files over (the browser): export offers the written file, and import waits for the
// player's choice, whichever way it goes.
TEST_F(ProgressDialogTest, AHostThatHandsFilesOverOffersTheExportAndWaitsForTheChoice) {
  std::vector<std::filesystem::path> offered;
  std::function<void(bool)> choice;
  // The first handler records what export hands over. The second only keeps the callback, so the
  // test decides when the player has chosen and with what result.
  FileExchange::SetHandlers(
      [&](const std::filesystem::path& file) { offered.push_back(file); },
      [&](const std::filesystem::path&, std::function<void(bool)> done) { choice = std::move(done); });
  SetProgress(4, 90, 10);
  Click(ROW + "ButtonExport");
  EXPECT_EQ(offered, std::vector<std::filesystem::path>{File()});
  Click(DIALOG + "Notice/ButtonOk");

  Click(ROW + "ButtonImport");
  ASSERT_TRUE(choice);
  EXPECT_FALSE(Shown(DIALOG)) << "nothing asks before the player has chosen";
  // The exchange empties choice before the callback runs. The next ASSERT_TRUE(choice) therefore
  // proves that the second import asked the host again.
  std::exchange(choice, nullptr)(true);
  EXPECT_TRUE(Shown(DIALOG + "Question"));
  Click(DIALOG + "Question/ButtonNo");

  Click(ROW + "ButtonImport");
  ASSERT_TRUE(choice);
  std::exchange(choice, nullptr)(false);
  EXPECT_TRUE(Shown(DIALOG + "Notice")) << "a file that could not be brought in is told";
  EXPECT_FALSE(ProgressTransfer::Offer().has_value());
}

}  // namespace
}  // namespace slugger
