/*
 * Checks buying the locked build and order groups: the price is taken from the stored money, the
 * unlock is stored and the overlay disappears, while a refusal changes none of these and opens
 * ReklamPanel. Tests write the balance straight into the settings after the first Step, because
 * the first run sets its own starting money there.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/storage/SettingsStore.h"
#include "game/GameLevel/GameManager.h"
#include "game/Progress/Keys.h"
#include "tests/game/GameLevel/Core/ManagerFixture.h"

namespace {

namespace keys = game::keys;

TEST(GameLevelUnlocks, ABuildGroupIsBoughtOnlyWithEnoughMoney) {
  gametest::ManagerFixture level;
  level.Step();
  // One short of group 0's price of 6000 but enough for group 1 at 5000, so the same balance
  // serves the refusal and then the purchase: 5999 - 5000 = 999.
  level.settings().SetInt(keys::Para, 5999);
  level.app().audio().TakePlayed();

  level.manager().BMarketKilitAc(0);  // 6000
  EXPECT_EQ(level.settings().GetInt(keys::Para), 5999);
  EXPECT_TRUE(level.Object("BuildMarketKilitler[0]").activeSelf());
  EXPECT_TRUE(level.Object("ReklamPanel").activeSelf());
  EXPECT_EQ(level.app().audio().TakePlayed(), (std::vector<std::string>{"Sesler[5]", "Sesler[1]"}));

  level.manager().BMarketKilitAc(1);  // 5000
  EXPECT_EQ(level.settings().GetInt(keys::Para), 999);
  EXPECT_EQ(level.settings().GetInt(keys::Family(keys::BuildKilit, 1)), 1);
  EXPECT_FALSE(level.Object("BuildMarketKilitler[1]").activeSelf());
  EXPECT_EQ(level.TextOf("TotalParaText"), "999");
}

TEST(GameLevelUnlocks, AnOrderGroupCostsExactlyTwoThousandAndPlaysNoClick) {
  gametest::ManagerFixture level;
  level.Step();
  // Exactly the price: a balance equal to the cost is enough and leaves 0, which makes the next
  // purchase fail.
  level.settings().SetInt(keys::Para, 2000);
  level.app().audio().TakePlayed();
  level.manager().UrunSiparisKilitAc(2);
  EXPECT_EQ(level.settings().GetInt(keys::Para), 0);
  EXPECT_FALSE(level.Object("UrunSiparisKilitler[2]").activeSelf());
  EXPECT_TRUE(level.app().audio().TakePlayed().empty());

  level.manager().UrunSiparisKilitAc(0);
  EXPECT_EQ(level.settings().GetInt(keys::Family(keys::UrunSipKilit, 0)), 0);
  EXPECT_TRUE(level.Object("ReklamPanel").activeSelf());
}

TEST(GameLevelUnlocks, BoughtOverlaysAreHiddenAtTheNextStart) {
  gametest::ManagerFixture level;
  level.Step();
  level.settings().SetInt(keys::Family(keys::BuildKilit, 3), 1);
  level.settings().SetInt(keys::Family(keys::UrunSipKilit, 1), 1);
  level.Launch();
  // A new launch rebuilds the scene with every overlay active, so a bought one still shows until
  // the first Step applies the stored unlocks.
  EXPECT_TRUE(level.Object("BuildMarketKilitler[3]").activeSelf());
  level.Step();
  EXPECT_FALSE(level.Object("BuildMarketKilitler[3]").activeSelf());
  EXPECT_TRUE(level.Object("BuildMarketKilitler[2]").activeSelf());
  EXPECT_FALSE(level.Object("UrunSiparisKilitler[1]").activeSelf());
}

}  // namespace
