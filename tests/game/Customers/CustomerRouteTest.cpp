// The pure rules of a route: which shelves a customer visits, the order of its entries, and
// the price it accepts.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/Customers/CustomerRoute.h"

namespace {

namespace route = game::customer_route;

TEST(CustomerRouteTest, ShelvesAreOneToThreeDifferentOnesOfThoseThere) {
  struct Case {
    int displayShelves;
    int most;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{5, 3}, Case{12, 3}}) {
    SCOPED_TRACE("shelves " + std::to_string(c.displayShelves));
    engine::Random random(7);
    std::set<std::size_t> sizes;
    std::vector<int> chosen{99};  // left from the last customer
    for (int customer = 0; customer < 400; ++customer) {
      route::DrawShelves(random, c.displayShelves, chosen);
      sizes.insert(chosen.size());
      EXPECT_EQ(std::set<int>(chosen.begin(), chosen.end()).size(), chosen.size());
      for (int index : chosen) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, c.displayShelves);
      }
    }
    // Every count from one to the most comes up; none beyond it.
    std::set<std::size_t> expected;
    for (int n = std::min(1, c.most); n <= c.most; ++n)
      expected.insert(static_cast<std::size_t>(n));
    EXPECT_EQ(sizes, expected);
  }
}

TEST(CustomerRouteTest, TheRouteRunsShelvesRegisterAndTheWayOut) {
  const std::vector<std::string> shelves{"A", "B", "C", "D", "E"};
  const std::string till = "Till";
  struct Case {
    std::vector<int> chosen;
    bool withRegister;
    std::vector<std::string> route;
  };
  const std::vector<Case> cases{
      {{3}, true, {"D", "Till", "Spawner", "Main", "Spawn"}},
      {{4, 0, 2}, true, {"E", "A", "C", "Till", "Spawner", "Main", "Spawn"}},
      {{1, 2}, false, {"B", "C", "Spawner", "Main", "Spawn"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> built = route::Assemble<std::string>(
        shelves, c.chosen, c.withRegister ? &till : nullptr, "Spawner", "Main", "Spawn");
    EXPECT_EQ(built, c.route);
    if (!c.withRegister) continue;
    const int n = static_cast<int>(built.size());
    EXPECT_EQ(n, static_cast<int>(c.chosen.size()) + 4);
    EXPECT_EQ(built[static_cast<std::size_t>(n - 4)], till);
    // Heading for entry k - 1: only the register's entry answers true.
    for (int k = 1; k <= n; ++k) {
      EXPECT_EQ(route::HeadingToRegister(n, k), built[static_cast<std::size_t>(k - 1)] == till)
          << "k " << k;
    }
  }
}

TEST(CustomerRouteTest, APriceUpToPurchaseTimesOnePlusTheMarkupIsPaid) {
  struct Case {
    float sale;
    int purchase;
    float markup;
    bool paid;
  };
  const Case cases[] = {
      {17.50f, 10, 0.75f, true},   // exactly the most at the first store
      {17.51f, 10, 0.75f, false},  // one cent more
      {11.0f, 6, 0.75f, false},    // the default price, 5 above 4.5
      {12.0f, 7, 0.75f, true},     // the default price, 5 below 5.25
      {20.0f, 10, 1.0f, true},     // the second store
      {22.5f, 10, 1.25f, true},    // the third store
      {22.51f, 10, 1.25f, false},
      {0.0f, 0, 0.75f, true},  // bought for nothing: free or below is fine
      {-1.0f, 0, 0.75f, true},
      {0.01f, 0, 0.75f, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(route::PriceAccepted(c.sale, c.purchase, c.markup), c.paid)
        << c.sale << " for " << c.purchase << " at markup " << c.markup;
  }
}

}  // namespace
