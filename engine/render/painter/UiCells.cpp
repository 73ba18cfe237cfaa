/*
 * Hashes ImGui draw data into one 64-bit signature per grid cell, so that two frames can be
 * compared cell by cell. The constructor does the heavy work: it digests each triangle together
 * with its command's clip rectangle and texture, and mixes the digest into the cells that the
 * triangle's clipped bounds reach. Covered and ChangedSince only put a test to the signatures, and
 * Rects joins the passing cells into rectangles. Cells count from the top left, as ImGui does, but
 * rectangles from the bottom left, as GL does.
 */
#include "engine/render/painter/UiCells.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {

namespace {

struct Box {
  float minX, minY, maxX, maxY;  // from the view's top-left, as ImGui's are
};

// splitmix64's finaliser: every input bit reaches every output bit.
std::uint64_t Mix(std::uint64_t h) {
  h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ull;
  h = (h ^ (h >> 27)) * 0x94d049bb133111ebull;
  return h ^ (h >> 31);
}

// Word by word, each step one to one (an odd multiplier), so a changed word changes the
// result; mixed fully only once a triangle (a frame's UI can hold thousands of them).
template <typename T>
std::uint64_t Fold(std::uint64_t h, const T& value) {
  // The loop copies four bytes at a time, so any other size would make the last step read past the
  // value.
  static_assert(sizeof(T) % 4 == 0);
  constexpr std::uint64_t kOdd = 0x9e3779b97f4a7c15ull;
  for (std::size_t at = 0; at < sizeof(T); at += 4) {
    std::uint32_t word = 0;
    std::memcpy(&word, reinterpret_cast<const char*>(&value) + at, 4);
    h = (h ^ word) * kOdd;
    // Multiplying carries a change only towards the higher bits; this brings it back down before
    // the next word comes in.
    h ^= h >> 32;
  }
  return h;
}

// Moves the clip rectangle into view coordinates and cuts it to the view. One that lies wholly
// outside ends up with a minimum at or above its maximum, which the emptiness test further on
// rejects.
Box ClipOf(const ImDrawCmd& command, ImVec2 origin, int width, int height) {
  return {std::max(command.ClipRect.x - origin.x, 0.0f),
          std::max(command.ClipRect.y - origin.y, 0.0f),
          std::min(command.ClipRect.z - origin.x, static_cast<float>(width)),
          std::min(command.ClipRect.w - origin.y, static_cast<float>(height))};
}

}  // namespace

// The grid is rounded up: a width of 100 with cells of 32 gives 4 columns, the last one 4 pixels
// wide. The size and cell limits are applied first, which keeps the divisions valid.
UiCells::UiCells(const ImDrawData& data, int width, int height, int cell)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      cell_(std::max(cell, 1)),
      columns_((width_ + cell_ - 1) / cell_),
      rows_((height_ + cell_ - 1) / cell_),
      signatures_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0) {
  // Without cells, count - 1 in cellOf would be -1, an upper limit below the lower one.
  if (signatures_.empty()) return;
  const auto cellOf = [&](float position, int count) {
    const float at = std::floor(position / static_cast<float>(cell_));
    return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(count - 1)));
  };
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& list = *data.CmdLists[l];
    for (const ImDrawCmd& command : list.CmdBuffer) {
      if (command.UserCallback) continue;
      const Box clip = ClipOf(command, data.DisplayPos, width_, height_);
      // Clip rectangle and texture seed the digest, because the same vertices paint other pixels
      // under another clip or texture.
      const std::uint64_t commandSeed = Mix(Fold(Fold(0, command.ClipRect), command.TextureId));
      const unsigned end = command.IdxOffset + command.ElemCount;
      for (unsigned i = command.IdxOffset; i + 2 < end; i += 3) {
        Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
        std::uint64_t digest = commandSeed;
        for (unsigned corner = 0; corner < 3; ++corner) {
          const ImDrawIdx index = list.IdxBuffer[static_cast<int>(i + corner)];
          const ImDrawVert& v = list.VtxBuffer[static_cast<int>(command.VtxOffset + index)];
          // Takes in position, texture coordinates and colour, so a change to any of them alters
          // the digest.
          digest = Fold(digest, v);
          box = {std::min(box.minX, v.pos.x - data.DisplayPos.x),
                 std::min(box.minY, v.pos.y - data.DisplayPos.y),
                 std::max(box.maxX, v.pos.x - data.DisplayPos.x),
                 std::max(box.maxY, v.pos.y - data.DisplayPos.y)};
        }
        digest = Mix(digest);
        box = {std::max(box.minX, clip.minX), std::max(box.minY, clip.minY),
               std::min(box.maxX, clip.maxX), std::min(box.maxY, clip.maxY)};
        if (!(box.minX < box.maxX && box.minY < box.maxY)) continue;  // empty or NaN
        // Makes the far edge exclusive: with cells of 32, a box ending at exactly 64 reaches cell
        // 1 but not cell 2.
        const int column1 = cellOf(std::nextafter(box.maxX, box.minX), columns_);
        const int row1 = cellOf(std::nextafter(box.maxY, box.minY), rows_);
        for (int row = cellOf(box.minY, rows_); row <= row1; ++row) {
          for (int column = cellOf(box.minX, columns_); column <= column1; ++column) {
            std::uint64_t& signature =
                signatures_[static_cast<std::size_t>(row * columns_ + column)];
            // Builds on the old value, so the order of the triangles counts, as it does when they
            // blend. The floor of 1 keeps a painted cell apart from 0, which means nothing drawn.
            signature = std::max<std::uint64_t>(Mix(signature ^ digest), 1);
          }
        }
      }
    }
  }
}

std::vector<FramebufferRect> UiCells::Covered() const {
  return Rects([&](std::size_t i) { return signatures_[i] != 0; });
}

std::vector<FramebufferRect> UiCells::ChangedSince(const UiCells& before) const {
  // Checked before any signature is compared, since another grid may hold fewer cells and would be
  // read out of bounds. A default-made UiCells has cell 0, which a built one never has, so against
  // it every cell counts as changed.
  const bool sameGrid =
      before.width_ == width_ && before.height_ == height_ && before.cell_ == cell_;
  return Rects([&](std::size_t i) { return !sameGrid || signatures_[i] != before.signatures_[i]; });
}

template <typename Test>
std::vector<FramebufferRect> UiCells::Rects(Test cellTest) const {
  std::vector<FramebufferRect> rects;
  // Bottom row first, so rectangles grow upwards as GL counts.
  for (int row = rows_ - 1; row >= 0; --row) {
    const int top = row * cell_;
    const int bottom = std::min(top + cell_, height_);
    const auto at = [&](int column) {
      return cellTest(static_cast<std::size_t>(row * columns_ + column));
    };
    for (int column = 0; column < columns_;) {
      if (!at(column)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns_ && at(column)) ++column;
      const int x = first * cell_;
      // Flips y: in a view 100 high with cells of 32, the bottom row spans 96 to 100 and gets y 0
      // and height 4, and the row above gets y 4 and height 32.
      const FramebufferRect run{x, height_ - bottom, std::min(column * cell_, width_) - x,
                                bottom - top};
      // Only a run with the same x and width extends the rectangle under it; runs that overlap in
      // part start their own, so no two rectangles share a pixel.
      const auto below = std::find_if(rects.begin(), rects.end(), [&](const FramebufferRect& r) {
        return r.x == run.x && r.width == run.width && r.y + r.height == run.y;
      });
      if (below != rects.end()) {
        below->height += run.height;
      } else {
        rects.push_back(run);
      }
    }
  }
  return rects;
}

}  // namespace engine
