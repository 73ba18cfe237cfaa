/*
 * Tests Texture itself and the generators that fill one with a pattern. The first tests cover
 * identity, memory layout, clamped reads, repair of bad input and painting put off until the first
 * read. The later ones probe single pixels of generated patterns and the limits of seeded noise.
 * The fixture clears the shared log so that a warning found there comes from the running test.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ProceduralTextures.h"

namespace engine {
namespace {

class TextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Log::Clear();
  }
};

TEST_F(TextureTest, TexturesCompareByIdentityNotContent) {
  const TextureRef a = MakeSolidTexture("Red", 2, 2, Color::red);
  const TextureRef b = MakeSolidTexture("Red", 2, 2, Color::red);
  EXPECT_EQ(a->pixels(), b->pixels());
  EXPECT_NE(a, b);

  Material first;
  Material second;
  first.SetMainTexture(a);
  second.SetMainTexture(a);
  EXPECT_EQ(first.mainTexture(), second.mainTexture());
  second.SetMainTexture(b);
  EXPECT_NE(first.mainTexture(), second.mainTexture());
}

TEST_F(TextureTest, FillFunctionSeesRowZeroAtTheBottomAndEdgesClamp) {
  // Each pixel stores its own x in red and y in green, so a wrong lookup shows which coordinate
  // was read instead.
  const Texture t("Coords", 3, 2, [](int x, int y) {
    return Rgba8{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255};
  });
  ASSERT_EQ(t.pixels().size(), 6u);
  EXPECT_EQ(t.pixels()[1], (Rgba8{1, 0, 0, 255}));  // row 0 first in memory
  // Index 3 is the start of row 1, as each row holds three pixels.
  EXPECT_EQ(t.pixels()[3], (Rgba8{0, 1, 0, 255}));
  EXPECT_EQ(t.pixel(2, 1), (Rgba8{2, 1, 0, 255}));
  // Each axis clamps separately: x goes from -5 to 0 and y from 9 to 1, the last row.
  EXPECT_EQ(t.pixel(-5, 9), (Rgba8{0, 1, 0, 255}));
  EXPECT_EQ(t.pixel(7, -1), (Rgba8{2, 0, 0, 255}));
}

TEST_F(TextureTest, BadSizesAndPixelCountsAreRepairedWithAWarning) {
  // One pixel is given where 2 * 2 = 4 are needed. It keeps its place and the rest become
  // transparent black.
  const Texture shortData("Short", 2, 2, std::vector<Rgba8>{{9, 9, 9, 255}});
  ASSERT_EQ(shortData.pixels().size(), 4u);
  EXPECT_EQ(shortData.pixel(0, 0), (Rgba8{9, 9, 9, 255}));
  EXPECT_EQ(shortData.pixel(1, 1), (Rgba8{0, 0, 0, 0}));
  EXPECT_TRUE(Log::Contains("Texture 'Short'"));

  const Texture negative("Negative", -4, 3, std::vector<Rgba8>{});
  // A negative width becomes 0, which leaves no pixels, yet reading one must still return
  // transparent black.
  EXPECT_EQ(negative.width(), 0);
  EXPECT_EQ(negative.pixel(0, 0), (Rgba8{0, 0, 0, 0}));

  // A width of 1 keeps the image to a single column even after the height is cut to kMaxSize.
  const Texture huge("Huge", 1, 1 << 30, Texture::FillFunction{});
  EXPECT_EQ(huge.height(), Texture::kMaxSize);
}

TEST_F(TextureTest, DeferredTexturePaintsOnceOnFirstReadAndIsCheckedLikeAnyOther) {
  int paints = 0;
  const TextureRef t = Texture::Deferred("Later", 2, 2, [&paints] {
    ++paints;
    return std::vector<Rgba8>{{7, 7, 7, 255}, {8, 8, 8, 255}, {9, 9, 9, 255}};
  });
  EXPECT_EQ(t->width(), 2);
  EXPECT_EQ(paints, 0);  // sizes are known without painting
  // The first pixel read runs the painter. The reads after it use the stored result, which is why
  // the counter stays at 1.
  EXPECT_EQ(t->pixel(1, 0), (Rgba8{8, 8, 8, 255}));
  EXPECT_EQ(t->pixels().size(), 4u);  // one pixel short: padded
  EXPECT_EQ(t->pixel(1, 1), (Rgba8{0, 0, 0, 0}));
  EXPECT_EQ(paints, 1);
  EXPECT_TRUE(Log::Contains("Texture 'Later'"));

  // Without a painter the texture still has its stated size and reads as transparent black.
  const TextureRef empty = Texture::Deferred("Nothing", 1, 1, nullptr);
  EXPECT_EQ(empty->pixel(0, 0), (Rgba8{0, 0, 0, 0}));
}

TEST_F(TextureTest, GeneratorsDrawTheirPattern) {
  const Rgba8 red = Color::red.ToRgba8();
  const Rgba8 blue = Color::blue.ToRgba8();
  const Rgba8 white = Color::white.ToRgba8();
  const Rgba8 black = Color::black.ToRgba8();
  struct Probe {
    const char* what;
    TextureRef texture;
    int x, y;
    Rgba8 expected;
  };
  // Cells are 4 pixels wide and alternate in both directions. Pixel (5, 7) lies in cell (1, 1),
  // one step along each axis from the red first cell, so it is red again.
  const TextureRef checker = MakeCheckerTexture("Checker", 8, 8, 4, Color::red, Color::blue);
  // Stripes are 2 pixels thick, so x = 1 is still in the first stripe and x = 2 starts the second.
  // The horizontal ones do the same along y.
  const TextureRef vertical =
      MakeStripesTexture("V", 8, 8, 2, Color::red, Color::blue, StripeDirection::Vertical);
  const TextureRef horizontal =
      MakeStripesTexture("H", 8, 8, 2, Color::red, Color::blue, StripeDirection::Horizontal);
  // With three rows the middle one is exactly halfway, and 127.5 rounds up to 128.
  const TextureRef gradient = MakeVerticalGradientTexture("Sky", 1, 3, Color::black, Color::white);
  const TextureRef plate = MakePlateTexture("Plate", 20, 6, 2);
  // A cell size of 0 is raised to 1, so the pixel at x = 1 already belongs to the second cell.
  const TextureRef zeroCells = MakeCheckerTexture("Tiny", 2, 1, 0, Color::red, Color::blue);
  const Probe probes[] = {
      {"checker first cell", checker, 3, 3, red},
      {"checker right cell", checker, 4, 0, blue},
      {"checker diagonal cell", checker, 5, 7, red},
      {"vertical stripes", vertical, 1, 7, red},
      {"vertical next stripe", vertical, 2, 0, blue},
      {"horizontal stripes", horizontal, 7, 1, red},
      {"horizontal next stripe", horizontal, 0, 3, blue},
      {"gradient bottom", gradient, 0, 0, black},
      {"gradient middle", gradient, 0, 1, Rgba8{128, 128, 128, 255}},
      {"gradient top", gradient, 0, 2, white},
      {"plate frame", plate, 1, 3, black},
      {"plate far frame", plate, 19, 5, black},
      {"plate inside", plate, 10, 3, white},
      {"cell size clamped to 1", zeroCells, 1, 0, blue},
  };
  for (const Probe& p : probes) EXPECT_EQ(p.texture->pixel(p.x, p.y), p.expected) << p.what;
}

TEST_F(TextureTest, NoiseIsSeededAndStaysWithinItsAmount) {
  const Color base{0.5f, 0.4f, 0.2f, 0.8f};
  const TextureRef a = MakeNoiseTexture("Asphalt", 16, 16, base, 0.2f, 7);
  const TextureRef b = MakeNoiseTexture("Asphalt", 16, 16, base, 0.2f, 7);
  const TextureRef c = MakeNoiseTexture("Asphalt", 16, 16, base, 0.2f, 8);
  EXPECT_EQ(a->pixels(), b->pixels());
  EXPECT_NE(a->pixels(), c->pixels());
  for (const Rgba8& p : a->pixels()) {
    // The amount is a fraction of the base colour: 0.2 allows red from 102 up to 0.5 * 1.2 * 255 =
    // 153, with one step of slack at either end.
    EXPECT_GE(p.r, 101);  // 0.5 * 0.8 * 255 = 102, less rounding
    EXPECT_LE(p.r, 154);
    // Noise must leave alpha at the base value, or the texture's opacity would be speckled too.
    EXPECT_EQ(p.a, base.ToRgba8().a);
  }
  // With an amount of 0 the seed has no effect and each pixel equals the base colour.
  const TextureRef flat = MakeNoiseTexture("Flat", 4, 4, base, 0.0f, 7);
  for (const Rgba8& p : flat->pixels()) EXPECT_EQ(p, base.ToRgba8());
}

}  // namespace
}  // namespace engine
