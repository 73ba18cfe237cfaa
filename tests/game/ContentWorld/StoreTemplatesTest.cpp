/*
 * Spawns the template of each object the build menu sells into a fresh ContentWorld and checks its
 * parts, controls and measurements. The parameterised tests run once per kTable row and use the
 * row's type as the index into MagazaNesne; the plain tests at the end look at the list itself,
 * the registers and how copies behave next to each other. Parts are reached by child index: 0 is
 * the placement visual, 1 and 2 the normal visuals, 3 the section marker, 4 the player's
 * viewpoint, 5 the customers' point and 6 the cashier's. Geometry is measured against
 * Footprint(root), which is in the root's own space with the front at low z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/NameDigits.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/NesneBuildKontrol.h"
#include "game/GameLevel/PlacementGhost.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/GameLevel/StoreObjectParts.h"
#include "tests/game/ContentWorld/ContentWorld.h"

namespace contentworld {
namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Vec3;

// Selects which RafKontrol flag ShelfControlMatchesTheTable expects to be set. Display stands for
// none of them.
enum Kind { Display, Stock, Register, Boxes, Decor };

// One expected object: type is its index in MagazaNesne, sections the number of entries in Raflar,
// rafSinir the item slots in each. Decor rows have 0 for both, so the slot checks pass over them.
struct Row {
  int type;
  int sections;
  int rafSinir;
  Kind kind;
};

// What the build menu sells: sections x items per section, and what each object is.
constexpr Row kTable[] = {
    {0, 3, 6, Display},  {1, 2, 4, Stock},   {2, 1, 5, Register}, {3, 3, 5, Boxes},
    {4, 0, 0, Decor},    {5, 4, 8, Display}, {6, 3, 6, Display},  {7, 1, 5, Register},
    {8, 6, 10, Display}, {9, 4, 4, Stock},   {10, 2, 8, Display}, {11, 4, 6, Boxes},
    {12, 0, 0, Decor},
};

// Slots lie 0.5 apart, so items 0.45 wide leave 0.05 between neighbours in an unscaled section.
constexpr float kItemHalfWidth = 0.225f;
constexpr float kEyeAboveRoot = 0.7f;  // the player's camera sits this far above its object

// GoogleTest builds a new fixture for each test and row, so objects spawned by one run are not
// there in the next.
class StoreTemplatesTest : public ::testing::TestWithParam<Row> {
 protected:
  // Makes another copy on each call. The null check is an EXPECT because ASSERT returns without a
  // value, which a function returning a reference cannot do.
  GameObject& Spawn() {
    const engine::Template* recipe = world.manager().MagazaNesne.at(GetParam().type);
    EXPECT_NE(recipe, nullptr);
    return world.Spawn(*recipe);
  }

  ContentWorld world;
};

// A point in the root's space lies outside the footprint's floor area.
bool OutsideFootprint(const engine::Bounds& footprint, Vec3 local) {
  // Being clear on one axis is enough, and height is ignored. With extents 1.0 by 0.5, a point 0.2
  // off in x and 0.6 off in z is outside; a point exactly on the edge still counts as inside.
  return std::abs(local.x - footprint.center.x) > footprint.extents.x ||
         std::abs(local.z - footprint.center.z) > footprint.extents.z;
}

// The horizontal part of `from`'s forward points at the footprint's middle.
bool Faces(const engine::Transform& from, const GameObject& root) {
  // The footprint's centre is in root space and must become a world position before the world
  // position of `from` is subtracted.
  Vec3 toward = root.transform().TransformPoint(Footprint(root).center) - from.position();
  Vec3 forward = from.forward();
  // Without this, a viewpoint tilted towards the floor or placed at another height would change
  // the angle. Both vectors need some horizontal length left, or they cannot be normalised.
  toward.y = forward.y = 0.0f;
  // For unit vectors a dot product above 0.7 means the directions differ by less than about 46
  // degrees.
  return glm::dot(glm::normalize(forward), glm::normalize(toward)) > 0.7f;
}

// Every part drawn under `visual` has the colour's hue, lets the world show through and casts
// no shadow.
::testing::AssertionResult AllTinted(GameObject& visual, engine::Color hue) {
  const auto renderers = visual.GetComponentsInChildren<engine::MeshRenderer>(true);
  // With no renderers the loop would check nothing and report success, so an empty visual fails
  // here.
  if (renderers.empty()) return ::testing::AssertionFailure() << "nothing drawn";
  for (const engine::MeshRenderer* renderer : renderers) {
    const engine::Material& material = *renderer->sharedMaterial();
    const engine::Color c = material.color();
    // The hue has to match exactly. Alpha may have any value and appears only in the failure
    // message.
    if (c.r != hue.r || c.g != hue.g || c.b != hue.b || !material.transparent() ||
        renderer->castShadows) {
      return ::testing::AssertionFailure()
             << renderer->gameObject().name() << " is " << c.r << " " << c.g << " " << c.b << " "
             << c.a << (renderer->castShadows ? ", casting a shadow" : "");
    }
  }
  return ::testing::AssertionSuccess();
}

// The type is read back from the name, so a stray digit would change it: type 10 with a 2
// elsewhere in its name could read as 102. The template's name and the spawned copy's name are
// checked separately.
TEST_P(StoreTemplatesTest, NameCarriesTheTypeAsItsOnlyDigits) {
  const std::string& name = world.manager().MagazaNesne.at(GetParam().type)->name();
  std::string digits;
  for (char c : name) {
    if (c >= '0' && c <= '9') digits += c;
  }
  EXPECT_EQ(digits, std::to_string(GetParam().type)) << name;
  EXPECT_EQ(engine::DigitsOfName(Spawn().name()), GetParam().type);
}

TEST_P(StoreTemplatesTest, ShelfControlMatchesTheTable) {
  const Row row = GetParam();
  GameObject& root = Spawn();
  // A copy restored from the saved layout must be found by the next save.
  EXPECT_EQ(root.tag(), "KayitNesne");
  const auto* rk = root.GetComponent<game::RafKontrol>();
  ASSERT_NE(rk, nullptr);
  EXPECT_EQ(rk->rafSinir, row.rafSinir);
  EXPECT_EQ(rk->Raflar.size(), static_cast<std::size_t>(row.sections));
  // Equality catches a flag set by mistake as well as a missing one: a Register row needs KasaMi
  // true and the other three false.
  EXPECT_EQ(rk->StokDepoMu, row.kind == Stock);
  EXPECT_EQ(rk->KasaMi, row.kind == Register);
  EXPECT_EQ(rk->KutuRafMi, row.kind == Boxes);
  EXPECT_EQ(rk->FashionMu, row.kind == Decor);
  EXPECT_FALSE(rk->KasiyerVarMi);
  EXPECT_FALSE(rk->KasadaMusteriVarMi);
}

// Takes each slot from section space through world space into root space, so a section may be
// shifted or turned. Slots run along the section's x from its origin: with rafSinir 6 the last is
// at 2.5, and the items span 2.5 + 2 * 0.225 = 2.95 if nothing is scaled.
TEST_P(StoreTemplatesTest, EverySectionHasRoomForItsItemsInsideTheFootprint) {
  GameObject& root = Spawn();
  const auto& rk = *root.GetComponent<game::RafKontrol>();
  const engine::Bounds footprint = Footprint(root);
  for (const auto& section : rk.Raflar) {
    ASSERT_TRUE(section);
    // The section must belong to this copy; a reference leading to the template or to another copy
    // would fail here.
    EXPECT_TRUE(IsWithin(*section, root));
    for (int slot = 0; slot < rk.rafSinir; ++slot) {
      const Vec3 item = root.transform().InverseTransformPoint(
          section->transform().TransformPoint({0.5f * static_cast<float>(slot), 0.0f, 0.0f}));
      // The half width is added on both axes because a turned section runs along the root's z
      // instead of its x.
      EXPECT_LE(std::abs(item.x - footprint.center.x) + kItemHalfWidth, footprint.extents.x)
          << section->name() << " slot " << slot;
      EXPECT_LE(std::abs(item.z - footprint.center.z) + kItemHalfWidth, footprint.extents.z)
          << section->name() << " slot " << slot;
    }
  }
}

TEST_P(StoreTemplatesTest, ComesInPlacementAppearance) {
  GameObject& root = Spawn();
  // The tests reach children 0 to 6 by index, so fewer than seven would make those lookups
  // meaningless.
  ASSERT_GE(root.transform().childCount(), 7u);
  GameObject& placement = root.child(0);
  EXPECT_TRUE(placement.activeSelf());
  const auto* trigger = placement.GetComponent<BoxCollider>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->isTrigger());
  EXPECT_NE(placement.GetComponent<game::NesneBuildKontrol>(), nullptr);
  EXPECT_TRUE(AllTinted(placement, engine::Color::green));
  EXPECT_FALSE(root.child(1).activeSelf());
  EXPECT_FALSE(root.child(2).activeSelf());
  EXPECT_FALSE(root.child(3).activeSelf()) << "the section marker shows only while arranging";
}

// The player carrying it sees the fixture's own shape, with its footprint outlined on the floor
// and an arrow out of its front, where customers will stand.
TEST_P(StoreTemplatesTest, PlacementVisualCopiesTheFixtureAndMarksItsFront) {
  GameObject& root = Spawn();
  const engine::Bounds footprint = Footprint(root);
  // Measured before the first Update, while only the floor marks exist, and kept for the
  // comparison with the finished copy below.
  const engine::Bounds marks = RenderedBounds(root.child(0));
  EXPECT_LT(marks.min().z, footprint.min().z - 0.5f) << "an arrow out of the front";
  // The outline reaches 0.025 past the footprint. With the back edge at 0.5, anything from 0.495
  // to 0.555 passes.
  EXPECT_NEAR(marks.max().z, footprint.max().z + 0.025f, 0.03f) << "the outline at the back";
  EXPECT_NEAR(marks.min().x, footprint.min().x - 0.025f, 0.03f) << "and at the sides";
  EXPECT_NEAR(marks.max().x, footprint.max().x + 0.025f, 0.03f);
  EXPECT_LT(marks.max().y, 0.05f) << "all on the floor until it is first shown";

  auto& ghost = *root.child(0).GetComponent<game::PlacementGhost>();
  ghost.Update();  // its first frame shown
  const std::size_t parts = root.child(0).GetComponentsInChildren<engine::MeshRenderer>().size();
  ghost.Update();
  EXPECT_EQ(root.child(0).GetComponentsInChildren<engine::MeshRenderer>().size(), parts)
      << "built once";
  // The fixture is split over children 1 and 2, so their corners are merged into one box to
  // compare with the single copy.
  const engine::Bounds model = engine::Bounds::FromMinMax(
      glm::min(RenderedBounds(root.child(1)).min(), RenderedBounds(root.child(2)).min()),
      glm::max(RenderedBounds(root.child(1)).max(), RenderedBounds(root.child(2)).max()));
  const engine::Bounds drawn = RenderedBounds(root.child(0));
  EXPECT_NEAR(drawn.max().y, model.max().y, 1e-4f) << "as tall as the fixture";
  // The back edge is set by whichever reaches further, the copied fixture or the outline behind
  // it.
  EXPECT_NEAR(drawn.max().z, std::max(model.max().z, marks.max().z), 1e-4f);
  EXPECT_TRUE(AllTinted(root.child(0), engine::Color::green));
}

TEST_P(StoreTemplatesTest, NormalVisualsAreSelectableAndSolid) {
  GameObject& root = Spawn();
  const engine::Bounds footprint = Footprint(root);
  int selectable = 0;
  int solid = 0;
  // The two roles carry different tags, BuildObje and EngelArea, so the selection trigger and the
  // solid box cannot be on the same child.
  for (std::size_t role : {1u, 2u}) {
    GameObject& visual = root.child(role);
    EXPECT_FALSE(visual.GetComponentsInChildren<engine::MeshRenderer>(true).empty());
    for (const BoxCollider* box : visual.GetComponents<BoxCollider>()) {
      if (box->isTrigger() && visual.CompareTag("BuildObje")) {
        ++selectable;
        // Larger than the footprint, so the player held off by the solid box still touches it.
        EXPECT_GT(box->size().x, 2 * footprint.extents.x);
        EXPECT_GT(box->size().z, 2 * footprint.extents.z);
      }
      if (!box->isTrigger()) {
        ++solid;
        EXPECT_TRUE(visual.CompareTag("EngelArea"));
        // A collider's size is its full length while extents are half lengths, hence the factor of
        // two.
        EXPECT_NEAR(box->size().x, 2 * footprint.extents.x, 1e-4f);
        EXPECT_NEAR(box->size().z, 2 * footprint.extents.z, 1e-4f);
      }
    }
  }
  EXPECT_EQ(selectable, 1);
  EXPECT_EQ(solid, 1);
}

// The placement visual and the solid box show and block exactly what is there.
TEST_P(StoreTemplatesTest, EverythingDrawnStaysInsideTheFootprint) {
  GameObject& root = Spawn();
  const engine::Bounds footprint = Footprint(root);
  for (std::size_t role : {1u, 2u, 3u}) {
    const engine::Bounds drawn = RenderedBounds(root.child(role));
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(drawn.min()[axis], footprint.min()[axis] - 0.03f) << "child " << role;
      EXPECT_LE(drawn.max()[axis], footprint.max()[axis] + 0.03f) << "child " << role;
    }
  }
  // The limits above would also pass with a footprint far too large. Here the two visuals together
  // must fill over 90% of its width and depth: more than 1.8 of a 2.0 footprint.
  const engine::Bounds body = RenderedBounds(root.child(1));
  const engine::Bounds trim = RenderedBounds(root.child(2));
  const Vec3 drawn = glm::max(body.max(), trim.max()) - glm::min(body.min(), trim.min());
  EXPECT_GT(drawn.x, footprint.size().x * 0.9f) << "the footprint fits the fixture";
  EXPECT_GT(drawn.z, footprint.size().z * 0.9f) << "the footprint fits the fixture";
}

TEST_P(StoreTemplatesTest, PointsStandClearOfTheFixtureAndFaceIt) {
  GameObject& root = Spawn();
  const engine::Bounds footprint = Footprint(root);
  const engine::Transform& view = root.child(4).transform();
  // Puts the viewpoint at 1.6 - 0.7 = 0.9, the height at which the walking player's root stands
  // above the floor.
  EXPECT_NEAR(view.position().y + kEyeAboveRoot, 1.6f, 1e-4f)
      << "the player moved to the viewpoint looks from eye height";
  EXPECT_TRUE(OutsideFootprint(footprint, view.localPosition()));
  EXPECT_TRUE(Faces(view, root));

  const engine::Transform& customer = root.child(5).transform();
  EXPECT_LT(customer.localPosition().z, footprint.center.z - footprint.extents.z)
      << "customers stand in front";
  EXPECT_TRUE(Faces(customer, root));
  EXPECT_TRUE(OutsideFootprint(footprint, root.child(6).transform().localPosition()));

  // Customers visit everything but stock racks and decoration.
  const bool target = GetParam().kind != Stock && GetParam().kind != Decor;
  const auto* zone = root.child(5).GetComponent<BoxCollider>();
  // Compared both ways: a stock rack with a customer zone fails just like a till without one.
  EXPECT_EQ(zone != nullptr && zone->isTrigger(), target);
}

// Names each run after its type, so a failure reads as Type10 and not as a bare position in the
// table.
INSTANTIATE_TEST_SUITE_P(AllTypes, StoreTemplatesTest, ::testing::ValuesIn(kTable),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

TEST(StoreTemplates, OneTemplatePerObjectType) {
  ContentWorld world;
  ASSERT_EQ(world.manager().MagazaNesne.size(),
            static_cast<std::size_t>(game::GameManager::kObjectTypeCount));
  for (const engine::Template* recipe : world.manager().MagazaNesne) EXPECT_NE(recipe, nullptr);
}

// Behind means past the footprint's high-z edge, opposite the customers, who stand beyond its
// low-z edge.
TEST(StoreTemplates, RegistersAreServedFromBehind) {
  ContentWorld world;
  for (const Row& row : kTable) {
    if (row.kind != Register) continue;
    GameObject& root = world.Spawn(*world.manager().MagazaNesne.at(row.type));
    const engine::Bounds footprint = Footprint(root);
    const float back = footprint.center.z + footprint.extents.z;
    EXPECT_GT(root.child(4).transform().localPosition().z, back) << "the player serves at the till";
    EXPECT_GT(root.child(6).transform().localPosition().z, back) << "so does the cashier";
  }
}

TEST(StoreTemplates, ABlockedCopyTurnsRedAllOverAndAnotherStaysGreen) {
  ContentWorld world;
  const engine::Template& shelf = *world.manager().MagazaNesne.at(0);
  GameObject& a = world.Spawn(shelf);
  GameObject& b = world.Spawn(shelf);
  // The trigger callbacks are called by hand with no physics step, so the wall needs just the tag
  // and a collider, not a position.
  GameObject& obstacle = world.scene().CreateObject("Wall");
  obstacle.SetTag("EngelArea");
  auto& wall = obstacle.AddComponent<BoxCollider>();
  auto& spotA = *a.child(0).GetComponent<game::NesneBuildKontrol>();

  // Blocked before its first frame: the copy is made red.
  spotA.OnTriggerEnter(wall);
  // Both copies build their visuals here. If they shared one tinted material, reddening the first
  // would redden the second too.
  for (GameObject* copy : {&a, &b}) copy->child(0).GetComponent<game::PlacementGhost>()->Update();
  EXPECT_TRUE(AllTinted(a.child(0), engine::Color::red));
  EXPECT_TRUE(AllTinted(b.child(0), engine::Color::green));
  spotA.OnTriggerExit(wall);
  EXPECT_TRUE(AllTinted(a.child(0), engine::Color::green));
}

TEST(StoreTemplates, AnObjectRestoredInPlaceMakesNoCopy) {
  ContentWorld world;
  GameObject& shelf = world.Spawn(*world.manager().MagazaNesne.at(0));
  const std::size_t drawn = shelf.GetComponentsInChildren<engine::MeshRenderer>(true).size();
  // Has to come before RunUpdates, because the ghost builds its copy in its first Update.
  game::ShowPlacementVisual(shelf, false);
  world.scene().RunUpdates();
  EXPECT_EQ(shelf.GetComponentsInChildren<engine::MeshRenderer>(true).size(), drawn);
  EXPECT_FALSE(shelf.child(0).GetComponent<game::PlacementGhost>()->built());
}

}  // namespace
}  // namespace contentworld
