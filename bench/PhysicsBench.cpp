/*
 * Times one fixed step of the physics world in a scene built by hand, without the application
 * around it. The colliders are laid out on a shared grid, and a few bodies are placed in the same
 * cells as some trigger zones so that contacts keep changing. After some untimed steps, each
 * iteration gives the walkers a new position and then steps the world. Counters on the zones
 * gather the trigger messages, which are averaged over the steps at the end.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Clock.h"

namespace {

using engine::Vec3;

// Counts what its object hears, so the trigger messages are really delivered.
struct ContactCounter : engine::Component {
  void OnTriggerEnter(engine::Collider&) override { ++messages; }
  void OnTriggerStay(engine::Collider&) override { ++messages; }
  void OnTriggerExit(engine::Collider&) override { ++messages; }
  long messages = 0;
};

// A store floor: 450 fixtures (shelves, walls, one floor), 50 standing customers on kinematic
// bodies, 50 trigger zones, and a few bodies moving inside some of the zones: four walking
// customers and two dropped boxes. One iteration is one fixed physics step.
void BM_PhysicsStep500Colliders50Triggers(benchmark::State& state) {
  // Declared before the scene, the clock is destroyed after it; the services hold a pointer to it.
  engine::Clock clock;
  engine::Services services{&clock};
  engine::Scene scene(services);
  engine::PhysicsWorld& physics = scene.System<engine::PhysicsWorld>();
  constexpr int kColumns = 25;
  constexpr float kSpacing = 3.0f;
  // Maps an index to a grid position, filling rows of 25 along x: index 107 is column 7, row 4, so
  // x 21, z 12.
  auto cell = [&](int i, float y) {
    return Vec3(static_cast<float>(i % kColumns) * kSpacing, y,
                static_cast<float>(i / kColumns) * kSpacing);
  };

  auto& floor = scene.CreateObject("Floor").AddComponent<engine::BoxCollider>();
  floor.SetSize(Vec3(200.0f, 1.0f, 200.0f));
  // Half the 1 m thickness below zero, which puts the floor's top at y 0.
  floor.SetCenter(Vec3(0.0f, -0.5f, 0.0f));
  for (int i = 0; i < 449; ++i) {
    engine::GameObject& shelf = scene.CreateObject("Shelf");
    // Moved 1.2 m sideways to leave the cell's middle free for zones, walkers and crates.
    shelf.transform().SetPosition(cell(i, 1.0f) + Vec3(1.2f, 0.0f, 0.0f));
    shelf.AddComponent<engine::BoxCollider>().SetSize(Vec3(1.0f, 2.0f, 0.5f));
  }
  for (int i = 0; i < 50; ++i) {
    engine::GameObject& customer = scene.CreateObject("Customer");
    customer.transform().SetPosition(cell(i + 100, 1.0f) + Vec3(0.0f, 0.0f, 1.2f));
    customer.AddComponent<engine::CapsuleCollider>();
    customer.AddComponent<engine::Rigidbody>().isKinematic = true;
  }
  long messages = 0;
  std::vector<ContactCounter*> counters;
  for (int i = 0; i < 50; ++i) {
    engine::GameObject& zone = scene.CreateObject("Zone");
    // Every seventh cell, from 0 to 343, spreads the zones over the columns. Walkers and crates
    // reuse this formula for i from 0 to 5, so each starts inside its own zone.
    zone.transform().SetPosition(cell(i * 7, 1.0f));
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize(Vec3(2.0f));
    box.SetTrigger(true);
    counters.push_back(&zone.AddComponent<ContactCounter>());
  }
  std::vector<engine::Rigidbody*> walkers;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject& walker = scene.CreateObject("Walker");
    walker.transform().SetPosition(cell(i * 7, 1.0f));
    walker.AddComponent<engine::CapsuleCollider>();
    auto& body = walker.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    walkers.push_back(&body);
  }
  for (int i = 4; i < 6; ++i) {
    engine::GameObject& crate = scene.CreateObject("Crate");
    // The 0.6 m crate starts with its underside 0.2 m above the floor, so it has a short way to
    // fall within the zone.
    crate.transform().SetPosition(cell(i * 7, 0.5f));
    crate.AddComponent<engine::BoxCollider>().SetSize(Vec3(0.6f));
    crate.AddComponent<engine::Rigidbody>();
  }
  // These untimed steps take the first contacts and the start of the crates' fall out of the
  // measurement.
  for (int i = 0; i < 10; ++i) physics.Step(engine::Clock::kFixedDeltaTime);

  int step = 0;
  for (auto _ : state) {
    // Walk back and forth across the zone, in and out of it.
    const float offset = 1.8f * std::sin(static_cast<float>(step++) * 0.1f);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      // The index must match the cell the walker was created in, or it would swing around another
      // walker's zone.
      walkers[i]->MovePosition(cell(static_cast<int>(i) * 7, 1.0f) + Vec3(offset, 0.0f, 0.0f));
    }
    physics.Step(engine::Clock::kFixedDeltaTime);
  }
  for (const ContactCounter* counter : counters) messages += counter->messages;
  state.counters["colliders"] = static_cast<double>(physics.colliderCount());
  // The ten untimed steps also delivered messages, so they count in the divisor: 990 iterations
  // divide by 1000.
  state.counters["messages_per_step"] =
      benchmark::Counter(static_cast<double>(messages) / static_cast<double>(step + 10));
}
BENCHMARK(BM_PhysicsStep500Colliders50Triggers)->Unit(benchmark::kMicrosecond);

}  // namespace
