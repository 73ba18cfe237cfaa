#include "engine/render/opengl/MergedGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/opengl/DrawList.h"
#include "engine/render/opengl/SceneMeshes.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Boxes in front of an eye at the origin looking along +Z, merged as the renderer merges them.
class MergedGeometryTest : public ::testing::Test {
 protected:
  void AddBox(Vec3 position, Vec3 scale, Color color, TextureRef texture = nullptr) {
    Add(PrimitiveMesh::Box, position, scale, color, std::move(texture));
  }
  void Add(PrimitiveMesh mesh, Vec3 position, Vec3 scale, Color color,
           TextureRef texture = nullptr) {
    GameObject& object = world_.scene().CreateObject("Mesh");
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    renderers_.push_back(&object.AddComponent<MeshRenderer>(
        mesh, std::make_shared<Material>("Paint", color, std::move(texture))));
  }
  // With a target size, triangles covering none of its pixel centres are left out.
  void Build(Vec2 targetSize = Vec2(0.0f)) {
    const Mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
    list_.Build(renderers_, {projection, Vec3(0.0f), kForward, 100.0f, nullptr, kUp, targetSize});
    geometry_.Build(list_, meshes_, Vec3(0.0f));
  }
  // The vertices the indices in `range` use, each once.
  std::vector<SceneVertex> VerticesOf(MergedGeometry::IndexRange range) const {
    std::set<std::uint32_t> used(
        geometry_.indices().begin() + static_cast<std::ptrdiff_t>(range.first),
        geometry_.indices().begin() + static_cast<std::ptrdiff_t>(range.first + range.count));
    std::vector<SceneVertex> vertices;
    for (std::uint32_t index : used) vertices.push_back(geometry_.vertices().at(index));
    return vertices;
  }

  testsupport::TestWorld world_;
  std::vector<MeshRenderer*> renderers_;
  DrawList list_;
  SceneMeshes meshes_;
  MergedGeometry geometry_;
};

TEST_F(MergedGeometryTest, PlacesEveryInstanceInTheWorldRunAfterRun) {
  const TextureRef bricks = MakeCheckerTexture("Bricks", 8, 8, 4, Color::red, Color::white);
  AddBox({0, 0, 5}, {2, 1, 1}, Color::red);
  AddBox({3, 1, 9}, {1, 1, 1}, Color::white, bricks);
  Build();

  ASSERT_EQ(geometry_.runs().size(), 2u);
  std::size_t used = 0;
  for (std::size_t run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const MergedGeometry::IndexRange range = geometry_.runs()[run];
    EXPECT_GT(range.count, 0u);
    // A run's indices point at vertices on its own instance's box.
    const std::size_t instance = list_.runs()[run].first;
    const MeshInstance& placed = list_.instances()[instance];
    const Bounds world = PrimitiveMeshData(PrimitiveMesh::Box).bounds().Transformed(placed.model);
    const std::vector<SceneVertex> vertices = VerticesOf(range);
    used += vertices.size();
    for (const SceneVertex& vertex : vertices) {
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(std::abs(vertex.position[axis] - world.center[axis]), world.extents[axis],
                    1e-4f);
      }
      // The instance's colour, darker towards the box's foot as its occlusion says (but on the
      // underside, which shows only when the box hangs).
      const bool open = vertex.position.y > world.center.y || vertex.normal.y < -0.5f;
      const std::uint8_t lit = open ? 255 : 173;
      const bool white = *list_.runs()[run].texture == bricks;
      EXPECT_EQ(vertex.color,
                (Rgba8{lit, white ? lit : std::uint8_t{0}, white ? lit : std::uint8_t{0}, 255}));
    }
  }
  // No vertex is shared between them, and none is left unused.
  EXPECT_EQ(used, geometry_.vertices().size());
}

TEST_F(MergedGeometryTest, KeepsOnlyTheFacesTurnedToTheEye) {
  struct Case {
    Vec3 position;
    std::size_t triangles;  // two for each side of the box the eye can see
  };
  const Case cases[] = {
      {{0, 0, 5}, 2},  // straight ahead: its near side only
      {{3, 0, 5}, 4},  // to the right: the near and left sides
      {{3, 2, 5}, 6},  // up to the right: the bottom too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position.x << " " << c.position.y);
    renderers_.clear();
    AddBox(c.position, {1, 1, 1}, Color::red);
    Build();
    EXPECT_EQ(geometry_.indices().size(), 3 * c.triangles);
  }
  // From inside a box the eye sees none of its sides: it adds no vertices either.
  renderers_.clear();
  AddBox({0, 0, 0}, {4, 4, 4}, Color::red);
  AddBox({0, 0, 5}, {1, 1, 1}, Color::red);
  Build();
  EXPECT_EQ(list_.instances().size(), 2u);
  EXPECT_EQ(geometry_.indices().size(), 6u);
  EXPECT_EQ(geometry_.vertices().size(), 4u);  // the corners of the far box's near side
}

TEST_F(MergedGeometryTest, LeavesOutTheTrianglesBetweenPixelCentres) {
  // A rod a pixel across on a 64 x 64 target, pointing away from the eye, up to the right of
  // the middle of the view: its near end covers the centre of pixel (32, 32), its left and
  // bottom sides are slivers that cover none.
  AddBox({0.0451f, 0.0451f, 5}, {0.0722f, 0.0722f, 1}, Color::red);
  Build();
  EXPECT_EQ(geometry_.indices().size(), 3u * 6);
  Build(Vec2(64.0f));
  ASSERT_EQ(list_.instances().size(), 1u);
  EXPECT_TRUE(list_.instances()[0].fewPixels);
  EXPECT_EQ(geometry_.indices().size(), 3u * 2);
  EXPECT_EQ(geometry_.vertices().size(), 4u);
}

TEST_F(MergedGeometryTest, LeavesOutTheTrianglesWhollyBehindABigBox) {
  // A ball half behind a wall: seen past a see-through wall, then past a solid one.
  std::vector<std::size_t> triangles;
  for (const Color wall : {Color{1, 1, 1, 0.5f}, Color::white}) {
    renderers_.clear();
    AddBox({0, 0, 4}, {3, 3, 0.2f}, wall);
    Add(PrimitiveMesh::Sphere, {2.5f, 0, 12}, {6, 6, 6}, Color::red);
    Build();
    ASSERT_EQ(list_.instances().size(), 2u);
    triangles.push_back(geometry_.indices().size() / 3);
  }
  EXPECT_LT(triangles[1], triangles[0] * 3 / 4);
  EXPECT_GT(triangles[1], 2u);  // the ball's side out past the wall, and the wall
}

TEST_F(MergedGeometryTest, MirroredInstancesKeepTheirFacesWindingOutward) {
  AddBox({-2, 1, 6}, {1, 1, 1}, Color::white);
  AddBox({2, 1, 6}, {-1, 1, 1}, Color::white);
  Build();

  ASSERT_EQ(list_.instances().size(), 2u);
  ASSERT_EQ(list_.runs().size(), 1u);
  std::array<std::size_t, 2> kept{};
  const std::vector<std::uint32_t>& indices = geometry_.indices();
  for (std::size_t t = 0; t < indices.size(); t += 3) {
    // The boxes stand either side of the view's middle.
    const bool left = geometry_.vertices()[indices[t]].position.x < 0.0f;
    const std::size_t instance = (list_.instances()[0].model[3].x < 0.0f) == left ? 0 : 1;
    ++kept[instance];
    SCOPED_TRACE(list_.instances()[instance].mirrored ? "mirrored" : "plain");
    const Vec3 center(list_.instances()[instance].model[3]);
    const SceneVertex& a = geometry_.vertices()[indices[t]];
    const Vec3 b = geometry_.vertices()[indices[t + 1]].position;
    const Vec3 c = geometry_.vertices()[indices[t + 2]].position;
    const Vec3 outward = (a.position + b + c) / 3.0f - center;
    // Front faces wind the same way round seen from outside, and are lit from outside.
    EXPECT_GT(glm::dot(glm::cross(b - a.position, c - a.position), outward), 0.0f);
    EXPECT_GT(glm::dot(a.normal, outward), 0.0f);
  }
  // Each shows the eye its near, inner and bottom sides.
  EXPECT_EQ(kept, (std::array<std::size_t, 2>{6, 6}));
}

TEST_F(MergedGeometryTest, ATiledMaterialRepeatsByTheMetreAndLinesUpAcrossNeighbours) {
  // The uvs of the corners of a slab's side facing the eye.
  const auto nearSide = [&](Vec3 position, Vec3 scale, Vec2 tile) {
    renderers_.clear();
    AddBox(position, scale, Color::white);
    renderers_.back()->sharedMaterial()->SetTileSize(tile);
    Build();
    std::vector<SceneVertex> side;
    for (const SceneVertex& v : geometry_.vertices()) {
      if (std::abs(v.position.z - (position.z - scale.z / 2)) < 1e-4f) side.push_back(v);
    }
    EXPECT_EQ(side.size(), 4u);
    return side;
  };
  const auto span = [](const std::vector<SceneVertex>& side, int axis) {
    const auto [low, high] =
        std::minmax_element(side.begin(), side.end(),
                            [&](const auto& a, const auto& b) { return a.uv[axis] < b.uv[axis]; });
    return high->uv[axis] - low->uv[axis];
  };
  const auto uAt = [](const std::vector<SceneVertex>& side, float x) {
    for (const SceneVertex& v : side) {
      if (std::abs(v.position.x - x) < 1e-4f) return v.uv.x;
    }
    return -1e9f;
  };
  // Two slabs side by side, meeting at x = 0.
  const std::vector<SceneVertex> left = nearSide({-1, 0, 5}, {2, 1, 0.2f}, {0.5f, 0.25f});
  EXPECT_NEAR(span(left, 0), 4.0f, 1e-4f);  // 2 m at 0.5 m a repeat
  EXPECT_NEAR(span(left, 1), 4.0f, 1e-4f);  // 1 m at 0.25 m
  const std::vector<SceneVertex> right = nearSide({1.5f, 0, 5}, {3, 1, 0.2f}, {0.5f, 0.25f});
  EXPECT_NEAR(span(right, 0), 6.0f, 1e-4f);
  // Where they meet both have the same u: the pattern runs on without a jump.
  EXPECT_NEAR(uAt(left, 0.0f), uAt(right, 0.0f), 1e-4f);
  EXPECT_NEAR(span(nearSide({0, 0, 5}, {2, 1, 0.2f}, Vec2(0.0f)), 0), 1.0f, 1e-4f)
      << "an untiled texture spans each face once";
}

TEST_F(MergedGeometryTest, ASteadySceneReusesItsBuffers) {
  for (int i = 0; i < 20; ++i) AddBox({i % 5 - 2.0f, i / 5 - 2.0f, 10}, {1, 1, 1}, Color::red);
  Build();
  const SceneVertex* vertices = geometry_.vertices().data();
  const std::uint32_t* indices = geometry_.indices().data();
  for (int frame = 0; frame < 3; ++frame) Build();
  EXPECT_EQ(geometry_.vertices().data(), vertices);
  EXPECT_EQ(geometry_.indices().data(), indices);
}

}  // namespace
}  // namespace engine
