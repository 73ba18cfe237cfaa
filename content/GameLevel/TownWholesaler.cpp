// The wholesaler across the avenue: a warehouse with roller shutters and a loading yard where
// ordering in person is cheaper and the boxes are ready at once.

#include "content/GameLevel/StoreParts.h"
#include "content/GameLevel/TownParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ProceduralTextures.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/ToptanciTrigger.h"

namespace content::town {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec3;

constexpr int kWholesalerPoint = 4;  // TeslimKonumlar[4]
constexpr float kHalfWidth = 20.0f;
constexpr float kDepth = 24.0f;
constexpr float kHeight = 8.0f;
// The yard lies between the warehouse front and the south sidewalk.
constexpr float kYardFront = -kAvenueHalfWidth - kSidewalkWidth;
constexpr Vec3 kPickUp{6.0f, 0.0f, kWholesalerFrontZ + 3.5f};

constexpr Color kCladding{0.62f, 0.66f, 0.70f, 1.0f};
constexpr Color kCladdingGroove{0.52f, 0.56f, 0.60f, 1.0f};
constexpr Color kShutter{0.74f, 0.74f, 0.72f, 1.0f};
constexpr Color kShutterSlat{0.60f, 0.60f, 0.58f, 1.0f};
constexpr Color kRoof{0.30f, 0.32f, 0.34f, 1.0f};
constexpr Color kSign{0.10f, 0.35f, 0.70f, 1.0f};
constexpr Color kSignStripe{0.98f, 0.80f, 0.15f, 1.0f};
constexpr Color kYard{0.50f, 0.50f, 0.50f, 1.0f};
constexpr Color kPallet{0.70f, 0.55f, 0.35f, 1.0f};
constexpr Color kStackedBoxes{0.60f, 0.43f, 0.26f, 1.0f};
constexpr Color kYardLine{0.95f, 0.95f, 0.92f, 1.0f};

void BuildWarehouse(GameObject& site) {
  const float front = kWholesalerFrontZ;
  const float back = front - kDepth;
  auto cladding =
      Paint("Cladding", Color::white,
            engine::MakeStripesTexture("Cladding", 64, 64, 4, kCladding, kCladdingGroove,
                                       engine::StripeDirection::Vertical));
  AddSolidSlab(site, "Warehouse", {-kHalfWidth, 0, back}, {kHalfWidth, kHeight, front}, cladding);
  AddSlab(site, "Warehouse roof", {-kHalfWidth - 0.3f, kHeight, back - 0.3f},
          {kHalfWidth + 0.3f, kHeight + 0.4f, front + 0.3f}, Paint("Warehouse roof", kRoof));
  auto shutter =
      Paint("Shutter", Color::white,
            engine::MakeStripesTexture("Shutter slats", 16, 64, 3, kShutter, kShutterSlat,
                                       engine::StripeDirection::Horizontal));
  for (float x : {-12.0f, 0.0f, 12.0f}) {
    AddSlab(site, "Roller shutter", {x - 2.0f, 0.0f, front}, {x + 2.0f, 4.5f, front + 0.08f},
            shutter);
  }
  AddSlab(site, "Wholesaler sign", {-9.0f, 5.4f, front}, {9.0f, 7.2f, front + 0.2f},
          Paint("Wholesaler sign", kSign));
  AddSlab(site, "Sign stripe", {-9.0f, 5.4f, front + 0.2f}, {9.0f, 5.7f, front + 0.22f},
          Paint("Sign stripe", kSignStripe));
}

void BuildYard(GameObject& site) {
  AddSlab(site, "Yard", {-kHalfWidth, 0.0f, kWholesalerFrontZ}, {kHalfWidth, 0.015f, kYardFront},
          Paint("Yard", kYard));
  auto line = Paint("Yard line", kYardLine);
  for (float x : {-16.0f, -8.0f, 0.0f, 8.0f, 16.0f}) {
    AddSlab(site, "Bay line", {x - 0.06f, 0.015f, kWholesalerFrontZ + 0.5f},
            {x + 0.06f, 0.02f, kYardFront - 1.0f}, line);
  }
  // Stock waiting on pallets along the warehouse wall.
  auto pallet = Paint("Pallet", kPallet);
  auto boxes = Paint("Stacked boxes", kStackedBoxes);
  for (float x : {-17.0f, -15.5f, 15.5f, 17.0f}) {
    const float z = kWholesalerFrontZ + 0.9f;
    AddSolidSlab(site, "Pallet", {x - 0.6f, 0.0f, z - 0.5f}, {x + 0.6f, 0.15f, z + 0.5f}, pallet);
    AddSolidSlab(site, "Stacked boxes", {x - 0.55f, 0.15f, z - 0.45f}, {x + 0.55f, 1.3f, z + 0.45f},
                 boxes);
  }
}

}  // namespace

Footprint WarehouseFootprint() {
  return {{-kHalfWidth, kWholesalerFrontZ - kDepth}, {kHalfWidth, kWholesalerFrontZ}};
}

Footprint WholesalerYardFootprint() {
  return {{-kHalfWidth, kWholesalerFrontZ}, {kHalfWidth, kYardFront}};
}

GameObject& BuildWholesaler(engine::Scene& scene, game::GameManager& manager) {
  GameObject& site = scene.CreateObject("Wholesaler");
  BuildWarehouse(site);
  BuildYard(site);
  // Standing in the yard is being at the wholesaler: the order page then prices in bulk.
  AddZone(site, "Wholesaler zone", {-12.0f, 0.0f, kWholesalerFrontZ},
          {12.0f, 3.0f, kYardFront - 0.5f})
      .AddComponent<game::ToptanciTrigger>()
      .gameManager = engine::Ref<game::GameManager>(manager);
  return BuildPickUpPoint(scene, manager, &site.transform(), kPickUp, kWholesalerPoint);
}

}  // namespace content::town
