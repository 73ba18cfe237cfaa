/*
 * Joins the digits scattered through a name into one int.
 */
#include "engine/text/NameDigits.h"

#include <limits>

namespace engine {

std::optional<int> DigitsOfName(std::string_view name) {
  constexpr int kMax = std::numeric_limits<int>::max();
  bool anyDigit = false;
  int value = 0;
  for (char c : name) {
    if (c < '0' || c > '9') continue;
    const int digit = c - '0';
    // Tested before multiplying, so the next line cannot overflow: after 214748364, a 7 fits and
    // an 8 does not.
    if (value > (kMax - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
    anyDigit = true;
  }
  if (!anyDigit) return std::nullopt;
  return value;
}

}  // namespace engine
