/*
 * Tests that a scene's RenderRegistry tracks the renderers, cameras and lights that are currently
 * enabled on active objects. The tests add components through the scene and then compare the
 * registry's lists of pointers, including their order. No registry is found until such a component
 * has been added.
 */
#include "engine/render/RenderRegistry.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

class RenderRegistryTest : public ::testing::Test {
 protected:
  MeshRenderer& MakeRenderer() {
    return scene.CreateObject("Shelf").AddComponent<MeshRenderer>(PrimitiveMesh::Box);
  }
  // Looked up anew on each call, since the result is null at first and changes once a component is
  // added.
  const RenderRegistry* registry() const { return scene.FindSystem<RenderRegistry>(); }

  // Must stay above scene: members are built in declaration order, and scene is constructed from
  // services.
  Services services;
  Scene scene{services};
};

TEST_F(RenderRegistryTest, ListsWhatIsEnabledInTheOrderItWasEnabled) {
  EXPECT_EQ(registry(), nullptr);  // nothing to draw yet
  MeshRenderer& first = MakeRenderer();
  MeshRenderer& second = MakeRenderer();
  Camera& camera = scene.CreateObject("Eye").AddComponent<Camera>();
  Light& sun = scene.CreateObject("Sun").AddComponent<Light>();
  ASSERT_NE(registry(), nullptr);
  EXPECT_EQ(registry()->renderers(), (std::vector<MeshRenderer*>{&first, &second}));
  EXPECT_EQ(registry()->cameras(), (std::vector<Camera*>{&camera}));
  EXPECT_EQ(registry()->lights(), (std::vector<Light*>{&sun}));

  first.SetEnabled(false);
  EXPECT_EQ(registry()->renderers(), (std::vector<MeshRenderer*>{&second}));
  first.SetEnabled(true);
  // Enabling again appends, so the first renderer does not get its old place back.
  EXPECT_EQ(registry()->renderers(), (std::vector<MeshRenderer*>{&second, &first}));
}

TEST_F(RenderRegistryTest, InactiveObjectsAndDestroyedComponentsLeaveIt) {
  MeshRenderer& hidden = MakeRenderer();
  MeshRenderer& kept = MakeRenderer();
  Camera& camera = scene.CreateObject("Eye").AddComponent<Camera>();
  hidden.gameObject().SetActive(false);
  scene.Destroy(camera.gameObject());
  // The camera reference is not used beyond this point; only the registry's list is examined.
  scene.FlushDestroyed();
  EXPECT_EQ(registry()->renderers(), (std::vector<MeshRenderer*>{&kept}));
  EXPECT_TRUE(registry()->cameras().empty());
  hidden.gameObject().SetActive(true);
  EXPECT_EQ(registry()->renderers(), (std::vector<MeshRenderer*>{&kept, &hidden}));
}

}  // namespace
}  // namespace engine
