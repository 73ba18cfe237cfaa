/*
 * Packs rectangles into a fixed sheet with a cursor that Allocate moves along the current row or
 * down to a new one; Reset rewinds it, after which the same places are handed out again.
 */
#include "engine/render/painter/ShelfPacker.h"

#include <algorithm>

namespace engine {

std::optional<FramebufferRect> ShelfPacker::Allocate(int width, int height) {
  if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
  if (x_ + width > width_) {
    y_ += rowHeight_;
    x_ = 0;
    rowHeight_ = 0;
  }
  if (y_ + height > height_) return std::nullopt;
  const FramebufferRect rect{x_, y_, width, height};
  x_ += width;
  rowHeight_ = std::max(rowHeight_, height);
  return rect;
}

void ShelfPacker::Reset() {
  x_ = 0;
  y_ = 0;
  rowHeight_ = 0;
}

}  // namespace engine
