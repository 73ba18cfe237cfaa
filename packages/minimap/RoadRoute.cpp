/*
 * Turns the chosen destination into a line of UI images, worked out afresh each frame: LateUpdate
 * asks the street graph for the points of the way, and Draw stretches one image over each pair of
 * neighbouring points. The images are pooled in legs_, which grows to the longest route drawn;
 * spare ones are disabled and used again. Having no route, for whatever reason, ends in Draw with
 * an empty list, which clears the line.
 */
#include "packages/minimap/RoadRoute.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/minimap/Minimap.h"

namespace minimap {

DK_REFLECT(RoadRoute) {
  DK_FIELD(destinations);
  DK_FIELD(destination);
  DK_FIELD(map);
  DK_FIELD(marker);
  DK_OP(shownLegs);
}

void RoadRoute::SetDestination(int index) {
  if (index < 0 || index >= static_cast<int>(destinations.size())) {
    engine::Log::Warning("No route destination " + std::to_string(index));
    return;
  }
  destination = index;
  // Draws at once, so the new route does not wait for the next frame.
  LateUpdate();
}

void RoadRoute::RouteOff() {
  destination = -1;
  Draw({});
}

int RoadRoute::shownLegs() const {
  int shown = 0;
  for (const auto& leg : legs_) shown += leg && leg->enabled() ? 1 : 0;
  return shown;
}

void RoadRoute::LateUpdate() {
  if (destination < 0 || destination >= static_cast<int>(destinations.size()) || !map) {
    Draw({});
    return;
  }
  const engine::Vec3 goal = destinations[static_cast<std::size_t>(destination)];
  // Placed before the target is checked, so the marker sits on the destination even when there is
  // no line to draw.
  if (marker) map->Place(marker->rectTransform(), goal);
  if (!map->target) {
    Draw({});
    return;
  }
  const engine::Vec3 start = map->target->transform().position();
  // The ground plane's z travels as the Vec2's y; Draw puts it back into z.
  Draw(streets.Route({start.x, start.z}, {goal.x, goal.z}));
}

void RoadRoute::Draw(const std::vector<engine::Vec2>& points) {
  std::size_t legs = 0;
  if (map) {
    const engine::Vec2 margin = map->EdgeMargin(engine::Vec2(lineWidth));
    // Starting at 1 makes an empty or one-point list draw no legs.
    for (std::size_t p = 1; p < points.size(); ++p, ++legs) {
      const engine::Vec2 a = MapFraction(map->area, {points[p - 1].x, 0.0f, points[p - 1].y});
      const engine::Vec2 b = MapFraction(map->area, {points[p].x, 0.0f, points[p].y});
      // The leg spans its two ends and reaches half a width past each, so the legs join at
      // the corners; near the map's edge it keeps inside.
      engine::Image& leg = Leg(legs);
      engine::RectTransform& box = leg.rectTransform();
      // A leg may run towards smaller coordinates, so min and max sort its ends into lower and
      // upper anchors.
      box.SetAnchors(ClampToMap(glm::min(a, b), margin), ClampToMap(glm::max(a, b), margin));
      box.SetAnchoredPosition({0.0f, 0.0f});
      box.SetSizeDelta(engine::Vec2(lineWidth));
      leg.color = lineColor;
      leg.SetEnabled(true);
    }
  }
  for (std::size_t l = legs; l < legs_.size(); ++l) {
    if (legs_[l]) legs_[l]->SetEnabled(false);
  }
}

engine::Image& RoadRoute::Leg(std::size_t index) {
  // An empty slot is refilled in place. Draw asks for indices in rising order, so one beyond the
  // list is the next to append.
  if (index < legs_.size() && legs_[index]) return *legs_[index];
  engine::GameObject& object =
      scene().CreateObject("Route leg " + std::to_string(index), &transform());
  engine::RectTransform::Require(object).SetPivot({0.5f, 0.5f});
  auto& image = object.AddComponent<engine::Image>();
  image.raycastTarget = false;
  if (index < legs_.size()) {
    legs_[index] = engine::Ref<engine::Image>(image);
  } else {
    legs_.emplace_back(image);
  }
  return image;
}

}  // namespace minimap
