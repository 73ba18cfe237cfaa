/*
 * Builds the small level that the walker tests run in and gives them access to its parts. The
 * constructor registers one scene whose builder makes the manager, a chain of linked waypoints
 * and, if asked for, a spawn zone, then loads it without stepping. Tests can therefore change
 * fields before the first frame. The accessors look objects up in the scene on each call, so the
 * scene itself is the only state they rely on.
 */
#include "tests/game/Pedestrians/WalkersWorld.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "game/Common/Tags.h"

namespace game::pedestrianstest {
namespace {

using engine::GameObject;
using engine::Vec3;

void TriggerBox(GameObject& object, Vec3 center, Vec3 size) {
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.SetTrigger(true);
  box.SetCenter(center);
  box.SetSize(size);
}

void Kinematic(GameObject& object) {
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
}

// The manager keeps a pointer to this template, so it is static and outlives every world that uses
// it.
const engine::Template& WalkerTemplate() {
  static const engine::Template recipe("TestWalker", [](GameObject& root) {
    root.SetTag(tags::Pedestrian);
    root.AddComponent<engine::Animator>();
    auto& walker = root.AddComponent<Pedestrian>();
    walker.walkSpeed = kWalkSpeed;
    walker.rotationSpeed = 5.0f;
    Kinematic(root);
    TriggerBox(root, {0.0f, 1.0f, 0.0f}, {0.5f, 1.4f, 0.5f});
  });
  return recipe;
}

void Build(engine::Scene& scene, const WalkersSetup& setup) {
  auto& manager = scene.CreateObject("PedestrianManager").AddComponent<PedestrianManager>();
  manager.maxSpawnLimit = setup.limit;
  manager.spawnType = setup.spawnType;
  manager.timeDelay = setup.timeDelay;
  manager.pedestrians = {&WalkerTemplate()};
  std::vector<Waypoint*> chain;
  for (int i = 0; i < kWaypoints; ++i) {
    GameObject& object = scene.CreateObject("Waypoint[" + std::to_string(i) + "]");
    object.SetTag(tags::Waypoint);
    // Heading +x, as a pedestrian created here first faces.
    object.transform().SetPositionAndRotation({kSpacing * static_cast<float>(i), 0.0f, 0.0f},
                                              engine::QuatFromEuler({0.0f, 90.0f, 0.0f}));
    TriggerBox(object, {0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f});
    auto& waypoint = object.AddComponent<Waypoint>();
    waypoint.manager = manager;
    manager.waypointObjects.emplace_back(object);
    chain.push_back(&waypoint);
  }
  // Linking needs a second pass because a waypoint's successor does not exist yet while the first
  // pass creates it.
  for (int i = 0; i < kWaypoints; ++i) {
    if (i > 0) chain[i]->preWaypoint = chain[i - 1];
    if (i + 1 < kWaypoints) chain[i]->nextWaypoint = chain[i + 1];
  }
  if (setup.zoneAt) {
    GameObject& zone = scene.CreateObject("Zone");
    zone.transform().SetPosition(*setup.zoneAt);
    Kinematic(zone);
    // The box reaches 9 m to each side. Centred at x = 8 it spans -1 to 17, which takes in
    // waypoint 4 (15.5 to 16.5) but not waypoint 5, which begins at 19.5.
    TriggerBox(zone, Vec3(0.0f), {18.0f, 4.0f, 4.0f});
    zone.AddComponent<PedestrianSpawner>().pediSystemManager = manager;
  }
}

engine::ApplicationOptions Options(std::uint64_t seed) {
  engine::ApplicationOptions options;
  options.seed = seed;
  return options;
}

engine::SceneRegistry Registry(const WalkersSetup& setup) {
  engine::SceneRegistry registry;
  // Captures setup by value because the builder is stored in the registry and runs later, at
  // LoadScene.
  registry.Add(0, "Walkers", [setup](engine::Scene& scene) { Build(scene, setup); });
  return registry;
}

}  // namespace

WalkersWorld::WalkersWorld(WalkersSetup setup, std::uint64_t seed)
    : app_(Registry(setup), Options(seed)) {
  engine::Log::SetEchoToStderr(false);
  // The log is shared by all worlds in the process. Clearing it before the scene loads means that
  // tests counting lines see only those of their own world.
  engine::Log::Clear();
  app_.LoadScene(0);
}

PedestrianManager& WalkersWorld::manager() {
  return *scene().FindObjectOfType<PedestrianManager>();
}

// The list is filled in walkway order, so index 3 is the waypoint at x = 12. An index outside the
// list throws from at().
Waypoint& WalkersWorld::waypoint(int index) {
  return *manager().waypointObjects.at(static_cast<std::size_t>(index))->GetComponent<Waypoint>();
}

GameObject& WalkersWorld::zone() {
  GameObject* found = scene().Find("Zone");
  EXPECT_NE(found, nullptr);
  return *found;
}

int WalkersWorld::TargetIndex(const Pedestrian& walker) {
  const auto& objects = manager().waypointObjects;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i] == walker.target) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace game::pedestrianstest
