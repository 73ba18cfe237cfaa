/*
 * Finds which parts of a view ImGui draw data paints on, as a list of rectangles. Each triangle's
 * bounds are cut to its command's clip rectangle and marked in a CellGrid, and once all are marked
 * the grid joins its cells into rectangles. Since bounds stand in for the exact shape, a long
 * diagonal triangle also marks cells it does not touch.
 */
#include "engine/render/painter/UiCoverage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

struct Box {
  float minX, minY, maxX, maxY;  // from the view's top-left, as ImGui's are
};

// One flag per cell, with row 0 at the top. Marking needs at least one column and one row, because
// CellOf clamps to count - 1; UiCoverage sees to that by returning early for sizes below 1.
class CellGrid {
 public:
  // Rounds up so that a partial cell at the right or bottom edge counts: width 70 and cell 32 give
  // 101 / 32, so 3 columns.
  CellGrid(int width, int height, int cell)
      : cell_(cell),
        columns_((width + cell - 1) / cell),
        rows_((height + cell - 1) / cell),
        covered_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), false) {}

  void Mark(const Box& box) {
    // NaN fails every comparison, so the negated test also stops it here, before CellOf would
    // convert it to int.
    if (!(box.minX < box.maxX && box.minY < box.maxY)) return;  // empty or NaN
    const int column0 = CellOf(box.minX, columns_);
    // Steps to the next float below the edge: with cells of 32, a box from 10 to 32 marks cell 0
    // only.
    const int column1 = CellOf(std::nextafter(box.maxX, box.minX), columns_);
    const int row0 = CellOf(box.minY, rows_);
    const int row1 = CellOf(std::nextafter(box.maxY, box.minY), rows_);
    for (int row = row0; row <= row1; ++row) {
      for (int column = column0; column <= column1; ++column) covered_[Index(column, row)] = true;
    }
  }

  // Needs the width and height the grid was built with, as they cut the last column and row to the
  // view.
  std::vector<FramebufferRect> Rects(int width, int height) const {
    std::vector<FramebufferRect> rects;
    // Bottom row first, so rectangles grow upwards as GL counts.
    for (int row = rows_ - 1; row >= 0; --row) {
      const int top = row * cell_;
      // For height 70 and cell 32, row 2 has top 64, y 0 and height 6, and row 1 has top 32, y 6
      // and height 32.
      const int y = height - std::min(top + cell_, height);
      const int rowHeight = height - top - y;
      for (int column = 0; column < columns_;) {
        if (!covered_[Index(column, row)]) {
          ++column;
          continue;
        }
        const int first = column;
        while (column < columns_ && covered_[Index(column, row)]) ++column;
        const int x = first * cell_;
        const FramebufferRect run{x, y, std::min(column * cell_, width) - x, rowHeight};
        if (!GrowUpwards(rects, run)) rects.push_back(run);
      }
    }
    return rects;
  }

 private:
  int CellOf(float position, int count) const {
    // Clamped while still a float, since converting a value outside int's range is undefined.
    const float cell = std::floor(position / static_cast<float>(cell_));
    return static_cast<int>(std::clamp(cell, 0.0f, static_cast<float>(count - 1)));
  }
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }
  // A run spanning the same columns as one ending just below it extends that one instead.
  static bool GrowUpwards(std::vector<FramebufferRect>& rects, const FramebufferRect& run) {
    // At most one can match: two rectangles with the same span and the same top edge would
    // overlap.
    for (FramebufferRect& below : rects) {
      if (below.x == run.x && below.width == run.width && below.y + below.height == run.y) {
        below.height += run.height;
        return true;
      }
    }
    return false;
  }

  int cell_;
  int columns_;
  int rows_;
  std::vector<bool> covered_;
};

// Clip rectangles and vertices are in ImGui's display space, so both have the display origin taken
// off before they meet the grid.
Box ClipOf(const ImDrawCmd& command, ImVec2 origin, int width, int height) {
  return {std::max(command.ClipRect.x - origin.x, 0.0f),
          std::max(command.ClipRect.y - origin.y, 0.0f),
          std::min(command.ClipRect.z - origin.x, static_cast<float>(width)),
          std::min(command.ClipRect.w - origin.y, static_cast<float>(height))};
}

}  // namespace

std::vector<FramebufferRect> UiCoverage(const ImDrawData& data, int width, int height, int cell) {
  if (width <= 0 || height <= 0 || cell <= 0) return {};
  CellGrid grid(width, height, cell);
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& list = *data.CmdLists[l];
    for (const ImDrawCmd& command : list.CmdBuffer) {
      if (command.UserCallback) continue;
      const Box clip = ClipOf(command, data.DisplayPos, width, height);
      const unsigned end = command.IdxOffset + command.ElemCount;
      for (unsigned i = command.IdxOffset; i + 2 < end; i += 3) {
        Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (unsigned corner = 0; corner < 3; ++corner) {
          const ImDrawIdx index = list.IdxBuffer[static_cast<int>(i + corner)];
          // Indices count from the command's own VtxOffset, not from the start of the list's
          // vertex buffer.
          const ImVec2 p = list.VtxBuffer[static_cast<int>(command.VtxOffset + index)].pos;
          box = {std::min(box.minX, p.x - data.DisplayPos.x),
                 std::min(box.minY, p.y - data.DisplayPos.y),
                 std::max(box.maxX, p.x - data.DisplayPos.x),
                 std::max(box.maxY, p.y - data.DisplayPos.y)};
        }
        // A triangle outside the clip gets a minimum at or above its maximum here, and Mark
        // ignores it.
        grid.Mark({std::max(box.minX, clip.minX), std::max(box.minY, clip.minY),
                   std::min(box.maxX, clip.maxX), std::min(box.maxY, clip.maxY)});
      }
    }
  }
  return grid.Rects(width, height);
}

}  // namespace engine
