/*
 * Checks that PanelCornersOf rounds just the corners of a box that lie away from the viewport's
 * edges, and uses a smaller radius on small boxes.
 */
#include <gtest/gtest.h>

#include "engine/render/painter/ImageShapes.h"

namespace engine {
namespace {

constexpr Vec2 kViewport{1280.0f, 720.0f};

struct CornerCase {
  const char* name;
  PixelRect box;
  ImDrawFlags flags;
};

class PanelCornersTest : public ::testing::TestWithParam<CornerCase> {};

TEST_P(PanelCornersTest, CornersOnTheViewportEdgeStaySquare) {
  const PanelCorners corners = PanelCornersOf(GetParam().box, kViewport, 12.0f);
  EXPECT_EQ(corners.flags, GetParam().flags);
  EXPECT_FLOAT_EQ(corners.radius, GetParam().flags == ImDrawFlags_RoundCornersNone ? 0.0f : 12.0f);
}

// Touching one edge squares both corners on it. The box in the bottom-right corner touches two
// edges, which leaves its top-left corner round.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PanelCornersTest,
    ::testing::Values(
        CornerCase{"Floating", {{100, 100}, {300, 200}}, ImDrawFlags_RoundCornersAll},
        CornerCase{"FullScreen", {{0, 0}, kViewport}, ImDrawFlags_RoundCornersNone},
        CornerCase{"TopStrip", {{0, 0}, {1280, 80}}, ImDrawFlags_RoundCornersNone},
        CornerCase{"HangingFromTheTop", {{100, 0}, {300, 80}}, ImDrawFlags_RoundCornersBottom},
        CornerCase{
            "InTheBottomRightCorner", {{1000, 600}, kViewport}, ImDrawFlags_RoundCornersTopLeft}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanelCornersTest, SmallBoxesGetSmallerCorners) {
  // The box is 20 x 40, and 5 is a quarter of its short side, below the 12 asked for. The next box
  // is just 2 wide and gets no rounding at all.
  EXPECT_FLOAT_EQ(PanelCornersOf({{100, 100}, {120, 140}}, kViewport, 12.0f).radius, 5.0f);
  EXPECT_EQ(PanelCornersOf({{100, 100}, {102, 140}}, kViewport, 12.0f).flags,
            ImDrawFlags_RoundCornersNone);
}

}  // namespace
}  // namespace engine
