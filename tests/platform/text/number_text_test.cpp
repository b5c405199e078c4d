#include "platform/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace slugger {
namespace {

using Double = std::numeric_limits<double>;
using Float = std::numeric_limits<float>;

template <class T>
bool SameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

template <class T>
struct Shortest {
  T value;
  const char* text;
};

// Each value writes its text, and the text reads back as that very value (sign of zero included).
template <class T, size_t N>
void ExpectShortestTexts(const Shortest<T> (&cases)[N]) {
  for (const Shortest<T>& c : cases) {
    EXPECT_EQ(ShortestText(c.value), c.text);
    const std::optional<double> read = ReadDecimal(c.text);
    ASSERT_TRUE(read.has_value()) << c.text;
    EXPECT_TRUE(SameBits(static_cast<T>(*read), c.value)) << c.text;
  }
}

// The texts below are what the game has always written (the saved store and the determinism hashes hold
// them): plain notation while it is no longer, a two-digit signed exponent, exact whole numbers.
TEST(NumberTextTest, ShortestDoubleTextIsTheTextTheGameHasAlwaysWrittenAndReadsBack) {
  const Shortest<double> cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {1e-7, "1e-07"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {0.30000000000000004, "0.30000000000000004"},
      {2.5, "2.5"},
      {100.0, "100"},
      {1234567.0, "1234567"},
      {0.001, "0.001"},
      {1e-5, "1e-05"},
      {-1.5e-10, "-1.5e-10"},
      {1e15, "1e+15"},
      {9007199254740992.0, "9007199254740992"},
      {1e21, "1e+21"},
      {1e23, "1e+23"},
      // Plain wins by length here, and spells the double's exact whole value, not the shortest digits.
      {123456789012345680000.0, "123456789012345683968"},
      {Double::max(), "1.7976931348623157e+308"},
      {Double::min(), "2.2250738585072014e-308"},
      {Double::denorm_min(), "5e-324"},
      {4.9407e-320, "4.9407e-320"},
  };
  ExpectShortestTexts(cases);
}

TEST(NumberTextTest, ShortestFloatTextIsTheShortestThatReadsBackAsThatFloat) {
  const Shortest<float> cases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {0.2f, "0.2"},
      {1.2f, "1.2"},
      {1.0f / 3, "0.33333334"},
      {1e-7f, "1e-07"},
      {-2.5f, "-2.5"},
      {16777216.0f, "16777216"},
      {123456792.0f, "123456792"},
      {1e10f, "1e+10"},
      {1e21f, "1e+21"},
      {3.4e38f, "3.4e+38"},
      {Float::max(), "3.4028235e+38"},
      {Float::min(), "1.1754944e-38"},
      {Float::denorm_min(), "1e-45"},
      {1e-40f, "1e-40"},
  };
  ExpectShortestTexts(cases);
}

TEST(NumberTextTest, WhatIsNotFiniteIsWrittenAsBefore) {
  EXPECT_EQ(ShortestText(Double::infinity()), "inf");
  EXPECT_EQ(ShortestText(-Double::infinity()), "-inf");
  EXPECT_EQ(ShortestText(Double::quiet_NaN()), "nan");
  EXPECT_EQ(ShortestText(-Double::quiet_NaN()), "-nan");
  EXPECT_EQ(ShortestText(Float::infinity()), "inf");
  EXPECT_EQ(ShortestText(Float::quiet_NaN()), "nan");
  EXPECT_EQ(FixedText(-Double::infinity(), 2), "-inf");
  EXPECT_EQ(FixedText(Double::quiet_NaN(), 2), "nan");
}

TEST(NumberTextTest, FixedTextRoundsTheExactValueWithHalvesToEven) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0.00"},
      {-0.0, "-0.00"},
      {-0.001, "-0.00"},
      {-2.5, "-2.50"},
      // Exact halves: to the even neighbour, up or down.
      {0.125, "0.12"},
      {0.375, "0.38"},
      {0.625, "0.62"},
      {885451455242106.625, "885451455242106.62"},
      // Not halves, whatever their shortest text says: the double lies below or above.
      {2.675, "2.67"},
      {1.005, "1.00"},
      {0.995, "0.99"},
      {1e-7, "0.00"},
      {1.0 / 3, "0.33"},
      {12345.678, "12345.68"},
      {1e21, "1000000000000000000000.00"},
      {1e30, "1000000000000000019884624838656.00"},
      {Float::max(), "340282346638528859811704183484516925440.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FixedText(c.value, 2), c.text) << c.value;
  EXPECT_EQ(FixedText(2.5, 0), "2");
  EXPECT_EQ(FixedText(3.5, 0), "4");
  EXPECT_EQ(FixedText(0.0625, 3), "0.062");
}

TEST(NumberTextTest, ReadsWholeDecimalTextsAndRefusesTheRest) {
  const struct {
    const char* text;
    double value;
  } accepted[] = {
      {"0", 0.0},          {"-0", -0.0},         {"12", 12.0},       {"00012", 12.0},    {".5", 0.5},
      {"-.5", -0.5},       {"5.", 5.0},          {"1e5", 1e5},       {"1E5", 1e5},       {"1e+05", 1e5},
      {"1.5e-3", 0.0015},  {"0e999", 0.0},       {"4e-324", Double::denorm_min()},
      {"1.7976931348623158e308", Double::max()}, {"inf", Double::infinity()}, {"INF", Double::infinity()},
      {"Infinity", Double::infinity()},          {"-inf", -Double::infinity()},
  };
  for (const auto& c : accepted) {
    const std::optional<double> read = ReadDecimal(c.text);
    ASSERT_TRUE(read.has_value()) << c.text;
    EXPECT_TRUE(SameBits(*read, c.value)) << c.text;
  }
  for (const char* text : {"nan", "NaN", "-nan", "nan(123)"}) {
    const std::optional<double> read = ReadDecimal(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_TRUE(std::isnan(*read)) << text;
  }
  // Signs and spaces around the number, other bases and separators, pieces of numbers, and numbers a
  // double cannot hold (too large, or so small they would read as zero).
  for (const char* text : {"", "-", ".", "+1", " 1", "1 ", "--1", "0x10", "0x1p3", "1,5", "1_0", "1e", "1e+",
                           "infinit", "infinityx", "nanx", "1e400", "-1e400", "1.7976931348623159e308", "1e-400",
                           "2e-324", "1e999999999999", "1e-999999999999"})
    EXPECT_FALSE(ReadDecimal(text).has_value()) << '"' << text << '"';
}

}  // namespace
}  // namespace slugger
