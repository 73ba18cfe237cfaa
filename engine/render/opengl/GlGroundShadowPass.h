#pragma once

#include "engine/core/Math.h"
#include "engine/render/opengl/GlSceneGeometry.h"
#include "engine/render/opengl/GlShaderProgram.h"
#include "engine/render/opengl/MergedGeometry.h"

namespace engine {

// Darkens the ground round what stands on it: each patch of MergedGeometry::AddGroundShadows is
// darkest over its footprint and fades out beyond it, and fades with the fog in the distance.
// Drawn over the opaque scene, depth-tested without writing depth, multiplying what is there.
class GlGroundShadowPass {
 public:
  // The darkest a patch makes the ground: a share of its light taken away.
  static constexpr float kStrength = 0.42f;

  GlGroundShadowPass();

  // Leaves depth writes and culling off and blending on.
  void Draw(const GlSceneGeometry& geometry, MergedGeometry::IndexRange patches,
            const Mat4& viewProjection, Vec3 eye, Vec3 forward, Vec2 fogRange) const;

 private:
  GlShaderProgram program_;
  GLint viewProjection_, eye_, forward_, fogRange_, strength_;
};

}  // namespace engine
