#pragma once

#include <concepts>
#include <string>

#include "engine/text/Culture.h"

namespace engine {

// Whole number with group separators: 15000 -> "15,000" (en-US), "15.000" (tr-TR), "-1,234".
std::string FormatN0(long long value, const Culture& culture);

// Other signed integers (int, std::int64_t) would otherwise be ambiguous between the overloads.
template <std::signed_integral Integer>
std::string FormatN0(Integer value, const Culture& culture) {
  return FormatN0(static_cast<long long>(value), culture);
}

// Rounded half to even first (2.5 -> "2", 3.5 -> "4"); never "-0".
// NaN and infinities print as "NaN", "Infinity", "-Infinity".
std::string FormatN0(double value, const Culture& culture);

// Two decimals with the culture's decimal separator and no group separators: 1234.5 -> "1234.50".
// Rounds half away from zero on the decimal value the player sees: the double is first written
// with 15 significant digits (all a double reliably holds), and that text is rounded, so 2.675
// (stored as 2.67499999...) gives "2.68" and 1.005 gives "1.01". Never "-0.00".
// NaN and infinities print as in FormatN0.
std::string Format00(double value, const Culture& culture);

}  // namespace engine
