#pragma once

#include <cstddef>

#include "engine/render/MeshData.h"
#include "engine/render/opengl/GlApi.h"
#include "engine/render/opengl/MeshInstance.h"

namespace engine {

// A mesh uploaded once into a vertex array, drawn as many instances in one call.
class GlMesh {
 public:
  explicit GlMesh(const MeshData& data);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  int triangleCount() const { return indexCount_ / 3; }

  // Draws `count` instances, reading MeshInstance records from `instanceBuffer` starting at
  // record `first`.
  void DrawInstances(GLuint instanceBuffer, std::size_t first, std::size_t count) const;

 private:
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLsizei indexCount_ = 0;
};

}  // namespace engine
