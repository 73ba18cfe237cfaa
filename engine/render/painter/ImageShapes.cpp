/*
 * Builds the geometry for images, rounded panels and check marks in a draw list. DrawImage picks
 * the route: wedges for a radial fill, a textured quad for a sprite, a plain or rounded rectangle
 * otherwise. PanelCornersOf decides beforehand which corners are round and by how much. Flat
 * shapes sample the white texel, so the list's current texture must be the atlas when they are
 * added.
 */
#include "engine/render/painter/ImageShapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// An edge this close to the viewport's edge counts as touching it.
constexpr float kEdgeSlack = 0.5f;  // pixels
// Rounding never eats more than this share of the shorter side.
constexpr float kMaxRadiusShare = 0.25f;

ImVec2 ToIm(Vec2 v) {
  return ImVec2(v.x, v.y);
}

// A point given as fractions of the box (v up) in pixels.
Vec2 At(const PixelRect& box, Vec2 fraction) {
  return Vec2(box.min.x + fraction.x * box.size().x, box.max.y - fraction.y * box.size().y);
}

ImVec2 UvAt(const ImageSurface& surface, Vec2 fraction) {
  return surface.sprite ? ImVec2(fraction.x, fraction.y) : surface.whiteUv;
}

void DrawWedges(ImDrawList& list, const PixelRect& box, const ImageFill& fill,
                const ImageSurface& surface) {
  const int count = fill.wedgeCount * 3;
  // The texture goes first because changing it can start a new draw command, and PrimReserve adds
  // its indices to the current one.
  list.PushTextureID(surface.texture);
  list.PrimReserve(count, count);
  // Read after PrimReserve, which may restart the numbering, and before PrimWriteVtx, which
  // advances it.
  const auto first = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
  for (int w = 0; w < fill.wedgeCount; ++w) {
    for (const Vec2& corner : fill.wedges[w]) {
      list.PrimWriteVtx(ToIm(At(box, corner)), UvAt(surface, corner), surface.color);
    }
  }
  for (int i = 0; i < count; ++i) list.PrimWriteIdx(static_cast<ImDrawIdx>(first + i));
  list.PopTextureID();
}

// Arc segments for a quarter circle, so the polygon strays from the true arc by at most this.
constexpr float kArcTolerance = 0.3f;  // pixels
constexpr int kMaxArcSegments = 12;

void Quad(ImDrawList& list, Vec2 min, Vec2 max, ImU32 color) {
  list.PrimReserve(6, 4);
  list.PrimRect(ToIm(min), ToIm(max), color);
}

// Radius 14 gives a step of about 0.207 radians, and 1.571 / 0.207 rounds up to 8 segments. From a
// radius of roughly 35 pixels the cap of 12 takes over. The inner max keeps acos within its domain
// for tiny radii.
int QuarterSegments(float radius) {
  const float step = std::acos(std::max(-1.0f, 1.0f - kArcTolerance / radius));
  return std::clamp(static_cast<int>(std::ceil(1.5707964f / step)), 2, kMaxArcSegments);
}

// A flat-coloured rounded box, cut into the pieces software rasterisers fill fastest: three
// quads for the body and a small fan per round corner, with a one-pixel soft rim on the arcs
// only (the straight edges stay crisp, as square boxes are). Pieces share exact edges, so a
// translucent box blends once everywhere.
void FillRoundedRect(ImDrawList& list, const PixelRect& box, ImU32 color, ImVec2 uv,
                     const PanelCorners& corners) {
  const float r = corners.radius;
  const float x0 = box.min.x, y0 = box.min.y, x1 = box.max.x, y1 = box.max.y;
  // For a 100 by 60 box with radius 14 this is a 72 by 60 middle column; the two side strips are
  // 14 by 32, leaving four 14-pixel corner squares.
  Quad(list, {x0 + r, y0}, {x1 - r, y1}, color);
  Quad(list, {x0, y0 + r}, {x0 + r, y1 - r}, color);
  Quad(list, {x1 - r, y0 + r}, {x1, y1 - r}, color);
  struct Corner {
    ImDrawFlags flag;
    Vec2 centre;
    Vec2 out;  // towards the corner
  };
  const Corner all[] = {{ImDrawFlags_RoundCornersTopLeft, {x0 + r, y0 + r}, {-1.0f, -1.0f}},
                        {ImDrawFlags_RoundCornersTopRight, {x1 - r, y0 + r}, {1.0f, -1.0f}},
                        {ImDrawFlags_RoundCornersBottomRight, {x1 - r, y1 - r}, {1.0f, 1.0f}},
                        {ImDrawFlags_RoundCornersBottomLeft, {x0 + r, y1 - r}, {-1.0f, 1.0f}}};
  const int segments = QuarterSegments(r);
  // Same colour with zero alpha, so the rim fades out without shifting towards black.
  const ImU32 clear = color & ~IM_COL32_A_MASK;
  for (const Corner& corner : all) {
    const Vec2 c = corner.centre;
    if (!(corners.flags & corner.flag)) {
      // A square corner is filled whole. `out` may point to negative x or y, so min and max put
      // the quad's ends in order.
      Quad(list, glm::min(c, c + corner.out * r), glm::max(c, c + corner.out * r), color);
      continue;
    }
    const int points = segments + 1;
    // Must equal what is written below: 8 segments take 72 indices and 1 + 2 * 9 = 19 vertices.
    list.PrimReserve(segments * 3 + segments * 6, 1 + 2 * points);
    const auto centre = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    list.PrimWriteVtx(ToIm(c), uv, color);
    for (int i = 0; i < points; ++i) {
      const float angle = 1.5707964f * static_cast<float>(i) / static_cast<float>(segments);
      const Vec2 direction = corner.out * Vec2(std::cos(angle), std::sin(angle));
      // The rim straddles the true arc, solid half a pixel inside it and clear half a pixel
      // outside.
      list.PrimWriteVtx(ToIm(c + direction * (r - 0.5f)), uv, color);
      list.PrimWriteVtx(ToIm(c + direction * (r + 0.5f)), uv, clear);
    }
    for (int i = 0; i < segments; ++i) {
      // Inner and outer points alternate after the centre, so point i has its inner vertex at
      // centre + 1 + 2i.
      const auto inner = static_cast<ImDrawIdx>(centre + 1 + 2 * i);
      const auto outer = static_cast<ImDrawIdx>(inner + 1);
      const auto nextInner = static_cast<ImDrawIdx>(inner + 2);
      const auto nextOuter = static_cast<ImDrawIdx>(inner + 3);
      // One fan triangle from the centre, then two for this segment's piece of the rim.
      for (const ImDrawIdx index :
           {centre, inner, nextInner, inner, outer, nextOuter, inner, nextOuter, nextInner}) {
        list.PrimWriteIdx(index);
      }
    }
  }
}

}  // namespace

PanelCorners PanelCornersOf(const PixelRect& box, Vec2 viewportSize, float radius) {
  const Vec2 size = box.size();
  // A 40 by 200 box asked for radius 14 gets 0.25 * 40 = 10.
  const float r = std::min(radius, kMaxRadiusShare * std::min(size.x, size.y));
  // Below one pixel rounding is dropped, which also keeps r - 0.5 positive in FillRoundedRect.
  if (!(r >= 1.0f)) return PanelCorners{};
  const bool left = box.min.x > kEdgeSlack;
  const bool top = box.min.y > kEdgeSlack;
  const bool right = box.max.x < viewportSize.x - kEdgeSlack;
  const bool bottom = box.max.y < viewportSize.y - kEdgeSlack;
  ImDrawFlags flags = 0;
  // A corner is round only if both its sides stand clear of the viewport's edges, so a panel
  // against the left edge keeps square left corners.
  if (left && top) flags |= ImDrawFlags_RoundCornersTopLeft;
  if (right && top) flags |= ImDrawFlags_RoundCornersTopRight;
  if (left && bottom) flags |= ImDrawFlags_RoundCornersBottomLeft;
  if (right && bottom) flags |= ImDrawFlags_RoundCornersBottomRight;
  if (flags == 0) return PanelCorners{};
  return PanelCorners{r, flags};
}

void DrawImage(ImDrawList& list, const PixelRect& box, const ImageFill& fill,
               const ImageSurface& surface, const PanelCorners& corners, const PixelRect& clip) {
  if (fill.empty()) return;
  if (fill.radial) {
    DrawWedges(list, box, fill, surface);
    return;
  }
  // Fractions run upwards and pixels downwards, so the top-left pixel comes from min.x and max.y.
  // Sprite coordinates below use the same fractions, so a partial fill crops the picture instead
  // of squeezing it.
  const PixelRect shown{At(box, Vec2(fill.min.x, fill.max.y)),
                        At(box, Vec2(fill.max.x, fill.min.y))};
  if (surface.sprite) {
    list.AddImage(surface.texture, ToIm(shown.min), ToIm(shown.max), ImVec2(fill.min.x, fill.max.y),
                  ImVec2(fill.max.x, fill.min.y), surface.color);
    return;
  }
  if (corners.radius <= 0.0f) {
    list.AddRectFilled(ToIm(shown.min), ToIm(shown.max), surface.color);
    return;
  }
  if (shown == box) {
    FillRoundedRect(list, box, surface.color, surface.whiteUv, corners);
    return;
  }
  // A rounded bar filling up keeps its rounded start and a straight cut where it ends.
  const PixelRect cut = shown.Intersect(clip);
  if (cut.empty()) return;
  // This push does not intersect with the clip already in force, which is why `cut` includes
  // `clip`. The whole rounded box is then drawn and cropped, so the arcs keep their shape at any
  // fill amount.
  list.PushClipRect(ToIm(cut.min), ToIm(cut.max), false);
  FillRoundedRect(list, box, surface.color, surface.whiteUv, corners);
  list.PopClipRect();
}

// The stroke runs down to a low point left of centre, then up to the right. Its width follows the
// shorter side: 3.2 pixels for a 20-pixel box.
void DrawCheckMark(ImDrawList& list, const PixelRect& box, ImU32 color) {
  const Vec2 size = box.size();
  const ImVec2 points[] = {ToIm(At(box, {0.18f, 0.52f})), ToIm(At(box, {0.42f, 0.26f})),
                           ToIm(At(box, {0.84f, 0.76f}))};
  list.AddPolyline(points, 3, color, ImDrawFlags_None, 0.16f * std::min(size.x, size.y));
}

}  // namespace engine
