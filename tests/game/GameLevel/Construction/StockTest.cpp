/*
 * Checks the figures around arranging: the stock list offered, the fill labels, the display
 * capacity that cargo boxes give, and the lists of places customers head for. Stock and settings
 * are written into a fresh ConstructionWorld, a GameManager call turns them into panel lines,
 * labels or target lists, and the tests read those back. The list and labels are built when
 * RafDuzenle runs and again as units move, so figures have to be in place before the call that
 * shows them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Progress/Keys.h"
#include "tests/game/GameLevel/Construction/ConstructionWorld.h"
#include "tests/game/GameLevel/Construction/TestCases.h"

namespace constructiontest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace keys = game::keys;

// One visible line of the stock list; the product number is the line's index among the panel's
// children.
struct ShownLine {
  int product;
  float y;
  std::string quantity;
  // The matchers compare lines through this, so y has to match exactly.
  bool operator==(const ShownLine&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a line readably when a
// match fails.
void PrintTo(const ShownLine& line, std::ostream* out) {
  *out << "line " << line.product << " at " << line.y << " " << line.quantity;
}

// Collects lines in child order, which is product order, and skips inactive ones. A product that
// is not offered is therefore absent from the result instead of showing a zero.
std::vector<ShownLine> ShownLines(game::GameManager& m) {
  std::vector<ShownLine> shown;
  engine::Transform& list = m.StokDepoPanel->transform();
  for (std::size_t n = 0; n < list.childCount(); ++n) {
    engine::GameObject& line = list.GetChild(n).gameObject();
    if (!line.activeSelf()) continue;
    shown.push_back({static_cast<int>(n),
                     line.GetComponent<engine::RectTransform>()->anchoredPosition().y,
                     line.child(0).GetComponent<engine::Text>()->plainText()});
  }
  return shown;
}

struct StockListCase : NamedCase {
  int object;
  std::map<int, int> stock;
  std::vector<ShownLine> shown;
};

class StockListTest : public ::testing::TestWithParam<StockListCase> {};

TEST_P(StockListTest, ListOffersWhatTheArrangedObjectTakes) {
  const StockListCase& c = GetParam();
  ConstructionWorld world;
  // Stock goes in before RafDuzenle, which builds the list from it.
  for (const auto& [product, count] : c.stock) world.SetStock(product, count);
  world.Place(c.object);

  world.manager().RafDuzenle(false);

  EXPECT_THAT(ShownLines(world.manager()), ElementsAreArray(c.shown));
}

// Visible lines close up from the top, 130 apart: the first at 2088 and the second at 1958,
// whatever their product numbers. Products 0 and 32 thus take the same two places as 3 and 7.
INSTANTIATE_TEST_SUITE_P(
    Objects, StockListTest,
    ::testing::Values(StockListCase{{"DisplayShelfNeverOffersBoxes"},
                                    kDisplayShelf,
                                    {{3, 5}, {7, 2}, {kCargoBox, 4}},
                                    {{3, 2088.0f, "x5"}, {7, 1958.0f, "x2"}}},
                      StockListCase{{"StockRackOffersBoxesOnly"},
                                    kStockRack,
                                    {{kCargoBox, 3}, {5, 1}},
                                    {{kCargoBox, 2088.0f, "x3"}}},
                      StockListCase{{"StockRackWithNoBoxesIsEmpty"}, kStockRack, {{5, 1}}, {}},
                      StockListCase{{"BoxShelfListsGoods"},
                                    kBoxShelf,
                                    {{0, 1}, {32, 9}},
                                    {{0, 2088.0f, "x1"}, {32, 1958.0f, "x9"}}}),
    CaseName<StockListCase>);

TEST(StockTest, ListIsRebuiltAfterEveryUnit) {
  ConstructionWorld world;
  game::GameManager& m = world.manager();
  // A single unit, so putting it out empties product 3 and its line has to go.
  world.SetStock(3, 1);
  world.SetStock(7, 2);
  world.settings().SetFloat(keys::KutuUrunBolum, 10.0f);
  world.Place(kDisplayShelf);
  m.RafDuzenle(false);

  m.RafNesneUret(3);

  EXPECT_THAT(ShownLines(m), ElementsAre(ShownLine{7, 2088.0f, "x2"}));
  EXPECT_EQ(world.TextOf("StokKapText"), "1/10");
  m.RafNesneKaldir();
  EXPECT_THAT(ShownLines(m), ElementsAre(ShownLine{3, 2088.0f, "x1"}, ShownLine{7, 1958.0f, "x2"}));
}

// The fraction of the capacity is dropped, not rounded: 40.9 reads as 40. Both the stock label and
// the register label are filled by the same call.
TEST(StockTest, FillLabelsShowUnitsAgainstTheWholeCapacity) {
  ConstructionWorld world;
  world.settings().SetInt(keys::AktifUrunAdet, 12);
  world.settings().SetFloat(keys::KutuUrunBolum, 40.9f);
  world.Place(kRegister);

  world.manager().RafDuzenle(false);

  EXPECT_EQ(world.TextOf("StokKapText"), "12/40");
  EXPECT_EQ(world.TextOf("KasaStokKapText"), "12/40");
}

// Settings before one call of KargoKutuYerlestir, the change passed to it, and the capacity and
// placed count expected afterwards.
struct CapacityBooksCase : NamedCase {
  bool recompute;  // after a delivery or a box used up
  int unitsInBoxes;
  int boxesInStock;  // after the caller moved the box
  int boxesPlaced;   // before the change
  float capacity;
  int change;
  float capacityAfter;
  int placedAfter;
};

class CapacityBooksTest : public ::testing::TestWithParam<CapacityBooksCase> {};

// Calls the bookkeeping directly, so the test itself sets the stock as a caller would have left
// it, with the moved box already taken out or put back.
TEST_P(CapacityBooksTest, BoxChangesSetTheDisplayCapacity) {
  const CapacityBooksCase& c = GetParam();
  ConstructionWorld world;
  game::GameManager& m = world.manager();
  world.settings().SetInt(keys::KutuUrunAdeti, c.unitsInBoxes);
  world.SetStock(kCargoBox, c.boxesInStock);
  world.settings().SetInt(keys::AktifKutuAdet, c.boxesPlaced);
  world.settings().SetFloat(keys::KutuUrunBolum, c.capacity);
  m.SonKutuUrunBool = c.recompute;

  m.KargoKutuYerlestir(c.change);

  EXPECT_FLOAT_EQ(world.settings().GetFloat(keys::KutuUrunBolum), c.capacityAfter);
  EXPECT_EQ(world.settings().GetInt(keys::AktifKutuAdet), c.placedAfter);
  // The recompute request is spent by the call, so the next change does not work the average out
  // again unless asked.
  EXPECT_FALSE(m.SonKutuUrunBool);
}

// The average is the units in boxes over the boxes in stock and on racks. After a delivery, 40
// units over one box in stock and one just placed give 20; the next box makes 40, and taking one
// off returns to 20.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CapacityBooksTest,
    ::testing::Values(
        CapacityBooksCase{{"FirstBoxAfterDelivery"}, true, 40, 1, 0, 0.0f, +1, 20.0f, 1},
        CapacityBooksCase{{"AnotherBoxAddsTheAverage"}, false, 40, 0, 1, 20.0f, +1, 40.0f, 2},
        CapacityBooksCase{{"TakingOneOffSubtractsIt"}, false, 40, 1, 2, 40.0f, -1, 20.0f, 1},
        CapacityBooksCase{{"LastBoxUsedUp"}, true, 0, 0, 1, 20.0f, -1, 0.0f, 0},
        // Counted boxes that are gone: nothing to divide by, so no capacity rather than
        // an infinite or undefined one.
        CapacityBooksCase{{"NoBoxLeftAnywhere"}, false, 5, 0, 0, 3.0f, -1, 0.0f, 0}),
    CaseName<CapacityBooksCase>);

TEST(StockTest, TabletHidesAndShowsTheMapAndFrameRate) {
  ConstructionWorld world;
  game::GameManager& m = world.manager();

  // Hides first, so the second pass has to bring the panels back instead of finding them still
  // shown.
  for (bool shown : {false, true}) {
    m.TabletAcKapat(shown);
    EXPECT_EQ(m.MapCanvas->activeSelf(), shown);
    EXPECT_EQ(m.FpsPanel->activeSelf(), shown);
  }
}

TEST(StockTest, CustomerTargetsAreTheDisplayShelvesAndRegistersPlaced) {
  ConstructionWorld world;
  game::GameManager& m = world.manager();
  std::vector<engine::GameObject*> placed;
  float x = -8.0f;
  // Display shelves and box shelves land at indexes 0 and 4 and registers at 1 and 5. The rack and
  // the fixture between them must not become targets.
  for (int type : {kDisplayShelf, kRegister, kStockRack, kFixture, kBoxShelf, kRegister}) {
    world.WalkTo({x, 1.0f, -6.0f});
    placed.push_back(&world.Place(type));
    x += 4.0f;
  }
  world.WalkTo({0.0f, 1.0f, 8.0f});
  world.Build(kDisplayShelf);  // carried, not yet a target

  // Placing has already added targets, so the exact lists below also show that rebuilding leaves
  // no duplicates.
  m.MusteriKonumlariUret();

  // A customer target is the object's child 5, not the object itself.
  auto target = [&](int k) { return game::ObjectRef(placed[k]->child(5)); };
  EXPECT_THAT(m.VitrinObjelerKonum, ElementsAre(target(0), target(4)));
  EXPECT_THAT(m.KasaObjelerKonum, ElementsAre(target(1), target(5)));
  // MagazaObjeler holds the rack and the fixture too, but not the shelf still being carried: six
  // objects in all.
  EXPECT_EQ(m.MagazaObjeler.size(), placed.size());
}

TEST(StockTest, ConfirmingAddsATargetAtOnceAndDeletingRemovesItSoonAfter) {
  ConstructionWorld world;
  game::GameManager& m = world.manager();
  engine::GameObject& shelf = world.Place(kDisplayShelf);
  // Stops the test here if placing added no target, since the empty lists expected at the end
  // would then prove nothing.
  ASSERT_THAT(m.VitrinObjelerKonum, ElementsAre(game::ObjectRef(shelf.child(5))));

  m.NesneDuzenle();
  m.NesneYokEt();
  // Removal is not immediate, so the lists are read after a step and a tenth of a second.
  world.Step();
  world.Wait(0.1f);

  EXPECT_TRUE(m.VitrinObjelerKonum.empty());
  EXPECT_TRUE(m.MagazaObjeler.empty());
}

}  // namespace
}  // namespace constructiontest
