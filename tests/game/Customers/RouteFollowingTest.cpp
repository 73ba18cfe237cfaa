// Route following at the target points: relays, the shop closing, a missing entry skipped,
// the register stopping its customer, and removal at the end of the route.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Animator.h"
#include "game/Pedestrians/MoveStatePose.h"
#include "tests/game/Customers/CustomersWorld.h"

namespace {

using customerstest::CustomersWorld;
using game::ObjectRef;

// Two shelves and a register, at x 0, 10 and 20. Arrivals are reported by calling MusteriGeldi
// directly, so each test picks the point and the moment, and checks the walker's target and route
// index afterwards.
class RouteFollowingTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    shelfA_ = &world_.AddShelf();
    shelfB_ = &world_.AddShelf();
    till_ = &world_.AddShelf(true);
    world_.Open();
  }

  // Route entries are the customer points, not the shelves that own them.
  ObjectRef PointRef(engine::GameObject& shelf) {
    return ObjectRef(CustomersWorld::PointOf(shelf).gameObject());
  }
  // Shelf A, shelf B, the register and the way out.
  std::vector<ObjectRef> Route() {
    // By index: 0 shelf A, 1 shelf B, 2 register, 3 spawner, 4 main entrance, 5 spawn point. An
    // index of 6 means the route is used up.
    return {PointRef(*shelfA_),  PointRef(*shelfB_),
            PointRef(*till_),    ObjectRef(world_.spawner().gameObject()),
            world_.mainEntrance, world_.spawnPoint};
  }
  static game::MusteriKontrol& MusK(engine::GameObject& c) {
    return *c.GetComponent<game::MusteriKontrol>();
  }
  static game::Pedestrian& Walker(engine::GameObject& c) {
    return *c.GetComponent<game::Pedestrian>();
  }
  static game::MusteriTarget& Target(const ObjectRef& point) {
    return *point->GetComponent<game::MusteriTarget>();
  }

  CustomersWorld world_;
  engine::GameObject* shelfA_ = nullptr;
  engine::GameObject* shelfB_ = nullptr;
  engine::GameObject* till_ = nullptr;
};

// Index 0 means no entry has been handed out yet, so the arrival gives route[0] and moves the
// index to 1.
TEST_F(RouteFollowingTest, TheMainEntranceSendsTheCustomerToItsFirstShelf) {
  engine::GameObject& c = world_.Customer(Route(), 0, world_.mainEntrance);
  Target(world_.mainEntrance).MusteriGeldi(c);
  EXPECT_EQ(Walker(c).target, PointRef(*shelfA_));
  EXPECT_EQ(MusK(c).KacinciKonum, 1);
  EXPECT_FALSE(MusK(c).FaturasiKesildiMi);
}

TEST_F(RouteFollowingTest, AMissingEntryIsSkippedOnce) {
  engine::GameObject& c = world_.Customer(Route(), 0, world_.mainEntrance);
  // The shelf's customer point goes with it. After the step, route[0] refers to nothing, so the
  // entrance moves on to route[1] and leaves the index at 2.
  world_.scene().Destroy(*shelfA_);
  world_.Step();
  Target(world_.mainEntrance).MusteriGeldi(c);
  EXPECT_EQ(Walker(c).target, PointRef(*shelfB_));
  EXPECT_EQ(MusK(c).KacinciKonum, 2);
}

TEST_F(RouteFollowingTest, ARelaySendsOnWhoeverHasNotPaidAndOnlyThem) {
  game::MusteriTarget& relay = Target(world_.spawnPoint);
  // NextTarget is what makes a point a relay. It overrides the walker's target without consuming a
  // route entry, which is why the index stays 0 below.
  relay.NextTarget = world_.mainEntrance;
  engine::GameObject& in = world_.Customer(Route(), 0, world_.mainEntrance);
  Walker(in).target = PointRef(*shelfB_);  // not even heading for the relay
  relay.MusteriGeldi(in);
  EXPECT_EQ(Walker(in).target, world_.mainEntrance);
  EXPECT_EQ(MusK(in).KacinciKonum, 0);
  // On the way out the relay is passed by; the spawn point at the end removes the customer.
  engine::GameObject& out = world_.Customer(Route(), 5, world_.mainEntrance);
  // The paid flag decides the direction: with it set, the entrance hands out route[5] and the
  // index reaches 6, the end of the route.
  MusK(out).FaturasiKesildiMi = true;
  Target(world_.mainEntrance).MusteriGeldi(out);
  EXPECT_EQ(Walker(out).target, world_.spawnPoint);
  EXPECT_EQ(MusK(out).KacinciKonum, 6);
  // NextTarget is still set here, but a paid customer is not sent back to the entrance. The spawn
  // point is its target and no entries remain, so it is removed.
  relay.MusteriGeldi(out);
  EXPECT_TRUE(out.destroying());
}

// An arrival counts only at the point the walker is heading for; otherwise a customer brushing
// past shelf B would occupy it and use up a route entry.
TEST_F(RouteFollowingTest, PassingAPointThatIsNotTheTargetChangesNothing) {
  engine::GameObject& c = world_.Customer(Route(), 1, PointRef(*shelfA_));
  CustomersWorld::PointOf(*shelfB_).MusteriGeldi(c);
  EXPECT_EQ(Walker(c).target, PointRef(*shelfA_));
  EXPECT_EQ(MusK(c).KacinciKonum, 1);
  EXPECT_FALSE(CustomersWorld::PointOf(*shelfB_).DoluMu);
}

TEST_F(RouteFollowingTest, AtAShelfTheCustomerStopsOnThePointAndItsVisitStarts) {
  engine::GameObject& c = world_.Customer(Route(), 1, PointRef(*shelfA_));
  game::MusteriTarget& point = CustomersWorld::PointOf(*shelfA_);
  point.MusteriGeldi(c);
  EXPECT_TRUE(point.DoluMu);
  EXPECT_EQ(Walker(c).walkSpeed, 0.0f);
  EXPECT_EQ(Walker(c).rotationSpeed, 0.0f);
  // The customer was created at the spawn point, so equal positions show that the arrival itself
  // placed it on the point.
  EXPECT_EQ(c.transform().position(), point.transform().position());
  EXPECT_EQ(c.GetComponent<engine::Animator>()->GetInteger(game::kMoveStateParameter),
            static_cast<int>(game::MoveState::Standing));
  EXPECT_EQ(Walker(c).target, PointRef(*shelfB_));  // already set for when it walks on
  EXPECT_EQ(MusK(c).KacinciKonum, 2);
}

// The next target is not handed out at the register, unlike at a shelf: target and index stay put
// while the customer waits. The paid flag is already set on arrival, and the point's occupied flag
// is not used.
TEST_F(RouteFollowingTest, AtTheRegisterTheCustomerStopsAndWaitsForTheQueue) {
  engine::GameObject& c = world_.Customer(Route(), 3, PointRef(*till_));
  CustomersWorld::PointOf(*till_).MusteriGeldi(c);
  EXPECT_TRUE(MusK(c).FaturasiKesildiMi);
  EXPECT_EQ(Walker(c).walkSpeed, 0.0f);
  EXPECT_EQ(Walker(c).target, PointRef(*till_));
  EXPECT_EQ(MusK(c).KacinciKonum, 3);
  EXPECT_FALSE(CustomersWorld::PointOf(*till_).DoluMu);
}

TEST_F(RouteFollowingTest, ClosingTheShopRemovesWalkersAtTheNextPointAndTheLastEndsTheDay) {
  world_.manager().IlanKilitAyarla();
  world_.manager().MusteriKota = 5;
  engine::GameObject& first = world_.Customer(Route(), 1, PointRef(*shelfA_));
  engine::GameObject& second = world_.Customer(Route(), 0, world_.mainEntrance);
  // Customer has counted both, so the count stands at 2 when the shop closes.
  world_.manager().DukkanAcikMi = false;
  // Any point removes them, whether or not it was their target.
  CustomersWorld::PointOf(*shelfB_).MusteriGeldi(first);
  // The customer is marked for removal at once; the count is read after the short wait.
  EXPECT_TRUE(first.destroying());
  world_.Wait(0.2f);
  EXPECT_EQ(world_.spawner().UretilenMusteriSayac, 1);
  // One customer is still in the scene, so the day is not over yet.
  EXPECT_FALSE(world_.manager().FinishPanel->activeSelf());
  // This customer was heading for the main entrance, so the spawn point is not its target either.
  // Its removal takes the count from 1 to 0, and that opens the finish panel.
  Target(world_.spawnPoint).MusteriGeldi(second);
  world_.Wait(0.2f);
  EXPECT_TRUE(world_.Customers().empty());
  EXPECT_EQ(world_.spawner().UretilenMusteriSayac, 0);
  EXPECT_TRUE(world_.manager().FinishPanel->activeSelf());
}

}  // namespace
