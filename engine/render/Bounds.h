#pragma once

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box given by its centre and half size.
struct Bounds {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};

  static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  bool Contains(Vec3 point) const;
  // The box around this one after `transform` (what a world-space renderer bound needs).
  Bounds Transformed(const Mat4& transform) const;
};

}  // namespace engine
