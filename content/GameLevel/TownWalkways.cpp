// The town's walkers: rings of waypoints along both sidewalks of every street (crossing the
// road at the zebras or at a street's ends), the pedestrian manager with one template per
// look, and the spawn zone that travels with the player.

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/GameLevel/People.h"
#include "content/GameLevel/TownParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/Common/Tags.h"
#include "game/Pedestrians/Pedestrian.h"
#include "game/Pedestrians/PedestrianManager.h"
#include "game/Pedestrians/PedestrianSpawner.h"
#include "game/Pedestrians/PedestrianTopUp.h"
#include "game/Pedestrians/Waypoint.h"

namespace content::town {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr int kPedestrianLimit = 40;
constexpr float kWaypointSpacing = 10.0f;
constexpr float kWalkwayY = 0.03f;  // the sidewalks' top
constexpr float kWaypointReach = 0.6f;
// The body a pedestrian meets waypoints and the spawn zone with, clear of the ground.
constexpr Vec3 kPedestrianBodyCenter{0.0f, 1.0f, 0.0f};
constexpr float kPedestrianBodyRadius = 0.3f;
// Far enough that people appear and vanish beyond where the player looks along a street.
constexpr float kSpawnZoneRadius = 32.0f;
// A standing player keeps the streets walked: now and then one more at a waypoint in reach.
constexpr float kTopUpInterval = 2.5f;
constexpr float kWalkSpeed = 1.25f;
constexpr float kRunSpeed = 3.0f;
constexpr float kTurnRate = 5.0f;
constexpr int kJoggerLook = 5;  // the one in running clothes runs

// Lanes: the middle of each sidewalk, clear of the lamp posts and tree trunks on it.
constexpr float kAvenueLane = kAvenueHalfWidth + 1.6f;
constexpr float kBackLaneSouth = kBackStreetZ - 5.0f;
constexpr float kBackLaneNorth = kBackStreetZ + 5.0f;
constexpr float kSideLaneOffset = kSideStreetHalfWidth + 1.0f;
// Where the avenue rings cross on the zebras either side of a side street.
constexpr float kOuterCrossing = 37.5f;
constexpr float kInnerCrossing = 34.5f;

std::string TemplateName(int look) {
  return "Pedestrian" + std::to_string(look);
}

void BuildPedestrian(GameObject& root, int look) {
  root.SetTag(game::tags::Pedestrian);
  people::BuildPerson(root, people::Looks()[static_cast<std::size_t>(look)]);
  auto& walker = root.AddComponent<game::Pedestrian>();
  walker.movementType = look == kJoggerLook ? game::MovementType::RUN : game::MovementType::WALK;
  walker.walkSpeed = kWalkSpeed + 0.04f * static_cast<float>(look % 4);
  walker.runSpeed = kRunSpeed;
  walker.rotationSpeed = kTurnRate;
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  // Balls all round (walker, waypoints, zone): the cheapest pairs to test every step.
  auto& reach = root.AddComponent<engine::SphereCollider>();
  reach.SetTrigger(true);
  reach.SetMeetsTriggersOnly(true);  // waypoints and the spawn zone: walls are not its business
  reach.SetCenter(kPedestrianBodyCenter);
  reach.SetRadius(kPedestrianBodyRadius);
}

const engine::TemplateLibrary& PedestrianTemplates() {
  static const engine::TemplateLibrary library = [] {
    engine::TemplateLibrary built;
    for (int look = 0; look < static_cast<int>(people::Looks().size()); ++look) {
      built.Add(TemplateName(look), [look](GameObject& root) { BuildPedestrian(root, look); });
    }
    return built;
  }();
  return library;
}

class Walkways {
 public:
  Walkways(GameObject& parent, game::PedestrianManager& manager)
      : parent_(parent), manager_(manager) {}

  // A closed chain through `corners` (x, z), a waypoint at each corner and at most
  // kWaypointSpacing apart between them.
  void Ring(std::initializer_list<Vec2> corners) {
    std::vector<game::Waypoint*> ring;
    const Vec2* points = corners.begin();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec2 from = points[i];
      const Vec2 to = points[(i + 1) % corners.size()];
      const int steps =
          std::max(1, static_cast<int>(std::ceil(glm::length(to - from) / kWaypointSpacing)));
      for (int step = 0; step < steps; ++step) {
        const Vec2 at = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
        ring.push_back(&Add({at.x, kWalkwayY, at.y}));
      }
    }
    for (std::size_t i = 0; i < ring.size(); ++i) {
      ring[i]->nextWaypoint = ring[(i + 1) % ring.size()];
      ring[i]->preWaypoint = ring[(i + ring.size() - 1) % ring.size()];
    }
  }

 private:
  game::Waypoint& Add(Vec3 position) {
    const int index = static_cast<int>(manager_.waypointObjects.size());
    GameObject& object =
        parent_.scene().CreateObject(IndexedName("Waypoint", index), &parent_.transform());
    object.SetTag(game::tags::Waypoint);
    object.transform().SetPosition(position);
    auto& reach = object.AddComponent<engine::SphereCollider>();
    reach.SetTrigger(true);
    reach.SetCenter(kPedestrianBodyCenter);
    reach.SetRadius(kWaypointReach);
    auto& waypoint = object.AddComponent<game::Waypoint>();
    waypoint.manager = manager_;
    manager_.waypointObjects.emplace_back(object);
    return waypoint;
  }

  GameObject& parent_;
  game::PedestrianManager& manager_;
};

void BuildRings(Walkways& walkways) {
  const float n = kAvenueLane;
  // The avenue: three rings, crossing on the zebras at the side streets.
  walkways.Ring({{-kTownEnd, n}, {-kOuterCrossing, n}, {-kOuterCrossing, -n}, {-kTownEnd, -n}});
  walkways.Ring(
      {{-kInnerCrossing, n}, {kInnerCrossing, n}, {kInnerCrossing, -n}, {-kInnerCrossing, -n}});
  walkways.Ring({{kOuterCrossing, n}, {kTownEnd, n}, {kTownEnd, -n}, {kOuterCrossing, -n}});
  // The back street, behind the stores.
  walkways.Ring({{-kTownEnd, kBackLaneSouth},
                 {kTownEnd, kBackLaneSouth},
                 {kTownEnd, kBackLaneNorth},
                 {-kTownEnd, kBackLaneNorth}});
  // The side streets: up one sidewalk, across, down the other.
  auto sideStreet = [&](float x, float z0, float z1) {
    const float w = x - kSideLaneOffset;
    const float e = x + kSideLaneOffset;
    walkways.Ring({{w, z0}, {w, z1}, {e, z1}, {e, z0}});
  };
  const float afterAvenue = kStoreFrontZ + 2.0f;
  const float beforeBackStreet = kBackLaneSouth - 3.0f;
  for (float x : kSideStreetX) {
    sideStreet(x, afterAvenue, beforeBackStreet);
    sideStreet(x, kBackLaneNorth + 3.0f, 66.0f);
    sideStreet(x, -kStoreFrontZ - 2.0f, -66.0f);
  }
  sideStreet(kMiddleStreetX, afterAvenue, beforeBackStreet);
}

}  // namespace

void BuildWalkways(engine::Scene& scene, GameObject& carrier) {
  GameObject& managerObject = scene.CreateObject("PedestrianManager");
  auto& manager = managerObject.AddComponent<game::PedestrianManager>();
  manager.maxSpawnLimit = kPedestrianLimit;
  const engine::TemplateLibrary& templates = PedestrianTemplates();
  for (int look = 0; look < static_cast<int>(people::Looks().size()); ++look) {
    manager.pedestrians.push_back(templates.Find(TemplateName(look)));
  }
  GameObject& chains = scene.CreateObject("Walkways");
  Walkways walkways(chains, manager);
  BuildRings(walkways);

  GameObject& zone = scene.CreateObject("PedestrianSpawner", &carrier.transform());
  auto& reach = zone.AddComponent<engine::SphereCollider>();
  reach.SetTrigger(true);
  reach.SetMeetsTriggersOnly(true);
  reach.SetRadius(kSpawnZoneRadius);
  auto& spawner = zone.AddComponent<game::PedestrianSpawner>();
  spawner.pediSystemManager = manager;
  auto& topUp = zone.AddComponent<game::PedestrianTopUp>();
  topUp.spawner = spawner;
  topUp.interval = kTopUpInterval;
  topUp.untilNext = kTopUpInterval;
}

}  // namespace content::town
