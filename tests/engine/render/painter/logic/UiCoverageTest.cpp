#include "engine/render/painter/UiCoverage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/render/painter/logic/HandMadeDrawData.h"

namespace engine {

bool operator==(const FramebufferRect& a, const FramebufferRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

void PrintTo(const FramebufferRect& r, std::ostream* out) {
  *out << "{" << r.x << ", " << r.y << ", " << r.width << "x" << r.height << "}";
}

namespace {

using paintertest::HandMadeDrawData;

// 100 x 70 pixels in cells of 10: the bottom row of cells is only 10 high, the view's last
// column is cut to 10 too.
constexpr int kWidth = 100;
constexpr int kHeight = 70;
constexpr int kCell = 10;
const ImVec4 kWholeView{0, 0, kWidth, kHeight};

// A right triangle filling the box's top-left half: its bounds are the box.
void Box(HandMadeDrawData& ui, ImVec2 min, ImVec2 max, ImVec4 clip = kWholeView) {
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

class UiCoverageTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(UiCoverageTest, CoversTheCellsTheUiDrawsOn) {
  HandMadeDrawData ui({kWidth, kHeight});
  ui.AddList();
  Box(ui, GetParam().min, GetParam().max, GetParam().clip);
  EXPECT_EQ(UiCoverage(ui.data(), kWidth, kHeight, kCell), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, UiCoverageTest,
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

TEST(UiCoverageShapesTest, RowsOfDifferentSpansStaySeparate) {
  HandMadeDrawData ui({kWidth, kHeight});
  ui.AddList();
  Box(ui, {0, 0}, {20, 10});   // top row, two cells
  Box(ui, {0, 10}, {10, 20});  // second row, one cell
  Box(ui, {80, 0}, {90, 20});  // a column of two on the right, apart from the rest
  EXPECT_EQ(UiCoverage(ui.data(), kWidth, kHeight, kCell),
            (std::vector<FramebufferRect>{{0, 50, 10, 10}, {80, 50, 10, 20}, {0, 60, 20, 10}}));
}

TEST(UiCoverageShapesTest, CallbacksAndEmptyFramesCoverNothing) {
  HandMadeDrawData ui({kWidth, kHeight});
  EXPECT_TRUE(UiCoverage(ui.data(), kWidth, kHeight, kCell).empty());
  ui.AddList();
  ui.Triangle({0, 0}, {50, 0}, {0, 50}, kWholeView).UserCallback = [](const ImDrawList*,
                                                                      const ImDrawCmd*) {};
  EXPECT_TRUE(UiCoverage(ui.data(), kWidth, kHeight, kCell).empty());
}

}  // namespace
}  // namespace engine
