/*
 * Lays square cells over a floor area and finds ways across it. Rebuild marks the cells too close
 * to an obstacle and sizes the search arrays; while the grid is empty, lines count as clear and no
 * path is found. Blocked tests a line with leniency at its ends, whereas FindPath joins free cells
 * through SearchCells and then straightens the result with the strict test Clear. Both line tests
 * share Walk. Searches write to the grid's own scratch arrays, so a grid can run only one at a
 * time.
 */
#include "game/Customers/StoreFloorGrid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace game {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kDiagonal = 1.41421356f;
// Far more than a store's floor (a 15 x 12 m store has under 3000 cells); a bigger area is a
// content fault, not a floor to search.
constexpr long kMaxCells = 1L << 20;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

Vec2 Flat(Vec3 p) {
  return {p.x, p.z};
}

bool Finite(const engine::Aabb& box) {
  return std::isfinite(box.min.x) && std::isfinite(box.min.z) && std::isfinite(box.max.x) &&
         std::isfinite(box.max.z);
}

}  // namespace

bool StoreFloorGrid::Rebuild(const engine::Aabb& area, std::span<const engine::Aabb> obstacles) {
  width_ = depth_ = 0;
  blocked_.clear();
  const Vec2 size = Flat(area.max) - Flat(area.min);
  if (!Finite(area) || !(size.x > 0.0f) || !(size.y > 0.0f) ||
      size.x * size.y > static_cast<float>(kMaxCells) * kCellSize * kCellSize) {
    return false;
  }
  origin_ = Flat(area.min);
  width_ = std::max(1, static_cast<int>(std::ceil(size.x / kCellSize)));
  depth_ = std::max(1, static_cast<int>(std::ceil(size.y / kCellSize)));
  const std::size_t cells = static_cast<std::size_t>(width_) * static_cast<std::size_t>(depth_);
  blocked_.assign(cells, 0);
  // Cell i's centre lies in [lo, hi] for the i from (lo - origin) / cell - 1/2 up.
  const auto range = [](float lo, float hi, float origin, int count) {
    // Measured in cells, a grown box from 2.2 to 4.6 gives ceil(1.7) = 2 to floor(4.1) = 4, whose
    // centres 2.5, 3.5 and 4.5 lie inside it. A box off the floor leaves first above last after
    // clamping, so nothing is marked.
    const int first = static_cast<int>(std::ceil((lo - origin) / kCellSize - 0.5f));
    const int last = static_cast<int>(std::floor((hi - origin) / kCellSize - 0.5f));
    return std::pair{std::max(first, 0), std::min(last, count - 1)};
  };
  for (const engine::Aabb& box : obstacles) {
    if (!Finite(box)) continue;
    // Growing the box by the body radius lets the rest of the grid treat a walker as a point.
    const auto [x0, x1] =
        range(box.min.x - kBodyRadius, box.max.x + kBodyRadius, origin_.x, width_);
    const auto [z0, z1] =
        range(box.min.z - kBodyRadius, box.max.z + kBodyRadius, origin_.y, depth_);
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) blocked_[static_cast<std::size_t>(z * width_ + x)] = 1;
    }
  }
  cost_.assign(cells, 0.0f);
  cameFrom_.assign(cells, -1);
  seen_.assign(cells, 0);
  search_ = 0;
  return true;
}

bool StoreFloorGrid::Covers(Vec3 p) const {
  return IndexAt(p) >= 0;
}

bool StoreFloorGrid::IsFree(Vec3 p) const {
  const int index = IndexAt(p);
  return index >= 0 && blocked_[static_cast<std::size_t>(index)] == 0;
}

int StoreFloorGrid::blockedCount() const {
  return static_cast<int>(std::count(blocked_.begin(), blocked_.end(), std::uint8_t{1}));
}

// Cells are numbered along x, row after row in z. The far edges count as outside, and an empty
// grid holds no point, so -1 covers both cases.
int StoreFloorGrid::IndexAt(Vec3 p) const {
  const Vec2 local = (Flat(p) - origin_) / kCellSize;
  // Written so that NaN fails too.
  if (!(local.x >= 0.0f && local.y >= 0.0f && local.x < static_cast<float>(width_) &&
        local.y < static_cast<float>(depth_))) {
    return -1;
  }
  return static_cast<int>(local.y) * width_ + static_cast<int>(local.x);
}

Vec3 StoreFloorGrid::CentreOf(int index, float y) const {
  const float x = origin_.x + (static_cast<float>(index % width_) + 0.5f) * kCellSize;
  const float z = origin_.y + (static_cast<float>(index / width_) + 0.5f) * kCellSize;
  return {x, y, z};
}

// Compares distances to cell centres, ignoring height, and returns -1 when no cell it looks at is
// free.
int StoreFloorGrid::NearestFreeCell(Vec3 p) const {
  int best = -1;
  float bestDistance = kInfinity;
  const auto consider = [&](int x, int z) {
    const int index = z * width_ + x;
    if (blocked_[static_cast<std::size_t>(index)] != 0) return;
    const Vec2 d = Flat(CentreOf(index, 0.0f)) - Flat(p);
    const float distance = glm::dot(d, d);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = index;
    }
  };
  const int home = IndexAt(p);
  if (home < 0) {
    // Off the floor: the openings in its edge, a few hundred cells.
    for (int x = 0; x < width_; ++x) {
      consider(x, 0);
      if (depth_ > 1) consider(x, depth_ - 1);
    }
    for (int z = 1; z + 1 < depth_; ++z) {
      consider(0, z);
      if (width_ > 1) consider(width_ - 1, z);
    }
    return best;
  }
  // Rings of cells round p's own, until no further ring can hold a nearer one.
  const int cx = home % width_;
  const int cz = home / width_;
  const auto inside = [&](int x, int z) { return x >= 0 && z >= 0 && x < width_ && z < depth_; };
  for (int r = 0; r <= std::max(width_, depth_); ++r) {
    // A centre in ring r is more than r - 1 cells from p. With the best at 1.2 cells, ring 2 is
    // still searched (1 < 1.2) but ring 3 is not (2 > 1.2).
    const float nearestInRing = static_cast<float>(r - 1) * kCellSize;
    if (best >= 0 && nearestInRing * nearestInRing > bestDistance) break;
    for (int x = cx - r; x <= cx + r; ++x) {
      for (const int z : {cz - r, cz + r}) {
        if (inside(x, z)) consider(x, z);
        if (r == 0) break;
      }
    }
    for (int z = cz - r + 1; z <= cz + r - 1; ++z) {
      for (const int x : {cx - r, cx + r}) {
        if (inside(x, z)) consider(x, z);
      }
    }
  }
  return best;
}

// Distance from p over which blocked cells are excused: the way to the nearest free centre plus
// one cell. It is 0 when p is on free floor or off the grid, or when no cell is free.
float StoreFloorGrid::Allowance(Vec3 p) const {
  const int index = IndexAt(p);
  if (index < 0 || blocked_[static_cast<std::size_t>(index)] == 0) return 0.0f;
  const int nearest = NearestFreeCell(p);
  if (nearest < 0) return 0.0f;
  return glm::length(Flat(CentreOf(nearest, 0.0f)) - Flat(p)) + kCellSize;
}

// Visits the cells under the line in order from a, passing each index and the distances from a at
// which the line enters and leaves. It returns false as soon as visit does; a line that misses the
// floor returns true without a visit.
template <class Visit>
bool StoreFloorGrid::Walk(Vec3 a, Vec3 b, Visit&& visit) const {
  if (width_ == 0) return true;
  const Vec2 from = Flat(a) - origin_;
  const Vec2 d = Flat(b) - Flat(a);
  const Vec2 size{static_cast<float>(width_) * kCellSize, static_cast<float>(depth_) * kCellSize};
  // Clip the line to the floor.
  float t0 = 0.0f;
  float t1 = 1.0f;
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0.0f) {
      if (!(from[axis] >= 0.0f && from[axis] <= size[axis])) return true;
      continue;
    }
    // t runs from 0 at a to 1 at b. Each axis narrows the stretch inside the floor, and t0 ends
    // above t1 if none is left.
    float enter = -from[axis] / d[axis];
    float leave = (size[axis] - from[axis]) / d[axis];
    if (enter > leave) std::swap(enter, leave);
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
  }
  if (!(t0 <= t1)) return true;
  const float length = glm::length(d);
  const auto cellOf = [&](float t, int axis, int count) {
    const float at = (from[axis] + d[axis] * t) / kCellSize;
    return std::clamp(static_cast<int>(std::floor(at)), 0, count - 1);
  };
  int cell[2] = {cellOf(t0, 0, width_), cellOf(t0, 1, depth_)};
  const int last[2] = {cellOf(t1, 0, width_), cellOf(t1, 1, depth_)};
  int step[2];
  float next[2];   // t where the line crosses into the next cell along each axis
  float delta[2];  // t between two such crossings
  for (int axis = 0; axis < 2; ++axis) {
    step[axis] = d[axis] > 0.0f ? 1 : -1;
    if (d[axis] == 0.0f) {
      next[axis] = delta[axis] = kInfinity;
      continue;
    }
    const float border = static_cast<float>(cell[axis] + (step[axis] > 0 ? 1 : 0)) * kCellSize;
    // In cells, a line from 0.5 to 2.5 along x meets its first border at 1, so t = 0.5 / 2 = 0.25;
    // delta is 0.5, which puts the next crossing at 0.75.
    next[axis] = (border - from[axis]) / d[axis];
    delta[axis] = kCellSize / std::abs(d[axis]);
  }
  float enter = t0;
  for (int guard = width_ + depth_ + 2; guard > 0; --guard) {
    const int axis = next[0] < next[1] ? 0 : 1;
    const float leave = std::min(next[axis], t1);
    if (!visit(cell[1] * width_ + cell[0], enter * length, leave * length)) return false;
    if ((cell[0] == last[0] && cell[1] == last[1]) || next[axis] >= t1) break;
    cell[axis] += step[axis];
    if (cell[axis] < 0 || cell[axis] >= (axis == 0 ? width_ : depth_)) break;
    enter = next[axis];
    next[axis] += delta[axis];
  }
  return true;
}

bool StoreFloorGrid::Clear(Vec3 a, Vec3 b) const {
  return Walk(
      a, b, [&](int cell, float, float) { return blocked_[static_cast<std::size_t>(cell)] == 0; });
}

// Blocked cells near an end that itself lies in one are excused; otherwise a walker or target
// pressed against a fixture would make its own line blocked.
bool StoreFloorGrid::Blocked(Vec3 a, Vec3 b) const {
  const float fromA = Allowance(a);
  const float fromB = Allowance(b);
  const float length = glm::length(Flat(b) - Flat(a));
  return !Walk(a, b, [&](int cell, float enter, float leave) {
    // With length 5, fromA 0.6 and fromB 0, a blocked cell from 0.3 to 0.5 is excused, while one
    // from 0.5 to 0.7 blocks.
    return blocked_[static_cast<std::size_t>(cell)] == 0 || leave <= fromA ||
           enter >= length - fromB;
  });
}

// A* over the eight neighbours, with costs counted in cells. Returns the cells from start to goal,
// both included, or an empty list when no way connects them. Both must be valid indices of free
// cells, which FindPath sees to.
std::vector<int> StoreFloorGrid::SearchCells(int start, int goal) const {
  // A new stamp makes earlier entries stale without clearing the arrays. When the counter wraps to
  // 0 the old stamps are wiped, since they could match again.
  if (++search_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0u);
    search_ = 1;
  }
  const int goalX = goal % width_;
  const int goalZ = goal / width_;
  // The cost on open floor: dx = 5 and dz = 2 take 3 straight and 2 diagonal steps, about 5.83.
  // Obstacles can only add to that, so the search may stop when the goal is first taken from the
  // queue.
  const auto estimate = [&](int index) {
    const int dx = std::abs(index % width_ - goalX);
    const int dz = std::abs(index / width_ - goalZ);
    return static_cast<float>(std::max(dx, dz) - std::min(dx, dz)) +
           kDiagonal * static_cast<float>(std::min(dx, dz));
  };
  const auto freeAt = [&](int x, int z) {
    return x >= 0 && z >= 0 && x < width_ && z < depth_ &&
           blocked_[static_cast<std::size_t>(z * width_ + x)] == 0;
  };
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const auto reach = [&](int index, float cost, int from) {
    const auto i = static_cast<std::size_t>(index);
    // An improved cell is queued again rather than moved; its older entry is discarded once it
    // comes up.
    if (seen_[i] == search_ && cost_[i] <= cost) return;
    seen_[i] = search_;
    cost_[i] = cost;
    cameFrom_[i] = from;
    open.emplace(cost + estimate(index), index);
  };
  reach(start, 0.0f, -1);
  while (!open.empty()) {
    const auto [f, index] = open.top();
    open.pop();
    if (index == goal) break;
    const float cost = cost_[static_cast<std::size_t>(index)];
    if (f > cost + estimate(index) + 1e-4f) continue;  // reached more cheaply since
    const int x = index % width_;
    const int z = index / width_;
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dz == 0) || !freeAt(x + dx, z + dz)) continue;
        const bool diagonal = dx != 0 && dz != 0;
        // No cutting a blocked corner.
        if (diagonal && (!freeAt(x + dx, z) || !freeAt(x, z + dz))) continue;
        reach((z + dz) * width_ + x + dx, cost + (diagonal ? kDiagonal : 1.0f), index);
      }
    }
  }
  if (seen_[static_cast<std::size_t>(goal)] != search_) return {};
  std::vector<int> cells;
  // The start has -1 as its predecessor, which ends the walk back.
  for (int index = goal; index >= 0; index = cameFrom_[static_cast<std::size_t>(index)]) {
    cells.push_back(index);
  }
  std::reverse(cells.begin(), cells.end());
  return cells;
}

// Returns the points to walk to after from, ending at to or, if that is blocked or off the floor,
// at the centre of the free cell nearest to it. The list is empty without a grid, a free cell or a
// connecting way.
std::vector<Vec3> StoreFloorGrid::FindPath(Vec3 from, Vec3 to) const {
  if (width_ == 0) return {};
  const bool fromFree = IsFree(from);
  const int start = fromFree ? IndexAt(from) : NearestFreeCell(from);
  const bool exact = IsFree(to);
  const int goal = exact ? IndexAt(to) : NearestFreeCell(to);
  if (start < 0 || goal < 0) return {};
  const std::vector<int> cells = SearchCells(start, goal);
  if (cells.empty()) return {};
  const float y = from.y;
  std::vector<Vec3> points;
  const auto add = [&](Vec3 p) {
    if (points.empty() || points.back() != p) points.push_back(p);
  };
  Vec3 anchor = fromFree ? from : CentreOf(start, y);
  if (!fromFree) add(anchor);
  // A centre is kept only where the anchor loses sight of the one after it: if it sees cell 2 but
  // not cell 3, cell 2 becomes a point and the new anchor.
  for (std::size_t k = 1; k + 1 < cells.size(); ++k) {
    if (!Clear(anchor, CentreOf(cells[k + 1], y))) {
      anchor = CentreOf(cells[k], y);
      add(anchor);
    }
  }
  if (!exact) {
    add(CentreOf(goal, y));
    return points;
  }
  // The loop tested cell centres only, and to can lie elsewhere in the goal cell, so the last leg
  // needs its own test.
  if (!Clear(anchor, to)) add(CentreOf(goal, y));
  add(to);
  return points;
}

}  // namespace game
