/*
 * Uploads a mesh into one interleaved vertex buffer and an index buffer, then draws runs of
 * instances from a buffer the caller owns. The constructor records the per-vertex layout in the
 * vertex array and switches on the per-instance attributes, but those get their pointers only in
 * DrawInstances, because the buffer and the starting record differ from call to call.
 */
#include "engine/render/opengl/GlMesh.h"

#include <cstdint>
#include <vector>

namespace engine {

namespace {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

// Attribute locations shared with the scene shader.
enum Attribute : GLuint {
  kPosition = 0,
  kNormal = 1,
  kUv = 2,
  kModel = 3,         // four columns: 3..6
  kNormalMatrix = 7,  // three columns: 7..9
  kColor = 10,
};

// With a buffer bound, GL reads the pointer argument as a byte offset into it.
const void* ByteOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

// The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this moment, so the vertex buffer
// must be bound first.
void VertexAttribute(GLuint location, GLint size, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), ByteOffset(offset));
}

}  // namespace

GlMesh::GlMesh(const MeshData& data) {
  // Missing normals or uvs in hand-made data read as zero rather than out of range.
  std::vector<Vertex> vertices(data.positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {data.positions[i], i < data.normals.size() ? data.normals[i] : Vec3(0.0f),
                   i < data.uvs.size() ? data.uvs[i] : Vec2(0.0f)};
  }
  std::vector<std::uint32_t> indices;
  indices.reserve(data.indices.size());
  // An index past the last vertex would make the GPU read outside the buffer, so it is left out.
  for (std::uint32_t index : data.indices) {
    if (index < vertices.size()) indices.push_back(index);
  }
  // Only whole triangles are kept: 7 indices become 6. An empty list stays empty and DrawInstances
  // then returns early.
  indices.resize(indices.size() - indices.size() % 3);
  indexCount_ = static_cast<GLsizei>(indices.size());

  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STATIC_DRAW);
  VertexAttribute(kPosition, 3, offsetof(Vertex, position));
  VertexAttribute(kNormal, 3, offsetof(Vertex, normal));
  VertexAttribute(kUv, 2, offsetof(Vertex, uv));
  glGenBuffers(1, &indexBuffer_);
  // The vertex array stores this binding, so it has to be made while the array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  // Locations 3 to 10 advance once per instance instead of once per vertex.
  for (GLuint location = kModel; location <= kColor; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
  }
  glBindVertexArray(0);
}

GlMesh::~GlMesh() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void GlMesh::DrawInstances(GLuint instanceBuffer, std::size_t first, std::size_t count) const {
  if (count == 0 || indexCount_ == 0) return;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // GL 3.3 has no base instance, so the per-instance attributes are pointed at this run.
  const std::size_t base = first * sizeof(MeshInstance);
  const auto instanceAttribute = [&](GLuint location, GLint size, std::size_t offset) {
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          ByteOffset(base + offset));
  };
  // A matrix attribute takes one location per column: model column 2 goes to location 5, two Vec4s
  // past the start of the model.
  for (GLuint column = 0; column < 4; ++column) {
    instanceAttribute(kModel + column, 4, offsetof(MeshInstance, model) + column * sizeof(Vec4));
  }
  for (GLuint column = 0; column < 3; ++column) {
    instanceAttribute(kNormalMatrix + column, 3,
                      offsetof(MeshInstance, normalMatrix) + column * sizeof(Vec3));
  }
  instanceAttribute(kColor, 4, offsetof(MeshInstance, color));
  // The vertex array and the instance buffer stay bound afterwards.
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(count));
}

}  // namespace engine
