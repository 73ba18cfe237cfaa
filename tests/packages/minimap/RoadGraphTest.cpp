/*
 * Tests routes over a plan of straight streets that run along x or z. A route leaves the start for
 * a nearby street, follows streets from corner to corner and ends at the destination itself. The
 * tests compare the whole list of points, so a missing corner or a needless extra point fails. In
 * these plans a Vec2 holds world x and z.
 */
#include "packages/minimap/RoadGraph.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/log/Log.h"

namespace minimap {
namespace {

using engine::Vec2;
using Points = std::vector<Vec2>;

// A town plan: an avenue and a back street along x, two side streets across both and a short
// middle street from the avenue up to the back street.
RoadGraph Town() {
  RoadGraph graph;
  graph.AddStreet({-110.0f, 0.0f}, {110.0f, 0.0f});
  // Given from east to west, and one side street from north to south, so the routes also show that
  // a street's direction does not matter.
  graph.AddStreet({110.0f, 33.0f}, {-110.0f, 33.0f});
  graph.AddStreet({-36.0f, -70.0f}, {-36.0f, 70.0f});
  graph.AddStreet({36.0f, 70.0f}, {36.0f, -70.0f});
  // Both ends lie partway along other streets, so the plan has T-shaped junctions as well as
  // crossings.
  graph.AddStreet({0.0f, 0.0f}, {0.0f, 33.0f});
  return graph;
}

void ExpectRoute(const Points& got, const Points& expected) {
  // Stops here when the lengths differ, so the loop cannot read past the shorter list.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-3f) << i;
  }
}

TEST(RoadGraphTest, RoutesRunAlongTheStreetsTurningOnlyAtCorners) {
  struct Case {
    const char* what;
    Vec2 from, to;
    Points route;
  };
  // In the second case the way west over x = -36 is 18 + 33 + 36 = 87 m along the streets, against
  // 18 + 33 + 72 = 123 m by the middle street. The start beyond the avenue's end gets an extra
  // corner at (-110, 10), which keeps its legs parallel to the axes.
  const Case cases[] = {
      {"out of a store, along the avenue and up a side street to its kerb",
       {-54.0f, 14.0f},
       {-38.0f, 20.0f},
       {{-54.0f, 14.0f}, {-54.0f, 0.0f}, {-36.0f, 0.0f}, {-36.0f, 20.0f}, {-38.0f, 20.0f}}},
      {"by the shorter of two ways to the back street",
       {-18.0f, 14.0f},
       {-72.0f, 35.0f},
       {{-18.0f, 14.0f},
        {-18.0f, 0.0f},
        {-36.0f, 0.0f},
        {-36.0f, 33.0f},
        {-72.0f, 33.0f},
        {-72.0f, 35.0f}}},
      {"across the avenue to the far side",
       {-54.0f, 14.0f},
       {6.0f, -14.5f},
       {{-54.0f, 14.0f}, {-54.0f, 0.0f}, {6.0f, 0.0f}, {6.0f, -14.5f}}},
      {"up the middle street, which ends on the back street",
       {3.0f, 20.0f},
       {20.0f, 36.0f},
       {{3.0f, 20.0f}, {0.0f, 20.0f}, {0.0f, 33.0f}, {20.0f, 33.0f}, {20.0f, 36.0f}}},
      {"beyond the end of a street: one turn to reach it",
       {-120.0f, 10.0f},
       {-100.0f, -1.0f},
       {{-120.0f, 10.0f}, {-110.0f, 10.0f}, {-110.0f, 0.0f}, {-100.0f, 0.0f}, {-100.0f, -1.0f}}},
      {"straight along one street", {10.0f, 0.0f}, {20.0f, 0.0f}, {{10.0f, 0.0f}, {20.0f, 0.0f}}},
  };
  const RoadGraph town = Town();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRoute(town.Route(c.from, c.to), c.route);
  }
}

TEST(RoadGraphTest, NoRouteWithoutStreetsThatMeetOrForPointsThatAreNotNumbers) {
  engine::Log::SetEchoToStderr(false);
  // The message looked for below must come from this test's own streets.
  engine::Log::Clear();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(RoadGraph().Route({0.0f, 0.0f}, {5.0f, 5.0f}).empty());
  EXPECT_TRUE(Town().Route({kNaN, 0.0f}, {5.0f, 5.0f}).empty());

  RoadGraph apart;
  apart.AddStreet({0.0f, 0.0f}, {10.0f, 0.0f});
  apart.AddStreet({0.0f, 20.0f}, {10.0f, 20.0f});
  // Both points have a street close by, but the two streets do not meet, so the result is empty
  // rather than a leg across the gap.
  EXPECT_TRUE(apart.Route({5.0f, 1.0f}, {5.0f, 19.0f}).empty());

  // A street along neither axis, or not a number, stays out of the plan.
  apart.AddStreet({0.0f, 0.0f}, {10.0f, 20.0f});
  apart.AddStreet({kNaN, 0.0f}, {kNaN, 20.0f});
  EXPECT_EQ(apart.streetCount(), 2u);
  EXPECT_TRUE(engine::Log::Contains("must run along x or z"));
  // The refused diagonal touches both streets, from (0, 0) to (10, 20); had it been taken in, it
  // could have joined them.
  EXPECT_TRUE(apart.Route({5.0f, 1.0f}, {5.0f, 19.0f}).empty());
}

TEST(RoadGraphTest, StreetsJoinWhereOneEndsOnAnotherInLine) {
  RoadGraph graph;
  graph.AddStreet({0.0f, 0.0f}, {10.0f, 0.0f});
  graph.AddStreet({10.0f, 0.0f}, {30.0f, 0.0f});
  graph.AddStreet({30.0f, 0.0f}, {30.0f, 10.0f});
  // The two streets that meet end to end at x = 10 act as one: the route passes the joint without
  // a point there and turns only at (30, 0).
  ExpectRoute(graph.Route({2.0f, 0.0f}, {30.0f, 8.0f}),
              {{2.0f, 0.0f}, {30.0f, 0.0f}, {30.0f, 8.0f}});
}

}  // namespace
}  // namespace minimap
