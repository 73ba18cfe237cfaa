// A purchase is one change: its price and what it buys reach the disk together or not at all.

#include <gtest/gtest.h>

#include "engine/storage/SettingsStore.h"
#include "game/Garage/Purchase.h"
#include "game/Progress/Keys.h"
#include "tests/support/TempDir.h"

namespace {

// Each Open gives a separate store on the same file, so a second one sees what is on disk and not
// what the first holds in memory.
class PurchaseTest : public ::testing::Test {
 protected:
  std::unique_ptr<engine::SettingsStore> Open() {
    return engine::SettingsStore::Open(folder_.path() / "settings.db");
  }
  testsupport::TempDir folder_;
};

TEST_F(PurchaseTest, MoneyAndOwnershipAreOnDiskTogetherAtOnce) {
  auto store = Open();
  store->SetInt(game::keys::Para, 20000);
  store->Commit();
  // Left uncommitted on purpose: the purchase's own commit must carry earlier waiting writes along
  // with it.
  store->SetString("Unrelated", "written before");
  ASSERT_TRUE(game::BuyWithMoney(*store, 20000, "Arac1"));
  EXPECT_FALSE(store->HasPendingWrites()) << "nothing waits for the frame's commit";
  // Read back as a new run would after a kill here: the store is never closed.
  const auto after = Open();
  EXPECT_EQ(after->GetInt(game::keys::Para), 0);
  EXPECT_EQ(after->GetInt("Arac1"), 1);
  EXPECT_EQ(after->GetString("Unrelated"), "written before");
}

TEST_F(PurchaseTest, ShortOfMoneyOrABadPriceChangesNothing) {
  auto store = Open();
  store->SetInt(game::keys::Para, 19999);
  store->Commit();
  EXPECT_FALSE(game::BuyWithMoney(*store, 20000, "Arac1"));
  // A negative price would pass a plain check for enough money, and taking it off would add 5, so
  // it has to be refused outright.
  EXPECT_FALSE(game::BuyWithMoney(*store, -5, "Arac1"));
  // A refusal must not even write the old values back.
  EXPECT_FALSE(store->HasPendingWrites());
  EXPECT_EQ(store->GetInt(game::keys::Para), 19999);
  EXPECT_EQ(store->GetInt("Arac1"), 0);
}

TEST_F(PurchaseTest, WhileCommitsAreHeldNeitherHalfReachesTheDisk) {
  auto store = Open();
  store->SetInt(game::keys::Para, 30000);
  store->Commit();
  // The purchase still succeeds in memory while commits are held. A second store must see the old
  // money and the old lock together, never one half of the change.
  store->HoldCommits(true);
  ASSERT_TRUE(game::BuyWithMoney(*store, 25000, "MagazaKilit1"));
  {
    const auto meanwhile = Open();
    EXPECT_EQ(meanwhile->GetInt(game::keys::Para), 30000);
    EXPECT_EQ(meanwhile->GetInt("MagazaKilit1"), 0);
  }
  // Lifting the hold is followed by a commit of its own, after which both halves are there: 30000
  // - 25000 = 5000.
  store->HoldCommits(false);
  store->Commit();
  const auto after = Open();
  EXPECT_EQ(after->GetInt(game::keys::Para), 5000);
  EXPECT_EQ(after->GetInt("MagazaKilit1"), 1);
}

}  // namespace
