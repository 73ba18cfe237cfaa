/*
 * Checks how the physics world reports trigger overlaps: which pairs of colliders report at all,
 * and that a pair gives one Enter, then a Stay per step, then an Exit unless a side was removed,
 * disabled or deactivated. Tests place a zone and something that meets it, run Frame() to step the
 * simulation, and compare the lines that TriggerLog components wrote to the shared log_. TakeLog()
 * returns those lines and empties the log, so a call whose result is dropped marks where a test
 * starts listening. Moves and collider changes are made between frames and must show at the next
 * step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Twenty units out on x, while the faces of a zone from Zone() lie one unit from its centre, so
// nothing placed here touches it.
const Vec3 kFarAway{-20.0f, 0.0f, 0.0f};
const Vec3 kInside{0.0f, 0.0f, 0.0f};

// How a mover carries its colliders, which decides whether a zone hears of it. The zone has no
// body of its own, so the other side has to bring a character controller or a rigidbody.
enum class MoverKind {
  Character,
  KinematicBody,
  TriggerOnKinematicBody,  // a walker: nothing solid, so its body stays out of the simulation
  DynamicBody,
  ChildOfBody,
  StaticCollider
};

struct MoverCase {
  const char* name;
  MoverKind kind;
  // False only for a bare collider: with no body or controller on either side the overlap stays
  // silent.
  bool reports;
};

class TriggerTest : public PhysicsFixture {
 protected:
  // A trigger zone at the origin that logs as "zone".
  GameObject& Zone(std::string name = "Door", std::string tag = "Kapi") {
    // Two units wide around the origin, so the faces lie at -1 and 1 on each axis. The distances
    // chosen in the tests below are worked from those faces.
    auto& zone = Box(std::move(name), kInside, Vec3(2.0f), true);
    zone.gameObject().SetTag(std::move(tag));
    zone.gameObject().AddComponent<TriggerLog>(log_, "zone");
    return zone.gameObject();
  }

  // Something that walks into zones, logging as "mover".
  GameObject& Mover(MoverKind kind, Vec3 position = kFarAway) {
    GameObject& mover = Object("Walker", position, "Musteri");
    mover.AddComponent<TriggerLog>(log_, "mover");
    switch (kind) {
      case MoverKind::Character:
        // No collider is added beside the controller: it brings a shape of its own that zones
        // meet.
        mover.AddComponent<engine::CharacterController>();
        break;
      case MoverKind::KinematicBody:
        mover.AddComponent<engine::CapsuleCollider>();
        mover.AddComponent<engine::Rigidbody>().isKinematic = true;
        break;
      case MoverKind::TriggerOnKinematicBody:
        mover.AddComponent<engine::SphereCollider>().SetTrigger(true);
        mover.AddComponent<engine::Rigidbody>().isKinematic = true;
        break;
      case MoverKind::DynamicBody:
        mover.AddComponent<engine::SphereCollider>();
        // Without gravity the body does not fall out of the zone during the steps in which a test
        // expects it to stay.
        mover.AddComponent<engine::Rigidbody>().useGravity = false;
        break;
      // The body is on the parent and the only collider on the child. The zone is told about the
      // child, since it owns the collider, while the listener on the parent is called because it
      // sits on the body's object.
      case MoverKind::ChildOfBody: {
        mover.AddComponent<engine::Rigidbody>().isKinematic = true;
        GameObject& bumper = scene_.CreateObject("Bumper", &mover.transform());
        bumper.SetTag("Musteri");
        bumper.AddComponent<engine::BoxCollider>();
        break;
      }
      case MoverKind::StaticCollider:
        mover.AddComponent<engine::BoxCollider>();
        break;
    }
    return mover;
  }
};

class TriggerByMoverTest : public TriggerTest, public ::testing::WithParamInterface<MoverCase> {};

// The first frame runs with the mover outside, so the Enter comes from moving in and not from
// being created there. The step that enters logs no Stay, three more steps log exactly three per
// side, and the step that leaves logs an Exit in place of a Stay.
TEST_P(TriggerByMoverTest, EntersStaysOncePerStepAndExits) {
  const MoverCase& c = GetParam();
  Zone();
  GameObject& mover = Mover(c.kind);
  const std::string other = c.kind == MoverKind::ChildOfBody ? "Bumper" : "Walker";
  Frame();
  EXPECT_THAT(TakeLog(), IsEmpty());

  mover.transform().SetPosition(kInside);
  Frame();
  if (!c.reports) {
    Frame(3);
    EXPECT_THAT(TakeLog(), IsEmpty()) << "fixtures never report to each other";
    return;
  }
  // The rigidbody's object hears about its child's contacts too.
  EXPECT_THAT(TakeLog(), ElementsAre("zone Enter " + other + "/Musteri", "mover Enter Door/Kapi"));
  Frame(3);
  EXPECT_THAT(TakeLog(), ElementsAre("zone Stay " + other + "/Musteri", "mover Stay Door/Kapi",
                                     "zone Stay " + other + "/Musteri", "mover Stay Door/Kapi",
                                     "zone Stay " + other + "/Musteri", "mover Stay Door/Kapi"));

  mover.transform().SetPosition(kFarAway);
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("zone Exit " + other + "/Musteri", "mover Exit Door/Kapi"));
  Frame(2);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Movers, TriggerByMoverTest,
    ::testing::Values(MoverCase{"Character", MoverKind::Character, true},
                      MoverCase{"KinematicBody", MoverKind::KinematicBody, true},
                      MoverCase{"TriggerOnKinematicBody", MoverKind::TriggerOnKinematicBody, true},
                      MoverCase{"DynamicBody", MoverKind::DynamicBody, true},
                      MoverCase{"ChildOfBody", MoverKind::ChildOfBody, true},
                      MoverCase{"StaticCollider", MoverKind::StaticCollider, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A character and a sensor on it standing still in a zone for a long while (so their pairs
// are left as they were, step after step), then one change.
struct StillPairCase {
  const char* name;
  // Run once between two steps, after the pairs have lasted for 51 steps. It must part both the
  // player and its sensor from the zone, as the test expects an Exit for each.
  std::function<void(GameObject& zone, GameObject& player)> change;
};

class StillPairTest : public TriggerTest, public ::testing::WithParamInterface<StillPairCase> {};

// The first frame makes the pairs and its Enter lines are dropped. The 50 frames after it must
// give 50 Stays for each of the two colliders, so a pair that is carried over unchanged still has
// to send its message at every step.
TEST_P(StillPairTest, StaysEveryStepAndExitsAtTheFirstStepAfterAChange) {
  GameObject& zone = Zone();
  GameObject& player = Mover(MoverKind::Character, kInside);
  GameObject& sensor = scene_.CreateObject("Sensor", &player.transform());
  sensor.SetTag("Musteri");
  sensor.AddComponent<engine::SphereCollider>().SetTrigger(true);
  Frame();
  TakeLog();
  Frame(50);
  const std::vector<std::string> log = TakeLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), "zone Stay Walker/Musteri"), 50);
  EXPECT_EQ(std::count(log.begin(), log.end(), "zone Stay Sensor/Musteri"), 50);

  GetParam().change(zone, player);
  Frame();
  // Three lines and not four: the sensor's contact reaches the zone but not the listener on the
  // player. A character does not hear for its children as a rigidbody's object does.
  EXPECT_THAT(TakeLog(), ElementsAre("zone Exit Walker/Musteri", "mover Exit Door/Kapi",
                                     "zone Exit Sensor/Musteri"));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StillPairTest,
    ::testing::Values(StillPairCase{"ZoneMovedAway",
                                    [](GameObject& zone, GameObject&) {
                                      zone.transform().SetPosition(kFarAway);
                                    }},
                      StillPairCase{"PlayerMovedAway",
                                    [](GameObject&, GameObject& player) {
                                      // Moved through the controller and not the transform, so
                                      // this route must also wake a pair that has been still. At x
                                      // = 5 the player is well past the face at 1.
                                      player.GetComponent<engine::CharacterController>()->Move(
                                          Vec3(5.0f, 0.0f, 0.0f));
                                    }},
                      // Their boxes still overlap there: only the shapes tell.
                      StillPairCase{"PlayerSteppedToTheCorner",
                                    [](GameObject&, GameObject& player) {
                                      // The sensor's ball has a radius of 0.5 and is 0.45 past the
                                      // faces on both x and z. Each axis alone still overlaps, but
                                      // the distance to the edge is about 0.64, so the shapes are
                                      // apart.
                                      player.transform().SetPosition(Vec3(1.45f, 0.0f, 1.45f));
                                    }},
                      StillPairCase{"ZoneShrunkAside",
                                    [](GameObject& zone, GameObject&) {
                                      // The zone's transform is left alone and only its collider
                                      // changes. The box now spans 2.9 to 3.1 on z, out of reach
                                      // of a player at the origin.
                                      auto& box = *zone.GetComponent<engine::BoxCollider>();
                                      box.SetSize(Vec3(0.2f));
                                      box.SetCenter(Vec3(0.0f, 0.0f, 3.0f));
                                    }},
                      StillPairCase{"ZoneMadeSolidAndMovedBack",
                                    [](GameObject& zone, GameObject& player) {
                                      // Turning the zone solid is not enough for the sensor, which
                                      // is a trigger itself and can meet solids. Moving the player
                                      // away parts that pair too, and both changes reach the same
                                      // step.
                                      zone.GetComponent<engine::BoxCollider>()->SetTrigger(false);
                                      player.transform().SetPosition(kFarAway);
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeaveCase {
  const char* name;
  // Takes one side out of the simulation while the shapes still overlap. Nothing is moved, which
  // is why no Exit is due.
  std::function<void(GameObject& zone, GameObject& mover)> leave;
  // Undoes leave, so that the same two colliders overlap again and must be reported as a new pair.
  std::function<void(GameObject& zone, GameObject& mover)> comeBack;
};

class TriggerLeaveTest : public TriggerTest, public ::testing::WithParamInterface<LeaveCase> {};

// Unlike moving apart, switching a side off drops the pair silently. The pair must really be
// forgotten and not just muted, or coming back would give a Stay where an Enter is expected.
TEST_P(TriggerLeaveTest, LeavesWithoutExitAndEntersAgainWhenBack) {
  GameObject& zone = Zone();
  GameObject& mover = Mover(MoverKind::KinematicBody, kInside);
  Frame(2);
  TakeLog();

  GetParam().leave(zone, mover);
  Frame(3);
  EXPECT_THAT(TakeLog(), IsEmpty()) << "no Exit, no Stay";
  // Silence alone could hide a pair kept in the world's list, so the count is checked as well.
  EXPECT_EQ(physics().triggerPairCount(), 0u);

  GetParam().comeBack(zone, mover);
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("zone Enter Walker/Musteri", "mover Enter Door/Kapi"));
}

// The result of GetComponent is used without a check, so the object must have a collider of type
// C.
template <class C>
void SetColliderEnabled(GameObject& object, bool enabled) {
  object.GetComponent<C>()->SetEnabled(enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeaveTest,
    ::testing::Values(
        LeaveCase{"MoverDeactivated", [](GameObject&, GameObject& m) { m.SetActive(false); },
                  [](GameObject&, GameObject& m) { m.SetActive(true); }},
        LeaveCase{"MoverColliderDisabled",
                  [](GameObject&, GameObject& m) {
                    SetColliderEnabled<engine::CapsuleCollider>(m, false);
                  },
                  [](GameObject&, GameObject& m) {
                    SetColliderEnabled<engine::CapsuleCollider>(m, true);
                  }},
        LeaveCase{"ZoneDeactivated", [](GameObject& z, GameObject&) { z.SetActive(false); },
                  [](GameObject& z, GameObject&) { z.SetActive(true); }},
        LeaveCase{
            "ZoneColliderDisabled",
            [](GameObject& z, GameObject&) { SetColliderEnabled<engine::BoxCollider>(z, false); },
            [](GameObject& z, GameObject&) { SetColliderEnabled<engine::BoxCollider>(z, true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, DestroyedWhileInsideReportsNoExit) {
  // Both orders are tried, as either side of a pair may be the one that goes. Each round builds
  // its own zone and mover.
  for (bool destroyZone : {false, true}) {
    SCOPED_TRACE(destroyZone ? "zone destroyed" : "mover destroyed");
    GameObject& zone = Zone();
    GameObject& mover = Mover(MoverKind::Character, kInside);
    Frame();
    TakeLog();
    scene_.Destroy(destroyZone ? zone : mover);
    Frame(3);
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_EQ(physics().triggerPairCount(), 0u);
    // The same flag picks the survivor, so the reference to the object already destroyed is not
    // used again. The frame after it clears the scene before the next round adds another zone at
    // the same spot.
    scene_.Destroy(destroyZone ? mover : zone);
    Frame();
  }
}

// Many pairs share one mover here, and removing some of them must leave the others intact. The
// lines are counted and not compared in order, as the order among the zones is not part of what is
// promised.
TEST_F(TriggerTest, AStackOfZonesAtOneSpotReportsEachAndForgetsTheRemovedQuietly) {
  constexpr int kZones = 300;
  std::vector<GameObject*> zones;
  for (int i = 0; i < kZones; ++i) zones.push_back(&Zone());
  GameObject& mover = Mover(MoverKind::KinematicBody);
  Frame();
  EXPECT_THAT(TakeLog(), IsEmpty()) << "zones never report each other";

  auto count = [](const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
  };
  mover.transform().SetPosition(kInside);
  Frame();
  std::vector<std::string> lines = TakeLog();
  EXPECT_EQ(count(lines, "zone Enter Walker/Musteri"), kZones);
  EXPECT_EQ(count(lines, "mover Enter Door/Kapi"), kZones);
  EXPECT_EQ(physics().triggerPairCount(), static_cast<std::size_t>(kZones));

  // Of 300 zones the 150 with an even index are destroyed, and of the 150 odd ones every second is
  // switched off (1, 5, up to 297), which is 75. The other 75 remain, and kZones / 4 gives that
  // number only while kZones divides by four.
  for (int i = 0; i < kZones; i += 2) scene_.Destroy(*zones[static_cast<std::size_t>(i)]);
  for (int i = 1; i < kZones; i += 4) zones[static_cast<std::size_t>(i)]->SetActive(false);
  // The pairs must be gone as soon as the destroyed objects are flushed, before another step has
  // run.
  scene_.FlushDestroyed();
  EXPECT_EQ(physics().triggerPairCount(), static_cast<std::size_t>(kZones / 4));
  Frame();
  lines = TakeLog();
  EXPECT_EQ(count(lines, "zone Stay Walker/Musteri"), kZones / 4);
  // Each of the 75 remaining pairs logs one line for the zone and one for the mover, 150 in all.
  // One Exit from a removed zone would make the total larger.
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(kZones / 2)) << "no Exit from the removed";

  mover.transform().SetPosition(kFarAway);
  Frame();
  EXPECT_EQ(count(TakeLog(), "zone Exit Walker/Musteri"), kZones / 4);
}

// Does something drastic to the other side when it enters.
class Bouncer : public engine::Component {
 public:
  enum class Action { DestroyOther, DeactivateOther, DeactivateSelf };
  explicit Bouncer(Action action) : action_(action) {}

  void OnTriggerEnter(engine::Collider& other) override {
    // Counted before the action, so the call is recorded even when it switches off the bouncer's
    // own object.
    ++enters;
    switch (action_) {
      case Action::DestroyOther:
        scene().Destroy(other.gameObject());
        break;
      case Action::DeactivateOther:
        other.gameObject().SetActive(false);
        break;
      case Action::DeactivateSelf:
        gameObject().SetActive(false);
        break;
    }
  }
  int enters = 0;

 private:
  // Fixed at construction, so a bouncer does the same to everyone who enters.
  Action action_;
};

TEST_F(TriggerTest, CallbacksMayDestroyOrDeactivateEitherSide) {
  using Action = Bouncer::Action;
  for (Action action : {Action::DestroyOther, Action::DeactivateOther, Action::DeactivateSelf}) {
    SCOPED_TRACE(static_cast<int>(action));
    // The message stops as soon as a side is gone: nobody hears about, or from, an object
    // on its way out.
    GameObject& zone = Zone();
    Bouncer& bouncer = zone.AddComponent<Bouncer>(action);
    // Held as Refs because some of these objects may be destroyed during the step. A Ref tests
    // false once its object is gone, where a plain reference would dangle.
    const std::vector<engine::Ref<GameObject>> all{zone, Mover(MoverKind::KinematicBody, kInside),
                                                   Mover(MoverKind::DynamicBody, kInside)};
    Frame();
    // Two movers start inside. Removing the other side leaves the zone to meet both, but a zone
    // that switches itself off at the first Enter must not be called for the second.
    EXPECT_EQ(bouncer.enters, action == Action::DeactivateSelf ? 1 : 2);
    Frame(2);
    for (const std::string& line : TakeLog()) {
      EXPECT_EQ(line.find("Exit"), std::string::npos) << line;
      EXPECT_EQ(line.find("Stay"), std::string::npos) << line;
    }
    // What was destroyed by the callbacks is skipped. Deactivated objects still exist and have to
    // be destroyed here, or they would be left over for the next action's round.
    for (const engine::Ref<GameObject>& object : all) {
      if (object) scene_.Destroy(*object);
    }
    Frame();
  }
}

// Here the side without a body is the one that moves. The zone starts 10 units from the walker on
// z, so the first step finds nothing, and setting its transform must be enough for the next step
// to find the pair.
TEST_F(TriggerTest, TeleportedZoneReportsAtTheNextStep) {
  GameObject& zone = Zone();
  zone.transform().SetPosition(kFarAway + Vec3(0.0f, 0.0f, 10.0f));
  Mover(MoverKind::KinematicBody, kFarAway);
  Frame();
  EXPECT_THAT(TakeLog(), IsEmpty());
  zone.transform().SetPosition(kFarAway);
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("zone Enter Walker/Musteri", "mover Enter Door/Kapi"));
}

TEST_F(TriggerTest, CollidersMovedByTheirParentAreFollowed) {
  Zone();
  GameObject& cart = Object("Cart", kFarAway);
  GameObject& mover = Mover(MoverKind::Character, Vec3(0.0f));
  // The mover keeps its local position of zero and so lands on the cart at x = -20. That is why
  // the first frame is silent although the mover was created at the origin.
  mover.transform().SetParent(&cart.transform(), false);
  Frame();
  EXPECT_THAT(TakeLog(), IsEmpty());
  // Only the parent is touched, so the mover's new place has to be worked out through the
  // hierarchy.
  cart.transform().SetPosition(kInside);
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("zone Enter Walker/Musteri", "mover Enter Door/Kapi"));
}

// Neither the sensor nor the zone is solid or has a rigidbody. The pair counts because the sensor
// hangs under a character controller, and the controller's own shape gives the zone a second
// Enter.
TEST_F(TriggerTest, TriggerOnACharacterMeetsAFixedZone) {
  Zone();
  GameObject& player = Object("Player", kFarAway, "PlayerHuman");
  player.AddComponent<engine::CharacterController>();
  GameObject& sensor = scene_.CreateObject("Sensor", &player.transform());
  sensor.SetTag("HumanTrigger");
  sensor.AddComponent<engine::SphereCollider>().SetTrigger(true);
  sensor.AddComponent<TriggerLog>(log_, "sensor");
  Frame();
  player.transform().SetPosition(kInside);
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("zone Enter Player/PlayerHuman",
                                     "zone Enter Sensor/HumanTrigger", "sensor Enter Door/Kapi"));
}

TEST_F(TriggerTest, ABoxAsleepInAZoneKeepsStaying) {
  Box("Floor", Vec3(0.0f, -1.5f, 0.0f), Vec3(20.0f, 1.0f, 20.0f));  // top at the zone's bottom
  Zone();
  // The crate's half height is 0.25, so its bottom starts at -0.95 and it drops 0.05 onto the
  // floor's top at -1. It comes to rest inside the zone.
  GameObject& crate = Object("Crate", Vec3(0.0f, -0.7f, 0.0f), "KargoKutu");
  crate.AddComponent<engine::BoxCollider>().SetSize(Vec3(0.5f));
  auto& body = crate.AddComponent<engine::Rigidbody>();
  Frame(300);
  // The test means nothing if the crate is still awake, so it stops here in that case. Only then
  // are ten steps checked for ten Stays.
  ASSERT_TRUE(body.IsSleeping());
  TakeLog();
  Frame(10);
  EXPECT_EQ(TakeLog(), std::vector<std::string>(10, "zone Stay Crate/KargoKutu"));
}

// The solid box and the trigger ball overlap at the same spot, but both belong to the car's
// rigidbody. The listener is on the body's object, which hears for its children, so a pair between
// the two would be logged.
TEST_F(TriggerTest, CollidersOfOneBodyNeverReportEachOther) {
  GameObject& car = Object("Car", kInside);
  car.AddComponent<engine::BoxCollider>();
  car.AddComponent<engine::Rigidbody>().useGravity = false;
  car.AddComponent<TriggerLog>(log_, "car");
  GameObject& sensor = scene_.CreateObject("Sensor", &car.transform());
  sensor.AddComponent<engine::SphereCollider>().SetTrigger(true);
  Frame(3);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(TriggerTest, TurningATriggerIntoASolidTakesEffectAtTheNextStep) {
  GameObject& zone = Zone();
  Mover(MoverKind::KinematicBody, kInside);
  Frame();
  TakeLog();
  // The colliders go on overlapping, but two solids make no trigger pair. In contrast to disabling
  // the collider, this ends the pair with an Exit.
  zone.GetComponent<engine::BoxCollider>()->SetTrigger(false);
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("zone Exit Walker/Musteri", "mover Exit Door/Kapi"));
  zone.GetComponent<engine::BoxCollider>()->SetTrigger(true);
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("zone Enter Walker/Musteri", "mover Enter Door/Kapi"));
}

TEST_F(TriggerTest, GrowingAZoneTakesEffectAtTheNextStep) {
  GameObject& zone = Zone();
  Mover(MoverKind::KinematicBody, Vec3(3.0f, 0.0f, 0.0f));
  Frame();
  EXPECT_THAT(TakeLog(), IsEmpty());
  // The walker stands at x = 3. The zone's face moves from 1 to 3 and reaches the walker's centre,
  // and the scale of 0.5 set further down brings it back to 1.5.
  zone.GetComponent<engine::BoxCollider>()->SetSize(Vec3(6.0f));
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("zone Enter Walker/Musteri", "mover Enter Door/Kapi"));
  zone.transform().SetLocalScale(Vec3(0.5f));
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("zone Exit Walker/Musteri", "mover Exit Door/Kapi"));
}

TEST_F(TriggerTest, MovingAStillZoneByItsOffsetTakesEffectAtTheNextStep) {
  GameObject& zone = Zone();
  Mover(MoverKind::KinematicBody, Vec3(4.0f, 0.0f, 0.0f));
  Frame(5);
  EXPECT_THAT(TakeLog(), IsEmpty());
  // The collider's offset moves the box to span 3 to 5 on x while the transform stays as it was.
  // The five frames before leave the zone at rest, so the change has to be noticed on the collider
  // itself.
  zone.GetComponent<engine::BoxCollider>()->SetCenter(Vec3(4.0f, 0.0f, 0.0f));
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("zone Enter Walker/Musteri", "mover Enter Door/Kapi"));
}

// Left out while its pose is not a number, and tried again at every step until it is one,
// whatever made it so.
TEST_F(TriggerTest, AZoneUnderAParentThatWasNotANumberJoinsOnceItIs) {
  GameObject& frame = Object("Frame", Vec3(std::numeric_limits<float>::quiet_NaN()));
  GameObject& zone = Zone();
  // The zone keeps its local pose and takes its place in the world from the parent, whose position
  // is not a number.
  zone.transform().SetParent(&frame.transform(), false);
  Mover(MoverKind::KinematicBody, kInside);
  Frame(3);
  EXPECT_THAT(TakeLog(), IsEmpty());
  // Nothing on the zone is changed. It gets a valid pose through its parent alone and must join at
  // the next step.
  frame.transform().SetLocalPosition(kInside);
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("zone Enter Walker/Musteri", "mover Enter Door/Kapi"));
}

// A zone carried by the player, moving through a wall and a marker at once: meeting triggers
// only it hears the marker, meeting solids only the wall, and both otherwise.
TEST_F(TriggerTest, AZoneMeetingOneKindOnlyPassesTheOtherUnheard) {
  struct Case {
    bool triggersOnly;
    bool solidsOnly;
    // The zone's lines in the order they must come, the wall before the marker.
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {true, false, {"zone Enter Marker/Waypoint"}},
      {false, true, {"zone Enter Wall/Untagged"}},
      {false, false, {"zone Enter Wall/Untagged", "zone Enter Marker/Waypoint"}},
  };
  Box("Wall", kInside, Vec3(2.0f));
  auto& marker = Box("Marker", kInside, Vec3(1.0f), true);
  marker.gameObject().SetTag("Waypoint");
  GameObject& player = Object("Player", kFarAway, "PlayerHuman");
  player.AddComponent<engine::CharacterController>();
  GameObject& zone = scene_.CreateObject("Zone", &player.transform());
  auto& reach = zone.AddComponent<engine::SphereCollider>();
  reach.SetTrigger(true);
  zone.AddComponent<TriggerLog>(log_, "zone");
  // Each round first moves the player out and drops the log, so the Exits of the last round are
  // not mistaken for this one's and no pair is carried over. The last case meets both kinds and
  // leaves both pairs in place for the check after the loop.
  for (const Case& c : cases) {
    reach.SetMeetsTriggersOnly(c.triggersOnly);
    reach.SetMeetsSolidsOnly(c.solidsOnly);
    player.transform().SetPosition(kFarAway);
    Frame();
    TakeLog();
    player.transform().SetPosition(kInside);
    Frame();
    EXPECT_EQ(TakeLog(), c.heard) << c.triggersOnly << c.solidsOnly;
  }
  // A change of kind is taken at the next step: the marker leaves, the wall stays.
  reach.SetMeetsSolidsOnly(true);
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("zone Exit Marker/Waypoint", "zone Stay Wall/Untagged"));
}

// A walker's ball (on a kinematic body) and a box zone 2 m wide at the origin; the ball is
// the zone in the swapped cases, the box the walker.
struct BallBoxCase {
  const char* name;
  Vec3 ballAt;
  // Chooses which object gets the kinematic body and whether the box is a trigger. The ball is a
  // trigger either way, so a solid box with a body is tested against it too.
  bool ballIsZone;
  bool overlaps;
};

class BallInBoxTest : public TriggerTest, public ::testing::WithParamInterface<BallBoxCase> {};

TEST_P(BallInBoxTest, ReportsExactlyWhenTheShapesOverlap) {
  const BallBoxCase& c = GetParam();
  GameObject& ball = Object("Ball", c.ballAt, "Musteri");
  auto& sphere = ball.AddComponent<engine::SphereCollider>();
  sphere.SetRadius(0.5f);
  sphere.SetTrigger(true);
  GameObject& box = Box("Box", kInside, Vec3(2.0f), !c.ballIsZone).gameObject();
  (c.ballIsZone ? box : ball).AddComponent<engine::Rigidbody>().isKinematic = true;
  // Only the ball listens, so an overlap gives exactly one line.
  ball.AddComponent<TriggerLog>(log_, "ball");
  Frame();
  const std::vector<std::string> log = TakeLog();
  if (c.overlaps) {
    EXPECT_THAT(log, ElementsAre("ball Enter Box/Untagged")) << c.name;
  } else {
    EXPECT_THAT(log, IsEmpty()) << c.name;
  }
}

// The box's faces are at 1 and the ball's radius is 0.5. At (1.3, 1.3, 0) the edge is 0.3 off on
// two axes, about 0.42 away, and they overlap. At (1.4, 1.4, 1.4) the corner is 0.4 off on three
// axes, about 0.69 away, and they do not.
INSTANTIATE_TEST_SUITE_P(
    Places, BallInBoxTest,
    ::testing::Values(BallBoxCase{"DeepInside", {0.1f, 0.0f, 0.0f}, false, true},
                      BallBoxCase{"InsideNearAFace", {0.8f, 0.0f, 0.0f}, false, true},
                      BallBoxCase{"ThroughAFace", {1.3f, 0.0f, 0.0f}, false, true},
                      BallBoxCase{"ClearOfAFace", {1.6f, 0.0f, 0.0f}, false, false},
                      BallBoxCase{"OverACorner", {1.3f, 1.3f, 0.0f}, false, true},
                      // Their bounding boxes overlap; the shapes do not.
                      BallBoxCase{"BesideACorner", {1.4f, 1.4f, 1.4f}, false, false},
                      BallBoxCase{"BoxWalksIntoTheBall", {0.8f, 0.0f, 0.0f}, true, true},
                      BallBoxCase{"BoxBesideTheBall", {1.4f, 1.4f, 1.4f}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A walker's ball of 0.5 m on a kinematic body near a ball zone of 1 m at the origin.
struct BallBallCase {
  const char* name;
  Vec3 walkerAt;
  bool overlaps;
};

class BallInBallTest : public TriggerTest, public ::testing::WithParamInterface<BallBallCase> {};

// Both balls are triggers, and the walker's kinematic body is what lets the pair report. The radii
// add up to 1.5, so the distance between the centres has to be below that.
TEST_P(BallInBallTest, EntersWhileTheBallsOverlapStaysAsTheyMoveAndExitsWhenApart) {
  const BallBallCase& c = GetParam();
  GameObject& zone = Object("Zone", kInside, "Kapi");
  auto& reach = zone.AddComponent<engine::SphereCollider>();
  reach.SetRadius(1.0f);
  reach.SetTrigger(true);
  GameObject& walker = Object("Walker", c.walkerAt, "Musteri");
  auto& body = walker.AddComponent<engine::SphereCollider>();
  body.SetTrigger(true);
  walker.AddComponent<engine::Rigidbody>().isKinematic = true;
  walker.AddComponent<TriggerLog>(log_, "walker");
  Frame();
  if (!c.overlaps) {
    EXPECT_THAT(TakeLog(), IsEmpty()) << c.name;
    return;
  }
  EXPECT_THAT(TakeLog(), ElementsAre("walker Enter Zone/Kapi")) << c.name;
  // Halving the position can only bring the walker closer, so the overlap lasts in each case. For
  // the centred case this is no move at all.
  walker.transform().SetPosition(c.walkerAt * 0.5f);
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("walker Stay Zone/Kapi")) << c.name;
  // 1.6 is just above the summed radii of 1.5, so a bounding test with any slack would miss this
  // Exit.
  walker.transform().SetPosition(Vec3(1.6f, 0.0f, 0.0f));
  Frame();
  EXPECT_THAT(TakeLog(), ElementsAre("walker Exit Zone/Kapi")) << c.name;
}

// On the diagonal, (1.0, 1.0) is about 1.41 from the centre and overlaps, while (1.1, 1.1) is
// about 1.56 and does not, although 1.1 on each axis alone is within reach.
INSTANTIATE_TEST_SUITE_P(
    Places, BallInBallTest,
    ::testing::Values(BallBallCase{"Centred", {0.0f, 0.0f, 0.0f}, true},
                      BallBallCase{"Inside", {0.2f, 0.0f, 0.0f}, true},
                      BallBallCase{"JustOverlapping", {1.4f, 0.0f, 0.0f}, true},
                      BallBallCase{"JustApart", {1.6f, 0.0f, 0.0f}, false},
                      BallBallCase{"DiagonallyOverlapping", {1.0f, 1.0f, 0.0f}, true},
                      // Their bounding boxes overlap; the balls do not.
                      BallBallCase{"DiagonallyApart", {1.1f, 1.1f, 0.0f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, AListenerAddedDuringAnOverlapHearsItsStays) {
  // Nobody listens at first: the lasting pair sends no message until someone does.
  Box("Door", kInside, Vec3(2.0f), true).gameObject().SetTag("Kapi");
  GameObject& walker = Object("Walker", kInside, "Musteri");
  walker.AddComponent<engine::CapsuleCollider>();
  walker.AddComponent<engine::Rigidbody>().isKinematic = true;
  Frame(3);
  walker.AddComponent<TriggerLog>(log_, "mover");
  Frame(2);
  // Two frames give two Stays and no Enter: the pair began before the listener came, and its
  // beginning is not sent late.
  EXPECT_THAT(TakeLog(), ElementsAre("mover Stay Door/Kapi", "mover Stay Door/Kapi"));
}

TEST_F(TriggerTest, SceneTornDownWithEverythingInsideIsQuiet) {
  // A scene of its own, so the test can end its life while the log it writes to lives on in the
  // fixture.
  auto scene = std::make_unique<engine::Scene>(services_);
  GameObject& zone = scene->CreateObject("Door");
  zone.AddComponent<engine::BoxCollider>().SetTrigger(true);
  zone.AddComponent<TriggerLog>(log_, "zone");
  GameObject& body = scene->CreateObject("Box");
  body.AddComponent<engine::BoxCollider>();
  body.AddComponent<engine::Rigidbody>();
  GameObject& player = scene->CreateObject("Player", &body.transform());
  player.AddComponent<engine::CharacterController>();
  scene->System<engine::PhysicsWorld>().Step(0.02f);
  // Drops what the single step reported, so that any line found after the reset comes from the
  // teardown itself.
  TakeLog();
  scene.reset();
  EXPECT_THAT(TakeLog(), IsEmpty());
}

}  // namespace
}  // namespace physicstest
