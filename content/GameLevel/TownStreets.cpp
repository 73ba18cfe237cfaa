// The streets around the stores: grass, the avenue with its sidewalks, the side streets and
// the back street, trees and street lamps, and the neighbours' houses and blocks.

#include "content/GameLevel/StoreParts.h"
#include "content/GameLevel/TownParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ProceduralTextures.h"

namespace content::town {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec3;

constexpr float kRoadTop = 0.015f;
constexpr float kWalkTop = 0.03f;
constexpr float kDashLength = 3.0f;
constexpr float kDashGap = 5.0f;

constexpr Color kGrass{0.36f, 0.55f, 0.28f, 1.0f};
constexpr Color kAsphalt{0.22f, 0.22f, 0.24f, 1.0f};
constexpr Color kPaving{0.72f, 0.72f, 0.70f, 1.0f};
constexpr Color kRoadPaint{0.95f, 0.95f, 0.92f, 1.0f};
constexpr Color kBark{0.40f, 0.28f, 0.16f, 1.0f};
constexpr Color kLeaves{0.24f, 0.50f, 0.22f, 1.0f};
constexpr Color kLampPost{0.20f, 0.22f, 0.24f, 1.0f};
constexpr Color kLampGlow{1.0f, 0.95f, 0.75f, 1.0f};
constexpr Color kWindow{0.55f, 0.70f, 0.80f, 1.0f};
constexpr Color kFlatRoof{0.35f, 0.34f, 0.33f, 1.0f};

struct Paints {
  MaterialRef asphalt = Paint("Asphalt", kAsphalt);
  MaterialRef paving = Paint("Paving", kPaving);
  MaterialRef roadPaint = Paint("Road paint", kRoadPaint);
  MaterialRef bark = Paint("Bark", kBark);
  MaterialRef leaves = Paint("Leaves", kLeaves);
  MaterialRef lampPost = Paint("Lamp post", kLampPost);
  MaterialRef lampGlow = Paint("Lamp glow", kLampGlow);
  MaterialRef roof = Paint("Flat roof", kFlatRoof);
};

// One flat walkable ground for the whole block: roads and sidewalks are paint on it, so the
// player walks from street to store without steps.
void BuildGround(GameObject& town) {
  GameObject& ground = town.scene().CreateObject("Ground", &town.transform());
  const Vec3 size{2 * kHalfLength, 1.0f, kNorthEdge - kSouthEdge};
  ground.transform().SetLocalPosition({0.0f, 0.0f, (kNorthEdge + kSouthEdge) / 2});
  auto& floor = ground.AddComponent<engine::BoxCollider>();
  floor.SetCenter({0.0f, -0.5f, 0.0f});
  floor.SetSize(size);
  AddPart(ground, "Grass", PrimitiveMesh::Plane, {Vec3(0.0f), {size.x, 1.0f, size.z}, Vec3(0.0f)},
          Paint("Grass", kGrass));
}

// A street along x, with a dashed centre line and sidewalks, whose kerbs a vehicle's wheels
// feel.
void RoadAlongX(GameObject& town, const Paints& p, const Street& street) {
  const float x0 = street.from.x;
  const float x1 = street.to.x;
  const float z = street.from.y;
  const float halfWidth = street.halfWidth;
  AddSlab(town, "Road", {x0, 0.0f, z - halfWidth}, {x1, kRoadTop, z + halfWidth}, p.asphalt);
  for (float side : {-1.0f, 1.0f}) {
    const float edge = z + side * halfWidth;
    AddSolidSlab(town, "Sidewalk", {x0, 0.0f, edge}, {x1, kWalkTop, edge + side * street.sidewalk},
                 p.paving);
  }
  for (float x = x0 + kDashGap; x + kDashLength < x1; x += kDashLength + kDashGap) {
    AddSlab(town, "Lane mark", {x, kRoadTop, z - 0.08f},
            {x + kDashLength, kRoadTop + 0.004f, z + 0.08f}, p.roadPaint);
  }
}

// The piece of a street along z from z0 to z1, with its sidewalks.
void RoadAlongZ(GameObject& town, const Paints& p, const Street& street, float z0, float z1) {
  const float x = street.from.x;
  const float halfWidth = street.halfWidth;
  AddSlab(town, "Road", {x - halfWidth, 0.0f, z0}, {x + halfWidth, kRoadTop, z1}, p.asphalt);
  for (float side : {-1.0f, 1.0f}) {
    const float edge = x + side * halfWidth;
    AddSolidSlab(town, "Sidewalk", {edge, 0.0f, z0}, {edge + side * street.sidewalk, kWalkTop, z1},
                 p.paving);
  }
}

// Zebra stripes across the avenue where a side street meets it.
void Crossing(GameObject& town, const Paints& p, float x) {
  for (float offset = -2.5f; offset <= 2.5f; offset += 1.0f) {
    AddSlab(town, "Crossing stripe", {x + offset - 0.25f, kRoadTop, -kAvenueHalfWidth + 0.5f},
            {x + offset + 0.25f, kRoadTop + 0.004f, kAvenueHalfWidth - 0.5f}, p.roadPaint);
  }
}

// The streets along z stop short of the avenue's sidewalks and the back street's asphalt.
void BuildRoads(GameObject& town, const Paints& p) {
  RoadAlongX(town, p, kAvenue);
  RoadAlongX(town, p, kBackStreet);
  const float north = kStoreFrontZ;
  const float south = -kAvenue.halfWidth - kAvenue.sidewalk;
  const float backSouth = kBackStreet.from.y - kBackStreet.halfWidth;
  const float backNorth = kBackStreet.from.y + kBackStreet.halfWidth;
  for (const Street& side : kSideStreets) {
    RoadAlongZ(town, p, side, north, backSouth);
    RoadAlongZ(town, p, side, backNorth, side.to.y);
    RoadAlongZ(town, p, side, side.from.y, south);
    Crossing(town, p, side.from.x);
  }
  RoadAlongZ(town, p, kMiddleStreet, north, backSouth);
  Crossing(town, p, kMiddleStreet.from.x);
}

void Tree(GameObject& town, const Paints& p, Vec3 at) {
  GameObject& tree = AddPoint(town, "Tree", at);
  // Only the trunk is solid: the crown is above head height.
  AddPart(tree, "Trunk", PrimitiveMesh::Cylinder, {{0, 1.1f, 0}, {0.3f, 2.2f, 0.3f}, Vec3(0.0f)},
          p.bark);
  auto& trunk = tree.AddComponent<engine::BoxCollider>();
  trunk.SetCenter({0.0f, 1.1f, 0.0f});
  trunk.SetSize({0.3f, 2.2f, 0.3f});
  AddPart(tree, "Crown", PrimitiveMesh::Sphere, {{0, 3.0f, 0}, {2.6f, 2.4f, 2.6f}, Vec3(0.0f)},
          p.leaves);
}

void Lamp(GameObject& town, const Paints& p, Vec3 at, float armDirection) {
  GameObject& lamp = AddPoint(town, "Street lamp", at);
  AddPart(lamp, "Post", PrimitiveMesh::Cylinder, {{0, 2.5f, 0}, {0.14f, 5.0f, 0.14f}, Vec3(0.0f)},
          p.lampPost);
  auto& post = lamp.AddComponent<engine::BoxCollider>();
  post.SetCenter({0.0f, 2.5f, 0.0f});
  post.SetSize({0.14f, 5.0f, 0.14f});
  AddSlab(lamp, "Arm", {-0.04f, 4.9f, 0.0f}, {0.04f, 4.98f, armDirection * 1.0f}, p.lampPost);
  AddSlab(lamp, "Lantern", {-0.2f, 4.75f, armDirection * 0.8f}, {0.2f, 4.9f, armDirection * 1.2f},
          p.lampGlow);
}

void BuildStreetFurniture(GameObject& town, const Paints& p) {
  const float northWalk = kAvenueHalfWidth + 0.7f;
  const float southWalk = -kAvenueHalfWidth - 0.7f;
  // Trees stand between the shop fronts, never in front of a door or a delivery pad.
  for (float x : {-68.0f, -42.0f, -30.0f, -6.0f, 6.0f, 30.0f, 42.0f, 68.0f}) {
    Tree(town, p, {x, 0.0f, kStoreFrontZ - 1.5f});
  }
  for (float x : {-95.0f, -75.0f, -55.0f, -28.0f, 28.0f, 55.0f, 75.0f, 95.0f}) {
    Tree(town, p, {x, 0.0f, southWalk - 1.8f});
  }
  for (float storeX : kStoreX) {
    Lamp(town, p, {storeX - 8.5f, 0.0f, northWalk}, -1.0f);
    Lamp(town, p, {storeX + 9.5f, 0.0f, northWalk}, -1.0f);
  }
  for (float x : {-80.0f, -48.0f, -24.0f, 24.0f, 48.0f, 80.0f}) {
    Lamp(town, p, {x, 0.0f, southWalk}, 1.0f);
  }
}

// The houses and blocks around: a solid box with bands of windows and a flat roof.
void BuildNeighbours(GameObject& town, const Paints& p) {
  int shade = 0;
  for (const Neighbour& n : kNeighbours) {
    auto facade =
        Paint("Facade", Color::white,
              engine::MakeStripesTexture("Window bands " + std::to_string(shade++), 16, 64, 8,
                                         n.wall, kWindow, engine::StripeDirection::Horizontal));
    AddSolidSlab(town, "Building", n.from, n.to, facade);
    AddSlab(town, "Roof", {n.from.x - 0.2f, n.to.y, n.from.z - 0.2f},
            {n.to.x + 0.2f, n.to.y + 0.4f, n.to.z + 0.2f}, p.roof);
  }
}

}  // namespace

void BuildStreets(engine::Scene& scene) {
  GameObject& town = scene.CreateObject("Town");
  const Paints paints;
  BuildGround(town);
  BuildRoads(town, paints);
  BuildStreetFurniture(town, paints);
  BuildNeighbours(town, paints);
}

}  // namespace content::town
