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

  struct Projected {
    Vec2 cell;  // in cells, from the bottom-left corner of the view
    float depth;
  };
  // How much of a box the boxes already added hide.
  enum class Cover {
    None,   // no point of it: its parts need no test of their own
    Part,   // some points may be
    Whole,  // every point
  };

  // The rectangle round a box's corners on the view, in cells; known only when every corner
  // could be projected.
  struct Area {
    Vec2 low{0.0f};
    Vec2 high{0.0f};
    bool known = false;
  };

  // Forgets every box; `viewProjection` maps to clip space with depth in [-1, 1].
  void Begin(const Mat4& viewProjection);
  // The sides turned to `eye` of `box` placed by `model` (any rotation, scale or mirroring).
  void AddBox(const Bounds& box, const Mat4& model, Vec3 eye);
  // Also tells where the box lands on the view, when asked.
  Cover Covers(const Bounds& worldBox, Area* area = nullptr) const;
  // Whether every point of `worldBox` lies behind a box already added.
  bool Hides(const Bounds& worldBox) const { return Covers(worldBox) == Cover::Whole; }
  // Where `world` lands on the view; false when it is too near the eye plane, behind it, or
  // the numbers are broken.
  bool Project(Vec3 world, Projected& out) const;
  // Whether the shape the projected `points` span (a triangle's corners, say) is hidden: its
  // nearest point is one of them and its outline on screen lies within theirs.
  bool Hides(std::span<const Projected> points) const;
  // How many pixel centres of a render target `pixelsPerCell` pixels to a cell lie within the
  // rectangle from `low` to `high` (in cells), or a hair beyond it: the rasterizer's rounding and
  // fill rule move an edge by less than that. What covers none of them draws nothing.
  static float PixelCentresWithin(Vec2 low, Vec2 high, Vec2 pixelsPerCell);

 private:
  void AddFace(const std::array<Projected, 4>& corners);
  // The cells the rectangle from `low` to `high` touches, kept within the view; false when it
  // touches none.
  struct CellRange {
    int x0, y0, x1, y1;
  };
  static bool CellsUnder(Vec2 low, Vec2 high, CellRange& out);

  Mat4 viewProjection_{1.0f};
  std::vector<float> depth_;     // normalised device depth per cell; +infinity where nothing is
  std::vector<float> rowBelow_;  // AddFace's grid points, kept for their capacity
  std::vector<float> rowAbove_;
};

}  // namespace engine
