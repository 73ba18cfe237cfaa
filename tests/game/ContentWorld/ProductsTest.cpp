/*
 * Checks the product catalogue and what is made from it: prices, templates and icons. The
 * catalogue tests read the plain data, while the template tests spawn items in a ContentWorld and
 * measure their rendered boxes. Two parallel template lists, Urunler and KuruluUrunler, are
 * indexed by product and mostly held to the same rules. The product index links everything, since
 * names, colours and icons are all looked up by it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "content/Catalogue/Products.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/NameDigits.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/RafKontrol.h"
#include "tests/game/ContentWorld/ContentWorld.h"

namespace contentworld {
namespace {

using content::kCargoBoxIndex;
using content::kGoodsCount;
using content::kProductCount;
using engine::Color;
using engine::GameObject;

// The room a shelf board takes up, subtracted from the gap between two stacked sections.
constexpr float kBoardThickness = 0.03f;

// Straight-line distance between the red, green and blue values, leaving alpha out. Colours that
// differ by 0.1 in red alone are 0.1 apart.
float Distance(Color a, Color b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                   (a.b - b.b) * (a.b - b.b));
}

// Joins digits from anywhere in the name, so "Box12a3" gives "123" and a stray digit shows up in
// the comparison.
std::string OnlyDigits(const std::string& name) {
  std::string digits;
  for (char c : name) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

TEST(Catalogue, ThirtyThreeGoodsAndTheCargoBox) {
  const auto products = content::Products();
  ASSERT_EQ(products.size(), static_cast<std::size_t>(kProductCount));
  std::set<std::string> names;
  for (const content::Product& p : products) {
    EXPECT_FALSE(p.name.empty());
    // Inserting into the set reports false for a name that is already there.
    EXPECT_TRUE(names.insert(std::string(p.name)).second) << "twice: " << p.name;
  }
  EXPECT_EQ(products[kCargoBoxIndex].purchasePrice, 0) << "the cargo box is not sold";
}

TEST(Catalogue, PricesRunFromCheapToDear) {
  const std::vector<int> prices = content::PurchasePrices();
  ASSERT_EQ(prices.size(), static_cast<std::size_t>(kGoodsCount));
  for (int price : prices) EXPECT_GT(price, 0);
  // These bounds keep the price range wide: something for 2 or less, something for 100 or more,
  // and at least 12 different prices.
  EXPECT_LE(*std::min_element(prices.begin(), prices.end()), 2);
  EXPECT_GE(*std::max_element(prices.begin(), prices.end()), 100);
  EXPECT_GE(std::set<int>(prices.begin(), prices.end()).size(), 12u);
}

TEST(Catalogue, NoTwoProductsLookAlike) {
  const auto products = content::Products();
  for (std::size_t a = 0; a < products.size(); ++a) {
    for (std::size_t b = a + 1; b < products.size(); ++b) {
      // Products of different shapes may share a colour. For equal shapes the colours must be 0.15
      // apart: a change of 0.1 in both red and green gives about 0.141 and fails.
      if (products[a].shape != products[b].shape) continue;
      EXPECT_GE(Distance(products[a].color, products[b].color), 0.15f)
          << products[a].name << " and " << products[b].name;
    }
  }
}

TEST(Catalogue, AssignedWithTheTemplates) {
  ContentWorld world;
  const game::GameManager& m = world.manager();
  EXPECT_EQ(m.UrunAlisFiyatlar, content::PurchasePrices());
  ASSERT_EQ(m.Urunler.size(), static_cast<std::size_t>(kProductCount));
  ASSERT_EQ(m.KuruluUrunler.size(), static_cast<std::size_t>(kProductCount));
}

TEST(ProductTemplates, NamesCarryTheProductIndexAsTheirOnlyDigits) {
  ContentWorld world;
  for (const auto* list : {&world.manager().Urunler, &world.manager().KuruluUrunler}) {
    for (int i = 0; i < kProductCount; ++i) {
      const engine::Template* recipe = list->at(i);
      ASSERT_NE(recipe, nullptr) << i;
      EXPECT_EQ(OnlyDigits(recipe->name()), std::to_string(i)) << recipe->name();
      // The spawned copy is checked as well as the template, because a digit added to the name on
      // spawning would change the index read back from it.
      EXPECT_EQ(engine::DigitsOfName(world.Spawn(*recipe).name()), i);
    }
  }
}

TEST(ProductTemplates, CargoBoxesAreTaggedForTheStockRacks) {
  ContentWorld world;
  for (const auto* list : {&world.manager().Urunler, &world.manager().KuruluUrunler}) {
    EXPECT_EQ(world.Spawn(*list->at(kCargoBoxIndex)).tag(), "KargoKutu");
    // An ordinary product is checked too, so a tag given to everything would fail.
    EXPECT_EQ(world.Spawn(*list->at(0)).tag(), "Untagged");
  }
}

// Items stand 0.5 apart, turned a quarter about the vertical like the shelves turn them.
TEST(ProductTemplates, ItemsFitTheirSpacingAndStandOnTheSection) {
  ContentWorld world;
  GameObject& section = world.scene().CreateObject("Section");
  for (const auto* list : {&world.manager().Urunler, &world.manager().KuruluUrunler}) {
    for (int i = 0; i < kProductCount; ++i) {
      GameObject& item = world.Spawn(*list->at(i), &section.transform());
      item.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
      const engine::Bounds b = RenderedBounds(item);
      // A limit of 0.45 at a spacing of 0.5 leaves at least 0.05 between neighbours.
      EXPECT_LE(b.size().x, 0.45f) << item.name() << " along the section";
      EXPECT_LE(b.size().z, 0.45f) << item.name() << " across the section";
      // The lowest point must be at height 0, so an item neither floats above its section nor
      // sinks into it.
      EXPECT_NEAR(b.min().y, 0.0f, 1e-3f) << item.name() << " stands on its section";
    }
  }
}

TEST(ProductTemplates, DisplayAndBoxedItemsShowTheProductColour) {
  ContentWorld world;
  for (int i = 0; i < kProductCount; ++i) {
    const Color wanted = content::Products()[i].color;
    for (const auto* list : {&world.manager().Urunler, &world.manager().KuruluUrunler}) {
      GameObject& item = world.Spawn(*list->at(i));
      bool shown = false;
      for (const auto* r : item.GetComponentsInChildren<engine::MeshRenderer>()) {
        // One part in the product's colour is enough; lids, labels and other parts may differ.
        shown = shown || engine::ApproximatelyEqual(r->sharedMaterial()->color(), wanted);
      }
      EXPECT_TRUE(shown) << item.name();
    }
  }
}

// Whatever a fixture holds stays below the section above it and within the fixture.
TEST(ProductTemplates, ItemsClearTheSectionAbove) {
  ContentWorld world;
  game::GameManager& m = world.manager();
  for (const engine::Template* fixture : m.MagazaNesne) {
    GameObject& root = world.Spawn(*fixture);
    const auto& rk = *root.GetComponent<game::RafKontrol>();
    // Fixtures without sections hold no items, so there is nothing to measure.
    if (rk.Raflar.empty()) continue;
    float tallest = 0.0f;
    for (int i = 0; i < kProductCount; ++i) {
      // Stock racks hold only the cargo box and other fixtures everything but it. On a stock rack,
      // product 5 compares true with false and is skipped, while the cargo box compares true with
      // true and is measured.
      if (rk.StokDepoMu != (i == kCargoBoxIndex)) continue;
      const auto& list = rk.KutuRafMi ? m.Urunler : m.KuruluUrunler;
      tallest = std::max(tallest, RenderedBounds(world.Spawn(*list.at(i))).size().y);
    }
    // The footprint's centre plus its half height is the top of the fixture.
    const float top = Footprint(root).center.y + Footprint(root).extents.y;
    for (std::size_t s = 0; s < rk.Raflar.size(); ++s) {
      const engine::Vec3 at = rk.Raflar[s]->transform().localPosition();
      EXPECT_LT(at.y + tallest, top) << fixture->name() << " section " << s;
      for (const auto& other : rk.Raflar) {
        const engine::Vec3 above = other->transform().localPosition();
        // Only a section straight above counts: higher, with the same x and z to within a
        // thousandth. Sections side by side do not limit each other.
        const bool stacked =
            above.y > at.y && std::abs(above.x - at.x) < 1e-3f && std::abs(above.z - at.z) < 1e-3f;
        if (stacked) {
          // With sections at heights 0.5 and 1.0, the tallest item must stay below 0.47, because
          // the board takes 0.03 of the gap.
          EXPECT_LT(at.y + tallest, above.y - kBoardThickness)
              << fixture->name() << " section " << s;
        }
      }
    }
    // Makes sure something was measured: had no product matched the fixture, the height would
    // still be 0 and the checks above would mean little.
    EXPECT_GE(tallest, 0.05f) << fixture->name();
  }
}

TEST(ProductIcons, EachShowsItsProductOnAPlainGround) {
  std::vector<engine::TextureRef> icons;
  for (int i = 0; i < kProductCount; ++i) {
    const engine::TextureRef icon = content::ProductIcon(i);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon, content::ProductIcon(i)) << "made once and shared";
    EXPECT_EQ(icon->width(), content::kIconSize);
    EXPECT_EQ(icon->height(), content::kIconSize);
    // A pixel near the corner stands for the background and is compared below with one further in.
    const Color ground = Color::FromRgba8(icon->pixel(4, 4));
    int body = 0;
    for (const engine::Rgba8 px : icon->pixels()) {
      // Counts pixels close to the product's colour; the margin of 0.12 allows for shading and
      // blended edges.
      if (Distance(Color::FromRgba8(px), content::Products()[i].color) < 0.12f) ++body;
    }
    EXPECT_GT(body, 40) << content::Products()[i].name << " is drawn in its colour";
    EXPECT_GT(Distance(ground, Color::FromRgba8(icon->pixel(32, 32))), 0.0f);
    // Comparing the pixels and not the pointers catches two products drawn alike.
    for (const engine::TextureRef& earlier : icons) EXPECT_NE(earlier->pixels(), icon->pixels());
    icons.push_back(icon);
  }
}

TEST(ProductIcons, UnknownIndexGivesNoIcon) {
  // The log is cleared first so that the message found below comes from these calls.
  engine::Log::Clear();
  // The count itself is the first index past the end, 34, which the message must name.
  EXPECT_EQ(content::ProductIcon(kProductCount), nullptr);
  EXPECT_EQ(content::ProductIcon(-1), nullptr);
  EXPECT_TRUE(engine::Log::Contains("No icon for product index 34"));
}

}  // namespace
}  // namespace contentworld
