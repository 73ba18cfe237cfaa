/*
 * Checks colour parsing, conversion to and from bytes, blending and comparison. Channels are
 * floats from 0 to 1, and the tests look mostly at the edges: malformed text, values out of range
 * and NaN.
 */
#include "engine/render/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

TEST(Color, ParsesHexAndRejectsEverythingElse) {
  struct Case {
    const char* text;
    std::optional<Color> expected;
  };
  // The byte 80 in hex is 128, so that alpha is 128 / 255, about 0.502. Only 6 or 8 digits pass,
  // with at most one # in front; 3 and 7 digits fail.
  const Case cases[] = {
      {"#FF0000", Color::red},
      {"00ff00", Color::green},
      {"#0000FF80", Color{0.0f, 0.0f, 1.0f, 128.0f / 255.0f}},
      {"#ffffff00", Color{1.0f, 1.0f, 1.0f, 0.0f}},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"#FFF", std::nullopt},
      {"#GG0000", std::nullopt},
      {"#FF00001", std::nullopt},
      {"##FF0000", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Color> parsed = Color::FromHex(c.text);
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
    if (parsed) {
      EXPECT_TRUE(ApproximatelyEqual(*parsed, *c.expected, 1e-6f)) << c.text;
    }
  }
}

TEST(Color, BytesRoundTripAndOutOfRangeChannelsClamp) {
  for (int v = 0; v <= 255; ++v) {
    EXPECT_EQ(Color::FromBytes(v, v, v, v).ToRgba8(),
              (Rgba8{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                     static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v)}));
  }
  EXPECT_EQ(Color::FromBytes(-20, 300, 128), Color::FromBytes(0, 255, 128, 255));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // 0.5 * 255 = 127.5 rounds up to 128, and NaN becomes 0.
  EXPECT_EQ((Color{2.0f, -1.0f, nan, 0.5f}.ToRgba8()), (Rgba8{255, 0, 0, 128}));
}

TEST(Color, LerpClampsItsParameter) {
  const Color from{0.0f, 0.2f, 0.4f, 1.0f};
  const Color to{1.0f, 0.6f, 0.0f, 0.0f};
  // Green, for example: 0.2 + (0.6 - 0.2) * 0.5 = 0.4.
  EXPECT_TRUE(ApproximatelyEqual(Color::Lerp(from, to, 0.5f), Color{0.5f, 0.4f, 0.2f, 0.5f}));
  EXPECT_EQ(Color::Lerp(from, to, -3.0f), from);
  EXPECT_EQ(Color::Lerp(from, to, 7.0f), to);
}

TEST(Color, ApproximatelyEqualUsesTheToleranceOnEveryChannel) {
  EXPECT_TRUE(ApproximatelyEqual(Color::FromBytes(255, 235, 4), Color::FromBytes(255, 235, 4)));
  EXPECT_FALSE(ApproximatelyEqual(Color::white, Color{1.0f, 1.0f, 1.0f, 0.99f}));
  EXPECT_TRUE(ApproximatelyEqual(Color::white, Color{1.0f, 1.0f, 1.0f, 0.99f}, 0.02f));
  // Blue alone is off by 0.01, so the default tolerance must be smaller than that.
  EXPECT_FALSE(ApproximatelyEqual(Color::grey, Color{0.5f, 0.5f, 0.51f, 1.0f}));
}

}  // namespace
}  // namespace engine
