/*
 * Renders labels and judges them by the bounds and the share of pixels of a given colour, covering
 * rich text, wrapping, alignment, scaling, bold runs and faulty font files. Label builds a canvas
 * with one text box, Paint draws it, and BoundsOf or Coverage looks at the result. Bounds are in
 * viewport pixels, two canvas units each at the default size, with y counted up from the bottom.
 */
#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/painter/PainterFixture.h"
#include "tests/support/TempDir.h"

namespace engine::paintertest {
namespace {

// Faint edge pixels are left out: a glyph edge covering half a pixel gives green about 128 over
// black, below the limit.
bool IsGreen(Rgba8 p) {
  return p.g > 150 && p.r < 60 && p.b < 60;
}

bool IsWhite(Rgba8 p) {
  return p.r > 200 && p.g > 200 && p.b > 200;
}

bool IsLit(Rgba8 p) {
  return !IsBlack(p);
}

class TextTest : public PainterTest {
 protected:
  // A label whose box spans canvas (400, 300) to (1200, 700): pixels (200, 150) to (600, 350).
  Text& Label(std::string_view text, int fontSize, TextAlignment alignment) {
    Text& label = Box("Label", MakeCanvas("Canvas").gameObject(), kMin, kSize).AddComponent<Text>();
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.SetText(text);
    return label;
  }
  // The bounds are inclusive pixel indices, so the last column inside is 599 and the last row 349.
  static bool Inside(const PixelBox& box) {
    return box.minX >= 200 && box.maxX < 600 && box.minY >= 150 && box.maxY < 350;
  }

  static constexpr Vec2 kMin{400.0f, 300.0f};
  static constexpr Vec2 kSize{800.0f, 400.0f};
};

TEST_F(TextTest, RichTextRunsDrawInTheirColoursInsideTheBox) {
  Label("Ab <color=#00FF00>WWW</color>", 80, TextAlignment::MiddleCenter);
  Paint();
  const PixelBox lit = BoundsOf(IsLit);
  const PixelBox white = BoundsOf(IsWhite);
  const PixelBox green = BoundsOf(IsGreen);
  ASSERT_FALSE(white.empty());
  ASSERT_FALSE(green.empty());
  EXPECT_TRUE(Inside(lit));
  // "Ab " in the label's white, then the green run after it.
  EXPECT_LT(white.maxX, green.minX);
  // Centred: about as much room on the left as on the right.
  EXPECT_NEAR(lit.minX - 200, 599 - lit.maxX, 6);
  EXPECT_NEAR(lit.minY - 150, 349 - lit.maxY, 8);
}

TEST_F(TextTest, LongTextWrapsWithinTheBoxWidth) {
  // At 60 units the lines are 30 pixels high, so two lines span about 60 at most and cannot pass
  // the limit of 70 below.
  Label("<color=#00FF00>WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW</color>", 60,
        TextAlignment::UpperLeft);
  Paint();
  const PixelBox green = BoundsOf(IsGreen);
  ASSERT_FALSE(green.empty());
  EXPECT_TRUE(Inside(BoundsOf(IsLit)));
  // 30-pixel lines: at least three of them.
  EXPECT_GT(green.maxY - green.minY, 70);
  // Upper left: the text starts at the box's top-left corner.
  EXPECT_LT(green.minX, 206);
  EXPECT_GT(green.maxY, 335);
}

struct AlignmentCase {
  TextAlignment alignment;
  int column;  // 0 left, 1 centre, 2 right
  int row;     // 0 top, 1 middle, 2 bottom
};

class AlignmentTest : public TextTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(AlignmentTest, PutsTheTextWhereTheAlignmentSays) {
  Label("Hi", 60, GetParam().alignment);
  Paint();
  const PixelBox lit = BoundsOf(IsLit);
  ASSERT_FALSE(lit.empty());
  const float x = 0.5f * static_cast<float>(lit.minX + lit.maxX);
  const float y = 0.5f * static_cast<float>(lit.minY + lit.maxY);  // from the bottom
  // The cuts split the box into thirds: x at 200 + 133 and 200 + 266, y at 150 + 66 and 150 + 133.
  // A text centred on (400, 250) gets column 1, row 1. Rows count from the top while y grows
  // upwards, so the largest y gives row 0.
  const int column = x < 333.0f ? 0 : x < 466.0f ? 1 : 2;
  const int row = y > 283.0f ? 0 : y > 216.0f ? 1 : 2;
  EXPECT_EQ(column, GetParam().column);
  EXPECT_EQ(row, GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(All, AlignmentTest,
                         ::testing::Values(AlignmentCase{TextAlignment::UpperLeft, 0, 0},
                                           AlignmentCase{TextAlignment::MiddleCenter, 1, 1},
                                           AlignmentCase{TextAlignment::LowerRight, 2, 2},
                                           AlignmentCase{TextAlignment::UpperRight, 2, 0},
                                           AlignmentCase{TextAlignment::LowerLeft, 0, 2}));

TEST_F(TextTest, FontSizeScalesWithTheCanvas) {
  Label("<color=#00FF00>H</color>", 80, TextAlignment::MiddleCenter);
  Paint();
  const int halfSizeHeight = BoundsOf(IsGreen).maxY - BoundsOf(IsGreen).minY;
  // This is twice the default viewport in each direction, so the 80-unit font goes from 40 pixels
  // to 80. Whole-pixel bounds make the ratio inexact, hence the tolerance.
  UseViewport(1920, 1080);
  Paint();
  const int fullSizeHeight = BoundsOf(IsGreen).maxY - BoundsOf(IsGreen).minY;
  EXPECT_NEAR(static_cast<float>(fullSizeHeight) / static_cast<float>(halfSizeHeight), 2.0f, 0.2f);
}

TEST_F(TextTest, BoldRunsAreHeavier) {
  Text& label = Label("<color=#00FF00>WWWW</color>", 80, TextAlignment::MiddleCenter);
  Paint();
  const float regular = Coverage(kMin, kSize, IsGreen);
  label.SetText("<b><color=#00FF00>WWWW</color></b>");
  Paint();
  EXPECT_GT(Coverage(kMin, kSize, IsGreen), regular * 1.15f);
}

enum class FontFault { Missing, NotAFont, NoBoldBeside };

class FontFaultTest : public TextTest, public ::testing::WithParamInterface<FontFault> {
 protected:
  std::filesystem::path FaultyFont() {
    // Missing returns a path where no file was written. NoBoldBeside copies just the default font
    // file into the temporary folder, so there is no bold face next to it.
    const std::filesystem::path file = folder.path() / "Face.ttf";
    switch (GetParam()) {
      case FontFault::Missing:
        break;
      case FontFault::NotAFont:
        std::ofstream(file) << "not a font at all";
        break;
      case FontFault::NoBoldBeside:
        std::filesystem::copy_file(UiPainter::kDefaultFontFile, file);
        break;
    }
    return file;
  }

  testsupport::TempDir folder;
};

TEST_P(FontFaultTest, IsLoggedAndTextStillShows) {
  // Clearing first means the message found below comes from building this painter, not from the
  // one the fixture started with.
  Log::Clear();
  painter = std::make_unique<UiPainter>(FaultyFont());
  EXPECT_TRUE(Log::Contains("ui painter"));
  ASSERT_TRUE(painter->ready());
  // The label mixes plain and bold text, so both styles need a font that draws.
  Label("<color=#00FF00>Still <b>readable</b></color>", 60, TextAlignment::MiddleCenter);
  Paint();
  EXPECT_TRUE(Inside(BoundsOf(IsGreen)));
  EXPECT_GT(Coverage(kMin, kSize, IsGreen), 0.002f);
}

INSTANTIATE_TEST_SUITE_P(Faults, FontFaultTest,
                         ::testing::Values(FontFault::Missing, FontFault::NotAFont,
                                           FontFault::NoBoldBeside));

}  // namespace
}  // namespace engine::paintertest
