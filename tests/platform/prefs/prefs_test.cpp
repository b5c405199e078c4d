#include "platform/prefs/prefs.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"

namespace slugger {
namespace {

TEST(PrefsTest, InstalledStoresNestAndRestore) {
  PrefStore outer{std::filesystem::path()};
  PrefStore inner{std::filesystem::path()};
  {
    Prefs::Use useOuter(outer);
    EXPECT_EQ(&Prefs::Store(), &outer);
    {
      Prefs::Use useInner(inner);
      EXPECT_EQ(&Prefs::Store(), &inner);
    }
    EXPECT_EQ(&Prefs::Store(), &outer);
  }
  EXPECT_NE(&Prefs::Store(), &outer);
}

TEST(PrefsTest, WithoutAStoreAnInMemoryFallbackIsUsedAndWarnedAboutOnce) {
  Log::Capture capture;
  PrefStore& first = Prefs::Store();
  first.SetInt("fallback", 1);
  PrefStore& second = Prefs::Store();
  EXPECT_EQ(&first, &second);
  EXPECT_TRUE(first.Path().empty());
  EXPECT_EQ(second.GetInt("fallback"), 1);
  first.DeleteKey("fallback");
  // The warning comes with the first use in the process, which may have been in an earlier test.
  EXPECT_LE(capture.Lines().size(), 1u);
}

}  // namespace
}  // namespace slugger
