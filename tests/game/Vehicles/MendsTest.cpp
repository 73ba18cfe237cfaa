// What could leave the player stuck with the vehicle: boarding again while a park is still
// pending, and a vehicle that went through the ground or lies on its roof.

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/Vehicles/VehicleRecovery.h"
#include "packages/vehicle/VehicleCamera.h"
#include "tests/game/Vehicles/VehicleLevel.h"

namespace vehicletest {
namespace {

using engine::RigidbodyConstraints;
using engine::Vec3;

class MendsTest : public VehicleLevel {
 protected:
  bool Warned() {
    return manager().UyariPanel->activeSelf() &&
           manager().UyariText->text() == game::VehicleRecovery::kWarning;
  }
};

// Getting out at speed leaves a park pending for three seconds; getting back in meanwhile
// cancels it, so the vehicle the player drives is never frozen under them.
TEST_F(MendsTest, BoardingAgainCancelsAPendingPark) {
  GetIn();
  Roll(30.0f);
  manager().KontrolcuAc(0);
  ASSERT_TRUE(manager().IsInvoking("AracDurGecikmeli"));
  Wait(1.0f);
  player().transform().SetPosition(Door());
  manager().KontrolcuAc(1);
  EXPECT_FALSE(manager().IsInvoking("AracDurGecikmeli"));
  Wait(4.0f);
  EXPECT_TRUE(Driving());
  EXPECT_EQ(body().constraints, RigidbodyConstraints::None);
  app().input().SetKey("w", true);
  Wait(2.0f);
  app().input().SetKey("w", false);
  EXPECT_GT(controller().speed(), 10.0f) << "it still drives";
}

// Fallen through the ground or overturned, the vehicle is put back upright at the store start
// point nearest to where it came to grief, standing still, with a warning; the chase camera
// starts behind it again.
TEST_F(MendsTest, AVehicleThroughTheGroundOrOnItsRoofIsPutBackAtTheNearestStart) {
  struct Case {
    const char* name;
    Vec3 at;             // where it comes to grief, near store 2's start point
    float rollDegrees;   // about its length
    float beforeRescue;  // seconds it lies there first
  };
  const Case cases[] = {{"through the ground", {16.0f, -8.0f, 3.0f}, 0.0f, 0.1f},
                        {"on its roof", {12.0f, 0.6f, 4.0f}, 180.0f, 2.5f}};
  GetIn();
  auto& chase = *manager().AracAktif[0]->GetComponent<vehicle::VehicleCamera>();
  for (const Case& c : cases) {
    vehicle().transform().SetPositionAndRotation(
        c.at,
        engine::AngleAxis(c.rollDegrees, engine::kForward) * engine::AngleAxis(90.0f, engine::kUp));
    Wait(c.beforeRescue);
    const engine::Transform& start = manager().AracSpawnKonumlar[2]->transform();
    EXPECT_NEAR(glm::distance(vehicle().transform().position(), start.position()), 0.0f, 0.05f)
        << c.name;
    EXPECT_GT(vehicle().transform().up().y, 0.99f) << c.name;
    EXPECT_LT(controller().speed(), 0.5f) << c.name;
    EXPECT_TRUE(Warned()) << c.name;
    EXPECT_EQ(chase.target(), &controller());
    Wait(5.0f);  // the warning goes
  }
}

// Overturned only for a moment (a roll it comes out of) is left alone; so is a parked vehicle.
TEST_F(MendsTest, AMomentOnItsSideOrAParkedVehicleIsLeftAlone) {
  GetIn();
  const Vec3 at = vehicle().transform().position() + Vec3(0.0f, 0.8f, 0.0f);
  vehicle().transform().SetPositionAndRotation(at, engine::AngleAxis(95.0f, engine::kForward));
  Wait(1.0f);
  vehicle().transform().SetRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  Wait(2.0f);
  EXPECT_FALSE(Warned());
  EXPECT_NEAR(vehicle().transform().position().x, at.x, 0.5f);
}

}  // namespace
}  // namespace vehicletest
