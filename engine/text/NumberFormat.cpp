/*
 * Turns numbers into text for a given Culture. The FormatN0 overloads reduce their value to a bare
 * digit string, let GroupDigits insert separators and put the sign in front last. Format00 gets
 * its digits from HundredthsDigits, which rounds in decimal text rather than in binary, and then
 * places the decimal separator before the last two.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/text/Rounding.h"

namespace engine {
namespace {

// Puts the culture's group separator before every third digit from the right.
std::string GroupDigits(std::string_view digits, const Culture& culture) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // For "15000" the separator goes in at i = 2, where three digits remain. The i > 0 test keeps
    // "123" from starting with one.
    if (i > 0 && (digits.size() - i) % Culture::kGroupSize == 0) out += culture.groupSeparator();
    out += digits[i];
  }
  return out;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// The largest double has 309 integer digits.
constexpr std::size_t kDoubleTextSize = 330;

// The magnitude in plain decimal, rounded half away from zero to two decimals, as a digit string
// whose last two digits are the decimals ("267" for 2.675).
std::string HundredthsDigits(double magnitude) {
  // In scientific format the precision counts only digits after the point, hence the minus one
  // below. 1.005 becomes digits "100500000000000" with exponent 0, splits into "1" and "005...",
  // and the third decimal, 5, lifts "100" to "101".
  constexpr int kSignificantDigits = 15;
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                     std::chars_format::scientific, kSignificantDigits - 1);
  // buffer holds "d.dddddddddddddde+XX"
  const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::size_t e = text.find('e');
  std::string digits(1, text[0]);
  digits.append(text.substr(2, e - 2));
  int exponent = 0;
  // Parsing starts past the exponent's sign because from_chars does not accept a '+'; the sign is
  // applied afterwards.
  std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
  if (text[e + 1] == '-') exponent = -exponent;

  // Digits before the decimal point.
  const long long pointAt = exponent + 1LL;
  std::string whole;
  std::string fraction;
  if (pointAt <= 0) {
    whole = "0";
    // 0.05 has exponent -2, so pointAt is -1 and one zero goes before the digits, giving "05...".
    fraction = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
  } else if (static_cast<std::size_t>(pointAt) >= digits.size()) {
    whole = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
  } else {
    whole = digits.substr(0, static_cast<std::size_t>(pointAt));
    fraction = digits.substr(static_cast<std::size_t>(pointAt));
  }
  // The fraction is empty when all digits were whole, yet the code below reads three decimals.
  fraction.resize(std::max<std::size_t>(fraction.size(), 3), '0');

  std::string result = whole + fraction.substr(0, 2);
  if (fraction[2] >= '5') {
    // Trailing nines turn to zero until a digit can take the carry. If none can, the number grows
    // by one digit: 9.995 goes from "999" to "000" to "1000", shown as 10.00.
    std::size_t i = result.size();
    while (i > 0 && result[i - 1] == '9') result[--i] = '0';
    if (i == 0) {
      result.insert(result.begin(), '1');
    } else {
      ++result[i - 1];
    }
  }
  return result;
}

}  // namespace

std::string FormatN0(long long value, const Culture& culture) {
  // Unsigned arithmetic gives the most negative value a magnitude.
  const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value);
  return (value < 0 ? "-" : "") + GroupDigits(std::to_string(magnitude), culture);
}

std::string FormatN0(double value, const Culture& culture) {
  if (!std::isfinite(value)) return NonFinite(value);
  const double rounded = RoundHalfToEvenValue(value);
  char buffer[kDoubleTextSize];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(rounded),
                                     std::chars_format::fixed, 0);
  const std::string_view digits(buffer, static_cast<std::size_t>(written.ptr - buffer));
  // The sign is taken after rounding, so a negative value that rounds to zero gets no minus.
  return (rounded < 0 ? "-" : "") + GroupDigits(digits, culture);
}

std::string Format00(double value, const Culture& culture) {
  if (!std::isfinite(value)) return NonFinite(value);
  const std::string digits = HundredthsDigits(std::fabs(value));
  // Checked on the rounded digits: -0.004 yields "000" and so loses its sign.
  const bool isZero = digits.find_first_not_of('0') == std::string::npos;
  std::string out = value < 0 && !isZero ? "-" : "";
  out.append(digits, 0, digits.size() - 2);
  out += culture.decimalSeparator();
  out.append(digits, digits.size() - 2, 2);
  return out;
}

}  // namespace engine
