// Getting in and out of the vehicle, parking it, its door, its camera and its horn, in the real
// game level.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Common/SoundSlots.h"
#include "packages/minimap/Minimap.h"
#include "packages/vehicle/VehicleCamera.h"
#include "tests/game/Vehicles/VehicleLevel.h"

namespace vehicletest {
namespace {

using engine::RigidbodyConstraints;
using engine::Vec3;

class BoardingTest : public VehicleLevel {
 protected:
  vehicle::VehicleCamera& camera() {
    return *manager().AracAktif[0]->GetComponent<vehicle::VehicleCamera>();
  }
  bool Frozen() { return body().constraints == RigidbodyConstraints::FreezeAll; }
  bool IconShown() { return map().Icon("Aracicon") != nullptr; }
  // How far the vehicle's icon stands from `from`; infinitely far while it is not shown.
  float IconDistance(Vec3 from) {
    const std::optional<Vec3> icon = map().IconPosition("Aracicon");
    return icon ? glm::distance(*icon, from) : std::numeric_limits<float>::infinity();
  }
};

TEST_F(BoardingTest, TheLevelStartsOnFootWithTheVehicleParkedAndMarked) {
  EXPECT_FALSE(Driving());
  EXPECT_TRUE(player().activeSelf());
  EXPECT_TRUE(Frozen());
  EXPECT_FALSE(controller().engineRunning());
  ASSERT_TRUE(IconShown());
  EXPECT_NEAR(IconDistance(vehicle().transform().position()), 0.0f, 1e-3f);
  EXPECT_FALSE(manager().AracBinBtn->activeSelf());
}

TEST_F(BoardingTest, TheDoorShowsTheGetInButtonAndGettingInDrives) {
  player().transform().SetPosition(Door());
  Step(3);
  EXPECT_TRUE(manager().AracBinBtn->activeSelf());
  EXPECT_FALSE(manager().KapiMusait);
  manager().KontrolcuAc(1);
  Step();
  EXPECT_TRUE(Driving());
  EXPECT_FALSE(player().activeSelf());
  EXPECT_TRUE(player().transform().IsChildOf(vehicle().transform())) << "it rides along";
  EXPECT_FALSE(manager().AracBinBtn->activeSelf());
  EXPECT_TRUE(manager().KapiMusait);
  EXPECT_TRUE(controller().engineRunning());
  EXPECT_EQ(body().constraints, RigidbodyConstraints::None);
  EXPECT_FALSE(IconShown());
  EXPECT_EQ(camera().target(), &controller());
  manager().KontrolcuAc(1);
  EXPECT_TRUE(Driving()) << "getting in while driving changes nothing";
}

// Slower than 5 km/h the vehicle parks at once; faster, it rolls on with the engine off for
// three seconds and parks where it has got to, its icon there.
TEST_F(BoardingTest, GettingOutParksAtOnceWhenSlowAndAfterThreeSecondsWhenFast) {
  struct Case {
    float speed_kmh;
    bool frozenAtOnce;
  };
  for (const Case c : {Case{3.0f, true}, Case{30.0f, false}}) {
    GetIn();
    Roll(c.speed_kmh);
    const Vec3 from = vehicle().transform().position();
    manager().KontrolcuAc(0);
    EXPECT_FALSE(Driving()) << c.speed_kmh;
    EXPECT_FALSE(controller().engineRunning()) << c.speed_kmh;
    EXPECT_EQ(Frozen(), c.frozenAtOnce) << c.speed_kmh;
    EXPECT_EQ(IconShown(), c.frozenAtOnce) << c.speed_kmh;
    Wait(2.9f);
    EXPECT_EQ(Frozen(), c.frozenAtOnce) << c.speed_kmh << " km/h, still rolling";
    Wait(0.2f);
    EXPECT_TRUE(Frozen()) << c.speed_kmh;
    const Vec3 parked = vehicle().transform().position();
    EXPECT_EQ(glm::distance(parked, from) > 5.0f, !c.frozenAtOnce) << c.speed_kmh;
    // Drawn between physics steps, it was up to one step's travel (8 m/s for 0.02 s) short of
    // where it stopped when the icon went on.
    EXPECT_NEAR(IconDistance(parked), 0.0f, 0.2f);
    Step(2);
    const Vec3 stopped = vehicle().transform().position();
    Wait(1.0f);
    EXPECT_EQ(vehicle().transform().position(), stopped) << "frozen where it stopped";
  }
}

// Each time, the walker comes back beside the door it got in at, however the vehicle moved.
TEST_F(BoardingTest, TheWalkerGetsOutBesideTheDriversDoor) {
  for (int trip = 0; trip < 2; ++trip) {
    GetIn();
    const Vec3 local = vehicle().transform().InverseTransformPoint(player().transform().position());
    controller().StartEngine();
    body().SetAngularVelocity(Vec3(0.0f, 0.8f, 0.0f));
    Roll(20.0f);
    Wait(1.0f);
    Roll(0.0f);
    manager().KontrolcuAc(0);
    Step();
    EXPECT_TRUE(player().activeSelf());
    EXPECT_EQ(player().transform().parent(), nullptr);
    const Vec3 now = vehicle().transform().InverseTransformPoint(player().transform().position());
    // The vehicle is drawn up to a step short of where it stops.
    EXPECT_NEAR(glm::distance(now, local), 0.0f, 0.15f) << "trip " << trip;
    EXPECT_LT(now.x, 0.0f) << "on the driver's side";
    const Vec3 facing = player().transform().forward();
    EXPECT_GT(glm::dot(facing, vehicle().transform().forward()), 0.99f) << "looking ahead";
    Step(3);
    EXPECT_TRUE(manager().AracBinBtn->activeSelf()) << "back at the door";
  }
}

TEST_F(BoardingTest, TheCameraTakesItsTargetOnTheFirstBoardingOnly) {
  EXPECT_EQ(camera().target(), nullptr);
  GetIn();
  EXPECT_EQ(camera().target(), &controller());
  manager().KontrolcuAc(0);
  // Another vehicle's controller set by hand stays through the next boarding.
  auto* other = manager().Araclar[1]->GetComponent<vehicle::VehicleController>();
  camera().SetTarget(other);
  GetIn();
  EXPECT_EQ(camera().target(), other);
}

// Anything solid at the door keeps the driver in until it goes, even when it goes by being
// destroyed, which reports no leaving.
TEST_F(BoardingTest, GettingOutIsRefusedWhileTheDoorIsBlocked) {
  GetIn();
  Roll(0.0f);
  engine::GameObject& post = scene().CreateObject("Post");
  post.transform().SetPosition(Door());
  post.AddComponent<engine::BoxCollider>().SetSize(Vec3(0.3f, 3.0f, 0.3f));
  Step(3);
  EXPECT_FALSE(manager().KapiMusait);
  manager().KontrolcuAc(0);
  EXPECT_TRUE(Driving());
  EXPECT_TRUE(controller().engineRunning());
  scene().Destroy(post);
  Step(3);
  EXPECT_TRUE(manager().KapiMusait);
  manager().KontrolcuAc(0);
  EXPECT_FALSE(Driving());
}

TEST_F(BoardingTest, TheHornSoundsExactlyWhileHeld) {
  engine::AudioSource& voice = *manager().SesKaynagi;
  manager().KornaButtonDown(game::sounds::Horn);
  Step();
  EXPECT_TRUE(voice.isPlaying());
  EXPECT_TRUE(voice.loop);
  EXPECT_EQ(voice.clip.name(), "Sesler[8]");
  Wait(3.0f);
  EXPECT_TRUE(voice.isPlaying()) << "looped";
  manager().KornaButtonUp();
  Step();
  EXPECT_FALSE(voice.isPlaying());
  EXPECT_TRUE(voice.clip.empty());
}

// The engine-start control after the hand brake of a parking spot: running and free again.
TEST_F(BoardingTest, TheEngineStartFreesAHandBrakedVehicle) {
  GetIn();
  controller().StopEngine();
  body().constraints = RigidbodyConstraints::FreezeRotation;
  manager().KapiMusait = false;
  manager().AracCalistir();
  EXPECT_TRUE(controller().engineRunning());
  EXPECT_EQ(body().constraints, RigidbodyConstraints::None);
  EXPECT_TRUE(manager().KapiMusait);
}

}  // namespace
}  // namespace vehicletest
