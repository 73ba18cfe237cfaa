/*
 * Checks the arranging of placed shelves, racks and registers: putting goods and cargo boxes out,
 * taking them off, stepping between sections, and entering and leaving the arranging view. A test
 * places an object in a ConstructionWorld, writes stock and display figures into it, drives the
 * GameManager, and reads back section children, stock, settings, labels and panels. RafDuzenle has
 * to run first, because it picks the object and section that RafNesneUret, RafNesneKaldir and
 * rafYonet then work on; rafDuzenlemeBitir lets go of them. The count of goods shown and the
 * capacity live in the settings, apart from the items standing on a section, so tests can set them
 * independently.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/Controls/Joystick.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/Progress/Keys.h"
#include "tests/game/GameLevel/Construction/ConstructionWorld.h"
#include "tests/game/GameLevel/Construction/TestCases.h"

namespace constructiontest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace keys = game::keys;

// A placed object of `type` being arranged by the player standing at it.
class ArrangingTest : public ::testing::Test {
 protected:
  // RafDuzenle(false) is the player's way in and opens on the first section. Stock and capacity
  // may be set afterwards, since RafNesneUret acts on their values at the time of the press.
  engine::GameObject& Arrange(int type) {
    engine::GameObject& object = world.Place(type);
    world.manager().RafDuzenle(false);
    return object;
  }
  // Sections are numbered from 0, and at() throws for a number past the last one. The object must
  // carry a RafKontrol, because the pointer is dereferenced directly.
  engine::GameObject& Section(engine::GameObject& object, int j) {
    return *object.GetComponent<game::RafKontrol>()->Raflar.at(static_cast<std::size_t>(j));
  }
  // Writes the figures straight into the settings without putting items out, so a test can claim
  // 40 units on display while the section in front of the player is empty.
  void SetDisplay(int shown, float capacity) {
    world.settings().SetInt(keys::AktifUrunAdet, shown);
    world.settings().SetFloat(keys::KutuUrunBolum, capacity);
  }
  int Shown() { return world.settings().GetInt(keys::AktifUrunAdet); }

  ConstructionWorld world;
  // Must stay declared after world: members are initialised in declaration order, and this
  // reference is taken from it.
  game::GameManager& m = world.manager();
};

// Stock and capacity both exceed the number of presses, so the full section is the one limit that
// can stop the last two. Six of the ten units go out and four stay, which shows that a refused
// press takes nothing from stock.
TEST_F(ArrangingTest, FullSectionIgnoresFurtherUnits) {
  engine::GameObject& shelf = Arrange(kDisplayShelf);
  world.SetStock(5, 10);
  SetDisplay(0, 100.0f);

  for (int press = 0; press < kItemsPerSection + 2; ++press) m.RafNesneUret(5);

  engine::Transform& section = Section(shelf, 0).transform();
  ASSERT_EQ(section.childCount(), static_cast<std::size_t>(kItemsPerSection));
  for (int slot = 0; slot < kItemsPerSection; ++slot) {
    const engine::Transform& item = section.GetChild(static_cast<std::size_t>(slot));
    EXPECT_EQ(item.gameObject().name(), "KuruluUrun5");
    // Items stand half a unit apart along the section's own x axis, in the order they were put
    // out: slot 0 at 0, slot 3 at 1.5.
    EXPECT_FLOAT_EQ(item.localPosition().x, 0.5f * static_cast<float>(slot));
    EXPECT_LT(glm::distance(item.localEulerAngles(), engine::Vec3(0.0f, 90.0f, 0.0f)), 1e-3f);
  }
  EXPECT_EQ(world.Stock(5), 4);
  EXPECT_EQ(Shown(), kItemsPerSection);
  // rafSatir counts the items on the current section, so a full section leaves it equal to the
  // limit.
  EXPECT_EQ(m.rafSatir, kItemsPerSection);
}

// Counts never go below 0: a product or box not in stock is not put out, whatever calls for it.
TEST_F(ArrangingTest, NothingLeftInStockPutsNothingOut) {
  struct Case {
    int type;
    int product;
  };
  for (const Case c :
       {Case{kDisplayShelf, 5}, Case{kBoxShelf, game::GameManager::kCargoBoxProduct}}) {
    SCOPED_TRACE(c.product);
    engine::GameObject& shelf = Arrange(c.type);
    world.SetStock(c.product, 0);
    // Leaves plenty of room on display, so the empty stock is the reason nothing goes out.
    SetDisplay(0, 100.0f);
    m.RafNesneUret(c.product);
    EXPECT_EQ(Section(shelf, 0).transform().childCount(), 0u);
    EXPECT_EQ(world.Stock(c.product), 0);
    EXPECT_EQ(Shown(), 0);
    // Ends this arranging before the next case places and arranges its own object in the same
    // world.
    m.rafDuzenlemeBitir();
  }
}

// The shelf's type selects the template family: goods on a box shelf are copies of KutuUrun plus
// the product number, where a display shelf gets KuruluUrun.
TEST_F(ArrangingTest, BoxShelfItemsUseTheBoxStyleTemplates) {
  engine::GameObject& shelf = Arrange(kBoxShelf);
  world.SetStock(9, 1);
  SetDisplay(0, 10.0f);

  m.RafNesneUret(9);

  ASSERT_EQ(Section(shelf, 0).transform().childCount(), 1u);
  EXPECT_EQ(Section(shelf, 0).child(0).name(), "KutuUrun9");
}

// An aggregate with a base class, so the inner braces in the case lists below fill NamedCase
// before the fields declared here.
struct CapacityCase : NamedCase {
  int object;
  int product;
  bool accepted;
};

// Takes the parameter through WithParamInterface because ArrangingTest already derives from Test;
// TestWithParam would bring in a second Test base.
class CapacityTest : public ArrangingTest, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(CapacityTest, FullDisplayRefusesGoodsButNotCargoBoxes) {
  const CapacityCase& c = GetParam();
  engine::GameObject& object = Arrange(c.object);
  world.SetStock(c.product, 3);
  SetDisplay(40, 40.9f);  // the capacity counts whole units: 40
  // Empties the sound record, so the check after the press sees just the sounds made by that
  // press.
  world.TakeSounds();

  m.RafNesneUret(c.product);

  EXPECT_EQ(Section(object, 0).transform().childCount(), c.accepted ? 1u : 0u);
  EXPECT_EQ(world.Stock(c.product), c.accepted ? 2 : 3);
  EXPECT_EQ(Shown(), 40) << "cargo boxes are not goods on display";
  if (c.accepted) {
    EXPECT_EQ(world.settings().GetInt(keys::AktifKutuAdet), 1);
    // The remaining checks cover the refusal warning, which an accepted cargo box does not raise.
    return;
  }
  EXPECT_THAT(world.TakeSounds(), ElementsAre("Sesler[1]"));
  // The refusal blinks the label: still white right after the press, red half a second later and
  // white again after a full second.
  const auto& label = *m.StokKapText;
  EXPECT_EQ(label.color, engine::Color::white);
  world.Wait(0.5f);
  EXPECT_EQ(label.color, engine::Color::red);
  world.Wait(0.5f);
  EXPECT_EQ(label.color, engine::Color::white);
}

INSTANTIATE_TEST_SUITE_P(At40Of40_9, CapacityTest,
                         ::testing::Values(CapacityCase{{"GoodsRefused"}, kDisplayShelf, 5, false},
                                           CapacityCase{
                                               {"CargoBoxAccepted"}, kStockRack, kCargoBox, true}),
                         CaseName<CapacityCase>);

TEST_F(ArrangingTest, BoxesOnARackGiveCapacityAndTakingOneOffWarnsAndLeavesTheGoods) {
  // Two collected boxes of 40 units in all, none on a rack yet.
  world.settings().SetInt(keys::KutuUrunAdeti, 40);
  // Asks for the capacity per box to be worked out afresh at the next placement: 40 units over two
  // boxes gives 20 each.
  m.SonKutuUrunBool = true;
  Arrange(kStockRack);
  world.SetStock(kCargoBox, 2);

  m.RafNesneUret(kCargoBox);
  EXPECT_FLOAT_EQ(world.settings().GetFloat(keys::KutuUrunBolum), 20.0f);
  // The second box adds the same 20, so the capacity reaches 40 with both boxes on the rack.
  m.RafNesneUret(kCargoBox);
  EXPECT_FLOAT_EQ(world.settings().GetFloat(keys::KutuUrunBolum), 40.0f);
  EXPECT_EQ(world.Stock(kCargoBox), 0);
  EXPECT_EQ(world.settings().GetInt(keys::AktifKutuAdet), 2);

  // 35 units fit the present capacity of 40 but not the 20 left after a box comes off, which is
  // what sets off the warning.
  world.settings().SetInt(keys::AktifUrunAdet, 35);
  world.TakeSounds();
  m.RafNesneKaldir();

  EXPECT_FLOAT_EQ(world.settings().GetFloat(keys::KutuUrunBolum), 20.0f);
  EXPECT_EQ(world.Stock(kCargoBox), 1);
  EXPECT_EQ(world.settings().GetInt(keys::AktifKutuAdet), 1);
  // Losing capacity does not clear goods away: 35 stay on display against room for 20, and the
  // label shows just that.
  EXPECT_EQ(Shown(), 35);
  EXPECT_THAT(world.TakeSounds(), ElementsAre("Sesler[1]"));
  EXPECT_EQ(world.TextOf("StokKapText"), "35/20");
}

struct TakeOffCase : NamedCase {
  int shownBefore;
  int shownAfter;
};

class TakeOffTest : public ArrangingTest, public ::testing::WithParamInterface<TakeOffCase> {};

TEST_P(TakeOffTest, TakingTheLastItemOffReturnsOneUnitToStock) {
  const TakeOffCase& c = GetParam();
  engine::GameObject& shelf = Arrange(kDisplayShelf);
  world.SetStock(8, 2);
  SetDisplay(0, 10.0f);
  m.RafNesneUret(8);
  m.RafNesneUret(8);
  // Replaces the count of 2 left by the two placements, so the same removal can be tried from 5
  // and from 0.
  world.settings().SetInt(keys::AktifUrunAdet, c.shownBefore);
  engine::GameObject& last = Section(shelf, 0).child(1);

  m.RafNesneKaldir();

  // Destruction is deferred: the item is marked at once but stays a child of its section until the
  // next step. Stock, display count and rafSatir already reflect the removal before then.
  EXPECT_TRUE(last.destroying());
  EXPECT_FALSE(Section(shelf, 0).child(0).destroying());
  EXPECT_EQ(world.Stock(8), 1);
  EXPECT_EQ(Shown(), c.shownAfter);
  EXPECT_EQ(m.rafSatir, 1);
  world.Step();
  EXPECT_EQ(Section(shelf, 0).transform().childCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(DisplayCount, TakeOffTest,
                         ::testing::Values(TakeOffCase{{"Lowered"}, 5, 4},
                                           TakeOffCase{{"NeverBelowZero"}, 0, 0}),
                         CaseName<TakeOffCase>);

TEST_F(ArrangingTest, TakingFromAnEmptySectionDoesNothing) {
  Arrange(kDisplayShelf);
  // A count above zero, so a wrongful decrement on the empty section would show up as 2.
  SetDisplay(3, 10.0f);

  m.RafNesneKaldir();

  EXPECT_EQ(Shown(), 3);
  EXPECT_EQ(m.rafSatir, 0);
}

// Each press is -1 for the previous section or +1 for the next; section is the expected one,
// counted from 0.
struct SectionCase : NamedCase {
  std::vector<int> presses;
  int section;
};

class SectionButtonsTest : public ArrangingTest,
                           public ::testing::WithParamInterface<SectionCase> {};

TEST_P(SectionButtonsTest, PressingPastAnEndStaysOnTheEndSection) {
  const SectionCase& c = GetParam();
  engine::GameObject& shelf = Arrange(kDisplayShelf);
  world.PutOnShelf(shelf, 1, 3, 2);
  // Starts arranging again now that section 1 holds items; the presses below count from section 0.
  m.RafDuzenle(false);

  for (int i : c.presses) m.rafYonet(i);

  EXPECT_EQ(m.rafSutun, c.section);
  // The label counts sections from 1 while rafSutun counts from 0, so section 2 reads as 3.
  EXPECT_EQ(world.TextOf("RafSutunText"), std::to_string(c.section + 1));
  EXPECT_EQ(m.raf.get(), &Section(shelf, c.section));
  // rafSatir follows the selected section: 2 on the stocked section 1, and 0 on the empty ones
  // either side. A stale value would put the next item in the wrong slot.
  EXPECT_EQ(m.rafSatir, c.section == 1 ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(ThreeSections, SectionButtonsTest,
                         ::testing::Values(SectionCase{{"BackFromTheFirst"}, {-1}, 0},
                                           SectionCase{{"Next"}, {+1}, 1},
                                           SectionCase{{"PastTheLast"}, {+1, +1, +1, +1}, 2},
                                           SectionCase{{"ThereAndBack"}, {+1, +1, -1}, 1}),
                         CaseName<SectionCase>);

struct MarkerCase : NamedCase {
  int object;
  bool keepsX;
};

class MarkerTest : public ArrangingTest, public ::testing::WithParamInterface<MarkerCase> {};

// The marker is the object's child 3. It takes the section's local position, except that on a box
// shelf it keeps its starting x.
TEST_P(MarkerTest, MarkerMovesToEachSection) {
  const MarkerCase& c = GetParam();
  engine::GameObject& object = Arrange(c.object);
  const engine::Transform& marker = object.child(3).transform();
  EXPECT_TRUE(object.child(3).activeSelf());

  for (int j = 0; j < kSections; ++j) {
    // No press for section 0, because starting to arrange must already have put the marker there.
    if (j > 0) m.rafYonet(+1);
    const engine::Vec3 section = Section(object, j).transform().localPosition();
    const float x = c.keepsX ? kMarkerStart.x : section.x;
    EXPECT_EQ(marker.localPosition(), engine::Vec3(x, section.y, section.z)) << "section " << j;
  }
}

INSTANTIATE_TEST_SUITE_P(Shelves, MarkerTest,
                         ::testing::Values(MarkerCase{{"DisplayShelf"}, kDisplayShelf, false},
                                           MarkerCase{{"BoxShelf"}, kBoxShelf, true}),
                         CaseName<MarkerCase>);

// customerWaiting is the input; the four flags after it say which controls must be visible once
// arranging has begun.
struct ArrangeCase : NamedCase {
  int object;
  bool customerWaiting;
  bool stockControls;
  bool registerControls;
  bool stockerButton;
  bool scanButton;
};

class ArrangeStartTest : public ArrangingTest, public ::testing::WithParamInterface<ArrangeCase> {};

TEST_P(ArrangeStartTest, ArrangingTakesThePlayerToTheViewpointAndEndingBringsItBack) {
  const ArrangeCase& c = GetParam();
  engine::GameObject& object = world.Place(c.object);
  // Set before RafDuzenle, which decides on the scan button as arranging starts.
  object.GetComponent<game::RafKontrol>()->KasadaMusteriVarMi = c.customerWaiting;
  // An uncommon heading, so the check at the end can tell a restored facing from a default one.
  m.joystick->yRotation = 135.0f;
  const engine::Vec3 standing = world.player().transform().position();

  m.RafDuzenle(false);

  const engine::Transform& view = object.child(4).transform();
  EXPECT_LT(glm::distance(world.player().transform().position(), view.position()), 1e-4f);
  EXPECT_EQ(m.StokSanalNesne.get(), &object);
  EXPECT_FALSE(m.MapCanvas->activeSelf());
  EXPECT_FALSE(m.FpsPanel->activeSelf());
  EXPECT_EQ(m.StokePanel->activeSelf(), c.stockControls);
  EXPECT_EQ(m.KasaPanel->activeSelf(), c.registerControls);
  EXPECT_EQ(m.ReyoncuEkleBtn->activeSelf(), c.stockerButton);
  EXPECT_EQ(m.UrunOkutBtn->activeSelf(), c.scanButton);
  // The two limits differ in kind: rafSutunSinir is the last section's index, while rafsinir is
  // the number of items a section holds.
  EXPECT_EQ(m.rafSutunSinir, kSections - 1);
  EXPECT_EQ(m.rafsinir, kItemsPerSection);

  m.rafDuzenlemeBitir();

  EXPECT_FALSE(m.StokSanalNesne);
  EXPECT_FALSE(object.child(3).activeSelf());
  EXPECT_EQ(world.player().transform().position(), standing);
  EXPECT_LT(glm::distance(world.player().transform().eulerAngles(), engine::Vec3(0, 135, 0)),
            1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Objects, ArrangeStartTest,
    ::testing::Values(
        ArrangeCase{{"DisplayShelf"}, kDisplayShelf, false, true, false, true, false},
        ArrangeCase{{"StockRack"}, kStockRack, false, true, false, false, false},
        ArrangeCase{{"RegisterWithCustomer"}, kRegister, true, false, true, true, true},
        ArrangeCase{{"RegisterWithoutCustomer"}, kRegister, false, false, true, true, false}),
    CaseName<ArrangeCase>);

TEST_F(ArrangingTest, AFixtureCannotBeArranged) {
  // Uses Place rather than Arrange, so the sound record can be emptied between placing the fixture
  // and trying to arrange it.
  world.Place(kFixture);
  world.TakeSounds();

  m.RafDuzenle(false);

  EXPECT_THAT(world.TakeSounds(), ElementsAre("Sesler[1]"));
  EXPECT_FALSE(m.StokSanalNesne);
  EXPECT_TRUE(m.MapCanvas->activeSelf());
}

TEST_F(ArrangingTest, TheStockerFillsWithoutMovingThePlayer) {
  engine::GameObject& shelf = world.Place(kDisplayShelf);
  m.ReyoncuCalisanRaf = engine::Ref<engine::GameObject>(shelf);
  // With the player's own object cleared, the shelf can be found just through ReyoncuCalisanRaf,
  // the one RafDuzenle(true) works on.
  m.SanalNesne = nullptr;
  world.SetStock(2, 1);
  SetDisplay(0, 5.0f);
  const engine::Vec3 standing = world.player().transform().position();

  m.RafDuzenle(true);
  m.RafNesneUret(2);

  EXPECT_EQ(m.StokSanalNesne.get(), &shelf);
  EXPECT_EQ(Section(shelf, 0).transform().childCount(), 1u);
  EXPECT_EQ(world.player().transform().position(), standing);
  EXPECT_FALSE(m.StokePanel->activeSelf());
}

}  // namespace
}  // namespace constructiontest
