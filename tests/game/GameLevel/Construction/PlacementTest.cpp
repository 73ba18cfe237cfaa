/*
 * Drives the building mode of the game manager through a ConstructionWorld: objects are chosen,
 * carried, turned, put down, picked up again, discarded or refused, and the tests check money,
 * warnings, panels and the saved layout. A carried object hangs under the carry point and a placed
 * one under the store. SanalNesne is the state they share: it refers to the object being carried
 * as well as to the placed one offered for editing, and the manager's operations act on it.
 * Contacts are reported by the physics, so a move needs WalkTo or Settle before its effect can be
 * checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/JsonFile.h"
#include "game/Controls/Joystick.h"
#include "game/GameLevel/CarryView.h"
#include "game/GameLevel/StoreLayoutFile.h"
#include "tests/game/GameLevel/Construction/ConstructionWorld.h"
#include "tests/game/GameLevel/Construction/TestCases.h"
#include "tests/support/TempDir.h"

namespace constructiontest {
namespace {

using ::testing::ElementsAre;

// Child 0 is the spot shown under a carried object; its colour tells whether the object can be put
// down there.
engine::Color SpotColour(engine::GameObject& object) {
  return object.child(0).GetComponent<engine::MeshRenderer>()->material().color();
}

// A quaternion and its negative are the same rotation, hence the absolute value. The tolerance
// allows about half a degree.
bool SameRotation(engine::Quat a, engine::Quat b) {
  return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

// Tag, parent and the three role children have to agree, so an object switched over halfway counts
// neither as placed nor as carried.
bool Placed(engine::GameObject& object, ConstructionWorld& world) {
  return object.CompareTag("KayitNesne") &&
         object.transform().parent() == &world.store().transform() &&
         !object.child(0).activeSelf() && object.child(1).activeSelf() &&
         object.child(2).activeSelf();
}

bool Carried(engine::GameObject& object, ConstructionWorld& world) {
  return object.CompareTag("Untagged") &&
         object.transform().parent() == &world.carryPoint().transform() &&
         object.child(0).activeSelf() && !object.child(1).activeSelf() &&
         !object.child(2).activeSelf();
}

// `moneyLeft` is what remains of the 2500 each case starts with.
struct PurchaseCase : NamedCase {
  int type;
  bool bought;
  int moneyLeft;
};

class PurchaseTest : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(PurchaseTest, ObjectIsPaidWhenConfirmedOrRefusedForWantOfMoney) {
  const PurchaseCase& c = GetParam();
  ConstructionWorld world;
  game::GameManager& m = world.manager();
  world.SetMoney(2500);

  engine::GameObject* object = world.Build(c.type);

  if (!c.bought) {
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(world.CopiesOf(c.type).empty());
    EXPECT_TRUE(m.ReklamPanel->activeSelf());
    EXPECT_FALSE(m.NesneBuildPanel->activeSelf());
    EXPECT_THAT(world.TakeSounds(), ElementsAre("Sesler[5]", "Sesler[1]"));
    EXPECT_EQ(world.Money(), c.moneyLeft);
    // Without a purchase there is no object, and everything below dereferences it.
    return;
  }
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(Carried(*object, world));
  EXPECT_EQ(world.Money(), 2500) << "nothing is charged before the object is placed";
  EXPECT_TRUE(m.YeniUrunMu);
  EXPECT_TRUE(m.NesneBuildPanel->activeSelf());
  EXPECT_FALSE(m.TabletPanel->activeSelf());
  EXPECT_TRUE(m.joystick->NesneDuzenleme);

  m.NesneUretimOnayla();
  // The offer for editing checked at the end depends on contacts, which need these frames to be
  // reported.
  world.Settle();

  EXPECT_TRUE(Placed(*object, world));
  EXPECT_EQ(world.Money(), c.moneyLeft);
  EXPECT_EQ(world.TextOf("TotalParaText"), "0");
  EXPECT_FALSE(m.YeniUrunMu);
  EXPECT_FALSE(m.NesneBuildPanel->activeSelf());
  EXPECT_FALSE(m.joystick->NesneDuzenleme);
  // Standing next to it now: it is offered for editing.
  EXPECT_EQ(m.SanalNesne.get(), object);
  EXPECT_TRUE(m.NesneDuzenlemePanel->activeSelf());
}

// Type 4 costs exactly the 2500 at hand and is sold, leaving 0, so the price check includes
// equality.
INSTANTIATE_TEST_SUITE_P(With2500, PurchaseTest,
                         ::testing::Values(PurchaseCase{{"ExactPrice"}, 4, true, 0},
                                           PurchaseCase{{"TooExpensive"}, 5, false, 2500}),
                         CaseName<PurchaseCase>);

TEST(PlacementTest, ConfirmKeepsTheWorldPoseInsideTheTurnedStore) {
  ConstructionWorld world;
  engine::GameObject& object = *world.Build(kDisplayShelf);
  // A turn of its own gives the object a rotation that would visibly change if the move from the
  // carry point to the turned store kept the local pose instead of the world pose.
  world.manager().NesneDondur(90);
  const engine::Vec3 position = object.transform().position();
  const engine::Quat rotation = object.transform().rotation();

  world.manager().NesneUretimOnayla();

  EXPECT_LT(glm::distance(object.transform().position(), position), 1e-4f);
  EXPECT_TRUE(SameRotation(object.transform().rotation(), rotation));
}

TEST(PlacementTest, DeletingBeforeConfirmingAndMovingAPaidObjectCostNothing) {
  ConstructionWorld world;
  game::GameManager& m = world.manager();
  world.SetMoney(3000);
  // The Ref turns false once the object is destroyed, which a raw pointer could not show.
  engine::Ref<engine::GameObject> discarded(world.Build(kDisplayShelf));

  m.NesneYokEt();
  world.Settle();

  EXPECT_FALSE(discarded);
  EXPECT_EQ(world.Money(), 3000);
  EXPECT_FALSE(m.NesneBuildPanel->activeSelf());
  EXPECT_FALSE(m.joystick->NesneDuzenleme);

  // Place brings the money for its own purchase, so the balance is still 3000 afterwards and can
  // be compared at the end.
  engine::GameObject& placed = world.Place(kDisplayShelf);
  // An angle no quarter turn produces, so that its loss on picking up shows.
  placed.transform().SetRotation(engine::QuatFromEuler({0.0f, 70.0f, 0.0f}));
  // NesneDuzenle picks up the selected object, so the rest means nothing unless this one is
  // selected.
  ASSERT_EQ(m.SanalNesne.get(), &placed);
  m.NesneDuzenle();
  // Snapped to the carry point, its old turn lost.
  EXPECT_TRUE(Carried(placed, world));
  EXPECT_EQ(placed.transform().localPosition(), engine::Vec3(0.0f));
  EXPECT_TRUE(SameRotation(placed.transform().localRotation(), engine::Quat(1, 0, 0, 0)));
  EXPECT_FALSE(m.NesneDuzenlemePanel->activeSelf());
  EXPECT_TRUE(m.NesneBuildPanel->activeSelf());
  world.Settle();
  m.NesneUretimOnayla();

  EXPECT_TRUE(Placed(placed, world));
  EXPECT_EQ(world.Money(), 3000);
}

enum class Carrying { NewObject, MovedEmpty, MovedFilled };

// `refund` is the change in money from the discard alone, and `warning` is empty where the discard
// goes through.
struct DiscardCase : NamedCase {
  Carrying carrying;
  bool walkOut;  // else the delete button inside the store
  bool destroyed;
  int refund;
  std::string warning;
};

class DiscardTest : public ::testing::TestWithParam<DiscardCase> {};

TEST_P(DiscardTest, OnlyAPaidObjectCarriedOutOfTheStoreIsRefunded) {
  const DiscardCase& c = GetParam();
  ConstructionWorld world;
  game::GameManager& m = world.manager();
  engine::GameObject* object = nullptr;
  if (c.carrying == Carrying::NewObject) {
    object = world.Build(kDisplayShelf);
  } else {
    object = &world.Place(kDisplayShelf);
    // One unit is enough to make the shelf count as filled. PutOnShelf ends its arranging, so the
    // object can be picked up right after.
    if (c.carrying == Carrying::MovedFilled) world.PutOnShelf(*object, 1, 4, 1);
    m.NesneDuzenle();
  }
  const engine::Ref<engine::GameObject> carried(object);
  // Read after the purchase, so that the comparison below sees nothing but the refund.
  const int money = world.Money();

  if (c.walkOut) {
    // Leaving the store is itself the discard; no button is pressed in this branch.
    world.WalkTo(kOutside);
    EXPECT_FALSE(m.MarketMi);
  } else {
    m.NesneYokEt();
    world.Settle();
  }

  EXPECT_EQ(static_cast<bool>(carried), !c.destroyed);
  EXPECT_EQ(world.Money(), money + c.refund);
  EXPECT_EQ(world.Warning(), c.warning);
  // From here on `object` may dangle, so the destroyed case returns before it is used again.
  if (c.destroyed) {
    EXPECT_FALSE(m.SanalNesne);
    EXPECT_FALSE(m.NesneBuildPanel->activeSelf());
    return;
  }
  // Still carried: it can be put down once back inside.
  ASSERT_TRUE(Carried(*object, world));
  world.WalkTo(kInside);
  EXPECT_TRUE(m.MarketMi);
  m.NesneUretimOnayla();
  EXPECT_TRUE(Placed(*object, world));
  EXPECT_EQ(world.Money(), money);
}

// The same moved, empty object brings 1000 when carried out and nothing when deleted inside. A
// filled one survives both ways, and a new one was never paid for, so nothing comes back.
INSTANTIATE_TEST_SUITE_P(
    Carrying, DiscardTest,
    ::testing::Values(
        DiscardCase{{"NewWalkedOut"}, Carrying::NewObject, true, true, 0, ""},
        DiscardCase{{"MovedEmptyWalkedOut"}, Carrying::MovedEmpty, true, true, 1000, ""},
        DiscardCase{{"MovedFilledWalkedOut"},
                    Carrying::MovedFilled,
                    true,
                    false,
                    0,
                    "Objects with full shelves cannot be deleted!"},
        DiscardCase{{"MovedEmptyDeletedInside"}, Carrying::MovedEmpty, false, true, 0, ""},
        DiscardCase{{"MovedFilledDeletedInside"},
                    Carrying::MovedFilled,
                    false,
                    false,
                    0,
                    "Objects with full shelves cannot be deleted!"}),
    CaseName<DiscardCase>);

struct SecondChoiceCase : NamedCase {
  bool carriedHoldsItems;
};

class SecondChoiceTest : public ::testing::TestWithParam<SecondChoiceCase> {};

TEST_P(SecondChoiceTest, ABuildChoiceWhileCarryingDiscardsTheCarriedObjectOrNothing) {
  const SecondChoiceCase& c = GetParam();
  ConstructionWorld world;
  game::GameManager& m = world.manager();
  // Enough for the second object, which costs 2500, so a refusal can't come from want of money.
  world.SetMoney(10000);
  engine::GameObject* first = nullptr;
  if (c.carriedHoldsItems) {
    first = &world.Place(kDisplayShelf);
    world.PutOnShelf(*first, 0, 2, 3);
    m.NesneDuzenle();
  } else {
    first = world.Build(kDisplayShelf);
  }
  const engine::Ref<engine::GameObject> old(first);

  // Asks for another type while the first object is still at the carry point. What Build returns
  // is the object carried afterwards, which may be the old one.
  engine::GameObject* second = world.Build(4);

  const std::vector<engine::GameObject*> copies = world.CopiesOf(4);
  if (c.carriedHoldsItems) {
    // The filled object stays the one carried and nothing is lost at the carry point.
    EXPECT_EQ(world.Warning(), "Objects with full shelves cannot be deleted!");
    EXPECT_EQ(second, old.get());
    EXPECT_TRUE(copies.empty());
    EXPECT_TRUE(Carried(*old, world));
  } else {
    EXPECT_FALSE(old);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(second, copies[0]);
    EXPECT_TRUE(Carried(*second, world));
  }
  // Neither outcome charges anything, as a new object is paid for when it is confirmed.
  EXPECT_EQ(world.Money(), 10000);
  // Whichever object won, exactly one may hang at the carry point; a second would be carried along
  // without being selected.
  EXPECT_EQ(world.carryPoint().transform().childCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Carried, SecondChoiceTest,
                         ::testing::Values(SecondChoiceCase{{"EmptyNewObject"}, false},
                                           SecondChoiceCase{{"ObjectWithItems"}, true}),
                         CaseName<SecondChoiceCase>);

struct ObstacleCase : NamedCase {
  bool leaveTheLast;  // else the one entered first leaves
  bool free;
};

class ObstacleTest : public ::testing::TestWithParam<ObstacleCase> {};

TEST_P(ObstacleTest, OnlyTheObstacleEnteredLastFreesTheSpot) {
  const ObstacleCase& c = GetParam();
  ConstructionWorld world;
  game::GameManager& m = world.manager();
  engine::GameObject& object = *world.Build(kDisplayShelf);
  const engine::Vec3 spot = world.carryPoint().transform().position();
  engine::GameObject& first = world.AddObstacle(spot);
  // Settling between the two obstacles fixes the order in which they are entered, which is what
  // the cases differ in.
  world.Settle();
  engine::GameObject& last = world.AddObstacle(spot + engine::Vec3(0.2f, 0.0f, 0.0f));
  world.Settle();
  EXPECT_FALSE(m.KonumTemizMi);
  EXPECT_EQ(SpotColour(object), engine::Color::red);

  (c.leaveTheLast ? last : first).transform().SetPosition({60.0f, 1.0f, 60.0f});
  world.Settle();

  EXPECT_EQ(m.KonumTemizMi, c.free);
  EXPECT_EQ(SpotColour(object), c.free ? engine::Color::green : engine::Color::red);
  m.NesneUretimOnayla();
  EXPECT_EQ(Placed(object, world), c.free);
  EXPECT_EQ(world.Warning(), c.free ? "" : "The object cannot be placed!");
}

INSTANTIATE_TEST_SUITE_P(TwoOverlapping, ObstacleTest,
                         ::testing::Values(ObstacleCase{{"LastLeaves"}, true, true},
                                           ObstacleCase{{"FirstLeaves"}, false, false}),
                         CaseName<ObstacleCase>);

// Where the player stands and looks, next to a shelf placed 2 m ahead (its selection volume
// reaching 2 m round it): only facing it offers it for editing.
struct ReachCase : NamedCase {
  engine::Vec3 offset;  // from where the player stood to place it
  float yaw;
  bool offered;
};

class ReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ReachTest, TheEditPromptComesUpOnlyFacingTheObjectWithinReach) {
  const ReachCase& c = GetParam();
  ConstructionWorld world;
  game::GameManager& m = world.manager();
  engine::GameObject& shelf = world.Place(kDisplayShelf);
  // Turned before the walk, because WalkTo lets the triggers answer and the facing has to be final
  // by then.
  world.player().transform().SetRotation(engine::QuatFromEuler({0.0f, c.yaw, 0.0f}));
  world.WalkTo(kInside + c.offset);

  EXPECT_EQ(m.SanalNesne.get(), c.offered ? &shelf : nullptr);
  EXPECT_EQ(m.NesneDuzenlemePanel->activeSelf(), c.offered);
}

TEST(PlacementTest, TurningAwayWithdrawsTheOfferAndTurningBackMakesItAgain) {
  ConstructionWorld world;
  game::GameManager& m = world.manager();
  engine::GameObject& shelf = world.Place(kDisplayShelf);
  // The player stays where it is, so the offer has to follow the heading and not just the start
  // and end of a contact. At 20 degrees the line of sight passes about 0.73 m beside a centre 2 m
  // ahead, and the shelf still counts as faced.
  for (const auto& [yaw, offered] : {std::pair{180.0f, false}, std::pair{0.0f, true},
                                     std::pair{-110.0f, false}, std::pair{20.0f, true}}) {
    world.player().transform().SetRotation(engine::QuatFromEuler({0.0f, yaw, 0.0f}));
    world.Settle();
    EXPECT_EQ(m.SanalNesne.get(), offered ? &shelf : nullptr) << yaw;
    EXPECT_EQ(m.NesneDuzenlemePanel->activeSelf(), offered) << yaw;
  }
}

// The shelf stands ahead along +z. From 2.2 m to its side, yaw 0 looks past it and yaw 90 turns
// towards +x and faces it. Stepping back 3 m puts its centre 5 m away, out of reach.
INSTANTIATE_TEST_SUITE_P(
    NextToAShelf, ReachTest,
    ::testing::Values(ReachCase{{"FacingIt"}, {0.0f, 0.0f, 0.0f}, 0.0f, true},
                      ReachCase{{"TurnedAway"}, {0.0f, 0.0f, 0.0f}, 180.0f, false},
                      ReachCase{{"WalkingPastItsSide"}, {-2.2f, 0.0f, 2.0f}, 0.0f, false},
                      ReachCase{{"LookingAtItFromItsSide"}, {-2.2f, 0.0f, 2.0f}, 90.0f, true},
                      ReachCase{{"FacingItOutOfReach"}, {0.0f, 0.0f, -3.0f}, 0.0f, false}),
    CaseName<ReachCase>);

TEST(PlacementTest, PassingPlacedObjectsWhileCarryingKeepsTheCarriedOne) {
  ConstructionWorld world;
  game::GameManager& m = world.manager();
  world.Place(kDisplayShelf);
  // Far enough back to lose the selection, so that the register built next is the one thing
  // SanalNesne can refer to.
  world.WalkTo(kInside + engine::Vec3(0.0f, 0.0f, -6.0f));
  EXPECT_FALSE(m.SanalNesne) << "walked away from it";
  engine::GameObject& carried = *world.Build(kRegister);

  // The first step ends about 1 m from the placed shelf, where it might be offered; the second
  // returns to the open spot where the register can be confirmed.
  for (engine::Vec3 step : {engine::Vec3(0.0f, 0.0f, 1.0f), engine::Vec3(0.0f, 0.0f, -6.0f)}) {
    world.WalkTo(kInside + step);
    EXPECT_EQ(m.SanalNesne.get(), &carried);
    EXPECT_FALSE(m.NesneDuzenlemePanel->activeSelf());
  }
  m.NesneUretimOnayla();
  EXPECT_TRUE(Placed(carried, world));
}

TEST(PlacementTest, CarryingTipsTheViewDownAndPuttingDownLevelsIt) {
  ConstructionWorld world;
  // The view sits on an object of its own under the player, so its pitch can be read locally,
  // apart from the character's rotation.
  engine::GameObject& eye = world.scene().CreateObject("Eye", &world.player().transform());
  auto& view = eye.AddComponent<game::CarryView>();
  view.gameManager = engine::Ref<game::GameManager>(world.manager());
  const auto pitch = [&eye] { return eye.transform().localEulerAngles().x; };
  world.Build(kDisplayShelf);
  // Short enough to catch the view partway; after the further 0.5 s below it must have arrived.
  world.Wait(0.1f);
  EXPECT_GT(pitch(), 0.0f) << "tipping down";
  EXPECT_LT(pitch(), game::CarryView::kCarryPitch) << "not in one jump";
  world.Wait(0.5f);
  EXPECT_NEAR(pitch(), game::CarryView::kCarryPitch, 1e-3f);
  EXPECT_NEAR(world.player().transform().eulerAngles().x, 0.0f, 1e-3f) << "the character level";
  world.manager().NesneUretimOnayla();
  world.Wait(0.5f);
  EXPECT_NEAR(view.pitch, 0.0f, 1e-4f);

  // Arranging right after putting one down: its view is framed level.
  engine::GameObject& shelf = *world.Build(kDisplayShelf);
  world.Wait(0.5f);
  world.manager().NesneUretimOnayla();
  // One frame is far too short for the view to level by itself, so the exact 0 below has to come
  // from the start of arranging.
  world.Step();
  // Selected by hand, since a single frame may not be enough for the contact to be reported.
  world.manager().SanalNesne = engine::Ref<engine::GameObject>(shelf);
  world.manager().RafDuzenle(false);
  world.Step();
  EXPECT_EQ(view.pitch, 0.0f);
}

TEST(PlacementTest, FourQuarterTurnsComeBackToTheStart) {
  ConstructionWorld world;
  engine::Transform& t = world.Build(kDisplayShelf)->transform();
  const engine::Quat start = t.rotation();

  world.manager().NesneDondur(90);
  // A quarter turn carries the forward axis onto the right axis, which also fixes the direction of
  // a positive angle.
  EXPECT_LT(glm::distance(t.forward(), engine::kRight), 1e-5f) << "turned about its own up";
  for (int i = 0; i < 3; ++i) world.manager().NesneDondur(90);

  // After a full 360 degrees the quaternion may come back negated, which SameRotation accepts.
  EXPECT_TRUE(SameRotation(t.rotation(), start));
}

// `act` may hold expectations of its own; the test body adds the ones shared by every refusal.
struct RefusalCase : NamedCase {
  std::function<void(ConstructionWorld&)> act;
  std::string warning;
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, RefusedActionWarnsAndChangesNothing) {
  const RefusalCase& c = GetParam();
  ConstructionWorld world;
  world.SetMoney(50000);
  const int money = world.Money();

  c.act(world);

  EXPECT_EQ(world.Warning(), c.warning);
  EXPECT_EQ(world.Money(), money);
  // Placed objects carry this tag, so an empty result shows that nothing was put down, even where
  // one is still carried.
  EXPECT_TRUE(world.scene().FindGameObjectsWithTag("KayitNesne").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Construction, RefusalTest,
    ::testing::Values(RefusalCase{{"BuildOutsideTheStore"},
                                  [](ConstructionWorld& w) {
                                    w.WalkTo(kOutside);
                                    EXPECT_EQ(w.Build(kDisplayShelf), nullptr);
                                    EXPECT_TRUE(w.CopiesOf(kDisplayShelf).empty());
                                  },
                                  "You must be in the market!"},
                      RefusalCase{{"ConfirmWithNothingCarried"},
                                  [](ConstructionWorld& w) { w.manager().NesneUretimOnayla(); },
                                  "The object cannot be placed!"},
                      RefusalCase{{"ConfirmOutsideTheStore"},
                                  [](ConstructionWorld& w) {
                                    engine::GameObject& object = *w.Build(kDisplayShelf);
                                    // Cleared by hand, because really walking out would discard
                                    // the new object before the confirmation could be refused.
                                    w.manager().MarketMi = false;
                                    w.manager().NesneUretimOnayla();
                                    EXPECT_TRUE(Carried(object, w));
                                  },
                                  "The object cannot be placed!"},
                      RefusalCase{{"EditWhileTheShopIsOpen"},
                                  [](ConstructionWorld& w) {
                                    // The flag is false while the shop is open. Nothing is
                                    // selected here either, yet the warning names the open shop.
                                    w.manager().DukkanDuzenlemeAktif = false;
                                    w.manager().NesneDuzenle();
                                  },
                                  "Editing cannot be done when the shop is open!"}),
    CaseName<RefusalCase>);

// Reads the file afresh on each call. A missing file and an unreadable one both give an empty
// layout, so the test first asserts a size of 1 before it relies on emptiness.
std::vector<game::StoreObjectData> SavedLayout(const testsupport::TempDir& folder) {
  const std::optional<std::string> text = engine::ReadTextFile(folder.path() / "store_data.json");
  if (!text) return {};
  return game::ReadStoreLayout(*text, nullptr).value_or(std::vector<game::StoreObjectData>{});
}

TEST(PlacementTest, EveryLayoutChangeIsSavedByTheEndOfItsFrame) {
  testsupport::TempDir folder;
  // Passing a folder makes the world write its layout to disk. The folder is declared first, so it
  // outlives the world that saves into it.
  ConstructionWorld world(folder.path());
  game::GameManager& m = world.manager();

  engine::GameObject& object = world.Place(kDisplayShelf);
  ASSERT_EQ(SavedLayout(folder).size(), 1u);
  EXPECT_EQ(SavedLayout(folder)[0].Name, "Nesne0");

  world.PutOnShelf(object, 2, 7, 2);
  // Changes are written by the end of the frame, so one step is needed before the file is read.
  world.Step();
  EXPECT_EQ(SavedLayout(folder).at(0).ToplamUrun, 2);

  // Taken off within the frame of the save: the item still hangs there but is not saved.
  m.SanalNesne = engine::Ref<engine::GameObject>(object);
  m.RafDuzenle(false);
  // Two moves of the selector lead to section 2, where the items were put.
  m.rafYonet(+1);
  m.rafYonet(+1);
  m.RafNesneKaldir();
  world.Step();
  EXPECT_EQ(SavedLayout(folder).at(0).ToplamUrun, 1);
  m.RafNesneKaldir();
  m.rafDuzenlemeBitir();
  world.Step();
  EXPECT_EQ(SavedLayout(folder).at(0).ToplamUrun, 0);

  // Saved while carried, the object is where it stood before.
  const float home = object.transform().position().x;
  // Moves the carried object 4 m aside and saves on purpose in that state. The file must still
  // hold `home`, so that loading it would not find the shelf at the carry point.
  m.NesneDuzenle();
  world.WalkTo(kInside + engine::Vec3(4.0f, 0.0f, 0.0f));
  m.SaveStoreChanges();
  ASSERT_EQ(SavedLayout(folder).size(), 1u);
  EXPECT_NEAR(SavedLayout(folder)[0].PosX, home, 1e-4f);
  m.NesneUretimOnayla();
  world.Settle();
  // Once confirmed, the object's new position replaces the one kept while it was carried.
  EXPECT_NEAR(SavedLayout(folder).at(0).PosX, object.transform().position().x, 1e-4f);

  ASSERT_EQ(m.SanalNesne.get(), &object);
  m.NesneDuzenle();
  m.NesneYokEt();
  // The entry kept for a carried object must go with it: after the deletion and one frame the file
  // lists nothing.
  world.Step();
  EXPECT_TRUE(SavedLayout(folder).empty());
}

}  // namespace
}  // namespace constructiontest
