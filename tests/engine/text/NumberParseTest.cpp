/*
 * Checks which texts are read as numbers and which are refused, for decimals and for integers.
 * Parsing is strict: the whole text must be a number in the given culture's notation, and a
 * refusal is an empty optional, not zero. The last test feeds the output of the formatting
 * functions back in, which ties the two sides together.
 */
#include "engine/text/NumberParse.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <span>
#include <string>

#include "engine/text/NumberFormat.h"

namespace engine {
namespace {

const Culture kEnglish = *Culture::Named("en-US");
const Culture kTurkish = *Culture::Named("tr-TR");
const Culture kFrench = *Culture::Named("fr-FR");

// An empty expected value means the text must be refused.
struct DecimalCase {
  const char* text;
  std::optional<double> expected;
};

// Values are compared exactly, without tolerance. As -0.0 equals 0.0, the sign of a zero is not
// checked.
void ExpectDecimals(const Culture& culture, std::span<const DecimalCase> cases) {
  for (const DecimalCase& c : cases) {
    // The quotes make leading and trailing blanks visible in a failure message.
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(ParseDecimal(c.text, culture), c.expected);
  }
}

// Blanks are allowed around the number but not inside it. Group separators are optional, but once
// used they must all be in place: "1234567.89" and "1,234,567.89" are fine, "1234,567" is not. A
// decimal point needs digits on both sides. Size is limited too: 1000000000000000 is accepted,
// while the same number with .5 added is refused.
TEST(NumberParse, DecimalEnglish) {
  const DecimalCase cases[] = {
      {"0", 0.0},
      {"5", 5.0},
      {"  12.5 ", 12.5},
      {"\t7\t", 7.0},
      {"-3.25", -3.25},
      {"+7", 7.0},
      {"-0", 0.0},
      {"007.50", 7.5},
      {"1,234", 1234.0},
      {"1,234,567.89", 1234567.89},
      {"1234567.89", 1234567.89},
      {"0.001", 0.001},
      {"1000000000000000", 1e15},
      {"-1,000,000,000,000,000", -1e15},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"abc", std::nullopt},
      {"12a", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e5", std::nullopt},
      {"NaN", std::nullopt},
      {"inf", std::nullopt},
      {"-infinity", std::nullopt},
      {"0x10", std::nullopt},
      {"1,23", std::nullopt},
      {"12,34,567", std::nullopt},
      {"1234,567", std::nullopt},
      {"1,2345", std::nullopt},
      {",123", std::nullopt},
      {"1,", std::nullopt},
      {"1,,234", std::nullopt},
      {"1.", std::nullopt},
      {".5", std::nullopt},
      {"1.234,5", std::nullopt},
      {"1.5,0", std::nullopt},
      {"--1", std::nullopt},
      {"- 1", std::nullopt},
      {"1 000", std::nullopt},
      {"1000000000000000.5", std::nullopt},
      {"10000000000000000", std::nullopt},
      {"9999999999999999999999999999999", std::nullopt},
  };
  ExpectDecimals(kEnglish, cases);
}

// The separators swap roles, so "1.234" is 1234 and not a fraction. "1.5" is refused because the
// point would start a group of one digit.
TEST(NumberParse, DecimalTurkish) {
  const DecimalCase cases[] = {
      {"12,75", 12.75},         {"1.234,5", 1234.5},
      {"1.234", 1234.0},        {"-1.234.567,89", -1234567.89},
      {" 0,5 ", 0.5},           {"1,234.5", std::nullopt},
      {"1.2345", std::nullopt}, {"1.5", std::nullopt},
      {"1,5,0", std::nullopt},  {"12,", std::nullopt},
  };
  ExpectDecimals(kTurkish, cases);
}

// The group separator is three bytes long and must match as a whole. Two of its bytes at the end
// of the text must be refused without reading past the end.
TEST(NumberParse, DecimalFrenchMultiByteGroupSeparator) {
  const DecimalCase cases[] = {
      {"1\xE2\x80\xAF"
       "234,5",
       1234.5},
      {"1\xE2\x80\xAF"
       "23,5",
       std::nullopt},
      {"1\xE2\x80", std::nullopt},  // cut-off separator
  };
  ExpectDecimals(kFrench, cases);
}

// Both ends of long long are valid and one past the maximum is refused instead of wrapping round.
// A fraction is refused even when it is zero, as in "12.0".
TEST(NumberParse, IntegerWholeRange) {
  struct Case {
    const char* text;
    std::optional<long long> expected;
  };
  const Case cases[] = {
      {"0", 0},
      {" -42 ", -42},
      {"+15,000", 15000},
      {"9223372036854775807", std::numeric_limits<long long>::max()},
      {"-9,223,372,036,854,775,808", std::numeric_limits<long long>::min()},
      {"9223372036854775808", std::nullopt},
      {"12.0", std::nullopt},
      {"1,23", std::nullopt},
      {"", std::nullopt},
      {"x", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseInteger(c.text, kEnglish), c.expected);
  }
  EXPECT_EQ(ParseInteger("15.000", kTurkish), 15000);
  // The comma is the Turkish decimal separator, so this text is a fraction and not fifteen
  // thousand.
  EXPECT_EQ(ParseInteger("15,000", kTurkish), std::nullopt);
}

// Formatting a decimal loses digits, so the text has to survive the round trip, not the value:
// 2.675 becomes "2.68", is read as 2.68 and is written as "2.68" again.
TEST(NumberParse, RoundTripsWithFormatting) {
  const double values[] = {0.0, 5.0, 0.005, 2.675, 12.345, -1234.5, 1234567.891, -0.001, 9.995};
  const long long integers[] = {0,      999,     1000,
                                -15000, 1234567, std::numeric_limits<long long>::min()};
  for (const Culture& culture : {kEnglish, kTurkish, kFrench}) {
    SCOPED_TRACE(culture.groupSeparator());
    for (double value : values) {
      SCOPED_TRACE(value);
      const std::string text = Format00(value, culture);
      const std::optional<double> parsed = ParseDecimal(text, culture);
      ASSERT_TRUE(parsed.has_value()) << text;
      // Rounding to two decimals moves a value by at most 0.005, as when 0.005 becomes 0.01. The
      // small extra absorbs binary inaccuracy.
      EXPECT_NEAR(*parsed, value, 0.005 + 1e-9);
      EXPECT_EQ(Format00(*parsed, culture), text);
    }
    for (long long value : integers) {
      SCOPED_TRACE(value);
      // Integers lose nothing, so the exact value must return, including the minimum with all its
      // group separators.
      EXPECT_EQ(ParseInteger(FormatN0(value, culture), culture), value);
    }
  }
}

}  // namespace
}  // namespace engine
