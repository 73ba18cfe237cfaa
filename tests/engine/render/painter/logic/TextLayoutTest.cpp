/*
 * Checks TextLayout, which breaks styled runs into lines and places the resulting pieces and the
 * caret inside a box. FixedMetrics gives simple widths, so each expected position can be worked
 * out by hand. Lines lays the text out and then rebuilds readable lines from the pieces'
 * positions. The fixture keeps the layout, so a test can look at its pieces after calling Lines.
 */
#include "engine/render/painter/TextLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Every character 10 pixels wide, bold ones 12.
class FixedMetrics : public GlyphMetrics {
 public:
  // The character itself is ignored, so a space is as wide as a letter.
  float Advance(char32_t, bool bold) const override { return bold ? 12.0f : 10.0f; }
};

constexpr float kLine = 20.0f;

class TextLayoutTest : public ::testing::Test {
 protected:
  // The laid-out lines as text, for readable expectations.
  std::vector<std::string> Lines(const std::vector<TextRun>& runs, Vec2 box,
                                 TextAlignment alignment = TextAlignment::UpperLeft) {
    // Must come first, because the line count, the pieces and top all read the result of this
    // call.
    layout.LayOut(runs, alignment, box, kLine, metrics);
    // Sized by the line count and not by the pieces, so a line without text, as between the two
    // breaks in "b\n\nc", stays as an empty string.
    std::vector<std::string> lines(static_cast<std::size_t>(layout.lineCount()));
    for (const TextLayout::Piece& piece : layout.pieces()) {
      const auto line = static_cast<std::size_t>((piece.position.y - top(box, alignment)) / kLine);
      lines.at(line) += runs[piece.run].text.substr(piece.begin, piece.end - piece.begin);
    }
    return lines;
  }
  float top(Vec2 box, TextAlignment alignment) {
    const float height = static_cast<float>(layout.lineCount()) * kLine;
    // Relies on the enum listing three alignments for each row, so that dividing by 3 gives 0 for
    // upper, 1 for middle and 2 for lower.
    const int row = static_cast<int>(alignment) / 3;
    // Gives none, half or all of the free height. One line at the bottom of a box 60 high starts
    // at (60 - 20) * 0.5 * 2 = 40, and text taller than the box gives a negative top.
    return (box.y - height) * 0.5f * static_cast<float>(row);
  }
  static TextRun Run(std::string text, std::optional<Rgba> color = std::nullopt) {
    TextRun run;
    run.text = std::move(text);
    run.color = color;
    return run;
  }
  static std::vector<TextRun> Plain(std::string text) { return {Run(std::move(text))}; }

  FixedMetrics metrics;
  TextLayout layout;
};

struct WrapCase {
  const char* text;
  float width;
  std::vector<std::string> lines;
};

class WrapTest : public TextLayoutTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, BreaksLinesAtSpacesOrInsideWordsTooLong) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(Lines(Plain(c.text), Vec2(c.width, 200.0f)), c.lines);
}

// A final line break opens one more, empty line. A box of zero width still takes one character per
// line, so the layout always moves forward.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    ::testing::Values(WrapCase{"one two three", 1000.0f, {"one two three"}},
                      // "one two" is exactly 70 wide: it fits.
                      WrapCase{"one two three", 70.0f, {"one two", "three"}},
                      WrapCase{"one two three", 69.0f, {"one", "two", "three"}},
                      WrapCase{"abcdefghij", 40.0f, {"abcd", "efgh", "ij"}},
                      WrapCase{"a\nb\n\nc", 1000.0f, {"a", "b", "", "c"}},
                      WrapCase{"ends with\n", 1000.0f, {"ends with", ""}},
                      WrapCase{"", 100.0f, {""}},
                      // Spaces hang past the edge rather than starting the next line.
                      WrapCase{"ab cd", 25.0f, {"ab", "cd"}},
                      WrapCase{"   lead", 40.0f, {"   l", "ead"}},
                      WrapCase{"xy", 0.0f, {"x", "y"}}));

TEST_F(TextLayoutTest, RunsKeepTheirPiecesAndAWordMayCrossRuns) {
  const std::vector<TextRun> runs{Run("Total: 12"), Run("50 TL", Rgba{1, 0, 0, 1})};
  // "Total: 1250" would be 110 wide in a box of 100. The break falls at the space, and "12" moves
  // down to stay joined with the "50" of the next run.
  EXPECT_EQ(Lines(runs, Vec2(100.0f, 100.0f)), (std::vector<std::string>{"Total:", "1250 TL"}));
  // The pieces are "Total:", "12" and "50 TL": a piece ends where its line or its run ends.
  ASSERT_EQ(layout.pieces().size(), 3u);
  EXPECT_EQ(layout.pieces()[2].run, 1u);
  EXPECT_FLOAT_EQ(layout.pieces()[2].position.x, 20.0f);  // after "12"
}

TEST_F(TextLayoutTest, BoldRunsMeasureWithTheirOwnWidths) {
  TextRun bold = Run("bbbbb");
  // At the plain width of 10 the five letters would take 50 and fit, so the break shows that the
  // bold width was used.
  bold.bold = true;
  // 5 x 12 = 60 does not fit in 55.
  EXPECT_EQ(Lines({bold}, Vec2(55.0f, 100.0f)), (std::vector<std::string>{"bbbb", "b"}));
}

struct AlignCase {
  TextAlignment alignment;
  Vec2 firstPiece;  // "ab" (20 x 20) in a 100 x 60 box
};

class AlignTest : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignTest, PlacesTheBlockInTheBox) {
  layout.LayOut(Plain("ab"), GetParam().alignment, Vec2(100.0f, 60.0f), kLine, metrics);
  ASSERT_EQ(layout.pieces().size(), 1u);
  EXPECT_EQ(layout.pieces()[0].position, GetParam().firstPiece);
}

// "ab" leaves 80 free across and 40 down, so centring gives 40 and 20, and the far sides give 80
// and 40.
INSTANTIATE_TEST_SUITE_P(Alignments, AlignTest,
                         ::testing::Values(AlignCase{TextAlignment::UpperLeft, {0.0f, 0.0f}},
                                           AlignCase{TextAlignment::UpperCenter, {40.0f, 0.0f}},
                                           AlignCase{TextAlignment::MiddleRight, {80.0f, 20.0f}},
                                           AlignCase{TextAlignment::LowerLeft, {0.0f, 40.0f}},
                                           AlignCase{TextAlignment::LowerCenter, {40.0f, 40.0f}}));

TEST_F(TextLayoutTest, TrailingSpacesDoNotShiftCentredLinesButMoveTheCaret) {
  // Just "ab" is centred, at (100 - 20) / 2 = 40. The caret follows all four characters, at 40 +
  // 40 = 80.
  layout.LayOut(Plain("ab  "), TextAlignment::MiddleCenter, Vec2(100.0f, 60.0f), kLine, metrics);
  EXPECT_FLOAT_EQ(layout.pieces()[0].position.x, 40.0f);
  EXPECT_EQ(layout.caret(), Vec2(80.0f, 20.0f));
}

TEST_F(TextLayoutTest, CaretOfEmptyTextSitsWhereTheAlignmentStartsALine) {
  // Having no runs still counts as one line for the caret: its right end is at 100 and its top at
  // (60 - 20) / 2 = 20.
  layout.LayOut({}, TextAlignment::MiddleRight, Vec2(100.0f, 60.0f), kLine, metrics);
  EXPECT_TRUE(layout.pieces().empty());
  EXPECT_EQ(layout.caret(), Vec2(100.0f, 20.0f));
}

TEST_F(TextLayoutTest, TallTextOverflowsEvenlyWhenCentred) {
  // Four lines take 80 in a box of 40, so the block starts at (40 - 80) / 2 = -20 and its last
  // line at -20 + 60 = 40.
  layout.LayOut(Plain("a\nb\nc\nd"), TextAlignment::MiddleLeft, Vec2(100.0f, 40.0f), kLine,
                metrics);
  EXPECT_FLOAT_EQ(layout.pieces().front().position.y, -20.0f);
  EXPECT_FLOAT_EQ(layout.pieces().back().position.y, 40.0f);
}

TEST_F(TextLayoutTest, MultiByteCharactersStayWhole) {
  // Each letter takes two bytes in UTF-8 but counts as one advance of 10, so three fit in 30.
  // Measuring or cutting by bytes would split letters.
  const std::vector<TextRun> runs = Plain("çöğüşı");
  EXPECT_EQ(Lines(runs, Vec2(30.0f, 100.0f)), (std::vector<std::string>{"çöğ", "üşı"}));
}

}  // namespace
}  // namespace engine
