// The day's customers: the quota and the advertising that raises it, the start of the day,
// the routes the spawner draws, and what happens when a customer leaves.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/Progress/Keys.h"
#include "tests/game/Customers/CustomersWorld.h"

namespace {

namespace keys = game::keys;
using customerstest::CustomersWorld;

// Each test starts with its own fresh world_. Tests that loop over a table build a further
// CustomersWorld per row, so that money spent or customers made in one row cannot reach the next.
class SpawningTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    // Drops what was logged earlier, so a Log::Contains check can only be met by a message from
    // the same test.
    engine::Log::Clear();
  }
  CustomersWorld world_;
  game::GameManager& m() { return world_.manager(); }
};

TEST_F(SpawningTest, TheQuotaComesFromTheAdvertisingAndTheStore) {
  struct Case {
    int store;
    int reklam;
    int quota;
  };
  // The rows fit 5 + 2 * store + reklam / 5 with whole-number division: store 1 with 50 gives 5 +
  // 2 + 10 = 17, and store 2 with 14 gives 5 + 4 + 2 = 11, the remainder of 14 / 5 being dropped.
  for (const Case c : {Case{0, 0, 5}, Case{1, 50, 17}, Case{3, 100, 31}, Case{2, 14, 11}}) {
    world_.settings().SetInt(keys::SeciliMagaza, c.store);
    world_.settings().SetInt(keys::MusteriReklam, c.reklam);
    // Comes after both settings are written, because the quota and the label are worked out from
    // them in this call.
    m().IlanKilitAyarla();
    EXPECT_EQ(m().MusteriUretilicek, c.quota) << "store " << c.store << ", reklam " << c.reklam;
    EXPECT_EQ(m().TotalEffectText->plainText(), "%" + std::to_string(c.reklam));
  }
}

TEST_F(SpawningTest, AnAdvertisementIsBoughtOnceWithEnoughMoney) {
  struct Case {
    int ad;
    int money;
    bool bought;
    int moneyAfter;
    int effect;
  };
  // Each advertisement is tried with exactly its price and with one less: 5000, 10000 and 20000
  // for ads 0, 1 and 2. The exact price must be enough and leave zero.
  const Case cases[] = {
      {2, 19999, false, 19999, 0}, {2, 20000, true, 0, 50},   {0, 5000, true, 0, 15},
      {1, 10000, true, 0, 35},     {1, 9999, false, 9999, 0}, {0, 4999, false, 4999, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ad " + std::to_string(c.ad) + " with " + std::to_string(c.money));
    CustomersWorld world;
    game::GameManager& gm = world.manager();
    world.settings().SetInt(keys::Para, c.money);
    // Works out the quota before the purchase, as the baseline for the comparison below.
    gm.IlanKilitAyarla();
    const int quota = gm.MusteriUretilicek;
    gm.MusteriReklamBuy(c.ad);
    EXPECT_EQ(world.settings().GetInt(keys::Para), c.moneyAfter);
    EXPECT_EQ(world.settings().GetInt(keys::MusteriReklam), c.effect);
    // Buying must refresh the quota by itself, with no further IlanKilitAyarla here. Effects of
    // 15, 35 and 50 add 3, 7 and 10 customers; a refused purchase adds 0.
    EXPECT_EQ(gm.MusteriUretilicek, quota + c.effect / 5);
    EXPECT_EQ(gm.TotalEffectText->plainText(), "%" + std::to_string(c.effect));
    const auto& button = gm.ReklamAlButonlar[static_cast<std::size_t>(c.ad)];
    EXPECT_EQ(button->activeSelf(), !c.bought);
    EXPECT_EQ(world.settings().GetInt(keys::Family(keys::MusteriReklamBuyKilit, c.ad)),
              c.bought ? 1 : 0);
    // A refused row stops here, since with 50000 in hand the next press would be a first purchase
    // and would rightly charge.
    if (!c.bought) continue;
    // Bought for good: a second press with money to spare charges nothing.
    world.settings().SetInt(keys::Para, 50000);
    gm.MusteriReklamBuy(c.ad);
    EXPECT_EQ(world.settings().GetInt(keys::Para), 50000);
    EXPECT_EQ(world.settings().GetInt(keys::MusteriReklam), c.effect);
  }
}

TEST_F(SpawningTest, ADayStartsWithFiveAttemptsTwoToNineteenSecondsApart) {
  world_.AddShelf();
  world_.AddShelf(true);
  world_.Open();
  m().StartRoutine(m().MusteriSiraliUretSpawner());
  // The first customer comes as soon as the routine starts, so its arrival is entered by hand at
  // time 0 and the loop records only the later ones.
  std::vector<float> arrivals{0.0f};
  float t = 0.0f;
  std::size_t seen = world_.Customers().size();
  ASSERT_EQ(seen, 1u);
  // Four gaps of at most 19 s are over by 76 s. Running on to 96 s leaves room for a fifth gap, so
  // a sixth customer would show up in the count.
  while (t < 5 * 19.0f + 1.0f) {
    world_.Step();
    t += world_.app().options().frameTime;
    if (world_.Customers().size() > seen) {
      seen = world_.Customers().size();
      arrivals.push_back(t);
    }
  }
  ASSERT_EQ(arrivals.size(), 5u);
  for (std::size_t i = 1; i < arrivals.size(); ++i) {
    const float gap = arrivals[i] - arrivals[i - 1];
    // Arrivals are noticed only at whole frames and t is a sum of floats, so both limits get a
    // small allowance.
    EXPECT_GE(gap, 2.0f - 0.02f);
    EXPECT_LE(gap, 19.0f + 0.05f);
  }
  EXPECT_EQ(m().MusteriKota, 5);
  EXPECT_EQ(world_.spawner().MusteriAdet, 5);
  EXPECT_EQ(world_.spawner().UretilenMusteriSayac, 5);
  // A sixth attempt counts but brings nobody while five are out of the batch.
  m().MusteriUretSpawner();
  EXPECT_EQ(m().MusteriKota, 6);
  EXPECT_EQ(world_.Customers().size(), 5u);
  // With the shop closed an attempt is not even counted.
  m().DukkanAcikMi = false;
  m().MusteriUretSpawner();
  EXPECT_EQ(m().MusteriKota, 6);
}

TEST_F(SpawningTest, RoutesVisitOneToThreeDifferentShelvesThenTheRegisterAndTheWayOut) {
  // One shelf can only give routes with a single shelf stop, while five leave room for the full
  // range of one to three.
  for (const int shelves : {1, 5}) {
    SCOPED_TRACE(std::to_string(shelves) + " shelves");
    CustomersWorld world;
    for (int i = 0; i < shelves; ++i) world.AddShelf();
    world.AddShelf(true);
    world.Open();
    const game::GameManager& gm = world.manager();
    std::set<std::size_t> lengths;
    for (int customer = 0; customer < 60; ++customer) {
      // Starts a new batch for each customer. Five out of the batch hold back further ones, so
      // without this the sixty draws could not all be made.
      world.spawner().MusteriAdet = 0;
      engine::GameObject& made = world.Generate();
      const auto& musK = *made.GetComponent<game::MusteriKontrol>();
      const auto& route = musK.GidilcekKonum;
      const std::size_t n = route.size();
      // The shortest route is one shelf plus the four fixed stops. This has to stop the test,
      // because n is unsigned and n - 4 would wrap round to a huge number on a shorter route.
      ASSERT_GE(n, 5u);
      lengths.insert(n - 4);
      std::set<const engine::GameObject*> visited;
      for (std::size_t i = 0; i + 4 < n; ++i) {
        visited.insert(route[i].get());
        EXPECT_NE(std::find(gm.VitrinObjelerKonum.begin(), gm.VitrinObjelerKonum.end(), route[i]),
                  gm.VitrinObjelerKonum.end());
      }
      EXPECT_EQ(visited.size(), n - 4);  // never the same shelf twice
      EXPECT_EQ(route[n - 4], gm.KasaObjelerKonum[0]);
      EXPECT_EQ(route[n - 3].get(), &world.spawner().gameObject());
      EXPECT_EQ(route[n - 2], world.mainEntrance);
      EXPECT_EQ(route[n - 1], world.spawnPoint);
      // The customer walks to the main entrance first, although route[0] is already a shelf.
      EXPECT_EQ(made.GetComponent<game::Pedestrian>()->target, world.mainEntrance);
      EXPECT_TRUE(musK.enabled());
      EXPECT_EQ(musK.KacinciKonum, 0);
    }
    if (shelves == 1) {
      EXPECT_EQ(lengths, (std::set<std::size_t>{1}));
    } else {
      EXPECT_EQ(lengths, (std::set<std::size_t>{1, 2, 3}));
    }
  }
}

TEST_F(SpawningTest, WithNoDisplayShelfNobodyIsGenerated) {
  world_.AddShelf(true);
  world_.Open();
  // Calls the spawner directly, past the manager's own checks, so the missing shelf is the only
  // thing that can stop it.
  world_.spawner().MusteriUret();
  EXPECT_TRUE(world_.Customers().empty());
  EXPECT_EQ(world_.spawner().UretilenMusteriSayac, 0);
  EXPECT_TRUE(engine::Log::Contains("No display shelf"));
}

TEST_F(SpawningTest, ALeavingCustomerIsReplacedWhileTheQuotaAllowsAndTheLastEndsTheDay) {
  struct Case {
    const char* what;
    int kota;
    bool open;
    int inStore;  // before this one leaves
    bool replaced;
    bool dayEnds;
  };
  // The third row goes from 1 customer to 0 with the quota of 5 used up, so the day ends. The
  // fourth has made only 2 attempts, but a closed shop takes no replacement, so it ends as well.
  const Case cases[] = {
      {"under the quota", 3, true, 2, true, false},
      {"quota reached, others still in", 5, true, 2, false, false},
      {"quota reached, the last one", 5, true, 1, false, true},
      {"shop closed, the last one", 2, false, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CustomersWorld world;
    game::GameManager& gm = world.manager();
    gm.IlanKilitAyarla();  // quota 5
    gm.MusteriKota = c.kota;
    gm.DukkanAcikMi = c.open;
    world.spawner().UretilenMusteriSayac = c.inStore;
    // A full batch, so that the reset to 0 which goes with a replacement can be told from a
    // counter left alone.
    world.spawner().MusteriAdet = 5;
    gm.MusteriAzaltSpawner();
    EXPECT_EQ(world.spawner().UretilenMusteriSayac, c.inStore - 1);
    // The replacement is scheduled and not made on the spot, so the pending call is checked and
    // not the number of customers.
    EXPECT_EQ(gm.IsInvoking("MusteriUretSpawner"), c.replaced);
    EXPECT_EQ(world.spawner().MusteriAdet, c.replaced ? 0 : 5);
    EXPECT_EQ(gm.FinishPanel->activeSelf(), c.dayEnds);
    EXPECT_EQ(gm.DukkanAcikMi, c.open && !c.dayEnds);
  }
}

}  // namespace
