#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace engine {

// The part of an image's box that shows, in fractions of the box ((0, 0) bottom-left, (1, 1)
// top-right): a sub-box for simple images and straight fills, wedges around the centre for a
// radial fill. Each wedge is convex, so it draws as one fan.
struct ImageFill {
  static constexpr int kMaxWedges = 5;  // a full turn is cut at the four corners
  using Wedge = std::array<Vec2, 3>;

  bool radial = false;
  Vec2 min{0.0f};
  Vec2 max{1.0f};
  std::array<Wedge, kMaxWedges> wedges{};
  int wedgeCount = 0;

  // Nothing shows at all.
  bool empty() const { return radial ? wedgeCount == 0 : !(max.x > min.x && max.y > min.y); }
};

// Origins outside the method's range count as 0.
ImageFill FillOf(Image::ImageType type, Image::FillMethod method, int origin, bool clockwise,
                 float amount);
ImageFill FillOf(const Image& image);

}  // namespace engine
