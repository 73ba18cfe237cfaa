/*
 * Wider reads are all built from Byte, the one place that checks for the end and moves the cursor.
 */
#include "tests/fuzz/FuzzBytes.h"

#include <bit>

namespace fuzz {

std::uint8_t FuzzBytes::Byte() {
  return empty() ? 0 : data_[at_++];
}

std::int32_t FuzzBytes::Int32() {
  std::uint32_t bits = 0;
  // The first byte is the highest: 01 02 and then the end gives 0x01020000.
  for (int i = 0; i < 4; ++i) bits = bits << 8 | Byte();
  return static_cast<std::int32_t>(bits);
}

float FuzzBytes::Float32() {
  return std::bit_cast<float>(Int32());
}

std::string FuzzBytes::Text() {
  std::string text(Byte(), '\0');
  for (char& c : text) c = static_cast<char>(Byte());
  return text;
}

}  // namespace fuzz
