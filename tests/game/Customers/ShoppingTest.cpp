// A customer at a shelf: what it takes and leaves, what it says, how it books the sale, and
// customers waiting their turn at one point.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "game/Pedestrians/MoveStatePose.h"
#include "game/Progress/Keys.h"
#include "tests/game/Customers/CustomersWorld.h"

namespace {

namespace keys = game::keys;
using customerstest::CustomersWorld;
using game::ObjectRef;

constexpr int kTries = 40;  // draws enough for every outcome to come up under the seed

// One shelf and one register. Some tests call the taking rule directly through Take, which skips
// the arrival and its pause; others report an arrival at the shelf's point and let the whole visit
// run in stepped time.
class ShoppingTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    // Log checks should see only the lines written during the current test.
    engine::Log::Clear();
    shelf_ = &world_.AddShelf();
    till_ = &world_.AddShelf(true);
    world_.Open();
  }

  game::GameManager& m() { return world_.manager(); }
  engine::GameObject& section() { return world_.Section(*shelf_, 0); }
  ObjectRef PointRef(engine::GameObject& shelf) {
    return ObjectRef(CustomersWorld::PointOf(shelf).gameObject());
  }
  // A customer at the shelf whose visit is this shelf and then the register.
  engine::GameObject& Shopper() {
    // Its target is already the register, so a test that wants an arrival at the shelf has to set
    // the target back first.
    return world_.Customer(
        {PointRef(*shelf_), PointRef(*till_), ObjectRef(world_.spawner().gameObject()),
         world_.mainEntrance, world_.spawnPoint},
        1, PointRef(*till_));
  }
  static game::MusteriKontrol& MusK(engine::GameObject& c) {
    return *c.GetComponent<game::MusteriKontrol>();
  }
  static game::Pedestrian& Walker(engine::GameObject& c) {
    return *c.GetComponent<game::Pedestrian>();
  }
  static int State(engine::GameObject& c) {
    return c.GetComponent<engine::Animator>()->GetInteger(game::kMoveStateParameter);
  }
  void ClearSection() {
    for (engine::Transform* item : section().transform().children()) {
      world_.scene().Destroy(item->gameObject());
    }
    // The step lets the removals go through, so the next round starts with an empty section.
    world_.Step();
  }
  // Returns how many products were taken. They are in the bag and the books at once, but leave the
  // shelf about a second later.
  int Take(engine::GameObject& customer) { return m().MusteriUrunAl(shelf_, &MusK(customer)); }
  const std::string& Remark(engine::GameObject& c) { return MusK(c).MusteriText->plainText(); }

  CustomersWorld world_;
  engine::GameObject* shelf_ = nullptr;
  engine::GameObject* till_ = nullptr;
};

TEST_F(ShoppingTest, AProductIsTakenUpToItsMostAcceptedPriceAndLeftAboveIt) {
  struct Case {
    int purchase;
    float sale;
    bool bought;
  };
  // The limit is the purchase price times 1.75: 17.50 for 10, 0 for 0 and 10.50 for 6. The last
  // case, at 11.00, would pass if that limit were rounded up to a whole number.
  const Case cases[] = {
      {10, 17.50f, true}, {10, 17.51f, false}, {0, 0.0f, true},
      {0, 0.01f, false},  {6, 11.0f, false},
  };
  const int product = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sale) + " for " + std::to_string(c.purchase));
    m().UrunAlisFiyatlar[product] = c.purchase;
    world_.SetSalePrice(product, c.sale);
    engine::GameObject& customer = Shopper();
    // One item: taken or left with equal chance when the price is fine.
    int considered = 0;
    // A draw may pass the item over without taking it or saying anything. Such attempts are
    // repeated until one shows a decision, up to kTries.
    for (int attempt = 0; attempt < kTries && considered == 0; ++attempt) {
      if (section().transform().childCount() == 0) world_.PutProduct(section(), product);
      // Cleared before each attempt, so a remark found afterwards belongs to this one.
      MusK(customer).MusteriText->SetText("");
      const int taken = Take(customer);
      EXPECT_LE(taken, c.bought ? 1 : 0);
      if (taken > 0 || !Remark(customer).empty()) ++considered;
      world_.Wait(1.1f);  // what was taken leaves the shelf
    }
    ASSERT_EQ(considered, 1);
    if (c.bought) {
      EXPECT_EQ(MusK(customer).PosetUrun, std::vector<int>{product});
      EXPECT_EQ(section().transform().childCount(), 0u);
      EXPECT_EQ(Remark(customer), "");
    } else {
      EXPECT_TRUE(MusK(customer).PosetUrun.empty());
      EXPECT_EQ(section().transform().childCount(), 1u);
      EXPECT_EQ(Remark(customer), "Product 4 Products are expensive!");
    }
    // ClearSection's step also completes this removal, and the next case gets a new customer with
    // an empty bag.
    world_.scene().Destroy(customer);
    ClearSection();
  }
}

TEST_F(ShoppingTest, OfFiveItemsOnlyTheLastTwoAreEverTakenAndTheBooksFollow) {
  m().UrunAlisFiyatlar.assign(game::GameManager::kGoodsCount, 10);
  // 12.00 is below the 17.50 limit, so price holds nothing back and only the draw decides how many
  // are taken.
  for (int p = 0; p < 5; ++p) world_.SetSalePrice(p, 12.0f);
  engine::GameObject& customer = Shopper();
  std::set<int> counts;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    for (int p = 0; p < 5; ++p) world_.PutProduct(section(), p);
    // The books, like the bag below, are reset in each round so the checks see one visit only.
    // Starting at 1 makes a visit that takes two products test the floor at zero.
    world_.settings().SetInt(keys::AktifUrunAdet, 1);
    world_.settings().SetInt(keys::SatilanUrunAdet, 0);
    MusK(customer).PosetUrun.clear();
    const int taken = Take(customer);
    counts.insert(taken);
    // From the top down: product 4, then 3.
    const std::vector<int> expected = taken == 0   ? std::vector<int>{}
                                      : taken == 1 ? std::vector<int>{4}
                                                   : std::vector<int>{4, 3};
    EXPECT_EQ(MusK(customer).PosetUrun, expected);
    EXPECT_EQ(world_.settings().GetInt(keys::SatilanUrunAdet), taken);
    // One on the shelves by the books, two taken: none left, never below.
    EXPECT_EQ(world_.settings().GetInt(keys::AktifUrunAdet), taken > 0 ? 0 : 1);
    // The number before the slash is the count on the shelves. With nothing taken the text still
    // has to read "1/0", even after a round that left "0/0", so the labels are rewritten on every
    // visit.
    const std::string fill = (taken > 0 ? "0" : "1") + std::string("/0");
    EXPECT_EQ(m().StokKapText->plainText(), fill);
    EXPECT_EQ(m().KasaStokKapText->plainText(), fill);
    world_.Wait(1.1f);
    EXPECT_EQ(section().transform().childCount(), static_cast<std::size_t>(5 - taken));
    ClearSection();
  }
  // Over the rounds all three outcomes have to turn up, and no others.
  EXPECT_EQ(counts, (std::set<int>{0, 1, 2}));
}

TEST_F(ShoppingTest, AnItemWhoseNameHasNoDigitsStaysOnTheShelfUncharged) {
  // Product 0 is priced well under its limit. If a name without digits were read as product 0, the
  // item would be bought and the checks below would fail.
  world_.SetSalePrice(0, 1.0f);
  engine::GameObject& customer = Shopper();
  world_.PutItem(section(), "Mystery box");
  world_.settings().SetInt(keys::AktifUrunAdet, 3);
  // Repeated so that a zero cannot be put down to one unlucky draw.
  for (int attempt = 0; attempt < kTries; ++attempt) EXPECT_EQ(Take(customer), 0);
  world_.Wait(1.1f);
  EXPECT_EQ(section().transform().childCount(), 1u);
  EXPECT_TRUE(MusK(customer).PosetUrun.empty());
  EXPECT_EQ(world_.settings().GetInt(keys::SatilanUrunAdet), 0);
  EXPECT_EQ(world_.settings().GetInt(keys::AktifUrunAdet), 3);
  EXPECT_TRUE(engine::Log::Contains("'Mystery box' names no product"));
}

TEST_F(ShoppingTest, AShelfBeingArrangedGivesNothingAndSaysSo) {
  world_.PutProduct(section(), 2);
  world_.PutProduct(section(), 2);
  // StokSanalNesne holds the shelf being arranged. The single call below has to give the remark,
  // so the refusal does not depend on a draw.
  m().StokSanalNesne = ObjectRef(*shelf_);
  engine::GameObject& customer = Shopper();
  EXPECT_EQ(Take(customer), 0);
  EXPECT_EQ(Remark(customer), "Release the shelves, please.");
  EXPECT_EQ(section().transform().childCount(), 2u);
}

// In seconds from the first arrival: the first customer's pause ends at 1.0, the second gets the
// point by about 1.6, and its own 1 s pause is over before the last check at 2.7.
TEST_F(ShoppingTest, TwoCustomersAtOnePointTakeTurnsInOrderOfArrival) {
  game::MusteriTarget& point = CustomersWorld::PointOf(*shelf_);
  std::vector<ObjectRef> route{PointRef(*shelf_), PointRef(*till_),
                               ObjectRef(world_.spawner().gameObject()), world_.mainEntrance,
                               world_.spawnPoint};
  // An empty shelf: each visit is its 1 s pause and nothing else.
  engine::GameObject& first = world_.Customer(route, 0, PointRef(*shelf_));
  engine::GameObject& second = world_.Customer(route, 0, PointRef(*shelf_));
  // The index must name the entry after the shelf when the arrival is reported, so that the
  // register comes next.
  MusK(first).KacinciKonum = 1;
  MusK(second).KacinciKonum = 1;
  point.MusteriGeldi(first);
  Walker(second).target = PointRef(*shelf_);
  point.MusteriGeldi(second);
  // Only the second customer is queued; the first occupies the point without a place in the queue.
  ASSERT_EQ(point.MusteriSira.size(), 1u);
  EXPECT_EQ(State(second), static_cast<int>(game::MoveState::Standing));
  // It waits where it stands, not inside the first; its turn puts it on the point.
  EXPECT_NE(second.transform().position(), point.transform().position());
  world_.Wait(0.9f);
  EXPECT_TRUE(point.DoluMu);
  EXPECT_EQ(Walker(first).walkSpeed, 0.0f);
  world_.Wait(0.2f);  // the first has walked on; the second's check comes within 0.5 s
  EXPECT_EQ(Walker(first).walkSpeed, game::MusteriTarget::kWalkSpeed);
  EXPECT_EQ(Walker(second).walkSpeed, 0.0f);
  world_.Wait(0.5f);
  EXPECT_TRUE(point.MusteriSira.empty());
  EXPECT_TRUE(point.DoluMu);  // the second's visit, from its own 1 s pause
  EXPECT_EQ(second.transform().position(), point.transform().position());
  world_.Wait(1.1f);
  EXPECT_FALSE(point.DoluMu);
  EXPECT_EQ(Walker(second).walkSpeed, game::MusteriTarget::kWalkSpeed);
}

// The arrival already sets the register as the next target and the index to 2. With an empty bag
// the end of the visit moves on once more, to the spawner with index 3; with something in the bag
// the register stays the target.
TEST_F(ShoppingTest, ACustomerWithNothingInItsBagSkipsTheRegister) {
  for (const bool boughtEarlier : {false, true}) {
    SCOPED_TRACE(boughtEarlier ? "bought at an earlier shelf" : "nothing bought");
    game::MusteriTarget& point = CustomersWorld::PointOf(*shelf_);
    engine::GameObject& customer = world_.Customer(
        {PointRef(*shelf_), PointRef(*till_), ObjectRef(world_.spawner().gameObject()),
         world_.mainEntrance, world_.spawnPoint},
        0, PointRef(*shelf_));
    MusK(customer).KacinciKonum = 1;
    if (boughtEarlier) MusK(customer).PosetUrun = {7};
    point.MusteriGeldi(customer);  // the shelf is empty
    world_.Wait(1.1f);
    EXPECT_FALSE(point.DoluMu);
    EXPECT_EQ(State(customer), static_cast<int>(game::MoveState::Walking));
    // Skipping the register marks the customer as paid, and that flag keeps relays from sending it
    // back in on its way out.
    EXPECT_EQ(MusK(customer).FaturasiKesildiMi, !boughtEarlier);
    EXPECT_EQ(Walker(customer).target,
              boughtEarlier ? PointRef(*till_) : ObjectRef(world_.spawner().gameObject()));
    EXPECT_EQ(MusK(customer).KacinciKonum, boughtEarlier ? 2 : 3);
    // Both rounds use the same point, so the first customer has to be gone before the second
    // arrives.
    world_.scene().Destroy(customer);
    world_.Step();
  }
}

TEST_F(ShoppingTest, TheRemarkIsClearedSixSecondsAfterTheCustomerWalksOn) {
  m().UrunAlisFiyatlar[1] = 10;
  // Far above the 17.50 limit, so nothing is bought and the visit is only its pause.
  world_.SetSalePrice(1, 99.0f);
  for (int i = 0; i < 2; ++i) {
    world_.PutProduct(world_.Section(*shelf_, 0), 1);
    world_.PutProduct(world_.Section(*shelf_, 1), 1);
  }
  engine::GameObject& customer = Shopper();
  // Shopper heads for the register, and an arrival at a point that is not the target would be
  // ignored.
  Walker(customer).target = PointRef(*shelf_);
  MusK(customer).KacinciKonum = 1;
  // A remark is in place beforehand, so there is something to clear even if the draws produce no
  // complaint.
  MusK(customer).MusteriText->SetText("earlier");
  CustomersWorld::PointOf(*shelf_).MusteriGeldi(customer);
  world_.Wait(1.5f);  // nothing bought: it walks on after the 1 s pause
  EXPECT_EQ(Walker(customer).walkSpeed, game::MusteriTarget::kWalkSpeed);
  // The customer walks on at about 1.0 s, so the remark is due to go at about 7.0 s. The two
  // checks fall on either side of that, at 6.8 s and 7.2 s.
  world_.Wait(5.3f);
  EXPECT_FALSE(Remark(customer).empty());
  world_.Wait(0.4f);
  EXPECT_EQ(Remark(customer), "");
}

}  // namespace
