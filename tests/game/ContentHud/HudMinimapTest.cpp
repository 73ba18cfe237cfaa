// The minimap as the level builds it: drawn from the town that stands in the scene, its
// markers on the buildings they name, the arrow on the player and the courier task's route.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/GameLevel/MapPictures.h"
#include "engine/render/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/minimap/MapProjection.h"
#include "packages/minimap/Minimap.h"
#include "packages/minimap/RoadRoute.h"
#include "tests/game/ContentHud/HudFixture.h"

namespace hudtest {
namespace {

using engine::Vec2;
using engine::Vec3;

// Ties two coordinate systems together: map objects are read through their anchors, town objects
// through their world bounds, and both end as ground points whose y holds the world's z.
class HudMinimapTest : public HudFixture {
 protected:
  // The lookup is dereferenced at once, so the scene must already hold a Minimap when the fixture
  // is constructed.
  HudMinimapTest() : map(*scene().FindObjectOfType<minimap::Minimap>(true)) {}

  // Where a map object's centre stands on the ground (x, z).
  Vec2 GroundOf(const engine::GameObject& object) const {
    const auto* box = object.GetComponent<engine::RectTransform>();
    // The midpoint of the anchors is a fraction of the map's area. On an axis running from -60 to
    // 60, anchors 0.7 and 0.8 give 0.75, which is ground 30. Offsets from the anchors are not
    // counted, so a marker has to be placed by its anchors.
    const Vec2 fraction = (box->anchorMin() + box->anchorMax()) * 0.5f;
    return map.area.min + fraction * (map.area.max - map.area.min);
  }
  // The ground a renderer covers (x, z).
  static bool Covers(const engine::GameObject& part, Vec2 ground) {
    const engine::Bounds bounds = part.GetComponent<engine::MeshRenderer>()->bounds();
    // Height plays no part, and a point exactly on an edge counts as covered.
    return ground.x >= bounds.min().x && ground.x <= bounds.max().x && ground.y >= bounds.min().z &&
           ground.y <= bounds.max().z;
  }
  // Matches the whole name and returns pointers the scene still owns.
  std::vector<engine::GameObject*> AllNamed(std::string_view name) {
    std::vector<engine::GameObject*> found;
    for (const auto& object : scene().objects()) {
      if (object->name() == name) found.push_back(object.get());
    }
    return found;
  }
  // Looks at direct children only, so deeper parts are reached by nesting calls. A miss is
  // recorded as a failure and the parent comes back, which gives the caller a valid reference to
  // go on with.
  engine::GameObject& ChildNamed(engine::GameObject& parent, std::string_view name) {
    for (engine::Transform* child : parent.transform().children()) {
      if (child->gameObject().name() == name) return child->gameObject();
    }
    ADD_FAILURE() << parent.name() << " has no " << name;
    return parent;
  }

  minimap::Minimap& map;
};

TEST_F(HudMinimapTest, MarkersSitOnTheBuildingsTheyName) {
  ASSERT_EQ(manager().MarketMapimg.size(), 4u);
  for (int s = 0; s < 4; ++s) {
    engine::GameObject& building = ChildNamed(*manager().Magazalar[s], "Building");
    const Vec2 at = GroundOf(manager().MarketMapimg[s]->gameObject());
    EXPECT_TRUE(Covers(ChildNamed(building, "Roof"), at)) << "store " << s;
    // A marker over its own roof is not enough: it must also miss the other three, which catches
    // markers that stand on a neighbour or roofs that overlap.
    for (int other = 0; other < 4; ++other) {
      if (other == s) continue;
      engine::GameObject& roof =
          ChildNamed(ChildNamed(*manager().Magazalar[other], "Building"), "Roof");
      EXPECT_FALSE(Covers(roof, at)) << "store " << s << " on " << other;
    }
  }
  EXPECT_TRUE(Covers(ChildNamed(Named("Wholesaler"), "Warehouse roof"),
                     GroundOf(Named("MapWholesalerIcon"))));
}

// Every piece of asphalt the town lays lies under a street of the map, and the map's streets
// run over paving (asphalt, or a sidewalk that carries on across the street).
TEST_F(HudMinimapTest, TheMapsStreetsAreTheTownsStreets) {
  const std::vector<engine::GameObject*> roads = AllNamed("Road");
  std::vector<engine::GameObject*> paved = AllNamed("Sidewalk");
  // Sidewalks and asphalt are pooled for the second half of the test, where either may lie under a
  // map street. The first half uses the asphalt alone.
  paved.insert(paved.end(), roads.begin(), roads.end());
  const std::vector<engine::GameObject*> streets = AllNamed("MapStreet");
  // With either list empty, the loop over it would pass without checking anything.
  ASSERT_FALSE(roads.empty());
  ASSERT_FALSE(streets.empty());
  const auto ground = [&](Vec2 fraction) {
    return map.area.min + fraction * (map.area.max - map.area.min);
  };
  const auto onMapStreet = [&](Vec2 point) {
    for (const engine::GameObject* street : streets) {
      const auto* box = street->GetComponent<engine::RectTransform>();
      const Vec2 min = ground(box->anchorMin());
      const Vec2 max = ground(box->anchorMax());
      // Clamping leaves a point unchanged exactly when it lies in the box, edges included: 5
      // within 0 to 10 stays 5, while 12 becomes 10 and no longer matches.
      if (point == glm::clamp(point, min, max)) return true;
    }
    return false;
  };
  for (const engine::GameObject* road : roads) {
    const engine::Bounds bounds = road->GetComponent<engine::MeshRenderer>()->bounds();
    // Two opposite corners and the centre stand for the whole piece of road.
    for (Vec3 corner : {bounds.min(), bounds.max(), bounds.center}) {
      const Vec2 point{corner.x, corner.z};
      if (point != glm::clamp(point, map.area.min, map.area.max)) continue;  // off the map
      EXPECT_TRUE(onMapStreet(point)) << point.x << " " << point.y;
    }
  }
  for (const engine::GameObject* street : streets) {
    const auto* box = street->GetComponent<engine::RectTransform>();
    // Samples move in tenths from the street's min corner towards its max corner, so they follow
    // the diagonal of its box.
    for (float along = 0.0f; along <= 1.0f; along += 0.1f) {
      const Vec2 point = ground(glm::mix(box->anchorMin(), box->anchorMax(), along));
      bool covered = false;
      // One piece of paving under the point is enough, whichever it is.
      for (const engine::GameObject* part : paved) covered = covered || Covers(*part, point);
      EXPECT_TRUE(covered) << point.x << " " << point.y;
    }
  }
}

TEST_F(HudMinimapTest, TheParkedVehicleIsMarkedWhereItStands) {
  app().Step();  // the controller starts and parks the vehicle
  engine::GameObject& icon = Named("Aracicon");
  EXPECT_EQ(icon.transform().parent(), &Named("MapIcons").transform());
  EXPECT_EQ(icon.GetComponent<engine::Image>()->sprite, content::MapVehiclePicture());
  // The vehicle's world position is the reference. Its x and z are compared with the marker's
  // ground x and y, within 0.05 units.
  const Vec3 parked = manager().SeciliArac()->transform().position();
  const Vec2 at = GroundOf(icon);
  EXPECT_NEAR(at.x, parked.x, 0.05f);
  EXPECT_NEAR(at.y, parked.z, 0.05f);
}

// The arrow turns by swapping its sprite among 32 pictures, so the test checks which picture is
// shown and not a rotation.
TEST_F(HudMinimapTest, TheArrowStandsOnThePlayerAndTurnsWithIt) {
  engine::GameObject& arrow = Named("MapPlayerArrow");
  const auto& pictures = content::MapArrowPictures();
  ASSERT_EQ(pictures.size(), 32u);
  struct Case {
    Vec3 position;
    float yaw;
    std::size_t picture;
  };
  // With 32 pictures, each stands for 360 / 32 = 11.25 degrees. A yaw of 90 gives picture 8 and
  // 270 gives 24. A yaw of 100 gives 8.89, which must round to 9 and not drop to 8.
  const Case cases[] = {
      {{-54.0f, 0.9f, 14.0f}, 0.0f, 0},    // in the first store, facing its back wall
      {{-40.0f, 0.9f, 3.0f}, 90.0f, 8},    // on the avenue, facing east
      {{6.0f, 0.9f, -13.0f}, 180.0f, 16},  // in the wholesaler's yard, facing it
      {{36.0f, 0.9f, 30.0f}, 270.0f, 24},  // up a side street, facing west
      {{60.0f, 0.9f, 20.0f}, 100.0f, 9},
  };
  app().Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaw);
    manager().PlayerAktif[0]->transform().SetPositionAndRotation(
        c.position, engine::QuatFromEuler({0.0f, c.yaw, 0.0f}));
    // The marker is read after a frame has run, because it follows the player during the step and
    // not at the moment of the move.
    app().Step();
    const Vec2 at = GroundOf(arrow);
    EXPECT_NEAR(at.x, c.position.x, 0.05f);
    EXPECT_NEAR(at.y, c.position.z, 0.05f);
    EXPECT_EQ(arrow.GetComponent<engine::Image>()->sprite, pictures[c.picture]);
  }
}

TEST_F(HudMinimapTest, TheCourierTaskMarksItsSpotAndRoutesThePlayerThere) {
  auto* route = scene().FindObjectOfType<minimap::RoadRoute>(true);
  ASSERT_NE(route, nullptr);
  // Route destinations and parking spots are parallel lists, so their lengths must agree.
  ASSERT_EQ(route->destinations.size(), manager().KargoParkKonumlar.size());
  app().Step(62);  // past the start fade
  Click("KarsilamaPanelKapatBtn");
  Click("KargoGorevBtn");
  app().Step();
  // The same component is kept for the whole test, since the task switches it on and off.
  const auto* target = manager().targeticon.get();
  ASSERT_TRUE(target->enabled());
  // HangiKonum is the index of the spot chosen for this task, so the expected place is looked up
  // after the task has started.
  const Vec3 spot = manager().KargoParkKonumlar[manager().HangiKonum]->transform().position();
  const Vec2 marked = GroundOf(target->gameObject());
  EXPECT_NEAR(marked.x, spot.x, 0.05f);
  EXPECT_NEAR(marked.y, spot.z, 0.05f);
  // More than one leg means the route bends on its way and is not a single straight line to the
  // spot.
  EXPECT_GT(route->shownLegs(), 1);

  // A second click on the same button ends the task, which must clear both the marker and the
  // route.
  Click("KargoGorevBtn");
  app().Step();
  EXPECT_FALSE(target->enabled());
  EXPECT_EQ(route->shownLegs(), 0);
}

}  // namespace
}  // namespace hudtest
