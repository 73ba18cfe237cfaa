#pragma once

#include <type_traits>

// Bitwise operators for an enum class that is a set of flags, and HasAny(set, flags).
#define DK_FLAG_OPERATORS(Enum)                                              \
  constexpr Enum operator|(Enum a, Enum b) {                                 \
    using Bits = std::underlying_type_t<Enum>;                               \
    return static_cast<Enum>(static_cast<Bits>(a) | static_cast<Bits>(b));   \
  }                                                                          \
  constexpr Enum operator&(Enum a, Enum b) {                                 \
    using Bits = std::underlying_type_t<Enum>;                               \
    return static_cast<Enum>(static_cast<Bits>(a) & static_cast<Bits>(b));   \
  }                                                                          \
  constexpr Enum operator~(Enum a) {                                         \
    return static_cast<Enum>(~static_cast<std::underlying_type_t<Enum>>(a)); \
  }                                                                          \
  constexpr Enum& operator|=(Enum& a, Enum b) {                              \
    return a = a | b;                                                        \
  }                                                                          \
  constexpr Enum& operator&=(Enum& a, Enum b) {                              \
    return a = a & b;                                                        \
  }                                                                          \
  constexpr bool HasAny(Enum set, Enum flags) {                              \
    return (set & flags) != Enum{};                                          \
  }
