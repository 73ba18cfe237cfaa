// A frame of 31 customers walking between the shelves of a furnished store, with and without
// their steering: what finding their way costs a frame.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/Common/Tags.h"
#include "game/Customers/CustomerSteering.h"
#include "game/Customers/StoreFloor.h"
#include "game/GameLevel/MarketKapi.h"
#include "game/Pedestrians/Pedestrian.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr int kCustomers = 31;
constexpr int kShelves = 20;

// An 18 x 14 m floor with 20 shelves of 2.2 x 0.6 m in four rows of five; each shelf's
// customer point is 0.8 m in front of it.
std::vector<Vec3> FurnishStore(engine::Scene& scene) {
  GameObject& store = scene.CreateObject("Store");
  GameObject& interior = scene.CreateObject("MarketKapi", &store.transform());
  interior.transform().SetPosition({0.0f, 1.6f, 7.2f});
  auto& zone = interior.AddComponent<engine::BoxCollider>();
  zone.SetTrigger(true);
  zone.SetSize({18.0f, 3.2f, 14.2f});
  interior.AddComponent<game::MarketKapi>();
  store.AddComponent<game::StoreFloor>();
  std::vector<Vec3> points;
  for (int k = 0; k < kShelves; ++k) {
    const Vec3 at{-7.0f + 2.8f * static_cast<float>(k % 5), 0.0f,
                  3.0f + 2.4f * static_cast<float>(k / 5)};
    GameObject& shelf = scene.CreateObject("Shelf", &store.transform());
    shelf.SetTag(game::tags::KayitNesne);
    shelf.transform().SetPosition(at);
    GameObject& trim = scene.CreateObject("Trim", &shelf.transform());
    trim.SetTag(game::tags::EngelArea);
    auto& box = trim.AddComponent<engine::BoxCollider>();
    box.SetCenter({0.0f, 0.9f, 0.0f});
    box.SetSize({2.2f, 1.8f, 0.6f});
    points.push_back(at - Vec3(0.0f, 0.0f, 0.3f + 0.8f));
  }
  return points;
}

void BM_CustomersWalkingAFrame(benchmark::State& state) {
  const bool steered = state.range(0) != 0;
  testsupport::TestWorld world;
  engine::Scene& scene = world.scene();
  const std::vector<Vec3> points = FurnishStore(scene);
  std::mt19937 random(1);
  std::uniform_int_distribution<std::size_t> pick(0, points.size() - 1);
  std::vector<GameObject*> targets;
  std::vector<game::Pedestrian*> walkers;
  for (int i = 0; i < kCustomers; ++i) {
    GameObject& target = scene.CreateObject("Target");
    target.transform().SetPosition(points[pick(random)]);
    GameObject& body = scene.CreateObject("Customer");
    body.transform().SetPosition(points[static_cast<std::size_t>(i) % points.size()]);
    auto& walker = body.AddComponent<game::Pedestrian>();
    walker.walkSpeed = 1.3f;
    walker.rotationSpeed = 10.0f;
    walker.target = engine::Ref<GameObject>(target);
    if (steered) body.AddComponent<game::CustomerSteering>();
    targets.push_back(&target);
    walkers.push_back(&walker);
  }
  world.Step();
  for (auto _ : state) {
    world.Step();
    // A customer at its point is sent to another one, as its route would.
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      const Vec3 d = walkers[i]->transform().position() - targets[i]->transform().position();
      if (d.x * d.x + d.z * d.z < 0.16f) targets[i]->transform().SetPosition(points[pick(random)]);
    }
  }
}
BENCHMARK(BM_CustomersWalkingAFrame)
    ->ArgName("steered")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
