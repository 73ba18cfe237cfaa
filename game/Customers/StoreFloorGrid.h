#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Aabb.h"

namespace game {

// The store floor seen from above (x and z) as square cells, each free or blocked: a cell is
// blocked when its centre lies in an obstacle box grown by a body's radius, so a body whose
// centre keeps to free cells touches no obstacle. Knows nothing of scenes: the store's owner
// feeds it boxes.
class StoreFloorGrid {
 public:
  static constexpr float kCellSize = 0.25f;
  static constexpr float kBodyRadius = 0.3f;

  // The floor of `area`; obstacles that reach past it block only the cells they cover. False
  // (and an empty grid, which blocks nothing) for an area that is empty, not finite or far too
  // big for a store.
  bool Rebuild(const engine::Aabb& area, std::span<const engine::Aabb> obstacles);

  bool Covers(engine::Vec3 p) const;
  // Over the floor and in a free cell.
  bool IsFree(engine::Vec3 p) const;
  // Whether a body going straight from a to b would touch an obstacle. Only the part of the
  // line over the floor counts; an end inside an obstacle's margin may cross that margin as
  // far as the free cell nearest to it.
  bool Blocked(engine::Vec3 a, engine::Vec3 b) const;
  // Points to walk through from `from` (left out) to `to`: the turns of the shortest
  // 8-neighbour path, pulled tight where the line is clear. The last point is `to` when it is
  // free, else the free cell nearest to it (for a point off the floor, the nearest opening in
  // its edge). A start in an obstacle's margin first leaves it for the nearest free cell.
  // Empty when no way leads there.
  std::vector<engine::Vec3> FindPath(engine::Vec3 from, engine::Vec3 to) const;

  int width() const { return width_; }
  int depth() const { return depth_; }
  int blockedCount() const;

 private:
  int IndexAt(engine::Vec3 p) const;  // the cell under p, or -1 off the floor
  engine::Vec3 CentreOf(int index, float y) const;
  // The free cell nearest to p; only free cells on the floor's edge for p off the floor.
  int NearestFreeCell(engine::Vec3 p) const;
  // How far along a line from p blocked cells are forgiven: 0 for a free p.
  float Allowance(engine::Vec3 p) const;
  // Calls `visit(cell, enter, leave)` for each cell the part of a-b over the floor crosses,
  // in order, with the distances from a where the line enters and leaves it; stops when
  // `visit` returns false. Returns false when it was stopped.
  template <class Visit>
  bool Walk(engine::Vec3 a, engine::Vec3 b, Visit&& visit) const;
  bool Clear(engine::Vec3 a, engine::Vec3 b) const;
  // The cells of the shortest way from one free cell to another, both included; empty if none.
  std::vector<int> SearchCells(int start, int goal) const;

  engine::Vec2 origin_{0.0f};  // the floor's corner at the least x and z
  int width_ = 0;              // cells along x
  int depth_ = 0;              // cells along z
  std::vector<std::uint8_t> blocked_;
  // Scratch for the search, kept to spare an allocation per path.
  mutable std::vector<float> cost_;
  mutable std::vector<int> cameFrom_;
  mutable std::vector<std::uint32_t> seen_;  // search number that last reached each cell
  mutable std::uint32_t search_ = 0;
};

}  // namespace game
