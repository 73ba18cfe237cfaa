#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Reads a fuzzer's input front to back. Past the end every read gives zeros, so any input
// decodes to something and a shorter input is a prefix of a longer one's meaning.
class FuzzBytes {
 public:
  FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return at_ >= size_; }
  std::uint8_t Byte();
  std::int32_t Int32();
  // The raw bits of a 32-bit float: NaNs, infinities and denormals included.
  float Float32();
  // A length byte, then that many bytes (fewer at the end of the input).
  std::string Text();

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace fuzz
