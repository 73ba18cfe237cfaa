#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "packages/minimap/RoadGraph.h"
#include "packages/minimap/RouteNavigation.h"

namespace engine {
class Image;
}

namespace minimap {

class Minimap;

// Route navigation drawn on a minimap: while a destination is set, a line along the streets
// from the map's target to it, redrawn every frame as the target moves, and a marker on the
// destination. The line's legs are images under this object, whose box should cover the map's.
class RoadRoute : public RouteNavigation {
  DK_COMPONENT(RoadRoute, RouteNavigation)

 public:
  std::vector<engine::Vec3> destinations;  // in the order the game's indices name them
  int destination = -1;                    // the index routed to; -1 while the route is off
  RoadGraph streets;
  engine::Ref<Minimap> map;
  engine::Ref<engine::Image> marker;  // put on the destination; shown or hidden by its owner
  engine::Color lineColor{1.0f, 1.0f, 1.0f, 1.0f};
  float lineWidth = 6.0f;  // in the map box's units

  void SetDestination(int index) override;
  void RouteOff() override;
  // The legs of the line drawn now.
  int shownLegs() const;

  void LateUpdate() override;

 private:
  void Draw(const std::vector<engine::Vec2>& points);
  engine::Image& Leg(std::size_t index);

  std::vector<engine::Ref<engine::Image>> legs_;
};

}  // namespace minimap
