#pragma once

#include <imgui.h>

#include <cstdint>
#include <vector>

#include "engine/render/opengl/GlPicturePass.h"

namespace engine {

// What ImGui draw data paints on a `width` x `height` view, square by square: each cell of
// `cell` pixels gets a signature of the triangles reaching into it (by their bounds within
// their clip rectangle), in draw order. Where two frames' signatures agree they paint the same
// pixels, up to a 64-bit hash collision, so the UI's layer is painted again only where they
// differ and laid over the frame only where anything is drawn. Draw callbacks draw nothing of
// their own and are left out.
class UiCells {
 public:
  UiCells() = default;
  UiCells(const ImDrawData& data, int width, int height, int cell);

  // Rectangles of whole cells (cut at the view's edges) from the view's bottom-left, as GL's
  // viewport is: squares side by side in a row join, and rows of the same span join upwards.
  std::vector<FramebufferRect> Covered() const;
  // The cells whose signature differs from `before`'s: all of them (drawn on or not) when the
  // views differ in size or cell.
  std::vector<FramebufferRect> ChangedSince(const UiCells& before) const;

 private:
  template <typename Test>
  std::vector<FramebufferRect> Rects(Test cellTest) const;

  int width_ = 0;
  int height_ = 0;
  int cell_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint64_t> signatures_;  // row by row from the top; 0: nothing drawn
};

}  // namespace engine
