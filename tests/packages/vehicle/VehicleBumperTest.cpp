#include "packages/vehicle/VehicleBumper.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/packages/vehicle/VehicleWorld.h"

namespace vehicletest {
namespace {

using engine::Vec3;

class VehicleBumperTest : public VehicleWorld {
 protected:
  VehicleBumperTest() {
    engine::GameObject& zone = scene().CreateObject("Bumper", &car().transform());
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    box.SetMeetsTriggersOnly(true);
    box.SetCenter(Vec3(0.0f, 0.9f, 0.0f));
    box.SetSize(Vec3(1.9f, 1.2f, 4.3f));
    zone.AddComponent<vehicle::VehicleBumper>().pushTags = {"Pedestrian"};
  }

  // A walker as the town has them: a kinematic body with a trigger ball that meets triggers.
  engine::GameObject& Walker(const char* tag, Vec3 at) {
    engine::GameObject& walker = scene().CreateObject(tag);
    walker.SetTag(tag);
    walker.transform().SetPosition(at);
    auto& body = walker.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    auto& ball = walker.AddComponent<engine::SphereCollider>();
    ball.SetTrigger(true);
    ball.SetMeetsTriggersOnly(true);
    ball.SetCenter(Vec3(0.0f, 1.0f, 0.0f));
    ball.SetRadius(0.3f);
    return walker;
  }
};

// A pedestrian in the way steps aside, to its own side, on its own feet, however fast the car
// comes; something else with no tag to push is left where it stands.
TEST_F(VehicleBumperTest, PedestriansInTheWayStepAsideAndOthersAreLeftAlone) {
  engine::GameObject& left = Walker("Pedestrian", Vec3(-0.4f, 0.03f, 12.0f));
  engine::GameObject& right = Walker("Pedestrian", Vec3(0.3f, 0.03f, 30.0f));
  engine::GameObject& post = Walker("Untagged", Vec3(0.0f, 0.03f, 45.0f));
  car().StartEngine();
  Key("w", true);
  float highest = 0.0f;
  float widest = 0.0f;
  while (car().transform().position().z < 60.0f) {
    Wait(1.0f / 60.0f);
    for (engine::GameObject* walker : {&left, &right}) {
      highest = std::max(highest, std::abs(walker->transform().position().y - 0.03f));
      widest = std::max(widest, std::abs(walker->transform().position().x));
    }
  }
  // Clear of the zone, ball and all: 0.95 m from the middle and 0.3 m more.
  EXPECT_LT(left.transform().position().x, -1.25f);
  EXPECT_GT(right.transform().position().x, 1.25f);
  EXPECT_EQ(highest, 0.0f) << "nobody leaves the ground";
  EXPECT_LT(widest, 1.5f) << "a step aside, not a throw";
  EXPECT_EQ(post.transform().position(), Vec3(0.0f, 0.03f, 45.0f));
  EXPECT_GT(car().forwardSpeed(), 30.0f) << "the car drives on";
}

}  // namespace
}  // namespace vehicletest
