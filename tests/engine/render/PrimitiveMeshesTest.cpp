/*
 * Runs the same geometric checks over the built-in meshes, each paired with the size and volume
 * expected of it. The checks cover matching attribute arrays, extent and centring, winding against
 * the normals, and enclosed volume. Two further tests look at values that are particular to
 * certain shapes: the baked occlusion and the facing of the flat meshes. The mesh data comes from
 * PrimitiveMeshData and is only read here.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Shape {
  PrimitiveMesh mesh;
  Vec3 size;
  float volume;  // of the ideal shape, for closed ones; 0 for open ones
};

class PrimitiveMeshTest : public ::testing::TestWithParam<Shape> {};

TEST_P(PrimitiveMeshTest, AttributesAndIndicesAreConsistent) {
  const MeshData& m = PrimitiveMeshData(GetParam().mesh);
  ASSERT_GT(m.vertexCount(), 0u);
  EXPECT_EQ(m.normals.size(), m.vertexCount());
  EXPECT_EQ(m.uvs.size(), m.vertexCount());
  // The other tests read indices three at a time and use them on positions unchecked, so an
  // incomplete triangle or an index past the end would make them read out of bounds.
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertexCount());
  for (const Vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
  for (const Vec2& uv : m.uvs) {
    EXPECT_TRUE(uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f);
  }
}

TEST_P(PrimitiveMeshTest, HasItsDocumentedSizeCentredOnTheOrigin) {
  const Bounds b = PrimitiveMeshData(GetParam().mesh).bounds();
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(b.size()[axis], GetParam().size[axis], 1e-5f) << "axis " << axis;
    EXPECT_NEAR(b.center[axis], 0.0f, 1e-5f) << "axis " << axis;
  }
}

TEST_P(PrimitiveMeshTest, TrianglesFaceTheirNormals) {
  const MeshData& m = PrimitiveMeshData(GetParam().mesh);
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const std::uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
    // The cross product follows the winding a, b, c, and its length is twice the triangle's area.
    // Reversing two indices would flip it against the vertex normals.
    const Vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    // A triangle without area has no direction, and normalizing its zero vector below would give
    // NaN.
    ASSERT_GT(glm::length(face), 1e-8f) << "degenerate triangle " << t / 3;
    const Vec3 smooth = m.normals[a] + m.normals[b] + m.normals[c];
    // A dot product above 0.5 means less than 60 degrees between the face and the mean of its
    // vertex normals. That leaves room for smooth shading on coarse facets, while a flipped
    // triangle gives a negative value.
    ASSERT_GT(glm::dot(glm::normalize(face), glm::normalize(smooth)), 0.5f) << "triangle " << t / 3;
  }
}

TEST_P(PrimitiveMeshTest, ClosedShapesEncloseTheirVolume) {
  // Divergence theorem: only a closed, consistently outward surface sums to its volume; open
  // surfaces (volume 0) enclose nothing.
  const MeshData& m = PrimitiveMeshData(GetParam().mesh);
  float volume = 0.0f;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3& a = m.positions[m.indices[t]];
    const Vec3& b = m.positions[m.indices[t + 1]];
    const Vec3& c = m.positions[m.indices[t + 2]];
    // This is the signed volume of the tetrahedron between the origin and the triangle. In the
    // flat shapes the origin lies in the plane of the triangles, so each term is zero.
    volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
  }
  // Facets cut inside a curved surface, so 3% of the ideal volume is allowed. With an expected
  // volume of 0 that margin would vanish, and 1e-4 takes its place.
  EXPECT_NEAR(volume, GetParam().volume, std::max(GetParam().volume * 0.03f, 1e-4f));
}

// The diameter is 1, so the radius cubed is 0.125 and the volume about 0.5236.
const float kSphere = 4.0f / 3.0f * kPi * 0.125f;
// A unit cube less its 12 bevelled edges and 8 corners, each cut 0.06 deep.
// The 80 facets between corners on the sphere enclose 87% of it.
const float kIcosphere = 0.45734f;
// Each edge loses a prism of cross-section 0.06 * 0.06 / 2, and twelve of them make 0.0216. The
// cubic term corrects for the corners where they meet, giving about 0.97955.
const float kBevelledBox = 1.0f - 6.0f * 0.06f * 0.06f + 16.0f / 3.0f * 0.06f * 0.06f * 0.06f;
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveMeshTest,
    ::testing::Values(Shape{PrimitiveMesh::Box, {1, 1, 1}, 1.0f},
                      Shape{PrimitiveMesh::Cylinder, {1, 2, 1}, kPi * 0.25f * 2.0f},
                      Shape{PrimitiveMesh::Sphere, {1, 1, 1}, kSphere},
                      Shape{PrimitiveMesh::Capsule, {1, 2, 1}, kPi * 0.25f + kSphere},
                      Shape{PrimitiveMesh::Plane, {10, 0, 10}, 0.0f},
                      Shape{PrimitiveMesh::Quad, {1, 1, 0}, 0.0f},
                      Shape{PrimitiveMesh::BevelledBox, {1, 1, 1}, kBevelledBox},
                      Shape{PrimitiveMesh::Cone, {1, 1, 1}, kPi * 0.25f / 3.0f},
                      Shape{PrimitiveMesh::Icosphere, {1, 1, 1}, kIcosphere}),
    [](const ::testing::TestParamInfo<Shape>& info) {
      // GoogleTest builds test names from this, so the strings must be unique and hold only
      // letters, digits and underscores.
      return std::string(ToString(info.param.mesh));
    });

TEST(PrimitiveMeshes, OcclusionDarkensFeetAndTheFloorsRim) {
  for (PrimitiveMesh shape : {PrimitiveMesh::Box, PrimitiveMesh::Cylinder, PrimitiveMesh::Sphere,
                              PrimitiveMesh::Capsule}) {
    SCOPED_TRACE(ToString(shape));
    const MeshData& mesh = PrimitiveMeshData(shape);
    ASSERT_EQ(mesh.occlusion.size(), mesh.vertexCount());
    const Bounds box = mesh.bounds();
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
      const float y = mesh.positions[i].y;
      const bool underside = mesh.normals[i].y < -0.99f;  // flat, seen only when hanging
      // The top is tested before the foot, and downward faces count as unoccluded even though they
      // lie at the lowest height. Vertices between top and foot are not judged.
      if (y >= box.max().y - 1e-4f || underside) {
        EXPECT_FLOAT_EQ(mesh.occlusion[i], 1.0f);
      } else if (y <= box.min().y + 1e-4f) {
        EXPECT_LT(mesh.occlusion[i], 0.75f);
      }
    }
  }
  const MeshData& plane = PrimitiveMeshData(PrimitiveMesh::Plane);
  ASSERT_EQ(plane.occlusion.size(), plane.vertexCount());
  for (std::size_t i = 0; i < plane.vertexCount(); ++i) {
    const Vec3 p = plane.positions[i];
    // The plane is 10 units wide and centred, so its edges lie at 5 and the 0.01 slack absorbs
    // rounding.
    const bool rim = std::abs(p.x) > 4.99f || std::abs(p.z) > 4.99f;
    // Comparing the two booleans checks both directions: rim vertices must be darkened and inner
    // ones must not.
    EXPECT_EQ(plane.occlusion[i] < 1.0f, rim) << p.x << " " << p.z;
  }
}

TEST(PrimitiveMeshes, FlatShapesFaceTheWayDocumented) {
  for (const Vec3& n : PrimitiveMeshData(PrimitiveMesh::Plane).normals) EXPECT_EQ(n, kUp);
  for (const Vec3& n : PrimitiveMeshData(PrimitiveMesh::Quad).normals) EXPECT_EQ(n, -kForward);
}

}  // namespace
}  // namespace engine
