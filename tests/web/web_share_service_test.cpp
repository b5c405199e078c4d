/*
 * Each row gets its own scratch folder and Device, with the share sheet either absent or scripted
 * to accept or refuse, and one Share call must then leave the text on the clipboard only if no
 * sheet took it.
 */
#include "web/web_share_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "support/scratch_dir.h"

namespace slugger {
namespace {

TEST(WebShareService, TheShareSheetTakesTheShareOrTheClipboardGetsTheText) {
  struct Case {
    const char* name;
    bool hasSheet;
    bool sheetTakes;
    const char* image;
    bool onClipboard;
  };
  const Case cases[] = {
      {"a sheet that takes text and image", true, true, "shot.png", false},
      {"a sheet that takes the text alone", true, true, "", false},
      {"a sheet that refuses (no activation, unsupported data)", true, false, "shot.png", true},
      {"no sheet at all", false, false, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ScratchDir dir;
    Device device(dir.Path(), "en");
    // The handler records into this by reference, so it has to outlive the Share call.
    std::vector<std::string> sheet;
    if (c.hasSheet) {
      device.SetShareSheetHandler([&](const std::string& text, const std::filesystem::path& image) {
        sheet.push_back(text + "|" + image.string());
        return c.sheetTakes;
      });
    }
    WebShareService(device).Share("I hit 120M!", c.image);
    EXPECT_EQ(device.ClipboardText(), c.onClipboard ? "I hit 120M!" : "");
    // A sheet that refuses has still been asked once, so the count follows hasSheet, not
    // sheetTakes.
    EXPECT_EQ(sheet.size(), c.hasSheet ? 1u : 0u);
    if (c.hasSheet) {
      EXPECT_EQ(sheet[0], std::string("I hit 120M!|") + c.image);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << "nothing is kept as a file";
  }
}

}  // namespace
}  // namespace slugger
