// Sale prices: the first-run prices in the rows, choosing a good for the price tag, and a
// typed price read in the player's number format.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/Progress/Keys.h"
#include "tests/game/GameLevel/Prices/PricesWorld.h"

namespace pricestest {
namespace {

using game::GameManager;

constexpr int kGood = 6;  // bought for 12, first sold for 17
constexpr int kCargoBox = GameManager::kCargoBoxProduct;

std::string SalePriceKey(int product) {
  return game::keys::Family(game::keys::SatisFiyatUrun, product);
}

engine::Culture CultureNamed(const char* name) {
  return *engine::Culture::Named(name);
}

TEST(SalePriceRows, EveryGoodShowsItsFirstRunPriceWithTwoDecimals) {
  for (const char* culture : {"en-US", "tr-TR"}) {
    PricesWorld world(CultureNamed(culture));
    world.manager().UrunSatisFiyatYazdir();
    for (int n = 0; n < GameManager::kGoodsCount; ++n) {
      const std::string whole = std::to_string(PurchasePrice(n) + 5);
      const std::string shown = whole + CultureNamed(culture).decimalSeparator() + "00";
      EXPECT_EQ(world.RowPrice(n), shown) << culture << " row " << n;
    }
  }
  PricesWorld world;
  world.manager().UrunSatisFiyatYazdir();
  EXPECT_EQ(world.RowPrice(kGood), "17.00");
}

// The cargo box is no good for sale: a row for it is left alone, a panel short of rows fills
// what it has and says what is missing.
TEST(SalePriceRows, OnlyTheGoodsRowsTheListHasAreFilled) {
  PricesWorld extra(engine::Culture::Invariant(), GameManager::kProductCount);
  extra.settings().SetFloat(SalePriceKey(kCargoBox), 9.0f);
  extra.manager().UrunSatisFiyatYazdir();
  EXPECT_EQ(extra.RowPrice(kCargoBox - 1), "69.00");
  EXPECT_EQ(extra.RowPrice(kCargoBox), "-");

  engine::Log::Clear();
  PricesWorld shortList(engine::Culture::Invariant(), 10);
  shortList.manager().UrunSatisFiyatYazdir();
  EXPECT_EQ(shortList.RowPrice(9), "23.00");
  EXPECT_TRUE(engine::Log::Contains("no price label for 23 of 33 products"));
}

TEST(PriceTag, ChoosingAGoodShowsItsNameIconAndPricesWithAClick) {
  struct Case {
    int product;
    const char* purchase;
    const char* sale;
  };
  const Case cases[] = {{0, "0.00", "5.00"}, {kGood, "12.00", "17.00"}, {32, "64.00", "69.00"}};
  PricesWorld world;
  for (const Case& c : cases) {
    world.manager().HangiUrunSFBelirle(c.product);
    EXPECT_EQ(world.manager().HangiUrun, c.product);
    EXPECT_EQ(world.Tag(0), "Good " + std::to_string(c.product));
    EXPECT_EQ(world.Tag(1), c.purchase) << c.product;
    EXPECT_EQ(world.Tag(2), c.sale) << c.product;
    EXPECT_EQ(world.TagIcon(), PricesWorld::Icon(c.product)) << c.product;
    EXPECT_EQ(world.TakePlayed(), std::vector<std::string>{"Sesler[5]"});
  }
}

TEST(PriceTag, AChoiceOfAProductWithoutASalePriceChangesNothing) {
  PricesWorld world;
  world.manager().HangiUrunSFBelirle(kGood);
  world.TakePlayed();
  for (int product : {-1, kCargoBox, 99}) {
    engine::Log::Clear();
    world.manager().HangiUrunSFBelirle(product);
    EXPECT_EQ(world.manager().HangiUrun, kGood) << product;
    EXPECT_EQ(world.Tag(0), "Good 6") << product;
    EXPECT_EQ(world.TagIcon(), PricesWorld::Icon(kGood)) << product;
    EXPECT_TRUE(world.TakePlayed().empty()) << product;
    EXPECT_TRUE(engine::Log::Contains("No sale price for product " + std::to_string(product)));
  }
}

// What the player types, read in the number format of their device.
struct TypedPrice {
  const char* culture;
  const char* typed;
  std::optional<float> stored;  // none: the price stays 17
  const char* shown;            // in the row and on the tag
};

const TypedPrice kTypedPrices[] = {
    {"en-US", "19.90", 19.9f, "19.90"},
    {"tr-TR", "19,90", 19.9f, "19,90"},
    {"fr-FR", "19,9", 19.9f, "19,90"},
    {"en-US", "1,234.5", 1234.5f, "1234.50"},
    {"de-DE", "1.234,5", 1234.5f, "1234,50"},
    {"en-US", " 8 ", 8.0f, "8.00"},
    {"en-US", "0", 0.0f, "0.00"},
    {"en-US", "-1", -1.0f, "-1.00"},
    {"en-US", "", std::nullopt, "17.00"},
    {"en-US", "-", std::nullopt, "17.00"},
    {"en-US", "12 TL", std::nullopt, "17.00"},
    {"en-US", "1e3", std::nullopt, "17.00"},
    {"en-US", "19,90", std::nullopt, "17.00"},  // "," groups thousands here
    {"tr-TR", "19.90", std::nullopt, "17,00"},  // and "." there
};

TEST(TypedPrice, ANumberIsStoredForTheChosenGoodAndShownAnythingElseChangesNothing) {
  for (const TypedPrice& c : kTypedPrices) {
    SCOPED_TRACE(std::string(c.culture) + " \"" + c.typed + "\"");
    PricesWorld world(CultureNamed(c.culture));
    world.manager().HangiUrunSFBelirle(kGood);
    world.manager().UrunSatisFiyatYazdir();
    world.settings().SetFloat(SalePriceKey(kGood + 1), 50.0f);  // written behind the rows' back
    engine::Log::Clear();
    world.manager().UrunSatisFiyatOnayla(c.typed);
    EXPECT_FLOAT_EQ(world.SalePrice(kGood), c.stored.value_or(17.0f));
    EXPECT_EQ(world.RowPrice(kGood), c.shown);
    EXPECT_EQ(world.Tag(2), c.shown);
    EXPECT_FLOAT_EQ(world.SalePrice(kGood - 1), PurchasePrice(kGood - 1) + 5.0f);
    // A confirmed price refreshes every row; a refused one none.
    EXPECT_EQ(world.RowPrice(kGood + 1).substr(0, 2), c.stored ? "50" : "19");
    // Nothing is said about a text that is no number.
    EXPECT_TRUE(engine::Log::Lines().empty());
  }
}

TEST(TypedPrice, EachConfirmationGoesToTheLastGoodChosen) {
  PricesWorld world;
  world.manager().UrunSatisFiyatOnayla("3.5");  // nothing chosen yet: the first good
  world.manager().HangiUrunSFBelirle(kGood);
  world.manager().UrunSatisFiyatOnayla("20");
  world.manager().UrunSatisFiyatOnayla("21.25");
  world.manager().HangiUrunSFBelirle(32);
  world.manager().UrunSatisFiyatOnayla("99");
  EXPECT_FLOAT_EQ(world.SalePrice(0), 3.5f);
  EXPECT_FLOAT_EQ(world.SalePrice(kGood), 21.25f);
  EXPECT_FLOAT_EQ(world.SalePrice(32), 99.0f);
  EXPECT_EQ(world.RowPrice(0), "3.50");
  EXPECT_EQ(world.RowPrice(kGood), "21.25");
  EXPECT_EQ(world.Tag(2), "99.00");

  // A product index set by code to one without a sale price takes no price.
  world.manager().HangiUrun = kCargoBox;
  world.manager().UrunSatisFiyatOnayla("5");
  EXPECT_FLOAT_EQ(world.SalePrice(kCargoBox), 0.0f);
  EXPECT_TRUE(engine::Log::Contains("A price for product 33, which has none, is dropped"));
}

}  // namespace
}  // namespace pricestest
