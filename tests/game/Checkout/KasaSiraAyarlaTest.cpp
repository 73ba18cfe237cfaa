// A register's line: slots, the counter, the amount due, leaving, moving up and the quitting
// credit.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/Customers/MusteriKontrol.h"
#include "game/Pedestrians/MoveStatePose.h"
#include "game/Pedestrians/Pedestrian.h"
#include "tests/game/Checkout/CheckoutWorld.h"

namespace checkouttest {
namespace {

using engine::GameObject;
using testing::ElementsAre;

// Plays customers through a register's line in a stepped world and checks where they stand, which
// way they face, what lies on the counter and what is counted or booked. A test brings customers
// in with Arrive or ArriveAndSettle, starts a payment with Pay and moves time on with Wait or
// Step. Arrival order decides who is served: the customer in slot 0 gets its bag unpacked, the
// others wait behind it. A payment acts over several seconds, so many checks sit just before and
// just after one of its moments, such as 2.45 s and 2.55 s.
float YawInPoint(const GameObject& customer) {
  const engine::Vec3 f = customer.transform().localRotation() * engine::kForward;
  // x goes in before z, so 0 degrees is along +z and 90 along +x: a forward of (1, 0, 0) gives
  // atan2(1, 0) = 90.
  return glm::degrees(std::atan2(f.x, f.z));
}

// The payment of the customer at the counter was confirmed, as the panel does.
void Pay(CheckoutWorld& world, float due) {
  // The sum booked is the one passed here, not the price of the bag: the takings test pays 13.5
  // for a bag worth 12.5 and expects 14.
  world.line().StartRoutine(world.line().MusteriDevam(due));
}

TEST(KasaSiraAyarlaTest, ArrivalsLineUpInSlotsAlongMinusXAndOnlyTheFirstUnpacks) {
  CheckoutWorld world;
  GameObject& a = world.ArriveAndSettle({0});
  GameObject& b = world.ArriveAndSettle({1});
  GameObject& c = world.ArriveAndSettle({2});
  const std::vector<GameObject*> line{&a, &b, &c};
  // Slots run towards -x, so a waiting customer turned to 90 degrees, along +x, looks at the one
  // ahead of it. The first looks along +z instead.
  const std::vector<float> yaw{0.0f, 90.0f, 90.0f};
  for (std::size_t k = 0; k < line.size(); ++k) {
    EXPECT_EQ(world.SlotOf(*line[k]), static_cast<int>(k));
    // Slots are 0.7 apart: the third customer, k = 2, stands at x = -1.4.
    EXPECT_NEAR(line[k]->transform().localPosition().x, -0.7f * static_cast<float>(k), 1e-4f);
    EXPECT_NEAR(YawInPoint(*line[k]), yaw[k], 0.01f) << k;
  }
  EXPECT_THAT(world.CounterProducts(), ElementsAre("Urun0"));
  EXPECT_EQ(world.line().MusteriSayac, 3);
  EXPECT_TRUE(world.rafKontrol().KasadaMusteriVarMi);
  // Three bags of one unit are in the line, yet one unit is counted: a bag counts when it comes to
  // the counter, not when its customer arrives.
  EXPECT_EQ(world.manager().SatilanUrunAdet, 1);
}

TEST(KasaSiraAyarlaTest, OnlyACustomerHeadingForThePointJoinsTheLine) {
  CheckoutWorld world;
  GameObject& passing = world.Arrive({0});
  // Being at the point is not enough to be placed. The target decides, so a customer already bound
  // for the exit must be left alone.
  passing.GetComponent<game::Pedestrian>()->target = engine::Ref<GameObject>(world.exit());
  world.Wait(0.1f);
  EXPECT_TRUE(world.line().KasaMusteriler.empty());
  // SlotOf gives -1 for a customer that stands in no slot; the later tests also see it while
  // somebody walks up.
  EXPECT_EQ(world.SlotOf(passing), -1);
}

// A bag has one product index for each unit, while shown names each product once in counter order.
// The sum due covers the whole bag, including units that find no place on the counter.
struct CounterCase {
  const char* name;
  std::vector<int> bag;
  std::vector<std::string> shown;
  float due;
};

class CounterTest : public testing::TestWithParam<CounterCase> {};

TEST_P(CounterTest, ShowsUpToFiveDifferentProductsAndChargesTheWholeBag) {
  const CounterCase& c = GetParam();
  CheckoutWorld world;
  world.ArriveAndSettle(c.bag);
  EXPECT_EQ(world.CounterProducts(), c.shown);
  const auto& items = world.counter().transform().children();
  for (std::size_t k = 0; k < items.size(); ++k) {
    // Items are 0.45 apart in child order, so a fifth one, k = 4, lies at x = 1.8.
    EXPECT_NEAR(items[k]->localPosition().x, 0.45f * static_cast<float>(k), 1e-4f);
  }
  // This counts units, not items on the counter: seven different products show five items and
  // count as seven.
  EXPECT_EQ(world.manager().SatilanUrunAdet, static_cast<int>(c.bag.size()));
  EXPECT_FLOAT_EQ(world.line().PosetHesapla(c.bag), c.due);
}

// The bags cover repeats (four units shown as two items, 4 * 12.5 = 50), the limit of five
// (products 6 and 7 are charged but not shown) and the empty bag. The case names become part of
// the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Bags, CounterTest,
                         testing::Values(CounterCase{"ThreeOfOneAndOneOfAnother",
                                                     {4, 4, 4, 9},
                                                     {"Urun4", "Urun9"},
                                                     50.0f},
                                         CounterCase{"SevenDifferent",
                                                     {1, 2, 3, 4, 5, 6, 7},
                                                     {"Urun1", "Urun2", "Urun3", "Urun4", "Urun5"},
                                                     7 * 12.5f},
                                         CounterCase{"Empty", {}, {}, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KasaSiraAyarlaTest, AnOverpricedUnitIsChargedAtPurchasePriceAndFive) {
  CheckoutWorld world;
  world.SetSalePrice(3, 21.0f);  // tolerance 1: at most 20 for a purchase price of 10
  // Product 3 at 21 is above its limit of 20, so both units cost 10 + 5 = 15. Product 2 keeps its
  // price of 12.5, which makes 42.5 in all.
  EXPECT_FLOAT_EQ(world.line().PosetHesapla({3, 3, 2}), 15.0f + 15.0f + 12.5f);
}

// Follows one payment along its timeline: A starts walking at 0.5 s, B takes slot 0 at about 2.5 s
// and C has reached slot 1 by 3.55 s. A changed delay in the routine shows up here.
TEST(KasaSiraAyarlaTest, PaidCustomerWalksOffAndTheLineMovesUpOneByOne) {
  CheckoutWorld world;
  world.Arrange(true);
  GameObject& a = world.ArriveAndSettle({0});
  GameObject& b = world.ArriveAndSettle({1, 1});
  GameObject& c = world.ArriveAndSettle({2});
  // A's products leave the counter before the payment, so whatever is found there later can only
  // be B's.
  world.line().KasaTemizle();
  Pay(world, 12.5f);
  world.Step();
  EXPECT_TRUE(world.manager().KasaCloseBtn->activeSelf());
  EXPECT_EQ(world.MoveStateOf(a), static_cast<int>(game::MoveState::Standing));
  world.Wait(0.45f);
  EXPECT_EQ(world.SlotOf(a), 0) << "waits 0.5 s before it walks off";
  world.Wait(0.1f);
  EXPECT_EQ(world.MoveStateOf(a), static_cast<int>(game::MoveState::Walking));
  EXPECT_EQ(a.GetComponent<game::Pedestrian>()->target.get(), &world.exit());
  world.Wait(1.9f);  // 2.45 s
  EXPECT_NE(world.SlotOf(b), 0);
  EXPECT_TRUE(world.CounterProducts().empty());
  world.Wait(0.1f);  // 2.55 s
  EXPECT_EQ(world.SlotOf(b), 0);
  EXPECT_NEAR(YawInPoint(b), 0.0f, 0.01f);
  // B carries two units of product 1: one item on the counter, but two in the count checked at the
  // end.
  EXPECT_THAT(world.CounterProducts(), ElementsAre("Urun1"));
  EXPECT_TRUE(world.manager().UrunOkutBtn->activeSelf());
  EXPECT_EQ(world.SlotOf(c), -1) << "walking up from slot 2";
  world.Wait(1.0f);  // 3.55 s
  EXPECT_EQ(world.SlotOf(c), 1);
  EXPECT_NEAR(YawInPoint(c), 90.0f, 0.01f);
  EXPECT_EQ(world.line().KasaMusteriler.size(), 2u);
  EXPECT_EQ(world.line().MusteriSayac, 2);
  EXPECT_TRUE(world.rafKontrol().KasadaMusteriVarMi);
  EXPECT_EQ(world.manager().SatilanUrunAdet, 1 + 2);  // A's and B's bags
}

TEST(KasaSiraAyarlaTest, TheLastCustomerLeavingEmptiesTheLine) {
  CheckoutWorld world;
  world.ArriveAndSettle({0});
  Pay(world, 12.5f);
  // 2 s is past the 1.5 s after which a paid customer is taken off the list. With nobody behind
  // it, the list, the counter, the flag and the price text must all return to their empty state.
  world.Wait(2.0f);
  EXPECT_TRUE(world.line().KasaMusteriler.empty());
  EXPECT_EQ(world.line().MusteriSayac, 0);
  EXPECT_FALSE(world.rafKontrol().KasadaMusteriVarMi);
  EXPECT_TRUE(world.line().PriceText->text().empty());
}

TEST(KasaSiraAyarlaTest, TakingsAddTheAmountDueRoundedHalvesToEven) {
  // Halves go to the even neighbour, so 12.5 drops to 12 while 13.5 rises to 14. Rounding halves
  // up would book 13 for the first.
  const std::vector<std::pair<float, int>> cases{{12.5f, 12}, {13.5f, 14}, {37.4f, 37}};
  for (const auto& [due, booked] : cases) {
    // Takings add up over payments, so each sum needs a world of its own.
    CheckoutWorld world;
    world.ArriveAndSettle({0});
    Pay(world, due);
    world.Step();
    EXPECT_EQ(world.manager().KazanilanPara, booked) << due;
  }
}

// Customers D arriving at `delay` after the first customer's payment, while the line of
// B and C behind it moves up: each ends in its own slot, and only B's products lie on the
// counter.
class ArrivalDuringMoveUp : public testing::TestWithParam<float> {};

TEST_P(ArrivalDuringMoveUp, GetsItsOwnSlot) {
  CheckoutWorld world;
  world.ArriveAndSettle({0});
  GameObject& b = world.ArriveAndSettle({1});
  GameObject& c = world.ArriveAndSettle({2});
  world.line().KasaTemizle();
  world.Step();
  Pay(world, 12.5f);
  world.Wait(GetParam());
  GameObject& d = world.Arrive({3});
  world.Wait(0.05f);  // route following left it at the point until it is placed
  // Every slot holds one customer at every frame from the arrival's placement on.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    world.Step();
    std::vector<int> taken;
    for (GameObject* customer : {&b, &c, &d}) {
      const int slot = world.SlotOf(*customer);
      // A negative slot means the customer is between slots. Two of them walking at once is no
      // clash.
      if (slot < 0) continue;
      EXPECT_EQ(std::count(taken.begin(), taken.end(), slot), 0)
          << "slot " << slot << " shared at frame " << frame;
      taken.push_back(slot);
    }
  }
  EXPECT_EQ(world.SlotOf(b), 0);
  EXPECT_EQ(world.SlotOf(c), 1);
  EXPECT_EQ(world.SlotOf(d), 2);
  EXPECT_THAT(world.CounterProducts(), ElementsAre("Urun1"));
  EXPECT_EQ(world.manager().SatilanUrunAdet, 2);  // A's and B's bags, once each
  EXPECT_EQ(world.line().MusteriSayac, 3);
}

// The delays fall between the steps of the payment: 0.2 s before A walks off, 0.8 s before A is
// taken off the list at 1.5 s, 1.6 and 2.0 s before B reaches slot 0, and 2.6 and 3.2 s after
// that, around C's own move.
INSTANTIATE_TEST_SUITE_P(Delays, ArrivalDuringMoveUp,
                         testing::Values(0.2f, 0.8f, 1.6f, 2.0f, 2.6f, 3.2f));

TEST(KasaSiraAyarlaTest, ArrivalBehindAPaidCustomerAloneGoesToTheCounter) {
  CheckoutWorld world;
  world.ArriveAndSettle({0});
  world.line().KasaTemizle();
  world.Step();
  Pay(world, 12.5f);
  world.Wait(0.7f);
  // At 0.7 s the paid customer is still in the list, but nobody waits behind it, so the newcomer
  // goes straight to slot 0 instead of slot 1.
  GameObject& d = world.ArriveAndSettle({5, 6});
  EXPECT_EQ(world.SlotOf(d), 0);
  // Long enough for the move-up to run. It must not shift the newcomer or count its bag a second
  // time: 1 + 2 = 3 units.
  world.Wait(3.0f);
  EXPECT_EQ(world.SlotOf(d), 0);
  EXPECT_THAT(world.CounterProducts(), ElementsAre("Urun5", "Urun6"));
  EXPECT_EQ(world.manager().SatilanUrunAdet, 3);
  EXPECT_EQ(world.line().KasaMusteriler.size(), 1u);
}

// The paid customer stays first in the line until the move-up: a payment confirmed before then
// is the new customer's at the counter, and each leaves exactly once.
TEST(KasaSiraAyarlaTest, APaymentBeforeTheMoveUpIsTheCustomerAtTheCounters) {
  CheckoutWorld world;
  GameObject& first = world.ArriveAndSettle({0});
  world.line().KasaTemizle();
  world.Step();
  Pay(world, 12.0f);
  world.Wait(0.7f);
  GameObject& next = world.ArriveAndSettle({5, 6});
  // Both are in the list here, so the second payment must not simply go to the first entry, which
  // has already paid.
  ASSERT_EQ(world.line().KasaMusteriler.size(), 2u);
  Pay(world, 20.0f);
  world.Wait(4.0f);
  EXPECT_TRUE(world.line().KasaMusteriler.empty());
  for (GameObject* customer : {&first, &next}) {
    const auto& mk = *customer->GetComponent<game::MusteriKontrol>();
    EXPECT_TRUE(mk.OdediMi) << customer->name();
    EXPECT_EQ(mk.KacinciKonum, 1) << customer->name() << " sent on once";
    // A speed above 0 shows that neither customer was left standing at the register.
    EXPECT_GT(customer->GetComponent<game::Pedestrian>()->walkSpeed, 0.0f) << customer->name();
  }
  // Both payments are booked once: 12 + 20 = 32.
  EXPECT_EQ(world.manager().KazanilanPara, 32);
}

struct QuitCase {
  const char* name;
  bool firstPaid;
  int credited;
};

class QuittingCredit : public testing::TestWithParam<QuitCase> {};

TEST_P(QuittingCredit, CreditsTheBagsOfCustomersThatHaveNotPaid) {
  const QuitCase& c = GetParam();
  CheckoutWorld world;
  world.ArriveAndSettle({0, 1});  // 25
  world.ArriveAndSettle({2});     // 12.5 -> 12
  if (c.firstPaid) {
    Pay(world, 25.0f);
    world.Wait(1.0f);  // still first in line: the move-up removes it 1.5 s after the payment
    ASSERT_EQ(world.line().KasaMusteriler.size(), 2u);
  }
  // Read right before quitting, so the difference holds what quitting adds and nothing from the
  // payment.
  const int before = world.Money();
  world.line().OnApplicationQuit();
  EXPECT_EQ(world.Money() - before, c.credited) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Lines, QuittingCredit,
                         testing::Values(QuitCase{"BothWaiting", false, 25 + 12},
                                         QuitCase{"FirstHasPaid", true, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a cashier present both steps run by time: the scan 1 s after the customer settles, the
// payment shown another 0.5 s later. The panel's two buttons stay hidden although the register is
// being arranged.
TEST(KasaSiraAyarlaTest, ACashierScansAndAsksForPaymentWithoutThePanel) {
  CheckoutWorld world;
  world.Arrange(true);
  world.rafKontrol().KasiyerVarMi = true;
  GameObject& customer = world.ArriveAndSettle({0, 1});
  EXPECT_EQ(world.CounterProducts().size(), 2u);
  world.Wait(0.8f);
  EXPECT_EQ(world.CounterProducts().size(), 2u) << "the cashier scans after 1 s";
  world.Wait(0.2f);
  EXPECT_TRUE(world.CounterProducts().empty());
  world.Wait(0.5f);
  EXPECT_EQ(world.MoveStateOf(customer), static_cast<int>(game::MoveState::ShowingPayment));
  EXPECT_EQ(world.line().PriceText->text(), "25,00");
  EXPECT_FALSE(world.manager().UrunOkutBtn->activeSelf());
  EXPECT_FALSE(world.manager().OdemeAlBtn->activeSelf());
}

}  // namespace
}  // namespace checkouttest
