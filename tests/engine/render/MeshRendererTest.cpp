/*
 * Tests how a mesh renderer handles materials and computes its world bounds. Renderers can share
 * one material; asking for material() gives the renderer a copy of its own, so changes to it stay
 * off the others. The bounds test poses primitive meshes and compares the axis-aligned box around
 * each with one worked out by hand.
 */
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/render/ProceduralTextures.h"

namespace engine {
namespace {

class MeshRendererTest : public ::testing::Test {
 protected:
  MeshRenderer& MakeRenderer(PrimitiveMesh mesh, std::shared_ptr<Material> material = nullptr) {
    return scene.CreateObject("Shelf").AddComponent<MeshRenderer>(mesh, std::move(material));
  }
  Services services;
  Scene scene{services};
};

TEST_F(MeshRendererTest, OwnMaterialIsACopyMadeOnceThatLeavesTheSharedOneAlone) {
  const TextureRef wood = MakeSolidTexture("Wood", 2, 2, Color::FromBytes(120, 80, 40));
  auto shared = std::make_shared<Material>("Oak", Color::white, wood);
  MeshRenderer& painted = MakeRenderer(PrimitiveMesh::Box, shared);
  MeshRenderer& plain = MakeRenderer(PrimitiveMesh::Box, shared);

  // The first call makes the copy; the later call below must return the same object.
  Material& own = painted.material();
  EXPECT_TRUE(painted.hasOwnMaterial());
  EXPECT_EQ(own.name(), "Oak (Instance)");
  EXPECT_EQ(own.mainTexture(), wood);  // the copy shares the very same texture
  own.SetColor(Color::red);
  EXPECT_EQ(&painted.material(), &own);
  EXPECT_EQ(shared->color(), Color::white);
  EXPECT_EQ(plain.sharedMaterial(), shared);
  EXPECT_FALSE(plain.hasOwnMaterial());

  // A texture with the same pixels is another texture.
  own.SetMainTexture(MakeSolidTexture("Wood", 2, 2, Color::FromBytes(120, 80, 40)));
  EXPECT_NE(own.mainTexture(), shared->mainTexture());

  // Setting the shared material again drops the red copy, even though the shared one is the same,
  // so own is not used after this.
  painted.SetSharedMaterial(shared);
  EXPECT_FALSE(painted.hasOwnMaterial());
  EXPECT_EQ(painted.sharedMaterial()->color(), Color::white);
}

TEST_F(MeshRendererTest, ARendererWithoutMaterialGetsAPlainWhiteOne) {
  MeshRenderer& renderer = MakeRenderer(PrimitiveMesh::Sphere);
  EXPECT_EQ(renderer.sharedMaterial(), nullptr);
  // With nothing to copy, material() makes a default one instead of failing.
  const Material& own = renderer.material();
  EXPECT_EQ(own.name(), "Default (Instance)");
  EXPECT_EQ(own.color(), Color::white);
  EXPECT_EQ(own.mainTexture(), nullptr);
}

TEST_F(MeshRendererTest, BoundsFollowTheTransform) {
  struct Case {
    const char* what;
    PrimitiveMesh mesh;
    Vec3 position;
    float yaw;
    Vec3 scale;
    Vec3 extents;
  };
  // Half a unit box turned 45 degrees reaches 0.5 * (cos 45 + sin 45) = 0.707, which is the square
  // root of 0.5.
  const float diagonal = std::sqrt(0.5f);
  // The same sum for 30 degrees: 0.5 * (0.866 + 0.5) = 0.683.
  const float turned30 = 0.5f * (std::cos(glm::radians(30.0f)) + std::sin(glm::radians(30.0f)));
  // Extents are half sizes. Stretching x to 2 gives (1, 0.5, 0.5), and a 90 degree turn then swaps
  // x and z. The unscaled cylinder is 2 high, and the plane is 10 x 10, so half scale gives 2.5.
  const Case cases[] = {
      {"unit box", PrimitiveMesh::Box, {0, 0, 0}, 0.0f, {1, 1, 1}, {0.5f, 0.5f, 0.5f}},
      {"moved and stretched", PrimitiveMesh::Box, {1, 2, 3}, 0.0f, {2, 1, 1}, {1, 0.5f, 0.5f}},
      {"stretched then turned", PrimitiveMesh::Box, {1, 2, 3}, 90.0f, {2, 1, 1}, {0.5f, 0.5f, 1}},
      {"turned 45", PrimitiveMesh::Box, {0, 0, 0}, 45.0f, {1, 1, 1}, {diagonal, 0.5f, diagonal}},
      // The box around the turned mesh box, not the tightest box around the round shape.
      {"cylinder", PrimitiveMesh::Cylinder, {0, 5, 0}, 30.0f, {1, 1, 1}, {turned30, 1, turned30}},
      {"plane", PrimitiveMesh::Plane, {0, 0, 0}, 0.0f, {0.5f, 1, 0.5f}, {2.5f, 0, 2.5f}},
  };
  for (const Case& c : cases) {
    MeshRenderer& renderer = MakeRenderer(c.mesh);
    renderer.transform().SetPosition(c.position);
    renderer.transform().SetRotation(AngleAxis(c.yaw, kUp));
    renderer.transform().SetLocalScale(c.scale);
    const Bounds b = renderer.bounds();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(b.center[axis], c.position[axis], 1e-4f) << c.what << " axis " << axis;
      EXPECT_NEAR(b.extents[axis], c.extents[axis], 1e-4f) << c.what << " axis " << axis;
    }
    // The plane has no height, so its center lies on the box's faces, and Contains must count a
    // face as inside.
    EXPECT_TRUE(b.Contains(b.center)) << c.what;
    EXPECT_FALSE(b.Contains(b.max() + Vec3(0, 1e-3f, 0))) << c.what;
  }
}

}  // namespace
}  // namespace engine
