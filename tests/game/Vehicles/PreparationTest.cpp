// The vehicle as the level prepares it: the one chosen at the store chosen, its plate and
// company name, the garage's camber and suspension; and the steering-mode controls.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/Progress/Keys.h"
#include "packages/vehicle/MobileControlMode.h"
#include "tests/game/Vehicles/VehicleLevel.h"

namespace vehicletest {
namespace {

using engine::Vec3;
using vehicle::Corner;
using vehicle::MobileControlMode;

class PreparationTest : public VehicleLevel {
 protected:
  ~PreparationTest() override { vehicle::SetMobileControlMode(MobileControlMode::TouchButtons); }
};

TEST_F(PreparationTest, TheChosenVehicleStandsAtTheChosenStoreWithItsPlateAndName) {
  settings().SetInt(game::keys::SeciliArac, 2);
  settings().SetInt(game::keys::SeciliMagaza, 1);
  settings().SetString(game::keys::plaka, "34 DKN 42");
  settings().SetString(game::keys::CompanyName, "Dukkan Market");
  Relaunch();
  for (int i = 0; i < game::GameManager::kVehicleCount; ++i) {
    EXPECT_EQ(manager().Araclar[static_cast<std::size_t>(i)]->activeSelf(), i == 2) << i;
  }
  const engine::Transform& start = manager().AracSpawnKonumlar[1]->transform();
  EXPECT_NEAR(glm::distance(vehicle().transform().position(), start.position()), 0.0f, 0.02f);
  EXPECT_GT(glm::dot(vehicle().transform().forward(), start.forward()), 0.9999f);
  EXPECT_EQ(body().constraints, engine::RigidbodyConstraints::FreezeAll);
  ASSERT_FALSE(manager().Plaka.empty());
  for (const game::LabelRef& plate : manager().Plaka) EXPECT_EQ(plate->text(), "34 DKN 42");
  ASSERT_FALSE(manager().CompanyNames.empty());
  for (const game::LabelRef& name : manager().CompanyNames) {
    EXPECT_EQ(name->text(), "Dukkan Market");
  }
}

TEST_F(PreparationTest, WithoutAPlateOrANameTheLabelsAreEmpty) {
  for (const game::LabelRef& plate : manager().Plaka) EXPECT_EQ(plate->text(), "");
  for (const game::LabelRef& name : manager().CompanyNames) EXPECT_EQ(name->text(), "");
}

// "FCamber" -5 and "RSusp" 0.3: both front wheels at -5 degrees, both rear springs 0.3 m; the
// others as the keys leave them (no rear camber, the first suspension distance at the front).
TEST_F(PreparationTest, TheGaragesCamberAndSuspensionGoToTheirWheels) {
  settings().SetFloat(game::keys::FCamber, -5.0f);
  settings().SetFloat(game::keys::RSusp, 0.3f);
  Relaunch();
  struct Case {
    Corner corner;
    float camber;
    float suspension;
  };
  const Case cases[] = {{Corner::FrontLeft, -5.0f, 0.2f},
                        {Corner::FrontRight, -5.0f, 0.2f},
                        {Corner::RearLeft, 0.0f, 0.3f},
                        {Corner::RearRight, 0.0f, 0.3f}};
  for (const Case& c : cases) {
    const vehicle::VehicleWheel& wheel = *controller().wheel(c.corner);
    EXPECT_FLOAT_EQ(wheel.camber(), c.camber) << wheel.gameObject().name();
    EXPECT_FLOAT_EQ(wheel.suspensionDistance(), c.suspension) << wheel.gameObject().name();
  }
  // The rear, on longer springs, rides higher once the vehicle is free.
  manager().AracCalistir();
  Wait(2.0f);
  EXPECT_LT(vehicle().transform().forward().y, -0.02f);
}

TEST_F(PreparationTest, TheSteeringControlsChooseButtonsWheelOrTilt) {
  struct Case {
    int control;
    MobileControlMode mode;
  };
  const Case cases[] = {{0, MobileControlMode::TouchButtons}, {1, MobileControlMode::SteeringWheel},
                        {2, MobileControlMode::Tilt},         {3, MobileControlMode::Tilt},
                        {-1, MobileControlMode::Tilt},        {1, MobileControlMode::SteeringWheel},
                        {0, MobileControlMode::TouchButtons}};
  for (const Case& c : cases) {
    manager().AracKontrolcuSec(c.control);
    EXPECT_EQ(vehicle::CurrentMobileControlMode(), c.mode) << "control " << c.control;
  }
  manager().AracKontrolcuSec(2);
  Relaunch();
  EXPECT_EQ(vehicle::CurrentMobileControlMode(), MobileControlMode::Tilt)
      << "held while the program runs";
}

}  // namespace
}  // namespace vehicletest
