/*
 * Streams one frame's merged vertices and indices to the GPU and draws ranges of them as
 * triangles. The constructor records the vertex layout and index buffer once in a vertex array, so
 * later calls only bind that. Upload must come before Draw in a frame, because the ranges index
 * whatever was uploaded last.
 */
#include "engine/render/opengl/GlSceneGeometry.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// Attribute locations shared with the scene shader.
enum Attribute : GLuint {
  kPosition = 0,
  kNormal = 1,
  kUv = 2,
  kColor = 3,
  kSurface = 4,
};

const void* ByteOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

void FloatAttribute(GLuint location, GLint size, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(SceneVertex),
                        ByteOffset(offset));
}

// Four bytes read as 0..1.
void ByteAttribute(GLuint location, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SceneVertex),
                        ByteOffset(offset));
}

// A fresh store each frame, so the driver need not wait for last frame's draws; it grows by
// doubling and never shrinks, so a steady scene reallocates nothing of ours.
template <typename T>
void Stream(GLenum target, const std::vector<T>& data, std::size_t& capacity) {
  const std::size_t bytes = data.size() * sizeof(T);
  // With 100 bytes of capacity, 150 bytes of data raise it to 200, while 500 raise it straight to
  // 500.
  if (bytes > capacity) capacity = std::max(bytes, capacity * 2);
  glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data.data());
}

}  // namespace

GlSceneGeometry::GlSceneGeometry() {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Each attribute pointer remembers the buffer bound to GL_ARRAY_BUFFER when it is set, so the
  // vertex buffer has to be bound before these calls.
  FloatAttribute(kPosition, 3, offsetof(SceneVertex, position));
  FloatAttribute(kNormal, 3, offsetof(SceneVertex, normal));
  FloatAttribute(kUv, 2, offsetof(SceneVertex, uv));
  ByteAttribute(kColor, offsetof(SceneVertex, color));
  ByteAttribute(kSurface, offsetof(SceneVertex, surface));
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);  // kept by the vertex array
  glBindVertexArray(0);
}

GlSceneGeometry::~GlSceneGeometry() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void GlSceneGeometry::Upload(const MergedGeometry& geometry) {
  // The index buffer binding belongs to the vertex array, so this must come first or the indices
  // would stream into another array's buffer. GL_ARRAY_BUFFER is not part of it and is bound
  // separately.
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  Stream(GL_ARRAY_BUFFER, geometry.vertices(), vertexCapacity_);
  Stream(GL_ELEMENT_ARRAY_BUFFER, geometry.indices(), indexCapacity_);
}

void GlSceneGeometry::Draw(MergedGeometry::IndexRange range) const {
  if (range.count == 0) return;
  glBindVertexArray(vertexArray_);
  // GL takes the start as a byte offset into the index buffer: first = 300 becomes 1200.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                 ByteOffset(range.first * sizeof(std::uint32_t)));
}

}  // namespace engine
