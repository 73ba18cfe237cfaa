/*
 * Checks what the manager does when a level starts: first-run values, the stock reset on a change
 * of store, the player's placement, the cover, hidden buttons and saving on pause. The fixture's
 * constructor only loads the scene; the start logic runs on the first Step. Settings written
 * before that Step therefore steer the start, and a second Launch on the same fixture stands for
 * the next start of the game with the stored values kept.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/GameLevel/GameManager.h"
#include "game/Progress/Keys.h"
#include "tests/game/GameLevel/Core/ManagerFixture.h"

namespace {

namespace keys = game::keys;

TEST(GameLevelStartup, AFreshInstallGetsTheFirstRunValuesAndTheWelcomePanelOnce) {
  gametest::ManagerFixture level;
  level.Step();
  EXPECT_EQ(level.settings().GetInt(keys::Para), 15000);
  EXPECT_EQ(level.settings().GetInt(keys::ilkkitGame), 1);
  EXPECT_TRUE(level.Object("KarsilamaPanel").activeSelf());
  EXPECT_EQ(level.TextOf("TotalParaText"), "15,000");
  for (int n = 0; n < game::GameManager::kGoodsCount; ++n) {
    // The first run sets the sale price to the purchase price plus 5; the fixture's purchase price
    // is 10 + 3 * n, so item 4 sells for 27.
    EXPECT_EQ(level.settings().GetFloat(keys::Family(keys::SatisFiyatUrun, n)), 10 + 3 * n + 5);
  }
  EXPECT_EQ(level.settings().TypeOf(keys::Family(keys::SatisFiyatUrun, 33)),
            engine::SettingsStore::Type::Absent)
      << "the cargo box has no sale price";

  // Values that differ from the first-run ones show whether the second start writes them again: 99
  // instead of 27, and 700 instead of 15000.
  level.settings().SetFloat(keys::Family(keys::SatisFiyatUrun, 4), 99.0f);
  level.settings().SetInt(keys::Para, 700);
  level.Launch();
  level.Step();
  EXPECT_FALSE(level.Object("KarsilamaPanel").activeSelf());
  EXPECT_EQ(level.settings().GetFloat(keys::Family(keys::SatisFiyatUrun, 4)), 99.0f);
  EXPECT_EQ(level.settings().GetInt(keys::Para), 700) << "the first-run money is given once";
}

TEST(GameLevelStartup, AnotherStoreStartsWithNoStockWhileMoneyAndUnlocksStay) {
  gametest::ManagerFixture level;
  level.Step();
  {
    // The reference lives in its own block because Launch destroys the application that owns these
    // settings; the checks below fetch a new one.
    engine::SettingsStore& s = level.settings();
    s.SetInt(keys::Family(keys::StokUrun, 5), 12);
    s.SetInt(keys::Family(keys::StokUrun, 33), 2);
    s.SetInt(keys::AktifUrunAdet, 7);
    s.SetFloat(keys::KutuUrunBolum, 40.5f);
    s.SetInt(keys::Family(keys::BuildKilit, 1), 1);
  }

  level.Launch();  // same store: untouched
  level.Step();
  EXPECT_EQ(level.settings().GetInt(keys::Family(keys::StokUrun, 5)), 12);

  // SeciliMagaza now differs from the SonSeciliMagaza kept by the earlier starts, and that
  // difference is what triggers the reset. The start then stores 2 there, so the next start in
  // store 2 counts as the same store.
  level.settings().SetInt(keys::SeciliMagaza, 2);
  level.Launch();
  level.Step();
  engine::SettingsStore& after = level.settings();
  EXPECT_EQ(after.GetInt(keys::Family(keys::StokUrun, 5)), 0);
  EXPECT_EQ(after.GetInt(keys::Family(keys::StokUrun, 33)), 0);
  EXPECT_EQ(after.GetInt(keys::AktifUrunAdet), 0);
  EXPECT_EQ(after.GetFloat(keys::KutuUrunBolum), 0.0f);
  EXPECT_EQ(after.GetInt(keys::SonSeciliMagaza), 2);
  EXPECT_EQ(after.GetInt(keys::Para), 15000);
  EXPECT_EQ(after.GetInt(keys::Family(keys::BuildKilit, 1)), 1);
  // The kept unlock must also reach the scene: the rebuilt overlay starts active and is hidden by
  // the start.
  EXPECT_FALSE(level.Object("BuildMarketKilitler[1]").activeSelf());
}

// One row holds four inputs written to the settings and the figures expected from them. In these
// rows the box limit equals 4 * (vehicle + 1), so vehicle 2 gives 12, and the effect text is a
// percent sign followed by the advertising value.
struct StoreCase {
  int store;
  int vehicle;
  int advertising;
  float priceFactor;
  int quota;
  int boxLimit;
  const char* effect;
};

class GameLevelStoreStart : public ::testing::TestWithParam<StoreCase> {};

TEST_P(GameLevelStoreStart, PlacesThePlayerAndSetsTheStoreFigures) {
  const StoreCase c = GetParam();
  gametest::ManagerFixture level;
  level.settings().SetInt(keys::SeciliMagaza, c.store);
  // With both store keys equal, the start sees no change of store and the row tests placement and
  // figures without a stock reset.
  level.settings().SetInt(keys::SonSeciliMagaza, c.store);
  level.settings().SetInt(keys::SeciliArac, c.vehicle);
  level.settings().SetInt(keys::MusteriReklam, c.advertising);
  level.Step();
  const game::GameManager& m = level.manager();
  EXPECT_FLOAT_EQ(m.UrunFiyatCarpan, c.priceFactor);
  EXPECT_EQ(m.MusteriUretilicek, c.quota);
  EXPECT_EQ(m.KargoKutuSinir, c.boxLimit);
  EXPECT_EQ(level.TextOf("TotalEffectText"), c.effect);
  const std::string store = "[" + std::to_string(c.store) + "]";
  // The fixture gives every store a different start point, so equal positions prove the right one
  // was chosen; store 3 lies at x = 30.
  EXPECT_EQ(level.Object("PlayerAktif[0]").transform().position(),
            level.Object("PlayerSpawnKonumlar" + store).transform().position());
  EXPECT_TRUE(level.Object("MagazaAcikKapilar" + store).activeSelf());
  EXPECT_FALSE(level.Object("MagazaKapaliKapilar" + store).activeSelf());
  for (int other = 0; other < game::GameManager::kStoreCount; ++other) {
    if (other == c.store) continue;
    EXPECT_FALSE(level.Object("MagazaAcikKapilar[" + std::to_string(other) + "]").activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, GameLevelStoreStart,
                         ::testing::Values(StoreCase{0, 0, 0, 0.75f, 5, 4, "%0"},
                                           StoreCase{1, 2, 50, 1.0f, 17, 12, "%50"},
                                           StoreCase{3, 3, 100, 1.5f, 31, 16, "%100"}));

TEST(GameLevelStartup, TheBlackCoverLiftsAfterOneSecondOfGameTime) {
  gametest::ManagerFixture level;
  level.Step();
  EXPECT_TRUE(level.Object("SiyahEkran").activeSelf());
  // Stops at 0.9 s and then at 1.1 s, on either side of the one second, so a few frames of drift
  // do not matter.
  level.Wait(0.9f);
  EXPECT_TRUE(level.Object("SiyahEkran").activeSelf());
  level.Wait(0.2f);
  EXPECT_FALSE(level.Object("SiyahEkran").activeSelf());
}

TEST(GameLevelStartup, BoughtAdvertisingButtonsAreHidden) {
  gametest::ManagerFixture level;
  level.settings().SetInt(keys::Family(keys::MusteriReklamBuyKilit, 1), 1);
  level.Step();
  EXPECT_TRUE(level.Object("ReklamAlButonlar[0]").activeSelf());
  EXPECT_FALSE(level.Object("ReklamAlButonlar[1]").activeSelf());
}

TEST(GameLevelStartup, GoingToTheBackgroundSavesTheLayoutAndComingBackDoesNot) {
  gametest::ManagerFixture level;
  level.Step();
  // The log is shared by the whole process and the start may have written to it, so it is emptied
  // before the two pause calls are compared.
  engine::Log::Clear();
  level.app().Pause(false);
  EXPECT_FALSE(engine::Log::Contains("Store changes saved to: "));
  level.app().Pause(true);
  EXPECT_TRUE(engine::Log::Contains("Store changes saved to: "));
}

}  // namespace
