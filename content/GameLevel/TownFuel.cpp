// The fuel stations at both ends of the avenue, on the north side past the last stores: a
// forecourt off the avenue, a canopy over an island of two pumps, a kiosk and a tall sign, and
// the zone under the canopy where a vehicle standing still is filled.

#include <array>

#include "content/GameLevel/StoreParts.h"
#include "content/GameLevel/TownParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ProceduralTextures.h"
#include "game/Vehicles/BenzinManager.h"

namespace content::town {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec3;

// The middle of each forecourt; the sign stands on the corner nearer the town's edge.
constexpr std::array<float, kFuelStationCount> kStationX{-90.0f, 90.0f};
constexpr float kForecourtFront = kStoreFrontZ;
constexpr float kForecourtBack = 25.0f;
constexpr float kHalfWidth = 12.0f;
constexpr float kIslandZ = 18.0f;
constexpr float kCanopyHeight = 4.8f;
constexpr float kPavedTop = 0.03f;  // level with the sidewalk, so wheels roll on

constexpr Color kConcrete{0.68f, 0.68f, 0.66f, 1.0f};
constexpr Color kConcreteJoint{0.60f, 0.60f, 0.58f, 1.0f};
constexpr Color kIsland{0.85f, 0.85f, 0.82f, 1.0f};
constexpr Color kCanopy{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kBrand{0.80f, 0.12f, 0.12f, 1.0f};
constexpr Color kBrandStripe{0.98f, 0.80f, 0.15f, 1.0f};
constexpr Color kPumpBody{0.92f, 0.92f, 0.90f, 1.0f};
constexpr Color kPumpScreen{0.10f, 0.14f, 0.18f, 1.0f};
constexpr Color kHose{0.08f, 0.08f, 0.09f, 1.0f};
constexpr Color kSteel{0.55f, 0.57f, 0.60f, 1.0f};
constexpr Color kKioskWall{0.90f, 0.88f, 0.82f, 1.0f};
constexpr Color kKioskGlass{0.55f, 0.70f, 0.80f, 1.0f};

struct Paints {
  MaterialRef concrete =
      Paint("Forecourt", Color::white,
            engine::MakeStripesTexture("Forecourt slabs", 32, 32, 2, kConcrete, kConcreteJoint,
                                       engine::StripeDirection::Vertical));
  MaterialRef island = Paint("Pump island", kIsland);
  MaterialRef canopy = Paint("Canopy", kCanopy);
  MaterialRef brand = Paint("Station brand", kBrand);
  MaterialRef stripe = Paint("Station stripe", kBrandStripe);
  MaterialRef pump = Paint("Pump", kPumpBody);
  MaterialRef screen = Paint("Pump screen", kPumpScreen);
  MaterialRef hose = Paint("Pump hose", kHose);
  MaterialRef steel = Paint("Station steel", kSteel);
  MaterialRef kiosk = Paint("Kiosk", kKioskWall);
  MaterialRef glass = Paint("Kiosk glass", kKioskGlass);

  Paints() {
    screen->SetEmission(Color{0.20f, 0.45f, 0.30f, 1.0f});
    stripe->SetEmission(Color{0.25f, 0.20f, 0.04f, 1.0f});
  }
};

// A pump at `x` along the island, its faces to both lanes: a cabinet with a screen and a hose
// hanging on each side.
void Pump(GameObject& site, const Paints& p, float x) {
  const float z = kIslandZ;
  AddSolidSlab(site, "Pump", {x - 0.45f, 0.15f, z - 0.3f}, {x + 0.45f, 1.9f, z + 0.3f}, p.pump);
  AddSlab(site, "Pump top", {x - 0.5f, 1.9f, z - 0.35f}, {x + 0.5f, 2.1f, z + 0.35f}, p.brand);
  for (float side : {-1.0f, 1.0f}) {
    const float face = z + side * 0.3f;
    AddSlab(site, "Pump screen", {x - 0.3f, 1.3f, face}, {x + 0.3f, 1.7f, face + side * 0.02f},
            p.screen);
    AddSlab(site, "Pump hose", {x + 0.25f, 0.5f, face}, {x + 0.33f, 1.2f, face + side * 0.08f},
            p.hose);
    AddSlab(site, "Pump nozzle", {x + 0.2f, 1.1f, face}, {x + 0.38f, 1.25f, face + side * 0.14f},
            p.hose);
  }
}

void Canopy(GameObject& site, const Paints& p) {
  const float x0 = -7.0f, x1 = 7.0f;
  const float z0 = kIslandZ - 5.5f, z1 = kIslandZ + 5.5f;
  AddSlab(site, "Canopy", {x0, kCanopyHeight, z0}, {x1, kCanopyHeight + 0.5f, z1}, p.canopy);
  // The brand's band round the canopy's edge, a stripe along its foot.
  AddSlab(site, "Canopy fascia", {x0 - 0.05f, kCanopyHeight + 0.1f, z0 - 0.05f},
          {x1 + 0.05f, kCanopyHeight + 0.6f, z0}, p.brand);
  AddSlab(site, "Canopy fascia", {x0 - 0.05f, kCanopyHeight + 0.1f, z1},
          {x1 + 0.05f, kCanopyHeight + 0.6f, z1 + 0.05f}, p.brand);
  AddSlab(site, "Canopy fascia", {x0 - 0.05f, kCanopyHeight + 0.1f, z0},
          {x0, kCanopyHeight + 0.6f, z1}, p.brand);
  AddSlab(site, "Canopy fascia", {x1, kCanopyHeight + 0.1f, z0},
          {x1 + 0.05f, kCanopyHeight + 0.6f, z1}, p.brand);
  AddSlab(site, "Canopy stripe", {x0 - 0.07f, kCanopyHeight + 0.1f, z0 - 0.07f},
          {x1 + 0.07f, kCanopyHeight + 0.2f, z1 + 0.07f}, p.stripe);
  // Two columns stand on the island's ends, clear of both lanes.
  const Vec3 size{0.35f, kCanopyHeight, 0.35f};
  for (float x : {-5.6f, 5.6f}) {
    GameObject& column = AddPoint(site, "Canopy column", {x, 0.0f, kIslandZ});
    AddPart(column, "Column", PrimitiveMesh::Cylinder,
            {{0.0f, size.y / 2.0f, 0.0f}, size, Vec3(0.0f)}, p.steel);
    auto& solid = column.AddComponent<engine::BoxCollider>();
    solid.SetCenter({0.0f, size.y / 2.0f, 0.0f});
    solid.SetSize(size);
  }
}

// The tall sign on the corner by the avenue: a post, a red panel with a yellow band and a pump
// drawn on it, facing the avenue both ways.
void Sign(GameObject& site, const Paints& p, float outward) {
  const float x = outward * (kHalfWidth - 1.0f);
  const float z = kForecourtFront + 1.5f;
  AddSolidSlab(site, "Sign post", {x - 0.15f, 0.0f, z - 0.15f}, {x + 0.15f, 5.0f, z + 0.15f},
               p.steel);
  AddSlab(site, "Sign panel", {x - 1.1f, 5.0f, z - 0.2f}, {x + 1.1f, 7.6f, z + 0.2f}, p.brand);
  AddSlab(site, "Sign band", {x - 1.1f, 5.2f, z - 0.22f}, {x + 1.1f, 5.6f, z + 0.22f}, p.stripe);
  for (float side : {-1.0f, 1.0f}) {
    const float face = z + side * 0.2f;
    const float out = face + side * 0.03f;
    // A pump in white: its body, screen and the hose curling to the nozzle.
    AddSlab(site, "Sign pump", {x - 0.45f, 5.9f, face}, {x + 0.15f, 7.2f, out}, p.pump);
    AddSlab(site, "Sign pump screen", {x - 0.33f, 6.75f, out},
            {x + 0.03f, 7.05f, out + side * 0.01f}, p.brand);
    AddSlab(site, "Sign hose", {x + 0.15f, 6.9f, face}, {x + 0.45f, 7.0f, out}, p.pump);
    AddSlab(site, "Sign hose", {x + 0.37f, 6.2f, face}, {x + 0.47f, 7.0f, out}, p.pump);
  }
}

void Kiosk(GameObject& site, const Paints& p, float outward) {
  const float x0 = outward > 0.0f ? 8.0f : -kHalfWidth + 0.5f;
  const float x1 = outward > 0.0f ? kHalfWidth - 0.5f : -8.0f;
  AddSolidSlab(site, "Kiosk", {x0, 0.0f, 20.5f}, {x1, 3.2f, kForecourtBack - 0.5f}, p.kiosk);
  AddSlab(site, "Kiosk window", {x0 + 0.4f, 0.9f, 20.45f}, {x1 - 0.4f, 2.4f, 20.5f}, p.glass);
  AddSlab(site, "Kiosk roof", {x0 - 0.2f, 3.2f, 20.3f}, {x1 + 0.2f, 3.6f, kForecourtBack - 0.3f},
          p.brand);
}

GameObject& BuildStation(engine::Scene& scene, const Paints& p, int index) {
  const float centre = kStationX[static_cast<std::size_t>(index)];
  const float outward = centre > 0.0f ? 1.0f : -1.0f;
  GameObject& site = scene.CreateObject(IndexedName("FuelStation", index));
  site.transform().SetLocalPosition({centre, 0.0f, 0.0f});
  AddSolidSlab(site, "Forecourt", {-kHalfWidth, 0.0f, kForecourtFront},
               {kHalfWidth, kPavedTop, kForecourtBack}, p.concrete);
  AddSolidSlab(site, "Pump island", {-5.8f, 0.0f, kIslandZ - 0.6f}, {5.8f, 0.15f, kIslandZ + 0.6f},
               p.island);
  Pump(site, p, -2.0f);
  Pump(site, p, 2.0f);
  Canopy(site, p);
  Sign(site, p, outward);
  Kiosk(site, p, outward);
  // Under the canopy, both lanes beside the island.
  AddZone(site, IndexedName("Benzinlik", index), {-5.0f, 0.0f, kIslandZ - 5.0f},
          {5.0f, 3.0f, kIslandZ + 5.0f})
      .AddComponent<game::BenzinManager>();
  return site;
}

}  // namespace

Footprint FuelStationFootprint(int index) {
  const float centre = kStationX[static_cast<std::size_t>(index % kFuelStationCount)];
  return {{centre - kHalfWidth, kForecourtFront}, {centre + kHalfWidth, kForecourtBack}};
}

void BuildFuelStations(engine::Scene& scene) {
  const Paints paints;
  for (int i = 0; i < static_cast<int>(kStationX.size()); ++i) BuildStation(scene, paints, i);
}

}  // namespace content::town
