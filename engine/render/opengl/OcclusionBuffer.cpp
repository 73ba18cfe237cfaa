#include "engine/render/opengl/OcclusionBuffer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

constexpr float kNothing = std::numeric_limits<float>::infinity();
// Points closer to the eye plane than this (in clip w) cannot be projected safely.
constexpr float kNearestW = 1e-3f;
// A face with a corner this many cells off the view is skipped: its depth across the view
// would be worked out from numbers too large to be exact.
constexpr float kFarthestCell = 1e5f;
// A box is hidden only behind something nearer by this much, so rounding never lets a face
// hide the box it belongs to.
constexpr float kDepthMargin = 1e-6f;
// Further than the rasterizer moves an edge, in pixels (it snaps corners to 1/256 of one).
constexpr float kPixelMargin = 1.0f / 16.0f;

// The eight corners of a box, bit 0 picking the x side, bit 1 y and bit 2 z.
std::array<Vec3, 8> Corners(const Bounds& box) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    corners[i] = box.center + Vec3(i & 1 ? box.extents.x : -box.extents.x,
                                   i & 2 ? box.extents.y : -box.extents.y,
                                   i & 4 ? box.extents.z : -box.extents.z);
  }
  return corners;
}

// Each side as four corner numbers going round it.
constexpr std::array<std::array<int, 4>, 6> kSides{{
    {0, 2, 6, 4},  // -x
    {1, 3, 7, 5},  // +x
    {0, 1, 5, 4},  // -y
    {2, 3, 7, 6},  // +y
    {0, 1, 3, 2},  // -z
    {4, 5, 7, 6},  // +z
}};

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// A rounded cell coordinate held within [0, limit] before it becomes an integer.
int Clamped(float coordinate, int limit) {
  return static_cast<int>(std::clamp(coordinate, 0.0f, static_cast<float>(limit)));
}

}  // namespace

void OcclusionBuffer::Begin(const Mat4& viewProjection) {
  viewProjection_ = viewProjection;
  depth_.assign(static_cast<std::size_t>(kColumns * kRows), kNothing);
}

bool OcclusionBuffer::Project(Vec3 world, Projected& out) const {
  // Column by column: the matrix product is called out of line here and this runs per vertex.
  const Vec4 clip = viewProjection_[0] * world.x + viewProjection_[1] * world.y +
                    viewProjection_[2] * world.z + viewProjection_[3];
  if (!(clip.w >= kNearestW)) return false;
  const float inverseW = 1.0f / clip.w;
  out.cell = Vec2((clip.x * inverseW * 0.5f + 0.5f) * static_cast<float>(kColumns),
                  (clip.y * inverseW * 0.5f + 0.5f) * static_cast<float>(kRows));
  out.depth = clip.z * inverseW;
  // A sum is finite only when every term is (and not too large, which only errs to drawing).
  return std::isfinite(out.cell.x + out.cell.y + out.depth);
}

bool OcclusionBuffer::CellsUnder(Vec2 low, Vec2 high, CellRange& out) {
  out = {Clamped(std::floor(low.x), kColumns), Clamped(std::floor(low.y), kRows),
         Clamped(std::ceil(high.x), kColumns), Clamped(std::ceil(high.y), kRows)};
  return out.x0 < out.x1 && out.y0 < out.y1;
}

void OcclusionBuffer::AddBox(const Bounds& box, const Mat4& model, Vec3 eye) {
  if (depth_.empty()) return;
  std::array<Vec3, 8> world = Corners(box);
  for (Vec3& corner : world) corner = Vec3(model * Vec4(corner, 1.0f));
  const Vec3 center = Vec3(model * Vec4(box.center, 1.0f));
  for (const auto& side : kSides) {
    const Vec3 middle = (world[side[0]] + world[side[1]] + world[side[2]] + world[side[3]]) * 0.25f;
    if (glm::dot(middle - center, eye - middle) <= 0.0f) continue;  // turned away
    std::array<Projected, 4> corners;
    bool inView = true;
    for (int i = 0; i < 4 && inView; ++i) {
      inView = Project(world[side[i]], corners[i]) &&
               glm::all(glm::lessThan(glm::abs(corners[i].cell), Vec2(kFarthestCell)));
    }
    if (inView) AddFace(corners);
  }
}

void OcclusionBuffer::AddFace(const std::array<Projected, 4>& corners) {
  // Depth is affine across the screen on a flat face: depth = d0 + gx * dx + gy * dy.
  const Vec2 e1 = corners[1].cell - corners[0].cell;
  const Vec2 e2 = corners[2].cell - corners[0].cell;
  const float area = Cross(e1, e2);
  if (std::abs(area) < 1e-6f) return;  // seen edge-on
  const float d1 = corners[1].depth - corners[0].depth;
  const float d2 = corners[2].depth - corners[0].depth;
  const float gx = (d1 * e2.y - d2 * e1.y) / area;
  const float gy = (d2 * e1.x - d1 * e2.x) / area;
  const auto depthAt = [&](Vec2 p) {
    return corners[0].depth + gx * (p.x - corners[0].cell.x) + gy * (p.y - corners[0].cell.y);
  };
  // Inside when on the same side of all four edges as the face's own turning.
  const float turn = area > 0.0f ? 1.0f : -1.0f;
  const auto inside = [&](Vec2 p) {
    for (int i = 0; i < 4; ++i) {
      const Vec2 from = corners[i].cell;
      const Vec2 to = corners[(i + 1) % 4].cell;
      if (Cross(to - from, p - from) * turn < 0.0f) return false;
    }
    return true;
  };
  Vec2 low = corners[0].cell;
  Vec2 high = corners[0].cell;
  for (const Projected& corner : corners) {
    low = glm::min(low, corner.cell);
    high = glm::max(high, corner.cell);
  }
  const int x0 = Clamped(std::ceil(low.x), kColumns);
  const int y0 = Clamped(std::ceil(low.y), kRows);
  const int x1 = Clamped(std::floor(high.x), kColumns);
  const int y1 = Clamped(std::floor(high.y), kRows);
  if (x0 >= x1 || y0 >= y1) return;
  // Cells share their corners: each grid point is judged once, a row at a time, and holds the
  // face's depth there, or nothing when it lies outside the face.
  const auto points = static_cast<std::size_t>(x1 - x0 + 1);
  const auto judgeRow = [&](int y, std::vector<float>& row) {
    row.resize(points);
    for (std::size_t i = 0; i < points; ++i) {
      const Vec2 point(static_cast<float>(x0) + static_cast<float>(i), static_cast<float>(y));
      row[i] = inside(point) ? depthAt(point) : kNothing;
    }
  };
  judgeRow(y0, rowBelow_);
  for (int y = y0; y < y1; ++y) {
    judgeRow(y + 1, rowAbove_);
    for (std::size_t i = 0; i + 1 < points; ++i) {
      const float farthest =
          std::max({rowBelow_[i], rowBelow_[i + 1], rowAbove_[i], rowAbove_[i + 1]});
      if (farthest == kNothing) continue;  // a corner outside: not wholly covered
      float& cell = depth_[static_cast<std::size_t>(y * kColumns + x0) + i];
      cell = std::min(cell, farthest);
    }
    std::swap(rowBelow_, rowAbove_);
  }
}

OcclusionBuffer::Cover OcclusionBuffer::Covers(const Bounds& worldBox, Area* area) const {
  if (area) *area = {};
  if (depth_.empty()) return Cover::None;
  Vec2 low(kNothing);
  Vec2 high(-kNothing);
  float nearest = kNothing;
  float farthest = -kNothing;
  for (const Vec3& corner : Corners(worldBox)) {
    Projected p;
    // Reaching behind the eye: its parts in front of it may still be hidden.
    if (!Project(corner, p)) return Cover::Part;
    low = glm::min(low, p.cell);
    high = glm::max(high, p.cell);
    nearest = std::min(nearest, p.depth);
    farthest = std::max(farthest, p.depth);
  }
  if (area) *area = {low, high, true};
  CellRange cells;
  if (!CellsUnder(low, high, cells)) return Cover::None;  // off the view
  // Depth grows with distance, so no point of the box lies beyond its farthest corner.
  bool whole = true;
  bool some = false;
  for (int y = cells.y0; y < cells.y1; ++y) {
    for (int x = cells.x0; x < cells.x1; ++x) {
      const float cell = depth_[static_cast<std::size_t>(y * kColumns + x)];
      whole = whole && cell < nearest - kDepthMargin;
      some = some || cell < farthest - kDepthMargin;
      if (!whole && some) return Cover::Part;
    }
  }
  return whole ? Cover::Whole : some ? Cover::Part : Cover::None;
}

bool OcclusionBuffer::Hides(std::span<const Projected> points) const {
  if (depth_.empty() || points.empty()) return false;
  Vec2 low(kNothing);
  Vec2 high(-kNothing);
  float nearest = kNothing;
  for (const Projected& p : points) {
    low = glm::min(low, p.cell);
    high = glm::max(high, p.cell);
    nearest = std::min(nearest, p.depth);
  }
  CellRange cells;
  if (!CellsUnder(low, high, cells)) return false;  // off the view: not ours to judge
  for (int y = cells.y0; y < cells.y1; ++y) {
    for (int x = cells.x0; x < cells.x1; ++x) {
      if (!(depth_[static_cast<std::size_t>(y * kColumns + x)] < nearest - kDepthMargin)) {
        return false;
      }
    }
  }
  return true;
}

float OcclusionBuffer::PixelCentresWithin(Vec2 low, Vec2 high, Vec2 pixelsPerCell) {
  const Vec2 lastCentre = pixelsPerCell * Vec2(kColumns, kRows) - Vec2(1.0f);
  // Centre i lies at i + 0.5 pixels.
  const Vec2 first = glm::max(glm::ceil(low * pixelsPerCell - (0.5f + kPixelMargin)), Vec2(0.0f));
  const Vec2 last = glm::min(glm::floor(high * pixelsPerCell - (0.5f - kPixelMargin)), lastCentre);
  const Vec2 across = glm::max(last - first + Vec2(1.0f), Vec2(0.0f));
  return across.x * across.y;
}

}  // namespace engine
