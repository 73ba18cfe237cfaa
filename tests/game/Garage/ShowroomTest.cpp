// The garage's start, browsing, the vehicle and store purchases and the way into the level, in
// the real garage.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Progress/Keys.h"
#include "tests/game/Garage/GarageWorld.h"

namespace garagetest {
namespace {

namespace keys = game::keys;

using ShowroomTest = GarageWorld;

// These are the values a first start writes into an empty folder. Launch has run only two frames
// by now, so the black cover is still up, and 61 more take it past its one second.
TEST_F(ShowroomTest, AFreshInstallShowsThePickUpAndItsFirstMoney) {
  EXPECT_EQ(app().scene()->buildIndex(), 0);
  EXPECT_EQ(settings().GetInt(keys::ilkkit), 1);
  EXPECT_EQ(settings().GetInt(keys::Para), 15000);
  EXPECT_EQ(settings().GetInt("MagazaKilit0"), 1);
  EXPECT_FLOAT_EQ(settings().GetFloat(keys::FSusp), 0.2f);
  EXPECT_EQ(Text("ParaText"), "15,000");
  EXPECT_EQ(Text("AracName"), "PickUp");
  EXPECT_EQ(Text("AracKarizmaText"), "1");
  // The vehicle's own capacity over the largest one, that of the last vehicle.
  EXPECT_EQ(Text("AracKutuSinir"), "4/16");
  EXPECT_EQ(Text("AracFiyatText"), "");
  EXPECT_FALSE(Shown("BuyBtn"));
  EXPECT_TRUE(manager().ModifyBtn->interactable);
  EXPECT_TRUE(Shown("Araclar[0]"));
  EXPECT_FALSE(Shown("Oncekibtn"));
  EXPECT_TRUE(Shown("SiyahEkran")) << "the black cover's first second";
  EXPECT_TRUE(Shown("StoreSeciliBtn"));
  EXPECT_FALSE(Shown("StoreOnceBtn"));
  EXPECT_EQ(Text("LvlText"), "1.Lvl");
  Step(61);
  EXPECT_FALSE(Shown("SiyahEkran"));
}

// SeciliArac follows whatever vehicle is on show, owned or not, while SonSeciliArac changes only
// for owned ones. That is why it still reads 0 when vehicle 1 is shown.
TEST_F(ShowroomTest, BrowsingShowsLocksAndPricesAndSavesOnlyOwnedChoices) {
  Click("Sonrakibtn");
  EXPECT_EQ(settings().GetInt(keys::SeciliArac), 1);
  EXPECT_TRUE(Shown("Araclar[1]"));
  EXPECT_FALSE(Shown("Araclar[0]"));
  EXPECT_EQ(Text("AracName"), "Van");
  EXPECT_EQ(Text("AracFiyatText"), "20,000");
  EXPECT_TRUE(Shown("BuyBtn"));
  EXPECT_FALSE(manager().ModifyBtn->interactable);
  EXPECT_EQ(settings().GetInt(keys::SonSeciliArac), 0);
  Click("Sonrakibtn");
  Click("Sonrakibtn");
  EXPECT_EQ(Text("AracName"), "Truck");
  EXPECT_FALSE(Shown("Sonrakibtn"));
  // Called on the manager directly, as the button is hidden at the last vehicle. The index must
  // stay 3 even so.
  manager().SonrakiBtn();  // once more at the end: nothing moves
  EXPECT_EQ(settings().GetInt(keys::SeciliArac), 3);
  EXPECT_EQ(Text("AracFiyatText"), "40,000");
  for (int i = 0; i < 3; ++i) Click("Oncekibtn");
  EXPECT_EQ(Text("AracFiyatText"), "");
  EXPECT_FALSE(Shown("Oncekibtn"));
  EXPECT_EQ(settings().GetInt(keys::SonSeciliArac), 0);
}

TEST_F(ShowroomTest, SettingsWithoutASavedFinishLeaveTheVehicleItsOwnColour) {
  // As an install that played the level before the garage existed: first run done, no finish.
  settings().SetInt(keys::ilkkit, 1);
  for (auto key : {keys::CarColorRed, keys::CarColorGreen, keys::CarColorBlue}) {
    settings().SetString(key, "");
  }
  settings().SetString(keys::KayitKaplama, "");
  // Copied by value before the relaunch, which destroys the material it comes from.
  const engine::Color own = manager().Boya()->color();
  Relaunch(false);
  const engine::Color now = manager().Boya()->color();
  EXPECT_NEAR(now.r, own.r, 1e-6f);
  EXPECT_NEAR(now.g, own.g, 1e-6f);
  EXPECT_GT(now.r + now.g + now.b, 0.5f) << "not black";
}

TEST_F(ShowroomTest, DamagedSettingsStartTheGarageAndPlayStillWorks) {
  struct Case {
    const char* key;
    float value;
  };
  // Each value is out of range for its key. It is saved and the garage restarted as after a kill,
  // so the start itself has to cope with it before Play is pressed.
  for (const Case c : {Case{"SeciliArac", 7}, Case{"SeciliArac", -3}, Case{"SonSeciliArac", 40},
                       Case{"SeciliMagaza", 9}, Case{"KayitKaplama", 99}, Case{"Karakter", 5},
                       Case{"qualityIndexPref", 77}}) {
    SCOPED_TRACE(c.key);
    settings().SetInt(c.key, static_cast<int>(c.value));
    Relaunch(false);
    Step(3);
    Click("PlayBtn");
    // Long enough for the tenth of a second before the load panel and for the frames in which the
    // bar fills.
    Step(12);
    EXPECT_EQ(app().scene()->buildIndex(), 1) << "the level opens";
    app().LoadScene(0);
    Step(2);
    // Put back so that the next case has only its own damaged value.
    settings().SetInt(c.key, 0);
  }
  // NaN reads as level index 0, hence the first level's name.
  settings().SetFloat(keys::LevelKayit, std::nanf(""));
  Relaunch(false);
  EXPECT_EQ(Text("LvlText"), "1.Lvl");
  // No scene has this number. The frames run past the delay, so a panel that was merely late would
  // be caught.
  manager().SahneGeciktirGonder(42);
  Step(12);
  EXPECT_FALSE(Shown("LoadPanel")) << "no such scene: the garage stays usable";
}

// Vehicle 2 is on show but not owned when the game quits. The next start goes back to the last
// owned vehicle and also writes that into SeciliArac.
TEST_F(ShowroomTest, ALockedChoiceFallsBackToTheLastOwnedAtTheNextStart) {
  Click("Sonrakibtn");
  Click("Sonrakibtn");
  Relaunch(true);
  EXPECT_EQ(settings().GetInt(keys::SeciliArac), 0);
  EXPECT_TRUE(Shown("Araclar[0]"));
  EXPECT_FALSE(Shown("Araclar[2]"));
}

TEST_F(ShowroomTest, AVehicleCostsExactlyItsPrice) {
  struct Case {
    int money;
    bool bought;
  };
  for (const Case c : {Case{19999, false}, Case{20000, true}}) {
    SCOPED_TRACE(c.money);
    // Both cases run in the same garage, so money, ownership, progress, the advert panel and the
    // choice are all reset first. With SeciliArac at 0 the one click on Sonrakibtn leads to
    // vehicle 1, priced 20000.
    settings().SetInt(keys::Para, c.money);
    settings().SetInt("Arac1", 0);
    settings().SetFloat(keys::LevelKayit, 0.0f);
    manager().LevelYazdir(0.0f);
    manager().ReklamPanel->SetActive(false);
    settings().SetInt(keys::SeciliArac, 0);
    Click("Sonrakibtn");
    Click("BuyBtn");
    // With one coin too few nothing changes except that the advert panel opens. With the exact
    // price the money falls to 0, the progress gains 0.08, the purchase show opens and the vehicle
    // can be modified.
    EXPECT_EQ(settings().GetInt("Arac1"), c.bought ? 1 : 0);
    EXPECT_EQ(settings().GetInt(keys::Para), c.bought ? 0 : c.money);
    EXPECT_FLOAT_EQ(settings().GetFloat(keys::LevelKayit), c.bought ? 0.08f : 0.0f);
    EXPECT_EQ(Shown("ReklamPanel"), !c.bought);
    EXPECT_EQ(Shown("AracAlCamPanel"), c.bought);
    EXPECT_EQ(Shown("BuyBtn"), !c.bought);
    EXPECT_EQ(Text("ParaText"), c.bought ? "0" : "19,999");
    EXPECT_EQ(manager().ModifyBtn->interactable, c.bought);
  }
}

TEST_F(ShowroomTest, StoresShowTheirPriceAndABoughtOneIsChosen) {
  Click("StoreSonraBtn");
  Click("StoreSonraBtn");
  EXPECT_EQ(Text("StoreNameText"), "Aspen Road");
  EXPECT_EQ(Text("StoreFiyatText"), "50,000");
  // Two steps on, store 2 is on show but not owned, so the chosen store stays 0.
  EXPECT_EQ(settings().GetInt(keys::SeciliMagaza), 0);
  settings().SetInt(keys::Para, 49999);
  Click("BuyStoreBtn");
  EXPECT_TRUE(Shown("ReklamPanel"));
  EXPECT_EQ(settings().GetInt("MagazaKilit2"), 0);
  EXPECT_EQ(settings().GetInt(keys::Para), 49999);

  Click("StoreOnceBtn");
  // Store 1 costs 25000, which leaves 20000, exactly the price of vehicle 1 bought further down.
  settings().SetInt(keys::Para, 45000);
  Click("BuyStoreBtn");
  EXPECT_EQ(settings().GetInt("MagazaKilit1"), 1);
  EXPECT_EQ(settings().GetInt(keys::SeciliMagaza), 1);
  EXPECT_EQ(settings().GetInt(keys::Para), 20000);
  EXPECT_FALSE(Shown("BuyStoreBtn"));
  EXPECT_TRUE(Shown("StoreSeciliBtn"));
  // With vehicle 1 as well: 0.08 + 0.1.
  settings().SetInt(keys::SeciliArac, 1);
  // 0.18 * 6 = 1.08, which is level index 1 and reads "2.Lvl".
  manager().AracKilit();
  EXPECT_NEAR(settings().GetFloat(keys::LevelKayit), 0.18f, 1e-6f);
  EXPECT_EQ(Text("LvlText"), "2.Lvl");
}

TEST_F(ShowroomTest, PlayLoadsTheLevelBehindABarThatFollowsTheLoadAndIsDrawnFull) {
  // What each drawn frame of the garage shows.
  std::vector<std::pair<float, std::string>> drawn;
  // The hook sees what is drawn, not what is merely set between frames. Frames without the panel
  // and frames of the level are left out.
  app().SetRenderHook([&](engine::Scene& scene) {
    if (scene.buildIndex() != 0 || !Shown("LoadPanel")) return;
    drawn.emplace_back(manager().LoadBar->fillAmount(), Text("LoadText"));
  });
  Click("PlayBtn");
  EXPECT_EQ(settings().GetInt(keys::GidilicekSahne), 1);
  // Five frames are about 0.083 seconds, still short of the delay before the panel appears.
  Step(5);
  EXPECT_FALSE(Shown("LoadPanel")) << "0.1 s later";
  for (int frame = 0; frame < 20 && app().scene()->buildIndex() == 0; ++frame) Step();
  ASSERT_EQ(app().scene()->buildIndex(), 1);
  // Six drawn frames run from 0 to 100 percent in steps of 20. The last proves that the full bar
  // is drawn before the garage gives way to the level, and bar and label must agree in every one.
  ASSERT_EQ(drawn.size(), 6u);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_NEAR(drawn[i].first, 0.2f * static_cast<float>(i), 1e-6f);
    EXPECT_EQ(drawn[i].second, "%" + std::to_string(20 * i));
  }
}

}  // namespace
}  // namespace garagetest
