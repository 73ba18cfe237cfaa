/*
 * Checks that a Ref empties when its object is destroyed, stays empty when a new object is made,
 * and converts between component types while pointing at the same component.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

struct Marker : Component {};

TEST(Ref, AHandleToADestroyedObjectNeverSeesTheObjectReusingItsSlot) {
  testsupport::TestWorld world;
  Ref<GameObject> old(world.scene().CreateObject("old"));
  world.scene().Destroy(*old);
  world.Step();
  GameObject& fresh = world.scene().CreateObject("fresh");  // likely takes the freed slot
  EXPECT_FALSE(old);
  EXPECT_EQ(old.get(), nullptr);
  EXPECT_TRUE(Ref<GameObject>(fresh));
  // The new object must be reachable by its own id even if it took over the old one's slot.
  EXPECT_EQ(Object::FindByInstanceId(fresh.instanceId()), &fresh);
}

TEST(Ref, ComponentHandlesConvertAndCastByType) {
  testsupport::TestWorld world;
  Marker& m = world.scene().CreateObject("o").AddComponent<Marker>();
  Ref<Marker> marker(m);
  Ref<Component> base = marker;
  EXPECT_EQ(base.get(), &m);
  EXPECT_EQ(RefCast<Marker>(base).get(), &m);
  EXPECT_EQ(Ref<GameObject>(), nullptr);
}

}  // namespace
}  // namespace engine
