#pragma once

#include <optional>

#include "engine/render/opengl/GlPicturePass.h"

namespace engine {

// Hands out rectangles of a square-ish sheet row by row, left to right, a row as high as its
// highest rectangle; nothing is given back until Reset. Rectangles use rows from the top.
class ShelfPacker {
 public:
  ShelfPacker(int width, int height) : width_(width), height_(height) {}

  // Nothing when the sheet has no room left (or the rectangle is bigger than the sheet).
  std::optional<FramebufferRect> Allocate(int width, int height);
  void Reset();

 private:
  int width_;
  int height_;
  int x_ = 0;
  int y_ = 0;
  int rowHeight_ = 0;
};

}  // namespace engine
