// The wholesaler across the avenue: a warehouse with roller shutters and a loading yard where
// ordering in person is cheaper and the boxes are ready at once.

#include <array>

#include "content/GameLevel/StoreParts.h"
#include "content/GameLevel/Surfaces.h"
#include "content/GameLevel/TownParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/FontFiles.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/TextTexture.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/ToptanciTrigger.h"

namespace content::town {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec3;

// The last argument to BuildPickUpPoint, so it must stay in step with that list's order: inserting
// an entry ahead of it means changing this number.
constexpr int kWholesalerPoint = 4;  // TeslimKonumlar[4]
// The walls, roof, yard and both footprints follow this value, but the sign, entrance, bay lines,
// pallets and kBays are set in plain x numbers and have to be moved by hand.
constexpr float kHalfWidth = 20.0f;
constexpr float kDepth = 24.0f;
constexpr float kHeight = 8.0f;
// The yard lies between the warehouse front and the south sidewalk.
constexpr float kYardFront = -kAvenueHalfWidth - kSidewalkWidth;
// Midway between the bays at 0 and 12: their bollards stand at x = 2.5 and 9.5, so 6 is clear of
// both, and 3.5 out from the wall is beyond the canopy's 1.6.
constexpr Vec3 kPickUp{6.0f, 0.0f, kWholesalerFrontZ + 3.5f};

constexpr Color kCladding{0.80f, 0.84f, 0.88f, 1.0f};
constexpr Color kPlinthConcrete{0.55f, 0.55f, 0.56f, 1.0f};
constexpr Color kShutter{0.78f, 0.78f, 0.76f, 1.0f};
constexpr Color kShutterSlat{0.64f, 0.64f, 0.62f, 1.0f};
constexpr Color kSteelFrame{0.32f, 0.34f, 0.37f, 1.0f};
constexpr Color kRoof{0.30f, 0.32f, 0.34f, 1.0f};
constexpr Color kSign{0.10f, 0.35f, 0.70f, 1.0f};
constexpr Color kSignStripe{0.98f, 0.80f, 0.15f, 1.0f};
constexpr Color kSignInk{1.0f, 1.0f, 0.98f, 1.0f};
constexpr Color kYard{0.58f, 0.58f, 0.57f, 1.0f};
constexpr Color kPallet{0.70f, 0.55f, 0.35f, 1.0f};
constexpr Color kYardLine{0.96f, 0.80f, 0.15f, 1.0f};
constexpr Color kBollard{0.95f, 0.75f, 0.10f, 1.0f};
constexpr Color kDockLight{1.0f, 0.95f, 0.80f, 1.0f};
constexpr Color kOfficeGlass{0.32f, 0.46f, 0.58f, 1.0f};
constexpr Color kOfficeFrame{0.66f, 0.70f, 0.74f, 1.0f};
constexpr float kSignGlow = 0.3f;

// Centres in x. With the half width of 2, the last bay spans 10 to 14 and its outer bollard stands
// at 14.5, just short of the entrance that starts at 15.2.
constexpr std::array<float, 3> kBays{-12.0f, 0.0f, 12.0f};
constexpr float kShutterHalfWidth = 2.0f;
constexpr float kShutterTop = 4.5f;
constexpr float kCanopyDepth = 1.6f;

// The name board: white letters on the company blue, once over its face.
engine::TextureRef SignFace() {
  // 512 by 64 is the same 8:1 shape as the 16 by 2 sign face, so the lettering is not stretched.
  const engine::TextureRef plate = engine::MakeVerticalGradientTexture(
      "Wholesaler plate", 512, 64, {0.07f, 0.27f, 0.58f, 1.0f}, {0.12f, 0.38f, 0.74f, 1.0f});
  return engine::PaintText(
      "Wholesaler sign", plate,
      {{"WHOLESALE", 0.62f, 0.56f, kSignInk}, {"Cash & Carry", 0.2f, 0.3f, kSignStripe}},
      engine::kBoldFontFile);
}

// Parts on the front are layered by how far they stand out from the wall at z = front; the small
// differences decide which one shows and keep faces from flickering in the same plane.
void BuildWarehouse(GameObject& site) {
  const float front = kWholesalerFrontZ;
  // The hall runs towards negative z, away from the avenue.
  const float back = front - kDepth;
  AddSolidSlab(site, "Warehouse", {-kHalfWidth, 0, back}, {kHalfWidth, kHeight, front},
               Paint("Cladding", surfaces::Cladding(kCladding)));
  const MaterialRef steel = Paint("Steel frame", surfaces::PaintedMetal(kSteelFrame));
  // Stands out 0.06 and runs the full width, doors included; the shutters at 0.08 cover it where
  // they cross.
  AddSlab(site, "Plinth", {-kHalfWidth, 0, front}, {kHalfWidth, 0.8f, front + 0.06f},
          Paint("Plinth", surfaces::Concrete(kPlinthConcrete)));
  AddSlab(site, "Warehouse roof", {-kHalfWidth - 0.3f, kHeight, back - 0.3f},
          {kHalfWidth + 0.3f, kHeight + 0.4f, front + 0.3f},
          Paint("Warehouse roof", surfaces::Concrete(kRoof)));
  // Starts 0.05 inside the roof's overhang and ends 0.1 beyond it, so the two overlap without a
  // gap.
  AddSlab(site, "Roof edge", {-kHalfWidth - 0.35f, kHeight + 0.3f, front + 0.25f},
          {kHalfWidth + 0.35f, kHeight + 0.55f, front + 0.4f}, steel);
  auto shutter =
      Paint("Shutter",
            Finish(Color::white,
                   engine::MakeStripesTexture("Shutter slats", 16, 16, 2, kShutter, kShutterSlat,
                                              engine::StripeDirection::Horizontal),
                   {1.0f, 0.16f}, 0.3f));
  const MaterialRef bollard = Paint("Bollard", surfaces::PaintedMetal(kBollard));
  const MaterialRef dockLight = Paint("Dock light", surfaces::Glow(kDockLight));
  for (float x : kBays) {
    const float x0 = x - kShutterHalfWidth;
    const float x1 = x + kShutterHalfWidth;
    AddSlab(site, "Roller shutter", {x0, 0.0f, front}, {x1, kShutterTop, front + 0.08f}, shutter);
    AddSlab(site, "Shutter box", {x0 - 0.15f, kShutterTop, front},
            {x1 + 0.15f, kShutterTop + 0.4f, front + 0.3f}, steel);
    // Each value is a guide's left edge, hence x0 less the guide's own 0.15 but plain x1: for the
    // middle bay, -2.15 to -2 and 2 to 2.15, outside the opening and flush with the box's ends.
    for (float jamb : {x0 - 0.15f, x1}) {
      AddSlab(site, "Shutter guide", {jamb, 0.0f, front},
              {jamb + 0.15f, kShutterTop, front + 0.15f}, steel);
    }
    for (float side : {x0 - 0.5f, x1 + 0.5f}) {
      AddPart(site, "Bollard", PrimitiveMesh::Cylinder,
              {{side, 0.5f, front + 0.6f}, {0.2f, 1.0f, 0.2f}, Vec3(0.0f)}, bollard);
    }
    // Its top at 4.95 meets the canopy's underside, and it ends at 1.4, within the canopy's depth.
    AddSlab(site, "Dock light", {x - 0.3f, kShutterTop + 0.42f, front + 1.0f},
            {x + 0.3f, kShutterTop + 0.45f, front + 1.4f}, dockLight);
  }
  // A canopy over the loading bays, and the name board above it.
  AddSlab(site, "Canopy", {-kHalfWidth + 1.0f, kShutterTop + 0.45f, front},
          {kHalfWidth - 1.0f, kShutterTop + 0.65f, front + kCanopyDepth}, steel);
  AddSlab(site, "Canopy fascia", {-kHalfWidth + 1.0f, kShutterTop + 0.45f, front + kCanopyDepth},
          {kHalfWidth - 1.0f, kShutterTop + 0.75f, front + kCanopyDepth + 0.05f},
          Paint("Sign stripe", surfaces::PaintedMetal(kSignStripe)));
  AddPart(site, "Wholesaler sign", PrimitiveMesh::BevelledBox,
          Span({-8.4f, 5.7f, front}, {8.4f, 7.8f, front + 0.25f}),
          Paint("Wholesaler sign", surfaces::PaintedMetal(kSign)));
  // Slightly smaller than the board behind, leaving a blue rim of 0.4 at the sides and 0.05 above
  // and below.
  AddSlab(site, "Sign face", {-8.0f, 5.75f, front + 0.25f}, {8.0f, 7.75f, front + 0.27f},
          Paint("Wholesaler sign face",
                Finish(Color::white, SignFace(), engine::Vec2(0.0f), 0.3f,
                       {kSign.r * kSignGlow, kSign.g * kSignGlow, kSign.b * kSignGlow, 1.0f})));
  // The trade counter's glazed entrance, between the last bay and the corner.
  const MaterialRef frame = Paint("Office frame", surfaces::PaintedMetal(kOfficeFrame));
  AddSlab(site, "Entrance", {15.2f, 0.0f, front}, {19.2f, 3.4f, front + 0.9f}, frame);
  AddSlab(site, "Entrance glass", {15.4f, 0.2f, front + 0.9f}, {19.0f, 3.0f, front + 0.92f},
          Paint("Office glass", surfaces::Plastic(kOfficeGlass)));
  // Centred on 17.2, the middle of the entrance, and 0.02 proud of the glass so that it shows.
  AddSlab(site, "Entrance mullion", {17.15f, 0.2f, front + 0.9f}, {17.25f, 3.0f, front + 0.94f},
          frame);
}

void BuildYard(GameObject& site) {
  AddSlab(site, "Yard", {-kHalfWidth, 0.0f, kWholesalerFrontZ}, {kHalfWidth, 0.015f, kYardFront},
          Paint("Yard", surfaces::Concrete(kYard)));
  auto line = Paint("Yard line", surfaces::Plastic(kYardLine));
  for (float x : {-16.0f, -8.0f, 0.0f, 8.0f, 16.0f}) {
    // Begins at the yard slab's top, 0.015, so the paint lies on the concrete rather than in it.
    AddSlab(site, "Bay line", {x - 0.06f, 0.015f, kWholesalerFrontZ + 0.5f},
            {x + 0.06f, 0.02f, kYardFront - 1.0f}, line);
  }
  // Stock waiting on pallets along the warehouse wall.
  auto pallet = Paint("Pallet", surfaces::Wood(kPallet));
  auto boxes = Paint("Stacked boxes", surfaces::CartonStack());
  auto wrap = Paint("Stretch wrap", surfaces::Glass(Color::white, 0.25f));
  // Two pairs, placed in the gaps beside the bays so no shutter is blocked; 1.5 between centres
  // leaves 0.3 between pallets 1.2 wide.
  for (float x : {-17.0f, -15.5f, -6.5f, -5.0f}) {
    const float z = kWholesalerFrontZ + 0.9f;
    AddSolidSlab(site, "Pallet", {x - 0.6f, 0.0f, z - 0.5f}, {x + 0.6f, 0.15f, z + 0.5f}, pallet);
    AddSolidSlab(site, "Stacked boxes", {x - 0.55f, 0.15f, z - 0.45f}, {x + 0.55f, 1.3f, z + 0.45f},
                 boxes);
    // 0.02 larger than the boxes at the sides and top, so the film encloses them instead of
    // sharing their faces.
    AddSlab(site, "Wrap", {x - 0.57f, 0.2f, z - 0.47f}, {x + 0.57f, 1.32f, z + 0.47f}, wrap);
  }
}

}  // namespace

// The walls only: the roof reaches about 0.3 further.
Footprint WarehouseFootprint() {
  return {{-kHalfWidth, kWholesalerFrontZ - kDepth}, {kHalfWidth, kWholesalerFrontZ}};
}

// Shares its back edge with the warehouse footprint, so the two meet without a gap or overlap.
Footprint WholesalerYardFootprint() {
  return {{-kHalfWidth, kWholesalerFrontZ}, {kHalfWidth, kYardFront}};
}

// Parts are placed with the same coordinates the footprints report, so the site object must stay
// where it is created. The zone is smaller than the yard, x from -12 to 12 and ending 0.5 short of
// the sidewalk, which keeps passers-by out of it.
GameObject& BuildWholesaler(engine::Scene& scene, game::GameManager& manager) {
  GameObject& site = scene.CreateObject("Wholesaler");
  BuildWarehouse(site);
  BuildYard(site);
  // Standing in the yard is being at the wholesaler: the order page then prices in bulk.
  AddZone(site, "Wholesaler zone", {-12.0f, 0.0f, kWholesalerFrontZ},
          {12.0f, 3.0f, kYardFront - 0.5f})
      .AddComponent<game::ToptanciTrigger>()
      .gameManager = engine::Ref<game::GameManager>(manager);
  // The caller gets the pick-up point, not the site, which is only its parent.
  return BuildPickUpPoint(scene, manager, &site.transform(), kPickUp, kWholesalerPoint);
}

}  // namespace content::town
