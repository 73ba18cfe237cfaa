#include "packages/minimap/RoadRoute.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/packages/minimap/MinimapFixture.h"
#include "tests/support/UiBoxes.h"

namespace minimap {
namespace {

using engine::Vec2;
using engine::Vec3;

// An avenue along x and a side street up from it at x = 20, two destinations on the side
// street and one on the avenue; the walker starts south of the avenue at x = -40.
class RoadRouteTest : public MinimapFixture {
 protected:
  RoadRouteTest() {
    engine::GameObject& layer = scene.CreateObject("mapnav", &box->transform());
    auto& rect = engine::RectTransform::Require(layer);
    rect.SetAnchors(Vec2(0.0f), Vec2(1.0f));
    rect.SetSizeDelta(Vec2(0.0f));
    route = &layer.AddComponent<RoadRoute>();
    route->streets.AddStreet({-100.0f, 0.0f}, {100.0f, 0.0f});
    route->streets.AddStreet({20.0f, 0.0f}, {20.0f, 50.0f});
    route->destinations = {{22.0f, 0.0f, 30.0f}, {60.0f, 0.0f, -2.0f}, {20.0f, 0.0f, 45.0f}};
    route->map = engine::Ref<Minimap>(*map);
    route->lineWidth = 6.0f;
    engine::GameObject& pin = testsupport::Box(scene, "targeticon", *box, Vec2(0.0f), Vec2(20.0f));
    marker = &pin.AddComponent<engine::Image>();
    route->marker = engine::Ref<engine::Image>(*marker);
    walker->transform().SetPosition({-40.0f, 1.0f, -10.0f});
    map->target = engine::Ref<engine::GameObject>(*walker);
  }

  // The legs shown, each as the two corners of the box its anchors span.
  std::vector<std::pair<Vec2, Vec2>> Legs() const {
    std::vector<std::pair<Vec2, Vec2>> legs;
    for (engine::Transform* child : route->transform().children()) {
      const auto* leg = child->gameObject().GetComponent<engine::Image>();
      if (!leg || !leg->enabled()) continue;
      const auto* rect = child->gameObject().GetComponent<engine::RectTransform>();
      EXPECT_EQ(rect->sizeDelta(), Vec2(6.0f));
      legs.emplace_back(rect->anchorMin(), rect->anchorMax());
    }
    return legs;
  }

  RoadRoute* route = nullptr;
  engine::Image* marker = nullptr;
};

// World x, z as map fractions.
Vec2 F(float x, float z) {
  return {(x + 100.0f) / 200.0f, (z + 50.0f) / 100.0f};
}

void ExpectLegs(const std::vector<std::pair<Vec2, Vec2>>& got,
                const std::vector<std::pair<Vec2, Vec2>>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(glm::distance(got[i].first, expected[i].first), 0.0f, 1e-5f) << i;
    EXPECT_NEAR(glm::distance(got[i].second, expected[i].second), 0.0f, 1e-5f) << i;
  }
}

TEST_F(RoadRouteTest, TheLineRunsAlongTheStreetsFromTheTargetToTheDestination) {
  route->SetDestination(0);
  EXPECT_EQ(route->destination, 0);
  // Up to the avenue, east to the side street, north to the spot's kerb, onto the spot.
  ExpectLegs(Legs(), {{F(-40, -10), F(-40, 0)},
                      {F(-40, 0), F(20, 0)},
                      {F(20, 0), F(20, 30)},
                      {F(20, 30), F(22, 30)}});
  EXPECT_EQ(route->shownLegs(), 4);
  EXPECT_NEAR(glm::distance(marker->rectTransform().anchorMin(), F(22, 30)), 0.0f, 1e-5f);

  // The walker goes on along the avenue: the line starts where it is now.
  walker->transform().SetPosition({50.0f, 1.0f, 0.0f});
  route->LateUpdate();
  ExpectLegs(Legs(), {{F(20, 0), F(50, 0)}, {F(20, 0), F(20, 30)}, {F(20, 30), F(22, 30)}});

  route->SetDestination(1);
  ExpectLegs(Legs(), {{F(50, 0), F(60, 0)}, {F(60, -2), F(60, 0)}});
  EXPECT_NEAR(glm::distance(marker->rectTransform().anchorMin(), F(60, -2)), 0.0f, 1e-5f);
}

TEST_F(RoadRouteTest, RouteOffClearsTheLineAndUnknownDestinationsAreIgnored) {
  route->SetDestination(2);
  EXPECT_EQ(route->shownLegs(), 3);
  route->SetDestination(3);
  route->SetDestination(-1);
  EXPECT_TRUE(engine::Log::Contains("No route destination 3"));
  EXPECT_EQ(route->destination, 2);
  EXPECT_EQ(route->shownLegs(), 3);

  route->RouteOff();
  EXPECT_EQ(route->destination, -1);
  EXPECT_EQ(route->shownLegs(), 0);
  route->LateUpdate();
  EXPECT_EQ(route->shownLegs(), 0);
  // The legs are kept for the next route, not made again.
  const std::size_t made = route->transform().childCount();
  route->SetDestination(0);
  EXPECT_EQ(route->shownLegs(), 4);
  EXPECT_EQ(route->transform().childCount(), made + 1);
}

TEST_F(RoadRouteTest, FromOffTheMapTheLineKeepsInsideItsEdge) {
  walker->transform().SetPosition({-40.0f, 1.0f, 80.0f});
  route->SetDestination(1);
  // Down to the side street's end (z = 50, the map's top edge), along to it, down it and along
  // the avenue to the spot. What lies on or beyond the edge is drawn half a width inside it.
  const auto edge = [](float x) { return Vec2(F(x, 0).x, 1.0f - 3.0f / kMapSize.y); };
  ExpectLegs(Legs(), {{edge(-40), edge(-40)},
                      {edge(-40), edge(20)},
                      {F(20, 0), edge(20)},
                      {F(20, 0), F(60, 0)},
                      {F(60, -2), F(60, 0)}});
}

TEST_F(RoadRouteTest, WithoutATargetOnlyTheDestinationIsMarked) {
  scene.Destroy(*walker);
  scene.FlushDestroyed();
  route->SetDestination(1);
  EXPECT_EQ(route->shownLegs(), 0);
  EXPECT_NEAR(glm::distance(marker->rectTransform().anchorMin(), F(60, -2)), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace minimap
