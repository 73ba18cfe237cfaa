#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The number spelled by all ASCII digits of an object's name, in order: "Urun12(Clone)" -> 12,
// "Raf3" -> 3, "a1b2" -> 12. nullopt when the name has no digit or the number does not fit an
// int (leading zeros do not count towards that).
std::optional<int> DigitsOfName(std::string_view name);

}  // namespace engine
