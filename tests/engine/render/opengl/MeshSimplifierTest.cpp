/*
 * Simplifies the round primitive meshes at two cell settings and checks the results without
 * relying on exact vertices. A coarse mesh must have some triangles but at most half the
 * original's, and stay inside the original's bounds. One walk over its triangles then gathers the
 * sums that show facing and closedness.
 */
#include "engine/render/opengl/MeshSimplifier.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/PrimitiveMeshes.h"

namespace engine {
namespace {

TEST(MeshSimplifierTest, RoundShapesGetFewerTrianglesFacingTheSameWay) {
  for (PrimitiveMesh shape :
       {PrimitiveMesh::Sphere, PrimitiveMesh::Capsule, PrimitiveMesh::Cylinder}) {
    for (float cells : {3.0f, 2.0f}) {
      SCOPED_TRACE(std::string(ToString(shape)) + " at " + std::to_string(cells));
      const MeshData& detailed = PrimitiveMeshData(shape);
      const MeshData coarse = SimplifyMesh(detailed, cells);
      ASSERT_GT(coarse.triangleCount(), 0u);
      EXPECT_LE(coarse.triangleCount() * 2, detailed.triangleCount());
      // Rounding may put a vertex a hair outside the box, so the half extents grow by 0.0001.
      const Bounds slack{detailed.bounds().center, detailed.bounds().extents + 1e-4f};
      for (Vec3 p : coarse.positions) EXPECT_TRUE(slack.Contains(p));
      // Triangles keep their outward winding, so back-face culling leaves no holes, and the
      // surface stays closed: its area vectors cancel out.
      int inward = 0;
      Vec3 areaSum(0.0f);
      float area = 0.0f;
      for (std::size_t t = 0; t < coarse.indices.size(); t += 3) {
        const Vec3 a = coarse.positions[coarse.indices[t]];
        const Vec3 b = coarse.positions[coarse.indices[t + 1]];
        const Vec3 c = coarse.positions[coarse.indices[t + 2]];
        const Vec3 normals = coarse.normals[coarse.indices[t]] +
                             coarse.normals[coarse.indices[t + 1]] +
                             coarse.normals[coarse.indices[t + 2]];
        // The cross product is twice the triangle's area long. Both sums carry that factor, so it
        // drops out of the ratio checked below.
        const Vec3 face = glm::cross(b - a, c - a);
        if (glm::dot(face, normals) < 0.0f) ++inward;
        areaSum += face;
        area += glm::length(face);
      }
      EXPECT_EQ(inward, 0);
      EXPECT_LT(glm::length(areaSum), 0.02f * area);
    }
  }
}

}  // namespace
}  // namespace engine
