// Fuel in the real level: the burn, the gauge, running dry, the fuel stations' filling and
// payment, and the courier task's parking spots.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Progress/Keys.h"
#include "game/Vehicles/BenzinManager.h"
#include "game/Vehicles/FuelRules.h"
#include "tests/game/Vehicles/VehicleLevel.h"

namespace vehicletest {
namespace {

using engine::Vec3;

constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
// The east station's lane south of its pumps, and the avenue in front of it.
constexpr Vec3 kAtThePumps{90.0f, 0.03f, 15.0f};
constexpr Vec3 kOnTheAvenue{90.0f, 0.03f, -3.0f};

bool SameColor(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f &&
         std::abs(a.b - b.b) < 1e-5f && std::abs(a.a - b.a) < 1e-5f;
}

class FuelTest : public VehicleLevel {
 protected:
  engine::Image& gauge() { return *manager().BenzinCircle; }
  float fuel() { return gauge().fillAmount(); }
  int money() { return settings().GetInt(game::keys::Para); }
  game::BenzinManager& station() {
    return *scene().Find("Benzinlik[1]", true)->GetComponent<game::BenzinManager>();
  }
  void Throttle(bool held) { app().input().SetKey("w", held); }
  // Puts the driven vehicle at `at`, heading east, standing.
  void Place(Vec3 at) {
    vehicle().transform().SetPositionAndRotation(at, engine::AngleAxis(90.0f, engine::kUp));
    body().SetVelocity(Vec3(0.0f));
  }
  // Keeps it rolling at `speed_kmh` along its heading for `seconds`.
  void Drive(float speed_kmh, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      Roll(speed_kmh);
      Step();
    }
  }
  std::vector<std::string> Played() { return app().audio().TakePlayed(); }
  static bool Has(const std::vector<std::string>& played, const std::string& clip) {
    return std::find(played.begin(), played.end(), clip) != played.end();
  }
};

// The gauge moves only while the throttle is held with the engine running, and never while the
// game stands still.
TEST_F(FuelTest, TheTankBurnsOnlyOnTheThrottleWithTheEngineRunning) {
  struct Case {
    const char* name;
    bool throttle;
    bool engine;
    float timeScale;
    bool burns;
  };
  const Case cases[] = {{"throttle and engine", true, true, 1.0f, true},
                        {"no throttle", false, true, 1.0f, false},
                        {"engine off", true, false, 1.0f, false},
                        {"the game stopped", true, true, 0.0f, false}};
  GetIn();
  for (const Case& c : cases) {
    Place(kOnTheAvenue);
    if (c.engine) {
      controller().StartEngine();
    } else {
      controller().StopEngine();
    }
    gauge().SetFillAmount(0.5f);
    Throttle(c.throttle);
    Step(2);  // the pedal is read at the next physics step
    const float before = fuel();
    app().clock().SetTimeScale(c.timeScale);
    Step(60);
    app().clock().SetTimeScale(1.0f);
    Throttle(false);
    Step(2);
    if (c.burns) {
      EXPECT_NEAR(before - fuel(), 60 * game::fuel::kBurnPerFrame, 3 * game::fuel::kBurnPerFrame)
          << c.name;
    } else {
      EXPECT_EQ(fuel(), before) << c.name;
    }
  }
}

TEST_F(FuelTest, TheGaugeTurnsYellowAtTheLowMarkAndBackAtTheStation) {
  GetIn();
  Place(kOnTheAvenue);
  const engine::Color normal = manager().BenzinRenk;
  EXPECT_TRUE(SameColor(gauge().color, normal));
  gauge().SetFillAmount(game::fuel::kLow + 5 * game::fuel::kBurnPerFrame);
  Throttle(true);
  Step(3);
  EXPECT_TRUE(SameColor(gauge().color, normal)) << fuel();
  Step(4);
  Throttle(false);
  EXPECT_LE(fuel(), game::fuel::kLow);
  EXPECT_TRUE(SameColor(gauge().color, kYellow));
  Place(kAtThePumps);
  Wait(1.0f);
  EXPECT_GT(fuel(), game::fuel::kLow);
  EXPECT_TRUE(SameColor(gauge().color, normal));
}

// Empty: the game stops under the out-of-fuel panel, which comes back while the tank stays
// empty; a refill ends it. A pedal let go on an empty tank burns nothing after the refill.
TEST_F(FuelTest, RunningDryStopsTheGameUntilTheTankIsFilled) {
  GetIn();
  Place(kOnTheAvenue);
  gauge().SetFillAmount(10 * game::fuel::kBurnPerFrame);
  Throttle(true);
  Wait(0.5f);
  EXPECT_EQ(fuel(), 0.0f);
  EXPECT_TRUE(manager().BenzinOverPanel->activeSelf());
  EXPECT_EQ(app().clock().timeScale(), 0.0f);
  EXPECT_TRUE(app().audio().listenerPaused());
  EXPECT_EQ(settings().GetInt(game::keys::HangiOdul), 2);
  Throttle(false);
  Step(2);

  // Closed with time going again: back within the check's 0.2 seconds.
  manager().BenzinOverPanel->SetActive(false);
  manager().ZamanDur(1.0f);
  manager().ListenerAc();
  Wait(0.25f);
  EXPECT_TRUE(manager().BenzinOverPanel->activeSelf());
  EXPECT_EQ(app().clock().timeScale(), 0.0f);

  manager().BenzinEkle();
  EXPECT_EQ(fuel(), 1.0f);
  EXPECT_TRUE(SameColor(gauge().color, manager().BenzinRenk));
  EXPECT_FALSE(app().audio().listenerPaused());
  manager().BenzinOverPanel->SetActive(false);
  manager().ZamanDur(1.0f);
  Wait(1.0f);
  EXPECT_FALSE(manager().BenzinOverPanel->activeSelf());
  EXPECT_FALSE(manager().GazAcik);
  EXPECT_EQ(fuel(), 1.0f) << "no foot on the pedal, nothing burnt";
}

// Standing at the pumps fills a step each physics step; driving off pays for exactly what went
// in, once, though the vehicle's body is several boxes each meeting the zone.
TEST_F(FuelTest, AStopAtTheStationIsPaidOnceOnDrivingOff) {
  GetIn();
  settings().SetInt(game::keys::Para, 1000);
  gauge().SetFillAmount(0.3f);
  Place(kAtThePumps);
  Played();
  Wait(4.0f);
  EXPECT_TRUE(manager().ParaPanel->activeSelf());
  EXPECT_TRUE(Has(Played(), "Sesler[2]"));
  const float pumped = station().odeme;
  EXPECT_NEAR(fuel() - 0.3f, pumped, 1e-4f);
  EXPECT_GT(pumped, 0.15f);  // most of 200 steps: it settles on its wheels first
  EXPECT_EQ(money(), 1000) << "paid on driving off";

  Place(kOnTheAvenue);
  Step(2);
  const int price = game::fuel::Price(pumped);
  EXPECT_EQ(money(), 1000 - price);
  EXPECT_EQ(manager().GiderText->text(), "-" + std::to_string(price));
  EXPECT_EQ(manager().ParaText->text(), std::to_string(1000 - price));
  EXPECT_TRUE(Has(Played(), "Sesler[1]"));
  Wait(3.1f);
  EXPECT_EQ(manager().GiderText->text(), "");
  EXPECT_EQ(station().odeme, 0.0f);
  EXPECT_TRUE(manager().ParaPanel->activeSelf());
  Wait(1.0f);
  EXPECT_FALSE(manager().ParaPanel->activeSelf());
  EXPECT_EQ(money(), 1000 - price);
}

// Back at the pumps a second after driving off: the new stop is paid from nothing, and the
// last stop's clearing, due meanwhile, does not wipe what the new one put in.
TEST_F(FuelTest, ANewStopWithinThreeSecondsIsPaidFromNothing) {
  GetIn();
  settings().SetInt(game::keys::Para, 1000);
  gauge().SetFillAmount(0.1f);
  Place(kAtThePumps);
  Wait(2.0f);
  Place(kOnTheAvenue);
  Step(2);
  const int first = 1000 - money();
  EXPECT_GT(first, 0);
  const float afterFirst = fuel();

  Wait(1.0f);
  Place(kAtThePumps);
  Step(2);
  EXPECT_LT(station().odeme, 2.5f * game::fuel::kPumpStep) << "at most its own first step";
  EXPECT_EQ(manager().GiderText->text(), "");
  Wait(4.0f);  // past the first stop's clearing and its panel's closing
  EXPECT_TRUE(manager().ParaPanel->activeSelf());
  const float second = station().odeme;
  EXPECT_NEAR(fuel() - afterFirst, second, 1e-4f);
  Place(kOnTheAvenue);
  Step(2);
  EXPECT_EQ(1000 - money(), first + game::fuel::Price(second)) << "each stop paid once, in full";
}

TEST_F(FuelTest, PassingThroughAtSpeedAddsNothingAndChargesNothing) {
  GetIn();
  settings().SetInt(game::keys::Para, 1000);
  gauge().SetFillAmount(0.5f);
  Place(kAtThePumps - Vec3(16.0f, 0.0f, 0.0f));
  Played();
  Drive(40.0f, 2.5f);
  EXPECT_GT(vehicle().transform().position().x, 97.0f) << "through the zone";
  EXPECT_NEAR(fuel(), 0.5f, 1e-6f);
  EXPECT_EQ(money(), 1000);
  EXPECT_TRUE(Has(Played(), "Sesler[1]"));
  EXPECT_TRUE(manager().ParaPanel->activeSelf());
  Wait(4.0f);
  EXPECT_FALSE(manager().ParaPanel->activeSelf());
}

// No money on arrival: the out-of-fuel panel offers an advertisement's money, and nothing goes
// in; a full tank takes nothing either, and its pump falls silent.
TEST_F(FuelTest, NoMoneyOrAFullTankPutsNothingIn) {
  struct Case {
    const char* name;
    int money;
    float fill;
    bool offer;
  };
  const Case cases[] = {{"no money", 0, 0.4f, true},
                        {"in debt", -30, 0.4f, true},
                        {"a full tank", 1000, 1.0f, false}};
  GetIn();
  for (const Case& c : cases) {
    settings().SetInt(game::keys::Para, c.money);
    gauge().SetFillAmount(c.fill);
    manager().BenzinOverPanel->SetActive(false);
    Place(kAtThePumps);
    Wait(2.0f);
    EXPECT_EQ(fuel(), c.fill) << c.name;
    EXPECT_EQ(manager().BenzinOverPanel->activeSelf(), c.offer) << c.name;
    if (c.offer) {
      EXPECT_EQ(settings().GetInt(game::keys::HangiOdul), 2) << c.name;
      manager().ListenerAc();
    } else {
      EXPECT_FALSE(manager().SesKaynagi->isPlaying()) << c.name;
    }
    Place(kOnTheAvenue);
    Step(2);
    EXPECT_EQ(money(), c.money) << c.name;
  }
}

class ParkingTest : public FuelTest {
 protected:
  engine::GameObject& spot() { return *manager().KargoParkKonumlar[manager().HangiKonum]; }
  engine::Color sprite() {
    return spot().GetComponentInChildren<engine::MeshRenderer>(true)->material().color();
  }
  // Drives onto the task's spot along its length, at `speed_kmh` held for `seconds`.
  void OntoTheSpot(float speed_kmh, float seconds) {
    vehicle().transform().SetPositionAndRotation(spot().transform().position() + Vec3(0, 0.03f, 0),
                                                 engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    Drive(speed_kmh, seconds);
  }
};

// At 2 km/h the spot lights up but waits; stopped, the hand brake goes on, the task is paid
// once and the marker goes; the engine-start control frees the vehicle.
TEST_F(ParkingTest, StoppingOnTheSpotCompletesTheTaskOnce) {
  GetIn();
  const int before = money();
  manager().KargoParkGorevBaslat(game::ObjectRef());
  ASSERT_TRUE(manager().KargoGorevVar);
  Played();
  OntoTheSpot(2.0f, 0.5f);
  EXPECT_TRUE(Has(Played(), "Sesler[6]"));
  EXPECT_TRUE(SameColor(sprite(), engine::Color{0.0f, 0.0f, 1.0f, 1.0f}));
  EXPECT_TRUE(spot().activeSelf());
  EXPECT_EQ(money(), before);
  Wait(1.0f);
  EXPECT_FALSE(spot().activeSelf());
  EXPECT_TRUE(SameColor(sprite(), engine::Color::white));
  EXPECT_FALSE(manager().KargoGorevVar);
  EXPECT_TRUE(manager().KargoPanel->activeSelf());
  EXPECT_EQ(money(), before + 250);
  EXPECT_FALSE(controller().engineRunning());
  EXPECT_EQ(body().constraints, engine::RigidbodyConstraints::FreezeRotation);
  Wait(1.0f);
  EXPECT_EQ(money(), before + 250);
  manager().AracCalistir();
  EXPECT_TRUE(controller().engineRunning());
  EXPECT_EQ(body().constraints, engine::RigidbodyConstraints::None);
}

// The same spot chosen again later lights up and pays again: switching the marker off ended
// its contacts without a leave.
TEST_F(ParkingTest, ASpotUsedBeforeWorksForTheNextTask) {
  GetIn();
  const int before = money();
  manager().KargoParkGorevBaslat(game::ObjectRef());
  const int first = manager().HangiKonum;
  OntoTheSpot(0.0f, 1.0f);
  ASSERT_EQ(money(), before + 250);
  manager().AracCalistir();
  // Task after task until the dice pick the same spot; the vehicle stands on it all along.
  for (int tries = 0; tries < 50; ++tries) {
    manager().KargoParkGorevBaslat(game::ObjectRef());
    if (manager().HangiKonum == first) break;
    manager().KargoParkGorevBaslat(game::ObjectRef());
  }
  ASSERT_EQ(manager().HangiKonum, first);
  Played();
  Wait(1.0f);
  EXPECT_TRUE(Has(Played(), "Sesler[6]"));
  EXPECT_EQ(money(), before + 500);
  EXPECT_FALSE(spot().activeSelf());
}

}  // namespace
}  // namespace vehicletest
