#include "engine/render/opengl/DrawList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTextures.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// An eye at the origin looking along +Z; one unit at unit depth covers 100 render pixels.
class DrawListTest : public ::testing::Test {
 protected:
  MeshRenderer& Add(PrimitiveMesh mesh, Vec3 position, Color color = Color::white,
                    TextureRef texture = nullptr, Vec3 scale = Vec3(1.0f)) {
    GameObject& object = world_.scene().CreateObject("Mesh");
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<MeshRenderer>(
        mesh, std::make_shared<Material>("Paint", color, std::move(texture)));
    renderers_.push_back(&renderer);
    return renderer;
  }
  // With a target size, what covers none of its pixel centres is left out.
  void Build(Vec2 targetSize = Vec2(0.0f)) {
    const Mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
    list_.Build(renderers_, {projection, Vec3(0.0f), kForward, 100.0f, nullptr, kUp, targetSize});
  }
  float DepthOf(const MeshInstance& instance) const { return instance.model[3].z; }

  testsupport::TestWorld world_;
  std::vector<MeshRenderer*> renderers_;
  DrawList list_;
};

TEST_F(DrawListTest, BatchesByTextureNearToFarAndLeavesOutWhatIsNotInView) {
  const TextureRef bricks = MakeCheckerTexture("Bricks", 8, 8, 4, Color::red, Color::white);
  Add(PrimitiveMesh::Box, {0, 0, 7}, Color::red);
  Add(PrimitiveMesh::Sphere, {1, 0, 6}, Color::blue);
  Add(PrimitiveMesh::Box, {-1, 0, 5}, Color::green);
  Add(PrimitiveMesh::Box, {0, 1, 5}, Color::white, bricks);
  Add(PrimitiveMesh::Box, {0, -1, 5}, Color::white, bricks);
  Add(PrimitiveMesh::Box, {2, 0, 8}, Color::white, nullptr, {-1, 1, 1});  // mirrored
  Add(PrimitiveMesh::Box, {0, 0, -5});                                    // behind the eye
  Add(PrimitiveMesh::Box, {0, 0, 150});                                   // past the far clip
  Build();

  EXPECT_EQ(list_.culled(), 2u);
  // Meshes, colours and facing differ per instance, not per batch.
  ASSERT_EQ(list_.runs().size(), 2u);
  const DrawRun& plain = *list_.runs()[0].texture == bricks ? list_.runs()[1] : list_.runs()[0];
  const DrawRun& textured = *list_.runs()[0].texture == bricks ? list_.runs()[0] : list_.runs()[1];
  EXPECT_EQ(plain.count, 4u);
  EXPECT_EQ(textured.count, 2u);
  std::vector<float> depths;
  std::size_t mirrored = 0;
  for (std::size_t i = plain.first; i < plain.first + plain.count; ++i) {
    depths.push_back(DepthOf(list_.instances()[i]));
    mirrored += list_.instances()[i].mirrored;
  }
  EXPECT_EQ(depths, (std::vector<float>{5, 6, 7, 8}));
  EXPECT_EQ(mirrored, 1u);
  EXPECT_EQ(list_.instances()[plain.first + 1].meshSlot, DrawList::MeshSlot(PrimitiveMesh::Sphere));
}

TEST_F(DrawListTest, BigOpaqueBoxesHideWhatIsWhollyBehindThem) {
  struct Case {
    const char* what;
    Color wallColor;
    Vec3 wallScale;
    std::size_t occluded;
  };
  const Case cases[] = {
      {"a wall", Color::white, {3, 3, 0.2f}, 2},
      {"a see-through wall", {1, 1, 1, 0.5f}, {3, 3, 0.2f}, 0},
      {"a wall too small on screen to count", Color::white, {0.1f, 0.1f, 0.1f}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    renderers_.clear();
    Add(PrimitiveMesh::Box, {0, 0, 4}, c.wallColor, nullptr, c.wallScale);
    Add(PrimitiveMesh::Sphere, {0, 0, 9});
    Add(PrimitiveMesh::Box, {0.5f, 0.5f, 12});
    Add(PrimitiveMesh::Box, {6, 0, 12});  // beside the wall
    Build();
    EXPECT_EQ(list_.occluded(), c.occluded);
    EXPECT_EQ(list_.instances().size(), 4 - c.occluded);
  }
}

TEST_F(DrawListTest, OnlyInstancesReachingBehindABigBoxHaveTheirTrianglesJudged) {
  Add(PrimitiveMesh::Box, {0, 0, 4}, Color::white, nullptr, {3, 3, 0.2f});  // the wall
  Add(PrimitiveMesh::Box, {0, 0, 2}, Color::white, nullptr, Vec3(0.3f));    // in front of it
  Add(PrimitiveMesh::Box, {2.5f, 0, 8}, Color::white, nullptr, {2, 1, 1});  // past its edge
  Add(PrimitiveMesh::Box, {6, 0, 12});                                      // beside it
  Build();
  ASSERT_EQ(list_.instances().size(), 4u);
  std::vector<float> partlyHidden;
  for (const MeshInstance& instance : list_.instances()) {
    if (instance.partlyHidden) partlyHidden.push_back(DepthOf(instance));
  }
  // The wall is among them: its own faces are in the buffer, though they never hide it.
  EXPECT_EQ(partlyHidden, (std::vector<float>{4, 8}));
}

TEST_F(DrawListTest, RoundShapesDrawCoarserTheSmallerTheyLook) {
  // A cylinder's box diagonal is about 2.45 units: 245 pixels at depth 1.
  struct Case {
    float depth;
    PrimitiveMesh drawnAs;
    std::size_t detail;
  };
  const Case cases[] = {
      {3, PrimitiveMesh::Cylinder, 0},   // 82 px
      {6, PrimitiveMesh::Cylinder, 1},   // 41 px
      {15, PrimitiveMesh::Cylinder, 2},  // 16 px
      {40, PrimitiveMesh::Box, 0},       // 6 px: the box around it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    renderers_.clear();
    Add(PrimitiveMesh::Cylinder, {0, 0, c.depth});
    Build();
    ASSERT_EQ(list_.instances().size(), 1u);
    const MeshInstance& instance = list_.instances()[0];
    EXPECT_EQ(instance.meshSlot, DrawList::MeshSlot(c.drawnAs));
    EXPECT_EQ(instance.detail, c.detail);
    // The stand-in box is stretched to the cylinder's height of 2.
    const Mat4& model = instance.model;
    EXPECT_FLOAT_EQ(glm::length(Vec3(model[1])), c.drawnAs == PrimitiveMesh::Box ? 2.0f : 1.0f);
  }
  renderers_.clear();
  Add(PrimitiveMesh::Box, {0, 0, 40});
  Build();
  EXPECT_EQ(list_.instances()[0].detail, 0u);  // boxes have nothing to shed
  // A bevelled box (diagonal 1.73 units) sheds its bevels once they are a pixel or two.
  for (const auto& [depth, drawnAs] :
       {std::pair{2.0f, PrimitiveMesh::BevelledBox}, std::pair{4.0f, PrimitiveMesh::Box}}) {
    renderers_.clear();
    Add(PrimitiveMesh::BevelledBox, {0, 0, depth});
    Build();
    EXPECT_EQ(list_.instances()[0].meshSlot, DrawList::MeshSlot(drawnAs)) << depth;
  }
}

TEST_F(DrawListTest, WhatCoversNoPixelCentreIsLeftOut) {
  // On a 64 x 64 target the middle of the view is a corner between four pixels.
  Add(PrimitiveMesh::Box, {0, 0, 5}, Color::red, nullptr, Vec3(0.01f));  // between their centres
  Add(PrimitiveMesh::Box, {0.0451f, 0.0451f, 5}, Color::green, nullptr, Vec3(0.01f));  // on one
  Add(PrimitiveMesh::Box, {0, 0, 6}, Color::blue);                                     // over many
  struct Case {
    const char* what;
    Vec2 targetSize;
    std::size_t culled;
  };
  const Case cases[] = {
      {"pixels known", Vec2(64.0f), 1},
      {"no target size", Vec2(0.0f), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.targetSize);
    EXPECT_EQ(list_.culled(), c.culled);
    ASSERT_EQ(list_.instances().size(), 3 - c.culled);
    // The small ones have their triangles tested against the centres, the big one not.
    for (const MeshInstance& instance : list_.instances()) {
      const bool small = instance.model[0].x < 0.1f;
      EXPECT_EQ(instance.fewPixels, small && c.culled > 0);
    }
  }
  // A pole too thin to cover a centre keeps its patch on the ground, which may still do so.
  renderers_.clear();
  Add(PrimitiveMesh::Box, {0, 0.15f, 5}, Color::red, nullptr, {0.01f, 0.3f, 0.01f});
  Build(Vec2(64.0f));
  EXPECT_EQ(list_.culled(), 1u);
  EXPECT_EQ(list_.groundShadows().size(), 1u);
}

TEST_F(DrawListTest, SeeThroughInstancesComeLastFarToNear) {
  const Color glass{0.5f, 0.7f, 0.9f, 0.4f};
  Add(PrimitiveMesh::Box, {0, 0, 3}, glass);
  Add(PrimitiveMesh::Box, {0, 0, 5}, Color::red);
  Add(PrimitiveMesh::Box, {1, 0, 8}, glass);
  Build();
  ASSERT_EQ(list_.instances().size(), 3u);
  EXPECT_FALSE(list_.runs().front().transparent);
  EXPECT_TRUE(list_.runs().back().transparent);
  EXPECT_FLOAT_EQ(DepthOf(list_.instances()[1]), 8.0f);
  EXPECT_FLOAT_EQ(DepthOf(list_.instances()[2]), 3.0f);
}

TEST_F(DrawListTest, GroundShadowsGoUnderWhatStandsOnTheGround) {
  struct Case {
    const char* what;
    Vec3 low, high;  // world bounds
    bool shadowed;
  };
  const Case cases[] = {
      {"shelf on the store floor", {-1, 0.01f, -0.3f}, {1, 2, 0.3f}, true},
      {"walker on a pavement", {-0.2f, 0.15f, -0.2f}, {0.2f, 1.8f, 0.2f}, true},
      {"car", {-1, 0, -2.2f}, {1, 1.5f, 2.2f}, true},
      {"wall", {-9, 0, -0.15f}, {9, 4, 0.15f}, false},
      {"road slab", {-50, 0, -6}, {50, 0.02f, 6}, false},
      {"shelf board", {-1, 0.1f, -0.3f}, {1, 0.12f, 0.3f}, false},
      {"lamp under the ceiling", {-0.8f, 3.94f, -0.3f}, {0.8f, 4, 0.3f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GroundShadow patch;
    ASSERT_EQ(DrawList::GroundShadowFor(Bounds::FromMinMax(c.low, c.high), patch), c.shadowed);
    if (!c.shadowed) continue;
    EXPECT_NEAR(patch.centre.y, c.low.y, 1e-5f);
    EXPECT_NEAR(patch.halfSize.x, (c.high.x - c.low.x) / 2, 1e-5f);
    EXPECT_NEAR(patch.halfSize.y, (c.high.z - c.low.z) / 2, 1e-5f);
    EXPECT_GT(patch.fade, 0.1f);
    EXPECT_LE(patch.fade, 0.5f);
  }
}

TEST_F(DrawListTest, OpaqueShadowCastersAreListedSeenOrNot) {
  Add(PrimitiveMesh::Box, {0, 0.5f, 5});                      // in view, casts
  Add(PrimitiveMesh::Box, {0, 0.5f, -5});                     // behind the eye, casts
  Add(PrimitiveMesh::Box, {1, 0.5f, 5}).castShadows = false;  // in view, does not
  Add(PrimitiveMesh::Box, {-1, 0.5f, 5}, {1, 1, 1, 0.5f});    // see-through
  Add(PrimitiveMesh::Sphere, {0, 0.5f, 500});                 // far outside the box
  const Mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
  const Mat4 sunBox = glm::orthoLH_NO(-20.0f, 20.0f, -20.0f, 20.0f, -20.0f, 20.0f);
  list_.Build(renderers_, {projection, Vec3(0.0f), kForward, 100.0f, &sunBox});
  EXPECT_EQ(list_.casters().size(), 2u);
  // Only the opaque casters in view stand on the ground.
  EXPECT_EQ(list_.groundShadows().size(), 1u);
  Build();  // without a shadow box
  EXPECT_TRUE(list_.casters().empty());
}

TEST_F(DrawListTest, RaisedWideSlabsAreRoofsSeenOrNot) {
  struct Case {
    const char* what;
    Vec3 position, scale;
    Color color;
    bool roof;
  };
  const Case cases[] = {
      {"store roof behind the eye", {0, 4.15f, -5}, {12, 0.3f, 20}, Color::white, true},
      {"house roof in view", {0, 9.2f, 30}, {8, 0.4f, 8}, Color::white, true},
      {"floor slab", {0, -0.05f, 5}, {12, 0.1f, 20}, Color::white, false},
      {"wall", {0, 2, 5}, {12, 4, 0.3f}, Color::white, false},
      {"ceiling lamp", {0, 3.97f, 5}, {1.6f, 0.06f, 0.6f}, Color::white, false},
      {"glass canopy", {0, 4.15f, 5}, {12, 0.1f, 20}, {1, 1, 1, 0.5f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    renderers_.clear();
    Add(PrimitiveMesh::Box, c.position, c.color, nullptr, c.scale);
    Build();
    ASSERT_EQ(list_.roofs().size(), c.roof ? 1u : 0u);
    if (c.roof) {
      EXPECT_NEAR(list_.roofs()[0].min().y, c.position.y - c.scale.y / 2, 1e-4f);
    }
  }
}

TEST_F(DrawListTest, ASteadySceneReusesItsBuffers) {
  for (int i = 0; i < 50; ++i) Add(PrimitiveMesh::Sphere, {i % 5 - 2.0f, i / 5 - 5.0f, 10});
  Build();
  const MeshInstance* instances = list_.instances().data();
  const DrawRun* runs = list_.runs().data();
  for (int frame = 0; frame < 3; ++frame) Build();
  EXPECT_EQ(list_.instances().data(), instances);
  EXPECT_EQ(list_.runs().data(), runs);
}

}  // namespace
}  // namespace engine
