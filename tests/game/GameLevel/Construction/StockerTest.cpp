// The shelf stocker's run: every display shelf in turn, a fifth of a second apart, filled from
// the stock in product order, section by section, within the display capacity.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/Text.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/Progress/Keys.h"
#include "tests/game/GameLevel/Construction/ConstructionWorld.h"

namespace constructiontest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace keys = game::keys;

// `shelves` display shelves across the store, the stocker hired and at work at the first,
// which the player goes on arranging.
class StockerTest : public ::testing::Test {
 protected:
  void Furnish(int shelves) {
    for (int i = 0; i < shelves; ++i) {
      world.WalkTo(kInside + engine::Vec3(-9.0f + 6.0f * static_cast<float>(i), 0.0f, 0.0f));
      placed.push_back(&world.Place(kDisplayShelf));
    }
    world.WalkTo(kInside + engine::Vec3(-9.0f, 0.0f, 0.0f));
    standing = world.player().transform().position();
    world.settings().SetInt(keys::ReyoncuCalisan, 1);
    m.SanalNesne = game::ObjectRef(*placed[0]);
    m.RafDuzenle(false);
    m.ReyoncuCalisanEkle();
  }
  void SetDisplay(int shown, float capacity) {
    world.settings().SetInt(keys::AktifUrunAdet, shown);
    world.settings().SetFloat(keys::KutuUrunBolum, capacity);
  }
  // The product items on a section, by template name, in the order they stand.
  std::vector<std::string> Items(int shelf, int section) {
    std::vector<std::string> names;
    const auto* rk = placed.at(static_cast<std::size_t>(shelf))->GetComponent<game::RafKontrol>();
    for (const engine::Transform* item :
         rk->Raflar.at(static_cast<std::size_t>(section))->transform().children()) {
      names.push_back(item->gameObject().name());
    }
    return names;
  }
  int ItemsOn(int shelf) {
    int count = 0;
    for (int j = 0; j < kSections; ++j) count += static_cast<int>(Items(shelf, j).size());
    return count;
  }

  ConstructionWorld world;
  game::GameManager& m = world.manager();
  std::vector<engine::GameObject*> placed;
  engine::Vec3 standing{0.0f};
};

TEST_F(StockerTest, FillsSectionBySectionInProductOrderUntilTheShelfIsFull) {
  Furnish(1);
  auto* rk = placed[0]->GetComponent<game::RafKontrol>();
  rk->rafSinir = 4;
  rk->Raflar.resize(2);  // two sections of four
  world.SetStock(0, 3);
  world.SetStock(1, 6);
  SetDisplay(0, 100.0f);

  m.ReyoncuUrunEkle();

  const std::string p0 = "KuruluUrun0", p1 = "KuruluUrun1";
  EXPECT_THAT(Items(0, 0), ElementsAre(p0, p0, p0, p1));
  EXPECT_THAT(Items(0, 1), ElementsAre(p1, p1, p1, p1));
  EXPECT_EQ(world.Stock(0), 0);
  EXPECT_EQ(world.Stock(1), 1) << "no section left for the last unit";
  EXPECT_EQ(world.settings().GetInt(keys::AktifUrunAdet), 8);
  EXPECT_EQ(world.FiguresAt(*placed[0]), 1);
}

TEST_F(StockerTest, TheRunTakesAFifthOfASecondAShelfAndThenEndsTheArranging) {
  Furnish(4);
  world.SetStock(3, 100);
  SetDisplay(0, 100.0f);
  m.rafYonet(+1);  // the player is on the second section

  m.ReyoncuUrunDiz();
  EXPECT_TRUE(m.RaflarDiziliyor);
  world.Wait(0.1f);
  EXPECT_EQ(ItemsOn(0), 0);
  world.Wait(0.15f);
  EXPECT_EQ(ItemsOn(0), kSections * kItemsPerSection);
  EXPECT_EQ(ItemsOn(1), 0);
  // The player's arranging goes on where it was between the shelves.
  EXPECT_EQ(m.StokSanalNesne.get(), placed[0]);
  EXPECT_EQ(m.rafSutun, 1);
  EXPECT_EQ(m.rafSatir, kItemsPerSection);
  EXPECT_EQ(world.FiguresAt(*placed[0]), 1) << "the stocker stands at the shelf it fills";

  m.ReyoncuUrunDiz();  // a second press while it runs starts nothing
  world.Wait(0.5f);
  EXPECT_TRUE(m.RaflarDiziliyor);
  EXPECT_EQ(ItemsOn(3), 0);
  EXPECT_EQ(world.FiguresAt(*placed[2]), 1);
  world.Wait(0.1f);
  EXPECT_FALSE(m.RaflarDiziliyor);
  for (int shelf = 0; shelf < 4; ++shelf) {
    EXPECT_EQ(ItemsOn(shelf), kSections * kItemsPerSection) << shelf;
  }
  EXPECT_EQ(world.Stock(3), 100 - 4 * kSections * kItemsPerSection);
  EXPECT_FALSE(m.StokSanalNesne);
  EXPECT_FALSE(m.StokePanel->activeSelf());
  EXPECT_FALSE(m.StokDepoPanel->activeSelf());
  EXPECT_TRUE(m.MapCanvas->activeSelf());
  EXPECT_EQ(world.player().transform().position(), standing);
  EXPECT_EQ(world.FiguresAt(*placed[3]), 1);
}

TEST_F(StockerTest, APlayerWhoFinishedArrangingDuringTheRunIsNotCalledBack) {
  Furnish(2);
  world.SetStock(3, 10);
  SetDisplay(0, 100.0f);
  m.ReyoncuUrunDiz();
  world.Wait(0.1f);
  m.rafDuzenlemeBitir();  // the stock controls' Done button
  m.StokePanel->SetActive(false);
  world.WalkTo(kInside + engine::Vec3(0.0f, 0.0f, -6.0f));
  const engine::Vec3 walked = world.player().transform().position();

  world.Wait(0.4f);
  EXPECT_FALSE(m.RaflarDiziliyor);
  EXPECT_EQ(ItemsOn(0) + ItemsOn(1), 10);
  EXPECT_FALSE(m.StokSanalNesne);
  EXPECT_EQ(world.player().transform().position(), walked);
}

TEST_F(StockerTest, AtCapacityNoRunStartsAndEachShelfWarnsOnceAtMost) {
  Furnish(2);
  world.SetStock(0, 20);
  SetDisplay(10, 10.9f);
  world.TakeSounds();
  m.ReyoncuUrunDiz();
  EXPECT_FALSE(m.RaflarDiziliyor);
  EXPECT_THAT(world.TakeSounds(), ElementsAre("Sesler[1]"));
  world.Wait(0.6f);
  EXPECT_EQ(m.StokKapText->color, engine::Color::red);

  // Room for five: the first shelf takes them, and every shelf reached after that warns once.
  world.Wait(1.0f);
  SetDisplay(5, 10.0f);
  m.ReyoncuUrunDiz();
  world.Wait(0.5f);
  EXPECT_EQ(ItemsOn(0), 5);
  EXPECT_EQ(ItemsOn(1), 0);
  EXPECT_EQ(world.Stock(0), 15);
  EXPECT_THAT(world.TakeSounds(), ElementsAre("Sesler[1]", "Sesler[1]"));
}

TEST_F(StockerTest, WithoutTheStockerTheRunWalksTheShelvesAndPutsNothingOut) {
  Furnish(2);
  m.ReyoncuCalisanEkle();  // taken off again
  world.SetStock(0, 20);
  SetDisplay(0, 100.0f);
  m.ReyoncuUrunDiz();
  world.Wait(0.45f);
  EXPECT_FALSE(m.RaflarDiziliyor);
  EXPECT_EQ(ItemsOn(0) + ItemsOn(1), 0);
  EXPECT_EQ(world.Stock(0), 20);
  EXPECT_FALSE(m.StokSanalNesne);
}

}  // namespace
}  // namespace constructiontest
