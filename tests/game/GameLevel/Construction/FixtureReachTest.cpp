/*
 * Checks game::SightToBox, which tells how far ahead of a floor position a box lies along a
 * heading, or gives no value when the box is not faced. A table of positions and headings runs
 * against one shelf at the default reach, and a plain test covers boxes without a size and a
 * negative reach. The inputs are plain 2D values, so no scene is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "game/GameLevel/FixtureReach.h"
#include "tests/game/GameLevel/Construction/TestCases.h"

namespace constructiontest {
namespace {

using engine::Vec2;

// A shelf's selection box seen from above: 3 m long, 1 m deep, its front towards -z.
constexpr game::FloorBox kShelf{{0.0f, 0.0f}, {1.5f, 0.5f}};
// Comparisons with NaN are false, so a check that merely rejects bad ranges could let it through;
// both cases using it expect no sight.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct SightCase : NamedCase {
  Vec2 position;
  Vec2 heading;
  std::optional<float> distance;  // none: the player does not face the shelf
};

class SightTest : public ::testing::TestWithParam<SightCase> {};

TEST_P(SightTest, ThePlayerFacesOnlyWhatLiesAheadWithinReach) {
  const SightCase& c = GetParam();
  const std::optional<float> seen = game::SightToBox(c.position, c.heading, kShelf);
  // Must be an ASSERT: it guarantees that `c.distance` holds a value when `seen` does.
  ASSERT_EQ(seen.has_value(), c.distance.has_value());
  if (seen) {
    EXPECT_NEAR(*seen, *c.distance, 1e-5f);
  }
}

// Each component of a unit vector along (1, 1). Going 0.5 m in x at that slant takes 0.5 / 0.707 =
// 0.707 m.
const float kDiagonal = std::sqrt(0.5f);

INSTANTIATE_TEST_SUITE_P(
    AroundAShelf, SightTest,
    ::testing::Values(
        SightCase{{"InFrontFacingIt"}, {0.4f, -1.2f}, {0.0f, 1.0f}, 0.7f},
        SightCase{{"InFrontFacingAway"}, {0.4f, -1.2f}, {0.0f, -1.0f}, std::nullopt},
        SightCase{{"InFrontLookingAlongItsFront"}, {0.4f, -0.8f}, {1.0f, 0.0f}, std::nullopt},
        SightCase{{"BrushingPastTheEnd"}, {-2.5f, -0.8f}, {1.0f, 0.0f}, std::nullopt},
        SightCase{{"AtTheEndFacingIt"}, {-2.0f, 0.0f}, {1.0f, 0.0f}, 0.5f},
        SightCase{{"BehindFacingIt"}, {0.0f, 1.0f}, {0.0f, -1.0f}, 0.5f},
        SightCase{{"TurnedTowardsIt"}, {-2.0f, -1.0f}, {1.0f, 1.0f}, 0.5f / kDiagonal},
        SightCase{{"GrazingACorner"}, {-2.0f, 0.05f}, {1.0f, -1.0f}, std::nullopt},
        SightCase{{"AtTheReach"}, {0.0f, -2.0f}, {0.0f, 1.0f}, 1.5f},
        SightCase{{"BeyondTheReach"}, {0.0f, -2.1f}, {0.0f, 1.0f}, std::nullopt},
        SightCase{{"HeadingOfAnyLength"}, {0.4f, -1.2f}, {0.0f, 7.0f}, 0.7f},
        SightCase{{"StandingInIt"}, {0.3f, 0.2f}, {1.0f, 0.0f}, 0.0f},
        SightCase{{"OnItsEdgeFacingOut"}, {0.0f, -0.5f}, {0.0f, -1.0f}, std::nullopt},
        SightCase{{"OnItsEdgeLookingAlongIt"}, {0.0f, -0.5f}, {1.0f, 0.0f}, std::nullopt},
        SightCase{{"NoHeading"}, {0.4f, -1.2f}, {0.0f, 0.0f}, std::nullopt},
        SightCase{{"PositionNotANumber"}, {kNaN, -1.2f}, {0.0f, 1.0f}, std::nullopt},
        SightCase{{"HeadingNotANumber"}, {0.4f, -1.2f}, {kNaN, 1.0f}, std::nullopt}),
    CaseName<SightCase>);

TEST(SightTest, ABoxOfNoSizeOrNegativeReachIsNeverFaced) {
  // A box of normal size here would be faced, so the refusal comes from the sizes, and in the last
  // check from the reach.
  EXPECT_FALSE(game::SightToBox({0.0f, -1.0f}, {0.0f, 1.0f}, {{0.0f, 0.0f}, {0.0f, 0.0f}}));
  EXPECT_FALSE(game::SightToBox({0.0f, -1.0f}, {0.0f, 1.0f}, {{0.0f, 0.0f}, {-1.0f, 1.0f}}));
  EXPECT_FALSE(game::SightToBox({0.0f, -1.0f}, {0.0f, 1.0f}, kShelf, -1.0f));
}

}  // namespace
}  // namespace constructiontest
