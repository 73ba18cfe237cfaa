#pragma once

#include <cstddef>

#include "engine/render/opengl/GlApi.h"
#include "engine/render/opengl/MergedGeometry.h"

namespace engine {

// The frame's merged scene geometry on the GL side: uploaded whole each frame into fresh
// buffer storage, drawn a range of indices at a time.
class GlSceneGeometry {
 public:
  GlSceneGeometry();
  ~GlSceneGeometry();
  GlSceneGeometry(const GlSceneGeometry&) = delete;
  GlSceneGeometry& operator=(const GlSceneGeometry&) = delete;

  // Leaves the vertex array bound.
  void Upload(const MergedGeometry& geometry);
  void Draw(MergedGeometry::IndexRange range) const;

 private:
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  std::size_t vertexCapacity_ = 0;  // bytes
  std::size_t indexCapacity_ = 0;   // bytes
};

}  // namespace engine
