/*
 * Tests the map's icons and its target arrow through the objects they leave in the scene. Icons
 * are added, moved and removed by name, and their places are read from their anchors with At. The
 * arrow is brought up to date by LateUpdate, which the tests call by hand after moving or
 * destroying something, since no game loop runs here.
 */
#include "packages/minimap/Minimap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "tests/packages/minimap/MinimapFixture.h"

namespace minimap {
namespace {

using engine::Vec2;
using engine::Vec3;

// One pixel is enough: the tests tell pictures apart by reference or by name and do not look at
// their contents.
engine::TextureRef Picture(const std::string& name) {
  return std::make_shared<engine::Texture>(name, 1, 1, std::vector<engine::Rgba8>(1));
}

void ExpectAt(Vec2 got, Vec2 expected) {
  EXPECT_NEAR(got.x, expected.x, 1e-5f);
  EXPECT_NEAR(got.y, expected.y, 1e-5f);
}

class MinimapTest : public MinimapFixture {
 protected:
  // A 20-unit arrow drawn at 16 headings, each picture named by its index.
  engine::Image& AddArrow() {
    engine::GameObject& object = scene.CreateObject("Arrow", &box->transform());
    engine::RectTransform::Require(object).SetSizeDelta(Vec2(20.0f));
    auto& arrow = object.AddComponent<engine::Image>();
    map->arrow = engine::Ref<engine::Image>(arrow);
    // The name is the heading index, which lets a test read the chosen picture back from the
    // sprite.
    for (int i = 0; i < 16; ++i) map->arrowPictures.push_back(Picture(std::to_string(i)));
    return arrow;
  }
};

TEST_F(MinimapTest, IconsGoOnByNameAndAnotherAddMovesThem) {
  const engine::TextureRef car = Picture("car");
  const engine::TextureRef van = Picture("van");
  // On the fixture's ground x = 50 is 150 / 200 = 0.75 across and z = -25 is 25 / 100 = 0.25 up;
  // the height of 2 plays no part.
  map->AddIcon("Aracicon", car, {50.0f, 2.0f, -25.0f});
  engine::GameObject* icon = map->Icon("Aracicon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->name(), "Aracicon");
  EXPECT_EQ(icon->transform().parent(), &box->transform());
  EXPECT_EQ(icon->GetComponent<engine::RectTransform>()->sizeDelta(), Vec2(28.0f));
  // An icon must not catch clicks meant for the map beneath it.
  EXPECT_FALSE(icon->GetComponent<engine::Image>()->raycastTarget);
  EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite, car);
  ExpectAt(At(*icon), {0.75f, 0.25f});

  map->AddIcon("Aracicon", van, {-50.0f, 0.0f, 25.0f});
  EXPECT_EQ(map->iconCount(), 1);
  // The same object is kept, so a pointer to the icon survives a second add under its name.
  EXPECT_EQ(map->Icon("Aracicon"), icon);
  EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite, van);
  ExpectAt(At(*icon), {0.25f, 0.75f});
  EXPECT_EQ(map->IconPosition("Aracicon"), Vec3(-50.0f, 0.0f, 25.0f));

  map->AddIcon("Spot", car, {0.0f, 0.0f, 0.0f});
  map->RemoveIcon("Aracicon");
  // Removing an unknown name does nothing, and the count below shows it.
  map->RemoveIcon("Nothing by this name");
  EXPECT_EQ(map->Icon("Aracicon"), nullptr);
  EXPECT_EQ(map->IconPosition("Aracicon"), std::nullopt);
  EXPECT_EQ(map->iconCount(), 1);
  // The map forgets the icon at once, but its object leaves the scene only with the flush.
  scene.FlushDestroyed();
  EXPECT_EQ(scene.Find("Aracicon", true), nullptr);
  ASSERT_NE(map->Icon("Spot"), nullptr);
  ExpectAt(At(*map->Icon("Spot")), {0.5f, 0.5f});
}

TEST_F(MinimapTest, IconsGoUnderTheIconLayerAndStayOnTheMapsEdge) {
  engine::GameObject& layer = scene.CreateObject("Icons", &box->transform());
  map->iconLayer = engine::Ref<engine::GameObject>(layer);
  // Lies far to the east and south of the ground shown. Half of 28 units is 14, so the centre
  // stops at 1 - 14 / 400 = 0.965 across and 14 / 200 = 0.07 up.
  map->AddIcon("Far away", Picture("far"), {500.0f, 0.0f, -90.0f});
  engine::GameObject* icon = map->Icon("Far away");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->transform().parent(), &layer.transform());
  // Half a 28-unit icon in from the right and bottom edges.
  ExpectAt(At(*icon), {1.0f - 14.0f / 400.0f, 14.0f / 200.0f});
}

TEST_F(MinimapTest, AnIconDestroyedElsewhereIsMadeAgainOnTheNextAdd) {
  map->AddIcon("Aracicon", Picture("car"), Vec3(0.0f));
  scene.Destroy(*map->Icon("Aracicon"));
  scene.FlushDestroyed();
  // LateUpdate drops the entry whose object is gone, which brings the count to zero before the
  // name is used again.
  map->LateUpdate();
  EXPECT_EQ(map->iconCount(), 0);
  map->AddIcon("Aracicon", Picture("car"), Vec3(0.0f));
  EXPECT_EQ(map->iconCount(), 1);
  EXPECT_NE(map->Icon("Aracicon"), nullptr);
}

TEST_F(MinimapTest, TheArrowFollowsItsTargetsPlaceAndHeading) {
  engine::Image& arrow = AddArrow();
  map->target = engine::Ref<engine::GameObject>(*walker);
  struct Case {
    Vec3 position;
    float yaw;
    Vec2 at;
    int picture;
  };
  // A picture covers 22.5 degrees: yaw 200 is 8.9 steps and picks 9, while -100 is the same as
  // 260, 11.6 steps, and picks 12. The last row shows that an arrow held at the edge still turns
  // with its target.
  const Case cases[] = {
      {{0.0f, 1.0f, 0.0f}, 0.0f, {0.5f, 0.5f}, 0},
      {{-60.0f, 1.0f, 20.0f}, 90.0f, {0.2f, 0.7f}, 4},
      {{10.0f, 0.0f, -10.0f}, 200.0f, {0.55f, 0.4f}, 9},
      {{10.0f, 0.0f, -10.0f}, -100.0f, {0.55f, 0.4f}, 12},
      // Off the map to the north-east: on its corner, 10 units in.
      {{300.0f, 0.0f, 90.0f}, 45.0f, {1.0f - 10.0f / 400.0f, 1.0f - 10.0f / 200.0f}, 2},
  };
  for (const Case& c : cases) {
    walker->transform().SetPositionAndRotation(c.position,
                                               engine::QuatFromEuler({0.0f, c.yaw, 0.0f}));
    map->LateUpdate();
    SCOPED_TRACE(c.yaw);
    EXPECT_TRUE(arrow.enabled());
    ExpectAt(At(arrow.gameObject()), c.at);
    ASSERT_NE(arrow.sprite, nullptr);
    EXPECT_EQ(arrow.sprite->name(), std::to_string(c.picture));
  }

  // Losing the target hides the arrow by disabling its image; the arrow's object stays.
  scene.Destroy(*walker);
  scene.FlushDestroyed();
  map->LateUpdate();
  EXPECT_FALSE(arrow.enabled());
}

}  // namespace
}  // namespace minimap
