// The streets around the stores: grass, the avenue with its sidewalks, the side streets and
// the back street, trees and street lamps, and the neighbours' houses and blocks.

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "content/GameLevel/StoreParts.h"
#include "content/GameLevel/Surfaces.h"
#include "content/GameLevel/TownParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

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

constexpr float kKerbWidth = 0.18f;
constexpr float kKerbTop = 0.09f;
constexpr float kLineWidth = 0.12f;
// Kerbs stop short of a crossing by this much either side of its middle, for the walkers.
constexpr float kDroppedKerb = 3.6f;

constexpr Color kRoadPaint{0.95f, 0.95f, 0.92f, 1.0f};
constexpr Color kKerbStone{0.70f, 0.70f, 0.68f, 1.0f};
constexpr Color kLampPost{0.20f, 0.22f, 0.24f, 1.0f};
constexpr Color kLampGlow{1.0f, 0.95f, 0.78f, 1.0f};
constexpr Color kLeaves{0.24f, 0.50f, 0.22f, 1.0f};
constexpr Color kLeavesDark{0.18f, 0.40f, 0.18f, 1.0f};
constexpr Color kGrate{0.16f, 0.16f, 0.17f, 1.0f};
constexpr Color kBenchWood{0.62f, 0.42f, 0.26f, 1.0f};
constexpr Color kCastIron{0.14f, 0.15f, 0.16f, 1.0f};
constexpr Color kFlatRoof{0.35f, 0.34f, 0.33f, 1.0f};
constexpr Color kShopFront{0.28f, 0.30f, 0.33f, 1.0f};
constexpr Color kCarGlass{0.10f, 0.12f, 0.15f, 1.0f};
constexpr Color kHeadLight{1.0f, 0.98f, 0.90f, 1.0f};
constexpr Color kTailLight{0.75f, 0.06f, 0.05f, 1.0f};
constexpr Color kBumper{0.12f, 0.12f, 0.13f, 1.0f};

struct Paints {
  MaterialRef asphalt = Paint("Asphalt", surfaces::Asphalt());
  MaterialRef paving = Paint("Paving", surfaces::Paving());
  MaterialRef kerb = Paint("Kerb", surfaces::Concrete(kKerbStone));
  MaterialRef roadPaint = Paint("Road paint", surfaces::Plastic(kRoadPaint));
  MaterialRef bark = Paint("Bark", surfaces::Bark());
  MaterialRef leaves = Paint("Leaves", surfaces::Leaves(kLeaves));
  MaterialRef leavesDark = Paint("Dark leaves", surfaces::Leaves(kLeavesDark));
  MaterialRef grate = Paint("Tree grate", surfaces::PaintedMetal(kGrate));
  MaterialRef lampPost = Paint("Lamp post", surfaces::PaintedMetal(kLampPost));
  MaterialRef lampGlow = Paint("Lamp glow", surfaces::Glow(kLampGlow));
  MaterialRef benchWood = Paint("Bench wood", surfaces::Wood(kBenchWood));
  MaterialRef castIron = Paint("Cast iron", surfaces::PaintedMetal(kCastIron));
  MaterialRef roof = Paint("Flat roof", surfaces::Concrete(kFlatRoof));
  MaterialRef shopFront = Paint("Ground floor", surfaces::PaintedMetal(kShopFront));
  MaterialRef carGlass = Paint("Car glass", surfaces::Plastic(kCarGlass));
  MaterialRef tyre = Paint("Tyre", surfaces::Rubber());
  MaterialRef bumper = Paint("Bumper", surfaces::Plastic(kBumper));
  MaterialRef headLight = Paint("Head light", surfaces::Glow(kHeadLight));
  MaterialRef tailLight = Paint("Tail light", surfaces::Plastic(kTailLight));
};

// One flat walkable ground for the whole block: roads and sidewalks are laid on it, so the
// player walks from street to store without steps.
void BuildGround(GameObject& town) {
  GameObject& ground = town.scene().CreateObject("Ground", &town.transform());
  const Vec3 size{2 * kHalfLength, 1.0f, kNorthEdge - kSouthEdge};
  ground.transform().SetLocalPosition({0.0f, 0.0f, (kNorthEdge + kSouthEdge) / 2});
  auto& floor = ground.AddComponent<engine::BoxCollider>();
  floor.SetCenter({0.0f, -0.5f, 0.0f});
  floor.SetSize(size);
  // Grass only in the blocks between the streets: under a road it would be drawn for nothing.
  const MaterialRef grass = Paint("Grass", surfaces::Grass());
  const float avenueEdge = kAvenue.halfWidth + kAvenue.sidewalk;
  const float backSouth = kBackStreet.from.y - kBackStreet.halfWidth - kBackStreet.sidewalk;
  const float backNorth = kBackStreet.from.y + kBackStreet.halfWidth + kBackStreet.sidewalk;
  const float sideEdge = kSideStreets[0].halfWidth + kSideStreets[0].sidewalk;
  const float west = kSideStreets[0].from.x;
  const float east = kSideStreets[1].from.x;
  const float middleX = kMiddleStreet.from.x;
  const std::array<std::pair<float, float>, 3> blocksAcross{{{-kHalfLength, west - sideEdge},
                                                             {west + sideEdge, east - sideEdge},
                                                             {east + sideEdge, kHalfLength}}};
  for (const auto& [x0, x1] : blocksAcross) {
    AddSlab(town, "Grass", {x0, -0.01f, kSouthEdge}, {x1, 0.0f, -avenueEdge}, grass);
    AddSlab(town, "Grass", {x0, -0.01f, backNorth}, {x1, 0.0f, kNorthEdge}, grass);
    // Between the avenue and the back street the middle street splits the middle block.
    const bool middle = x0 < middleX && x1 > middleX;
    const float splitWest = middle ? middleX - sideEdge : x1;
    AddSlab(town, "Grass", {x0, -0.01f, avenueEdge}, {splitWest, 0.0f, backSouth}, grass);
    if (middle) {
      AddSlab(town, "Grass", {middleX + sideEdge, -0.01f, avenueEdge}, {x1, 0.0f, backSouth},
              grass);
    }
  }
}

// Spans of [from, to] left once the dropped kerbs at `gaps` are cut out of it.
std::vector<std::pair<float, float>> KerbRuns(float from, float to, std::span<const float> gaps) {
  std::vector<std::pair<float, float>> runs{{from, to}};
  for (float gap : gaps) {
    std::vector<std::pair<float, float>> cut;
    for (const auto& [a, b] : runs) {
      if (gap + kDroppedKerb <= a || gap - kDroppedKerb >= b) {
        cut.emplace_back(a, b);
        continue;
      }
      if (gap - kDroppedKerb > a) cut.emplace_back(a, gap - kDroppedKerb);
      if (gap + kDroppedKerb < b) cut.emplace_back(gap + kDroppedKerb, b);
    }
    runs = std::move(cut);
  }
  return runs;
}

// The piece of `street` from `from` to `to` along it: asphalt and sidewalks either side, whose
// kerbs a vehicle's wheels feel, the kerb stones dropped at `gaps`; a main road also has its
// lines.
void BuildRoad(GameObject& town, const Paints& p, const Street& street, float from, float to,
               bool mainRoad, std::span<const float> gaps) {
  const bool alongX = street.from.y == street.to.y;
  // Local (along, across) to the world.
  const auto at = [&](float along, float y, float across) {
    return alongX ? Vec3{along, y, across} : Vec3{across, y, along};
  };
  const float m = alongX ? street.from.y : street.from.x;
  AddSlab(town, "Road", at(from, 0.0f, m - street.halfWidth),
          at(to, kRoadTop, m + street.halfWidth), p.asphalt);
  for (float side : {-1.0f, 1.0f}) {
    const float edge = m + side * street.halfWidth;
    AddSolidSlab(town, "Sidewalk", at(from, 0.0f, edge),
                 at(to, kWalkTop, edge + side * street.sidewalk), p.paving);
    const auto runs = KerbRuns(from, to, gaps);
    for (const auto& [a, b] : runs) {
      AddSlab(town, "Kerb", at(a, 0.0f, edge - side * 0.02f),
              at(b, kKerbTop, edge + side * kKerbWidth), p.kerb);
    }
    if (!mainRoad) continue;
    const float line = edge - side * 0.35f;
    for (const auto& [a, b] : runs) {
      AddSlab(town, "Edge line", at(a, kRoadTop, line - kLineWidth / 2),
              at(b, kRoadTop + 0.004f, line + kLineWidth / 2), p.roadPaint);
    }
  }
  if (!mainRoad) return;
  for (float a = from + kDashGap; a + kDashLength < to; a += kDashLength + kDashGap) {
    AddSlab(town, "Lane mark", at(a, kRoadTop, m - 0.08f),
            at(a + kDashLength, kRoadTop + 0.004f, m + 0.08f), p.roadPaint);
  }
}

// Zebra stripes across the avenue where a side street meets it, with a stop line each side.
void Crossing(GameObject& town, const Paints& p, float x) {
  for (float offset = -2.5f; offset <= 2.5f; offset += 1.0f) {
    AddSlab(town, "Crossing stripe", {x + offset - 0.25f, kRoadTop, -kAvenueHalfWidth + 0.5f},
            {x + offset + 0.25f, kRoadTop + 0.004f, kAvenueHalfWidth - 0.5f}, p.roadPaint);
  }
  for (float side : {-1.0f, 1.0f}) {
    // Each lane stops before the stripes, on its own side of the centre line.
    const float stop = x - side * 4.0f;
    AddSlab(town, "Stop line", {stop - 0.15f, kRoadTop, side < 0 ? 0.1f : -kAvenueHalfWidth + 0.5f},
            {stop + 0.15f, kRoadTop + 0.004f, side < 0 ? kAvenueHalfWidth - 0.5f : -0.1f},
            p.roadPaint);
  }
}

// The streets along z stop short of the avenue's sidewalks and the back street's asphalt.
void BuildRoads(GameObject& town, const Paints& p) {
  // Kerbs are dropped where the walkers' rings cross a road (TownWalkways).
  const std::array<float, 5> avenueGaps{-kTownEnd, kSideStreets[0].from.x, kMiddleStreet.from.x,
                                        kSideStreets[1].from.x, kTownEnd};
  const std::array<float, 2> backStreetGaps{-kTownEnd, kTownEnd};
  BuildRoad(town, p, kAvenue, kAvenue.from.x, kAvenue.to.x, true, avenueGaps);
  BuildRoad(town, p, kBackStreet, kBackStreet.from.x, kBackStreet.to.x, true, backStreetGaps);
  const float north = kStoreFrontZ;
  const float south = -kAvenue.halfWidth - kAvenue.sidewalk;
  const float backSouth = kBackStreet.from.y - kBackStreet.halfWidth;
  const float backNorth = kBackStreet.from.y + kBackStreet.halfWidth;
  const std::array<float, 2> betweenGaps{12.0f, 25.0f};
  const std::array<float, 2> beyondGaps{41.0f, 66.0f};
  const std::array<float, 2> southGaps{-66.0f, -12.0f};
  for (const Street& side : kSideStreets) {
    BuildRoad(town, p, side, north, backSouth, false, betweenGaps);
    BuildRoad(town, p, side, backNorth, side.to.y, false, beyondGaps);
    BuildRoad(town, p, side, side.from.y, south, false, southGaps);
    Crossing(town, p, side.from.x);
  }
  BuildRoad(town, p, kMiddleStreet, north, backSouth, false, betweenGaps);
  Crossing(town, p, kMiddleStreet.from.x);
}

// A street tree in a grate: the trunk is solid, the crown above head height.
void Tree(GameObject& town, const Paints& p, Vec3 at, int variant) {
  GameObject& tree = AddPoint(town, "Tree", at, 47.0f * static_cast<float>(variant));
  AddSlab(tree, "Grate", {-0.6f, kWalkTop, -0.6f}, {0.6f, kWalkTop + 0.01f, 0.6f}, p.grate);
  AddPart(tree, "Trunk", PrimitiveMesh::Cylinder, {{0, 1.3f, 0}, {0.26f, 2.6f, 0.26f}, Vec3(0.0f)},
          p.bark);
  auto& trunk = tree.AddComponent<engine::BoxCollider>();
  trunk.SetCenter({0.0f, 1.1f, 0.0f});
  trunk.SetSize({0.3f, 2.2f, 0.3f});
  // A crown of faceted clumps, leaning a little one way or the other.
  const float lean = variant % 2 == 0 ? 0.35f : -0.3f;
  AddPart(tree, "Crown", PrimitiveMesh::Icosphere, {{0, 3.3f, 0}, {2.9f, 2.4f, 2.9f}, {0, 20, 0}},
          p.leaves);
  AddPart(tree, "Upper crown", PrimitiveMesh::Icosphere,
          {{lean, 4.3f, -lean}, {1.9f, 1.7f, 1.9f}, {0, 55, 0}}, p.leavesDark);
  AddPart(tree, "Side crown", PrimitiveMesh::Icosphere,
          {{-0.9f, 3.0f, 0.5f + lean}, {1.5f, 1.3f, 1.5f}, {0, 80, 0}}, p.leavesDark);
}

// A conifer in a garden: two stacked cones on a short trunk, the trunk solid.
void Conifer(GameObject& town, const Paints& p, Vec3 at, float height) {
  GameObject& tree = AddPoint(town, "Conifer", at);
  AddPart(tree, "Trunk", PrimitiveMesh::Cylinder, {{0, 0.5f, 0}, {0.3f, 1.0f, 0.3f}, Vec3(0.0f)},
          p.bark);
  auto& trunk = tree.AddComponent<engine::BoxCollider>();
  trunk.SetCenter({0.0f, 0.5f, 0.0f});
  trunk.SetSize({0.3f, 1.0f, 0.3f});
  AddPart(tree, "Lower boughs", PrimitiveMesh::Cone,
          {{0, 0.8f + height * 0.3f, 0}, {2.4f, height * 0.6f, 2.4f}, Vec3(0.0f)}, p.leavesDark);
  AddPart(tree, "Upper boughs", PrimitiveMesh::Cone,
          {{0, 0.8f + height * 0.65f, 0}, {1.7f, height * 0.5f, 1.7f}, Vec3(0.0f)}, p.leavesDark);
}

// A street lamp on a plinth: a tapering post, an arm reaching over the road and a lantern
// whose lens glows.
void Lamp(GameObject& town, const Paints& p, Vec3 at, float armDirection) {
  GameObject& lamp = AddPoint(town, "Street lamp", at);
  AddPart(lamp, "Plinth", PrimitiveMesh::Cylinder, {{0, 0.3f, 0}, {0.3f, 0.6f, 0.3f}, Vec3(0.0f)},
          p.lampPost);
  AddPart(lamp, "Post", PrimitiveMesh::Cylinder, {{0, 2.75f, 0}, {0.13f, 4.5f, 0.13f}, Vec3(0.0f)},
          p.lampPost);
  auto& post = lamp.AddComponent<engine::BoxCollider>();
  post.SetCenter({0.0f, 2.5f, 0.0f});
  post.SetSize({0.14f, 5.0f, 0.14f});
  AddSlab(lamp, "Arm", {-0.04f, 4.9f, 0.0f}, {0.04f, 4.98f, armDirection * 1.0f}, p.lampPost);
  const float near = armDirection * 0.75f;
  const float far = armDirection * 1.35f;
  AddPart(lamp, "Lantern", PrimitiveMesh::BevelledBox,
          Span({-0.2f, 4.78f, std::min(near, far)}, {0.2f, 4.98f, std::max(near, far)}),
          p.lampPost);
  AddSlab(lamp, "Lens", {-0.15f, 4.76f, std::min(near, far) + 0.05f},
          {0.15f, 4.78f, std::max(near, far) - 0.05f}, p.lampGlow);
}

// A park bench facing `yaw`: wooden slats on two cast legs, solid to walk against.
void Bench(GameObject& town, const Paints& p, Vec3 at, float yaw) {
  GameObject& bench = AddPoint(town, "Bench", at, yaw);
  constexpr float kSeatHalfLength = 0.9f;
  // The sitter faces +z; the back is behind, at -z.
  for (int slat = 0; slat < 3; ++slat) {
    const float z = -0.2f + 0.14f * static_cast<float>(slat);
    AddSlab(bench, "Seat slat", {-kSeatHalfLength, 0.42f, z}, {kSeatHalfLength, 0.46f, z + 0.11f},
            p.benchWood);
  }
  for (int slat = 0; slat < 2; ++slat) {
    const float y = 0.58f + 0.16f * static_cast<float>(slat);
    AddSlab(bench, "Back slat", {-kSeatHalfLength, y, -0.25f}, {kSeatHalfLength, y + 0.11f, -0.22f},
            p.benchWood);
  }
  for (float x : {-0.7f, 0.7f}) {
    AddSlab(bench, "Leg", {x - 0.04f, 0.0f, -0.26f}, {x + 0.04f, 0.42f, 0.2f}, p.castIron);
    AddSlab(bench, "Back post", {x - 0.04f, 0.42f, -0.29f}, {x + 0.04f, 0.9f, -0.25f}, p.castIron);
    AddSlab(bench, "Arm rest", {x - 0.04f, 0.62f, -0.25f}, {x + 0.04f, 0.66f, 0.22f}, p.castIron);
  }
  auto& solid = bench.AddComponent<engine::BoxCollider>();
  solid.SetCenter({0.0f, 0.45f, -0.04f});
  solid.SetSize({2 * kSeatHalfLength, 0.9f, 0.5f});
}

// A parked car nose to `yaw`: a bevelled body and cabin on four wheels, lights at both ends.
void ParkedCar(GameObject& town, const Paints& p, Vec3 at, float yaw, const MaterialRef& body) {
  GameObject& car = AddPoint(town, "Parked car", at, yaw);
  // Length along z (the nose at +z), width along x.
  AddPart(car, "Body", PrimitiveMesh::BevelledBox, Span({-0.9f, 0.32f, -2.1f}, {0.9f, 0.95f, 2.1f}),
          body);
  AddPart(car, "Cabin", PrimitiveMesh::BevelledBox,
          Span({-0.8f, 0.95f, -1.25f}, {0.8f, 1.42f, 0.9f}), p.carGlass);
  AddPart(car, "Roof", PrimitiveMesh::BevelledBox,
          Span({-0.78f, 1.42f, -1.15f}, {0.78f, 1.48f, 0.75f}), body);
  for (float end : {-1.0f, 1.0f}) {
    AddSlab(car, "Bumper", {-0.92f, 0.28f, end * 2.1f - 0.08f}, {0.92f, 0.48f, end * 2.1f + 0.08f},
            p.bumper);
    for (float side : {-1.0f, 1.0f}) {
      const float z = end * 1.35f;
      AddPart(car, "Wheel", PrimitiveMesh::Cylinder,
              {{side * 0.8f, 0.32f, z}, {0.64f, 0.22f, 0.64f}, {0.0f, 0.0f, 90.0f}}, p.tyre);
      AddSlab(car, end > 0 ? "Head light" : "Tail light",
              {side * 0.78f - 0.14f, 0.72f, end * 2.1f - 0.02f},
              {side * 0.78f + 0.14f, 0.84f, end * 2.1f + 0.01f},
              end > 0 ? p.headLight : p.tailLight);
    }
  }
  auto& solid = car.AddComponent<engine::BoxCollider>();
  solid.SetCenter({0.0f, 0.75f, 0.0f});
  solid.SetSize({1.8f, 1.5f, 4.2f});
}

void BuildStreetFurniture(GameObject& town, const Paints& p) {
  const float northWalk = kAvenueHalfWidth + 0.7f;
  const float southWalk = -kAvenueHalfWidth - 0.7f;
  int variant = 0;
  // Trees stand between the shop fronts, never in front of a door or a delivery pad.
  for (float x : {-68.0f, -42.0f, -30.0f, -6.0f, 6.0f, 30.0f, 42.0f, 68.0f}) {
    Tree(town, p, {x, 0.0f, kStoreFrontZ - 1.5f}, variant++);
  }
  for (float x : {-95.0f, -75.0f, -55.0f, -28.0f, 28.0f, 55.0f, 75.0f, 95.0f}) {
    Tree(town, p, {x, 0.0f, southWalk - 1.8f}, variant++);
  }
  for (float storeX : kStoreX) {
    Lamp(town, p, {storeX - 8.5f, 0.0f, northWalk}, -1.0f);
    Lamp(town, p, {storeX + 9.5f, 0.0f, northWalk}, -1.0f);
  }
  for (float x : {-80.0f, -48.0f, -24.0f, 24.0f, 48.0f, 80.0f}) {
    Lamp(town, p, {x, 0.0f, southWalk}, 1.0f);
  }
  // Conifers in the gardens between the houses beyond the back street.
  for (const Vec3& at : {Vec3{-68, 0, 47}, Vec3{-28, 0, 46}, Vec3{-4, 0, 48}, Vec3{4, 0, 45},
                         Vec3{28, 0, 47}, Vec3{68, 0, 46}}) {
    Conifer(town, p, at, 5.0f + 0.5f * static_cast<float>(variant++ % 3));
  }
  // Benches at the back of the south sidewalk, between its trees, facing the shops.
  for (float x : {-85.0f, -65.0f, -14.0f, 14.0f, 65.0f, 85.0f}) {
    Bench(town, p, {x, kWalkTop, -kStoreFrontZ + 0.6f}, 0.0f);
  }
}

struct CarSpot {
  Vec3 at;
  float yaw;
  Color paint;
};

// Cars parked along the kerbs, clear of the crossings, of the stores' own vehicle places and of
// the courier's parking spots.
void BuildParkedCars(GameObject& town, const Paints& p) {
  static const std::array<CarSpot, 7> kCars{{
      {{-92.0f, 0.0f, -4.6f}, 90.0f, {0.75f, 0.12f, 0.10f, 1.0f}},
      {{-76.0f, 0.0f, -4.6f}, 90.0f, {0.92f, 0.92f, 0.90f, 1.0f}},
      {{-22.0f, 0.0f, -4.6f}, 90.0f, {0.15f, 0.28f, 0.55f, 1.0f}},
      {{44.0f, 0.0f, -4.6f}, 90.0f, {0.35f, 0.36f, 0.38f, 1.0f}},
      {{82.0f, 0.0f, -4.6f}, 90.0f, {0.85f, 0.62f, 0.12f, 1.0f}},
      {{-50.0f, 0.0f, kBackStreetZ + 1.7f}, 270.0f, {0.20f, 0.45f, 0.30f, 1.0f}},
      {{22.0f, 0.0f, kBackStreetZ - 1.7f}, 90.0f, {0.62f, 0.64f, 0.68f, 1.0f}},
  }};
  int index = 0;
  for (const CarSpot& spot : kCars) {
    Finish paint = surfaces::PaintedMetal(spot.paint);
    paint.gloss = 0.7f;
    ParkedCar(town, p, spot.at, spot.yaw, Paint("Car paint " + std::to_string(index++), paint));
  }
}

// The houses and blocks around: a solid block faced with windows over a darker ground floor,
// a parapet and a flat roof.
void BuildNeighbours(GameObject& town, const Paints& p) {
  for (const Neighbour& n : kNeighbours) {
    AddSolidSlab(town, "Building", n.from, n.to, Paint("Facade", surfaces::WindowBays(n.wall)));
    // The ground floor's shop fronts on the side facing the street.
    const bool facesNorth = n.to.z < 0.0f;
    const float face = facesNorth ? n.to.z : n.from.z;
    const float out = facesNorth ? 0.05f : -0.05f;
    AddSlab(town, "Ground floor", {n.from.x + 0.4f, 0.0f, face}, {n.to.x - 0.4f, 2.6f, face + out},
            p.shopFront);
    AddSlab(town, "Parapet", {n.from.x - 0.1f, n.to.y, n.from.z - 0.1f},
            {n.to.x + 0.1f, n.to.y + 0.5f, n.to.z + 0.1f}, p.roof);
  }
}

}  // namespace

void BuildStreets(engine::Scene& scene) {
  GameObject& town = scene.CreateObject("Town");
  const Paints paints;
  BuildGround(town);
  BuildRoads(town, paints);
  BuildStreetFurniture(town, paints);
  BuildParkedCars(town, paints);
  BuildNeighbours(town, paints);
}

}  // namespace content::town
