/*
 * Checks the two number formats against fixed texts in several cultures. FormatN0 writes whole
 * numbers with grouped thousands, while Format00 writes two decimals and no grouping. They also
 * round differently: FormatN0 takes a half to the even neighbour, Format00 away from zero.
 */
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace engine {
namespace {

// Built before main runs, so Culture::Named must already work then. The name must be a built-in
// one, since dereferencing an empty optional is undefined.
const Culture kEnglish = *Culture::Named("en-US");
const Culture kTurkish = *Culture::Named("tr-TR");
const Culture kFrench = *Culture::Named("fr-FR");

TEST(NumberFormat, N0WholeNumbers) {
  struct Case {
    long long value;
    const char* english;
    const char* turkish;
    const char* french;
  };
  // The French literals are split after each separator because a hex escape swallows every hex
  // digit that follows; unsplit, the zeros would become part of the escape. The smallest long long
  // is included because its positive counterpart does not fit the type.
  const Case cases[] = {
      {0, "0", "0", "0"},
      {5, "5", "5", "5"},
      {999, "999", "999", "999"},
      {1000, "1,000", "1.000",
       "1\xE2\x80\xAF"
       "000"},
      {15000, "15,000", "15.000",
       "15\xE2\x80\xAF"
       "000"},
      {1234567, "1,234,567", "1.234.567",
       "1\xE2\x80\xAF"
       "234\xE2\x80\xAF"
       "567"},
      {-1234, "-1,234", "-1.234",
       "-1\xE2\x80\xAF"
       "234"},
      {-999, "-999", "-999", "-999"},
      {std::numeric_limits<long long>::min(), "-9,223,372,036,854,775,808",
       "-9.223.372.036.854.775.808", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FormatN0(c.value, kEnglish), c.english);
    EXPECT_EQ(FormatN0(c.value, kTurkish), c.turkish);
    // A null text skips the French check for that row.
    if (c.french) {
      EXPECT_EQ(FormatN0(c.value, kFrench), c.french);
    }
  }
  // An empty group separator turns grouping off.
  EXPECT_EQ(FormatN0(15000, Culture(".", "")), "15000");
  // std::int64_t may be long rather than long long, and short is narrower, so these calls check
  // that other integer types work and are not ambiguous.
  EXPECT_EQ(FormatN0(std::int64_t{15000}, kEnglish), "15,000");
  EXPECT_EQ(FormatN0(short{-1000}, kEnglish), "-1,000");
}

// Halves go to the even neighbour: 1.5 and 2.5 both give 2, and -1234.5 gives -1,234. Rounding
// comes before grouping, so 999.5 gains its separator as 1,000. A result of zero has no minus
// sign, and 1e20 must work although it is beyond long long.
TEST(NumberFormat, N0FromDoubleRoundsHalfToEven) {
  struct Case {
    double value;
    const char* english;
    const char* turkish;
  };
  const Case cases[] = {
      {0.0, "0", "0"},
      {0.5, "0", "0"},
      {1.5, "2", "2"},
      {2.5, "2", "2"},
      {999.5, "1,000", "1.000"},
      {15000.4, "15,000", "15.000"},
      {1234567.5, "1,234,568", "1.234.568"},
      {-1234.5, "-1,234", "-1.234"},
      {-0.4, "0", "0"},
      {-0.0, "0", "0"},
      {1e20, "100,000,000,000,000,000,000", "100.000.000.000.000.000.000"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
      {-std::numeric_limits<double>::infinity(), "-Infinity", "-Infinity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FormatN0(c.value, kEnglish), c.english);
    EXPECT_EQ(FormatN0(c.value, kTurkish), c.turkish);
  }
}

// Rounding follows the short decimal form of the value, not its exact binary one. 2.675 is stored
// slightly below the half, so rounding the stored value would give 2.67 instead of 2.68. The minus
// sign depends on the rounded result: -0.005 becomes -0.01, but -0.001 becomes 0.00.
TEST(NumberFormat, TwoDecimalsRoundHalfAwayFromZeroOnTheDecimalValue) {
  struct Case {
    double value;
    const char* english;
    const char* turkish;
  };
  const Case cases[] = {
      {0.0, "0.00", "0,00"},
      {5.0, "5.00", "5,00"},
      {999.0, "999.00", "999,00"},
      {1000.0, "1000.00", "1000,00"},
      {15000.0, "15000.00", "15000,00"},
      {1234567.0, "1234567.00", "1234567,00"},
      {-1234.5, "-1234.50", "-1234,50"},
      {0.005, "0.01", "0,01"},
      {2.675, "2.68", "2,68"},  // stored as 2.67499999999999982...
      {1.005, "1.01", "1,01"},
      {12.345, "12.35", "12,35"},
      {1.115, "1.12", "1,12"},
      {0.125, "0.13", "0,13"},
      {0.1 + 0.2, "0.30", "0,30"},
      {0.004, "0.00", "0,00"},
      {0.995, "1.00", "1,00"},
      {9.995, "10.00", "10,00"},
      {99.999, "100.00", "100,00"},
      {-0.005, "-0.01", "-0,01"},
      {-2.675, "-2.68", "-2,68"},
      {-0.001, "0.00", "0,00"},
      {-0.0, "0.00", "0,00"},
      {1e-300, "0.00", "0,00"},
      {1e20, "100000000000000000000.00", "100000000000000000000,00"},
      {std::numeric_limits<double>::infinity(), "Infinity", "Infinity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Format00(c.value, kEnglish), c.english);
    EXPECT_EQ(Format00(c.value, kTurkish), c.turkish);
  }
}

}  // namespace
}  // namespace engine
