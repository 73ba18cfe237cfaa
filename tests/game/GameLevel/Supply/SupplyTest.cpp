// Orders and their cargo on the real game level: an order paid for survives a crash at every
// stage and is credited once, and selling from boxes never loops or counts below zero.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameLevel/GameManager.h"
#include "game/Progress/Keys.h"
#include "packages/minimap/RoadRoute.h"
#include "tests/game/GameLevel/LaunchGame.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
namespace keys = game::keys;
using game::GameManager;

const std::string kBoxes = keys::Family(keys::StokUrun, GameManager::kCargoBoxProduct);

class SupplyTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    engine::Log::Clear();
    Launch(data_.path());
  }
  void TearDown() override {
    if (app_) app_->Quit();
  }

  // Starts the game as a new launch would, on `folder`.
  void Launch(const fs::path& folder) {
    app_.reset();
    app_ = gametest::LaunchGame(folder);
  }

  // The game is killed where it stands: what the disk holds after the last frame's commit is
  // copied, and the next launch starts from the copy, without the quit's saves.
  void CrashAndRelaunch() {
    const fs::path& copy = crashed_.path();
    for (const auto& entry : fs::directory_iterator(data_.path())) {
      fs::copy(entry.path(), copy / entry.path().filename(), fs::copy_options::recursive);
    }
    app_.reset();  // its own shutdown writes only to the old folder
    Launch(copy);
  }

  GameManager& manager() { return *app_->scene()->FindObjectOfType<GameManager>(); }
  engine::SettingsStore& settings() { return app_->settings(); }
  int Stock(int product) { return settings().GetInt(keys::Family(keys::StokUrun, product)); }
  std::size_t BoxesAtStore() { return manager().TeslimKonumlar[0]->transform().childCount(); }
  const std::string& Countdown() { return manager().KargoSureText->plainText(); }
  void Wait(float seconds) {
    app_->Step(static_cast<int>(seconds / app_->options().frameTime + 0.5f));
  }

  // 25 units of product 3 and 20 of product 7 ordered at the store: three boxes.
  void OrderAtTheStore() {
    manager().StoreUrunPanelAc();
    manager().StoreUrunAdetBelirle(24);
    manager().StoreUrunSiparisVer(3);
    manager().StoreUrunAdetBelirle(-5);
    manager().StoreUrunSiparisVer(7);
    manager().KutulariHazirla();
    app_->Step();
  }

  void ExpectCreditedOnce() {
    manager().KargoTopla();
    manager().KargoTopla();
    app_->Step();
    EXPECT_EQ(Stock(3), 25);
    EXPECT_EQ(Stock(7), 20);
    EXPECT_EQ(settings().GetInt(kBoxes), 3);
    EXPECT_EQ(settings().GetInt(keys::KutuUrunAdeti), 45);
    EXPECT_EQ(BoxesAtStore(), 0u);
    EXPECT_EQ(settings().GetString(keys::BekleyenKargoKutular), "");
  }

  testsupport::TempDir data_;
  testsupport::TempDir crashed_;
  std::unique_ptr<engine::Application> app_;
};

TEST_F(SupplyTest, AnOrderOnItsWayResumesItsCountdownAfterACrash) {
  OrderAtTheStore();
  const int money = settings().GetInt(keys::Para);
  Wait(4.0f);
  EXPECT_EQ(Countdown(), "6");
  CrashAndRelaunch();
  EXPECT_TRUE(manager().BekleyenKargoVar);
  EXPECT_EQ(Countdown(), "6");
  EXPECT_EQ(settings().GetInt(keys::Para), money) << "paid once";
  Wait(5.5f);
  EXPECT_EQ(BoxesAtStore(), 0u);
  Wait(1.0f);
  EXPECT_EQ(BoxesAtStore(), 3u);
  ExpectCreditedOnce();
}

TEST_F(SupplyTest, BoxesWaitingAtThePointAreBackAfterACrash) {
  OrderAtTheStore();
  Wait(11.0f);
  ASSERT_EQ(BoxesAtStore(), 3u);
  CrashAndRelaunch();
  EXPECT_EQ(BoxesAtStore(), 3u);
  EXPECT_EQ(Countdown(), "X");
  ExpectCreditedOnce();
}

TEST_F(SupplyTest, ACollectedOrderIsNotCreditedAgainAfterACrash) {
  OrderAtTheStore();
  Wait(11.0f);
  manager().KargoTopla();
  app_->Step();
  CrashAndRelaunch();
  EXPECT_FALSE(manager().BekleyenKargoVar);
  EXPECT_EQ(BoxesAtStore(), 0u);
  EXPECT_EQ(Stock(3), 25);
  EXPECT_EQ(settings().GetInt(kBoxes), 3);
}

TEST_F(SupplyTest, AWholesalerOrderWaitsAtTheWholesalerAfterACrash) {
  manager().ToptanciAcKapat(true);
  OrderAtTheStore();
  CrashAndRelaunch();
  EXPECT_FALSE(manager().ToptanciMi);
  EXPECT_EQ(manager().TeslimKonumlar[GameManager::kToptanciKonum]->transform().childCount(), 3u);
  EXPECT_EQ(BoxesAtStore(), 0u);
  manager().KargoTopla();
  EXPECT_EQ(Stock(3), 25);
}

// Hand-edited or damaged keys: the bad entries are logged and left out, and the game goes on.
TEST_F(SupplyTest, ADamagedPendingOrderKeepsWhatCanBeRead) {
  const std::vector<std::pair<std::string, std::size_t>> cases{
      {"0,3,20;garbage;1,3,5;0,40,1", 2u},  // the unreadable entry and product 40 are dropped
      {";;;", 0u},
      {"0,3,-20", 0u},
  };
  for (const auto& [text, boxes] : cases) {
    SCOPED_TRACE(text);
    settings().SetString(keys::BekleyenKargoKutular, text);
    settings().SetInt(keys::BekleyenKargoUrunAdet, 99);
    settings().SetInt(keys::BekleyenKargoKonum, 7);
    settings().SetInt(keys::BekleyenKargoSure, -3);
    engine::Log::Clear();
    app_->Quit();
    Launch(data_.path());
    EXPECT_EQ(BoxesAtStore(), boxes);
    EXPECT_EQ(manager().BekleyenKargoVar, boxes > 0);
    if (boxes == 0) {
      EXPECT_TRUE(engine::Log::Contains("could not be read"));
      EXPECT_EQ(settings().GetString(keys::BekleyenKargoKutular), "");
    } else {
      EXPECT_EQ(manager().GeciciKUA, 25) << "the units the entries hold";
    }
  }
}

// Boxes left with no units in them (an average of 0 per box) once made the charge loop run
// for ever; a stock room without boxes once went to -1.
TEST_F(SupplyTest, SalesFromSpentBoxesEndAndNeverCountBelowZero) {
  struct Case {
    const char* what;
    int units, stock, placed, sold;
    int stockAfter, placedAfter, soldAfter;
  };
  const Case cases[] = {
      {"empty boxes", 0, 1, 1, 4, 1, 1, 5},
      {"empty stock room", 100, 1, 0, 249, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings().SetInt(keys::KutuUrunAdeti, c.units);
    settings().SetInt(kBoxes, c.stock);
    settings().SetInt(keys::AktifKutuAdet, c.placed);
    settings().SetInt(keys::SatilanUrunAdet, c.sold);
    manager().UrunSatildi(1);
    EXPECT_EQ(settings().GetInt(kBoxes), c.stockAfter);
    EXPECT_EQ(settings().GetInt(keys::AktifKutuAdet), c.placedAfter);
    EXPECT_EQ(settings().GetInt(keys::SatilanUrunAdet), c.soldAfter);
    EXPECT_GE(settings().GetInt(keys::KutuUrunAdeti), 0);
  }
}

// After a collection the capacity is worked out afresh at the next box change, from the new
// average; a restart in between must not make it add to the old capacity instead.
TEST_F(SupplyTest, ARestartAfterACollectionStillWorksTheCapacityOutAfresh) {
  settings().SetInt(keys::KutuUrunAdeti, 40);
  settings().SetInt(kBoxes, 1);
  settings().SetInt(keys::AktifKutuAdet, 1);
  settings().SetFloat(keys::KutuUrunBolum, 20.0f);
  OrderAtTheStore();  // 45 units in three boxes
  Wait(11.0f);
  manager().KargoTopla();
  app_->Step();
  CrashAndRelaunch();
  settings().SetInt(kBoxes, settings().GetInt(kBoxes) - 1);  // one box goes on a rack
  manager().KargoKutuYerlestir(1);
  // 85 units over 5 boxes, 2 of them on racks.
  EXPECT_FLOAT_EQ(settings().GetFloat(keys::KutuUrunBolum), 34.0f);
}

// Start, cancel and start again: the marker, the target icon, the route and the indicator
// follow the task; completing it pays exactly 250 and offers the advertisement's bonus.
TEST_F(SupplyTest, TheCourierTaskShowsItsSpotAndPaysOnDelivery) {
  GameManager& m = manager();
  auto* route = app_->scene()->FindObjectOfType<minimap::RoadRoute>();
  ASSERT_NE(route, nullptr);
  ASSERT_EQ(route->destinations.size(), m.KargoParkKonumlar.size());
  engine::GameObject& mark = *app_->scene()->Find("KargoGorevUnlem", true);
  const auto shownSpots = [&m] {
    int shown = 0;
    for (const auto& spot : m.KargoParkKonumlar) shown += spot->activeSelf() ? 1 : 0;
    return shown;
  };
  ASSERT_EQ(shownSpots(), 0);

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    m.KargoParkGorevBaslat(game::ObjectRef(mark));
    EXPECT_TRUE(m.KargoGorevVar);
    EXPECT_TRUE(m.KargoParkKonumlar.at(m.HangiKonum)->activeSelf());
    EXPECT_EQ(shownSpots(), 1);
    EXPECT_TRUE(m.targeticon->enabled());
    EXPECT_EQ(route->destination, m.HangiKonum);
    EXPECT_GT(route->shownLegs(), 0);
    EXPECT_TRUE(mark.activeSelf());
    if (round == 1) break;
    m.KargoParkGorevBaslat(game::ObjectRef(mark));  // cancelled
    EXPECT_FALSE(m.KargoGorevVar);
    EXPECT_EQ(shownSpots(), 0);
    EXPECT_FALSE(m.targeticon->enabled());
    EXPECT_EQ(route->destination, -1);
    EXPECT_EQ(route->shownLegs(), 0);
    EXPECT_FALSE(mark.activeSelf());
  }

  const int money = settings().GetInt(keys::Para);
  m.KargoTeslim();
  EXPECT_EQ(settings().GetInt(keys::Para), money + 250);
  EXPECT_EQ(settings().GetInt(keys::HangiOdul), 2);
  EXPECT_FALSE(m.KargoGorevVar);
  EXPECT_FALSE(m.targeticon->enabled());
  EXPECT_FALSE(mark.activeSelf());
  EXPECT_EQ(route->destination, -1);
  EXPECT_EQ(route->shownLegs(), 0);
  EXPECT_TRUE(m.KargoPanel->activeSelf());
  EXPECT_EQ(m.KargoReklamText->plainText(), "4.000");
  EXPECT_EQ(m.KargoTotalParaText->plainText(), m.TotalParaText->plainText());
}

}  // namespace
