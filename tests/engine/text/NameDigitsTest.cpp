#include "engine/text/NameDigits.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

TEST(NameDigits, NumberFromAllDigitsInOrder) {
  struct Case {
    const char* name;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"Urun12(Clone)", 12},
      {"Raf3", 3},
      {"Raf0", 0},
      {"a1b2c3", 123},
      {"Kasa007", 7},
      {"x0000000000012", 12},  // leading zeros do not overflow
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"Raf99999999999", std::nullopt},
      {"Shelf", std::nullopt},
      {"", std::nullopt},
      {"R\xC3\xBC\xD9\xA3", std::nullopt},  // non-ASCII digit is not a digit here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DigitsOfName(c.name), c.expected);
  }
}

}  // namespace
}  // namespace engine
