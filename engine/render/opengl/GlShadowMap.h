#pragma once

#include "engine/core/Math.h"
#include "engine/render/opengl/GlApi.h"
#include "engine/render/opengl/GlSceneGeometry.h"
#include "engine/render/opengl/GlShaderProgram.h"
#include "engine/render/opengl/MergedGeometry.h"

namespace engine {

// The sun's depth picture of the shadow casters, for the scene shader to compare against: a
// depth texture that filters its comparisons (four texels blended per look) and reads as lit
// outside its edges. Only casters' faces turned away from the sun are drawn into it
// (MergedGeometry::AddCasters), so a lit face never shadows itself.
class GlShadowMap {
 public:
  GlShadowMap();
  ~GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;

  // Draws `casters` of the uploaded geometry into a map `size` texels a side. Leaves the map's
  // framebuffer bound; false (logged) when the driver refuses such a map.
  bool Render(const GlSceneGeometry& geometry, MergedGeometry::IndexRange casters,
              const Mat4& viewProjection, int size);
  GLuint texture() const { return texture_; }

 private:
  bool Ensure(int size);
  void Release();

  GlShaderProgram program_;
  GLint viewProjection_;
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  int size_ = 0;
};

}  // namespace engine
