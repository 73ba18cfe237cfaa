#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace minimap {

// The streets a route follows, as centre lines that run east-west or north-south (x and z in
// metres, as on the map's WorldArea). Streets that cross or meet are joined where they touch.
class RoadGraph {
 public:
  // A centre line from `a` to `b`. One that runs along neither axis, or is not a number, is
  // left out (logged): a route is drawn with straight legs along the map's sides.
  void AddStreet(engine::Vec2 a, engine::Vec2 b);
  std::size_t streetCount() const { return streets_.size(); }

  // The shortest way from `from` to `to` that goes to the nearest street, along the streets,
  // and off them again to `to`: the points where it starts, turns and ends. Every leg runs
  // along x or z (going to and from a street takes one turn at most). Empty when there are no
  // streets or the streets nearest to the two ends never meet.
  std::vector<engine::Vec2> Route(engine::Vec2 from, engine::Vec2 to) const;

 private:
  // alongX: the line runs along x at `at` (its z), from `low` to `high` x; else along z at x.
  struct Street {
    bool alongX = true;
    float at = 0.0f;
    float low = 0.0f;
    float high = 0.0f;
  };

  static engine::Vec2 PointOn(const Street& street, float along);
  static float AlongOf(const Street& street, engine::Vec2 point);
  // The street nearest to `point` and the point of it nearest to `point`.
  std::size_t Nearest(engine::Vec2 point, engine::Vec2& onStreet) const;

  std::vector<Street> streets_;
};

}  // namespace minimap
