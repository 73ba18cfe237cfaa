/*
 * Checks UiCells, which lays a grid over the view and works out from ImGui draw data which cells
 * the UI touches. Covered returns those cells, and ChangedSince returns the cells that paint
 * differently from an earlier UiCells, both joined into rectangles. Draw data counts y down from
 * the top while the rectangles count up from the bottom, so expected values are flipped against
 * the height of 70. The change cases edit vertices and commands by index, and so depend on the
 * order in which Box and TwoBoxes add them.
 */
#include "engine/render/painter/UiCells.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/render/painter/logic/HandMadeDrawData.h"

namespace engine {

// Lets EXPECT_EQ compare whole vectors of rectangles. It stays outside the unnamed namespace
// because argument-dependent lookup from the standard library would not find it there.
bool operator==(const FramebufferRect& a, const FramebufferRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// GoogleTest finds this by the same lookup and uses it to print readable rectangles when a
// comparison fails.
void PrintTo(const FramebufferRect& r, std::ostream* out) {
  *out << "{" << r.x << ", " << r.y << ", " << r.width << "x" << r.height << "}";
}

namespace {

using paintertest::HandMadeDrawData;

// 100 x 70 pixels in cells of 10: the bottom row of cells is only 10 high, the view's last
// column is cut to 10 too.
constexpr int kWidth = 100;
constexpr int kHeight = 70;
// Both view sizes are multiples of the cell, which gives 10 columns and 7 rows.
constexpr int kCell = 10;
const ImVec4 kWholeView{0, 0, kWidth, kHeight};

// A right triangle filling the box's top-left half: its bounds are the box.
void Box(HandMadeDrawData& ui, ImVec2 min, ImVec2 max, ImVec4 clip = kWholeView) {
  // Together the two triangles fill the box, adding six vertices and two commands. Of the six,
  // vertices 1, 3 and 4 lie on the right edge, which a change case below relies on.
  ui.Triangle(min, {max.x, min.y}, {min.x, max.y}, clip);
  ui.Triangle({max.x, min.y}, max, {min.x, max.y}, clip);
}

struct CoverCase {
  const char* name;
  ImVec2 min;
  ImVec2 max;
  ImVec4 clip;
  std::vector<FramebufferRect> expected;  // from the bottom-left
};

class UiCellsCoverTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(UiCellsCoverTest, CoversTheCellsTheUiDrawsOn) {
  HandMadeDrawData ui({kWidth, kHeight});
  ui.AddList();
  Box(ui, GetParam().min, GetParam().max, GetParam().clip);
  EXPECT_EQ(UiCells(ui.data(), kWidth, kHeight, kCell).Covered(), GetParam().expected);
}

// ABlockOfRows spans x 12 to 28 and y 12 to 38, which widens to cells 10 to 30 and 10 to 40. Its
// bottom is then 70 - 40 = 30 and its height 30. A box that ends exactly on a cell edge does not
// take the next cell, and parts outside the clip or the view do not count.
INSTANTIATE_TEST_SUITE_P(
    Boxes, UiCellsCoverTest,
    ::testing::Values(
        // Top-left cell: rows 0..10 from the top are 60..70 from the bottom.
        CoverCase{"InsideOneCell", {2, 3}, {8, 9}, kWholeView, {{0, 60, 10, 10}}},
        CoverCase{"EndingOnACellEdge", {10, 0}, {20, 10}, kWholeView, {{10, 60, 10, 10}}},
        CoverCase{"AcrossCellsInARow", {5, 2}, {31, 8}, kWholeView, {{0, 60, 40, 10}}},
        CoverCase{"ABlockOfRows", {12, 12}, {28, 38}, kWholeView, {{10, 30, 20, 30}}},
        CoverCase{
            "ClippedToLessThanItsBounds", {0, 0}, {100, 70}, {42, 15, 58, 25}, {{40, 40, 20, 20}}},
        CoverCase{"ClippedAway", {0, 0}, {30, 30}, {50, 50, 60, 60}, {}},
        CoverCase{"SpillingOffTheView", {-20, 65}, {130, 90}, kWholeView, {{0, 0, 100, 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UiCellsCoverShapesTest, RowsOfDifferentSpansStaySeparate) {
  HandMadeDrawData ui({kWidth, kHeight});
  ui.AddList();
  Box(ui, {0, 0}, {20, 10});   // top row, two cells
  Box(ui, {0, 10}, {10, 20});  // second row, one cell
  Box(ui, {80, 0}, {90, 20});  // a column of two on the right, apart from the rest
  // The right column has the same span in both rows and joins into one rectangle 20 high. On the
  // left the spans are 10 and 20 wide, so they stay apart. Results come lowest row first, then
  // left to right.
  EXPECT_EQ(UiCells(ui.data(), kWidth, kHeight, kCell).Covered(),
            (std::vector<FramebufferRect>{{0, 50, 10, 10}, {80, 50, 10, 20}, {0, 60, 20, 10}}));
}

TEST(UiCellsCoverShapesTest, CallbacksAndEmptyFramesCoverNothing) {
  HandMadeDrawData ui({kWidth, kHeight});
  EXPECT_TRUE(UiCells(ui.data(), kWidth, kHeight, kCell).Covered().empty());
  ui.AddList();
  // Triangle returns the command it has just added, so this turns that command into a callback.
  // The triangle it still carries must not count as drawn.
  ui.Triangle({0, 0}, {50, 0}, {0, 50}, kWholeView).UserCallback = [](const ImDrawList*,
                                                                      const ImDrawCmd*) {};
  EXPECT_TRUE(UiCells(ui.data(), kWidth, kHeight, kCell).Covered().empty());
}

// Two boxes, one top-left and one bottom-right, then one change.
struct ChangeCase {
  const char* name;
  std::function<void(HandMadeDrawData&)> change;
  std::vector<FramebufferRect> changed;
};

// The first box has vertices 0 to 5 and commands 0 and 1, and covers two cells of the top row. The
// second has vertices 6 to 11 and covers the bottom-row cell at x 80.
void TwoBoxes(HandMadeDrawData& ui) {
  ui.AddList();
  Box(ui, {0, 0}, {20, 10});
  Box(ui, {80, 60}, {90, 70});
}

class UiCellsChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(UiCellsChangeTest, FindsTheCellsThatPaintDifferently) {
  HandMadeDrawData before({kWidth, kHeight});
  TwoBoxes(before);
  HandMadeDrawData after({kWidth, kHeight});
  TwoBoxes(after);
  GetParam().change(after);
  // The two frames have separate buffers, so the "Nothing" case passes just if cells are compared
  // by what they paint.
  const UiCells was(before.data(), kWidth, kHeight, kCell);
  EXPECT_EQ(UiCells(after.data(), kWidth, kHeight, kCell).ChangedSince(was), GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(Changes, UiCellsChangeTest,
                         ::testing::Values(ChangeCase{"Nothing", [](auto&) {}, {}},
                                           ChangeCase{"ColourOfTheSecondBox",
                                                      [](auto& ui) {
                                                        for (int v = 6; v < 12; ++v)
                                                          ui.list(0).VtxBuffer[v].col = 0xff0000ffu;
                                                      },
                                                      {{80, 0, 10, 10}}},
                                           ChangeCase{"FirstBoxGrownIntoTheNextCell",
                                                      [](auto& ui) {
                                                        // Moves the right edge from 20 to 25, into a third
                                                        // cell. The two old cells are reported too, because
                                                        // the triangles that paint them have a new shape.
                                                        for (int v : {1, 3, 4})
                                                          ui.list(0).VtxBuffer[v].pos.x = 25;
                                                      },
                                                      {{0, 60, 30, 10}}},
                                           ChangeCase{"FirstBoxMovedDown",
                                                      [](auto& ui) {
                                                        // Both places are expected: the old one has to lose
                                                        // the box and the new one, 20 to 30 from the top,
                                                        // has to gain it.
                                                        for (int v = 0; v < 6; ++v)
                                                          ui.list(0).VtxBuffer[v].pos.y += 20;
                                                      },
                                                      {{0, 40, 20, 10}, {0, 60, 20, 10}}},
                                           ChangeCase{"TextureOfTheFirstBox",
                                                      [](auto& ui) {
                                                        // A box is two commands, so both need the new
                                                        // texture for the whole box to change.
                                                        for (int c : {0, 1}) {
                                                          ui.list(0).CmdBuffer[c].TextureId =
                                                              reinterpret_cast<ImTextureID>(3);
                                                        }
                                                      },
                                                      {{0, 60, 20, 10}}},
                                           ChangeCase{"BoxAddedOverTheSecond",
                                                      [](auto& ui) {
                                                        // Lies inside a cell that is already covered, so the
                                                        // set of covered cells stays the same and just the
                                                        // cell's content differs.
                                                        Box(ui, {85, 65}, {88, 68});
                                                      },
                                                      {{80, 0, 10, 10}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiCellsChangeSizeTest, AnotherViewSizeChangesEveryCell) {
  HandMadeDrawData ui({kWidth, kHeight});
  TwoBoxes(ui);
  const UiCells was(ui.data(), kWidth, kHeight, kCell);
  // The draw data is the same and just the width differs. Even one pixel more makes the whole view
  // count as changed, and the extra column is cut to the view's width of 101.
  EXPECT_EQ(UiCells(ui.data(), kWidth + 1, kHeight, kCell).ChangedSince(was),
            (std::vector<FramebufferRect>{{0, 0, kWidth + 1, kHeight}}));
  // A default UiCells stands for no earlier frame, so everything has to be painted.
  EXPECT_EQ(UiCells(ui.data(), kWidth, kHeight, kCell).ChangedSince(UiCells()),
            (std::vector<FramebufferRect>{{0, 0, kWidth, kHeight}}));
}

}  // namespace
}  // namespace engine
