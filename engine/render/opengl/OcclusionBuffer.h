#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

// A coarse depth picture of the big opaque boxes in view, to leave out what hides behind them
// before a software rasterizer spends time on pixels that fail the depth test. It only ever
// errs towards drawing: a cell takes a box face's depth only where the face covers the whole
// cell, and then the face's farthest depth over it; a face reaching behind the eye or far off
// the view is skipped.
class OcclusionBuffer {
 public:
  // Cells across the view; their shape follows the view's. What hides things is walls and
  // fixtures many cells wide: twice as fine took twice the time and hid no more in a furnished
  // store.
  static constexpr int kColumns = 64;
  static constexpr int kRows = 36;

  // Forgets every box; `viewProjection` maps to clip space with depth in [-1, 1].
  void Begin(const Mat4& viewProjection);
  // The sides turned to `eye` of `box` placed by `model` (any rotation, scale or mirroring).
  void AddBox(const Bounds& box, const Mat4& model, Vec3 eye);
  // Whether every point of `worldBox` lies behind a box already added.
  bool Hides(const Bounds& worldBox) const;
  // The same for the shape the `points` span (a triangle's corners, say): its nearest point is
  // one of them and its outline on screen lies within theirs.
  bool Hides(std::span<const Vec3> points) const;

 private:
  struct Projected {
    Vec2 cell;  // in cells, from the bottom-left corner of the view
    float depth;
  };
  bool Project(Vec3 world, Projected& out) const;
  void AddFace(const std::array<Projected, 4>& corners);

  Mat4 viewProjection_{1.0f};
  std::vector<float> depth_;     // normalised device depth per cell; +infinity where nothing is
  std::vector<float> rowBelow_;  // AddFace's grid points, kept for their capacity
  std::vector<float> rowAbove_;
};

}  // namespace engine
