#pragma once

#include <optional>
#include <string_view>

#include "engine/text/Culture.h"

namespace engine {

// Larger typed amounts are refused; the limit sits well inside the range where a double
// still holds every whole number exactly.
inline constexpr double kMaxParsedDecimal = 1e15;

// A number typed by the player: optional spaces around it, an optional sign, digits with group
// separators allowed only between correct groups of three ("1,234,567" but not "1,23"), then
// optionally the decimal separator and at least one digit. Exponents, NaN, infinities, stray
// characters and magnitudes above kMaxParsedDecimal give nullopt.
std::optional<double> ParseDecimal(std::string_view text, const Culture& culture);

// The same without the decimal part, over the whole range of long long.
std::optional<long long> ParseInteger(std::string_view text, const Culture& culture);

}  // namespace engine
