// Leaderboards: the opening asks for its advert after it, and scores in every form, floats cut toward
// zero, decimals multiplied exactly.
#include "native/ranking_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "native/native_services_fixture.h"
#include "platform/log/log.h"

namespace slugger {
namespace {

using testing_support::Journal;

// Calls the leaderboard manager through its different score forms and reads the resulting native
// calls from the fixture's journal. Scores given with a board number are sent unscaled, while a
// lone float or decimal is multiplied by 100 and goes to board 1. A value that cannot become a
// 32-bit score must leave no call behind.
class RankingManagerTest : public testing_support::NativeServicesFixture {
 protected:
  RankingManager& Ranking() { return *RankingManager::Instance(); }
};

TEST_F(RankingManagerTest, TheLeaderboardOpensBeforeItsAdvertIsAskedFor) {
  Log::Capture log;
  Ranking().ShowLeaderBoard();
  EXPECT_EQ(TakeJournal(), (Journal{"showLeaderBoard(0)", "showOptionalAdRank()"}));
  EXPECT_TRUE(log.ContainsExactly("ShowLeaderBoard"));
  EXPECT_TRUE(log.ContainsExactly("AddAdToLeaderBoard"));
}

TEST_F(RankingManagerTest, ScoresInEveryForm) {
  Log::Capture log;
  Ranking().ReportScore(2, 77);
  Ranking().ReportScore(3, -4.9f);
  // A lone integer also goes to board 1 but is not multiplied: 42 stays 42.
  Ranking().ReportScore(42);
  Ranking().ReportScore(2.5f);                     // 250
  Ranking().ReportScore(1.234f);                   // 123.4 cut to 123
  Ranking().ReportScore(0.53f);                    // the float product is 52.99..., cut to 52
  Ranking().ReportScore(*Decimal::Parse("0.53"));  // exactly 53
  Ranking().ReportScore(*Decimal::Parse("2.5"));
  EXPECT_EQ(TakeJournal(),
            (Journal{"reportScore(2, 77)", "reportScore(3, -4)", "reportScore(1, 42)", "reportScore(1, 250)",
                     "reportScore(1, 123)", "reportScore(1, 52)", "reportScore(1, 53)", "reportScore(1, 250)"}));
  EXPECT_TRUE(log.ContainsExactly("2, スコア:77"));
  // The log keeps the fraction that the native call loses: -4.9 is logged, -4 is sent.
  EXPECT_TRUE(log.ContainsExactly("3, スコア:-4.9"));
  EXPECT_TRUE(log.ContainsExactly("1, スコア:250"));
}

TEST_F(RankingManagerTest, ScoresBeyondThe32BitRangeAreNotReported) {
  Log::Capture log;
  Ranking().ReportScore(1, 3.0e9f);
  Ranking().ReportScore(1, std::numeric_limits<float>::quiet_NaN());
  // About 9.2e17 still fits in 64 bits, but a hundred times that does not, so the multiplication
  // itself must notice the overflow.
  Ranking().ReportScore(*Decimal::FromUnits(std::numeric_limits<int64_t>::max() / 10, 0));
  EXPECT_TRUE(TakeJournal().empty());
  EXPECT_TRUE(log.Contains("ReportScore: 3e+09 is no 32-bit score; not reported"));
  EXPECT_TRUE(log.Contains("x 100 does not fit; not reported"));
}

TEST(DecimalTest, ParsesExactlyAndRefusesWhatIsNoNumber) {
  const std::pair<const char*, const char*> good[] = {
      {"2.5", "2.5"}, {"-0.05", "-0.05"}, {"+7", "7"}, {".5", "0.5"}, {"120.00", "120.00"}};
  for (const auto& [text, shown] : good) {
    const std::optional<Decimal> value = Decimal::Parse(text);
    ASSERT_TRUE(value) << text;
    EXPECT_EQ(value->ToString(), shown);
  }
  // The twenty nines exceed 64 bits. The last text is refused for its 19 decimals, since its
  // digits alone would fit.
  for (const char* text : {"", "-", ".", "1.2.3", "1e5", "12a", "99999999999999999999", "0.1234567890123456789"}) {
    EXPECT_FALSE(Decimal::Parse(text)) << text;
  }
  EXPECT_EQ(Decimal::Parse("-9223372036854775808")->ToString(), "-9223372036854775808");
  EXPECT_EQ(Decimal::Parse("0.53")->Times(100)->ToFloat(), 53.0f);
  // The lowest 64-bit value has no positive counterpart, so negating it must give an empty result.
  EXPECT_FALSE(Decimal::Parse("-9223372036854775808")->Times(-1));
}

}  // namespace
}  // namespace slugger
