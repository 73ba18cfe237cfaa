// One store building on the avenue: shop front with windows and a sliding door, a stock room
// at the back, the interior volume that tells the game the player is inside, the obstacle
// volumes that keep fixtures off the walls and out of the doorways, and the store's points.

#include <array>
#include <string>

#include "content/GameLevel/Customers.h"
#include "content/GameLevel/StoreMetrics.h"
#include "content/GameLevel/StoreParts.h"
#include "content/GameLevel/TownParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/ProceduralTextures.h"
#include "game/Common/Tags.h"
#include "game/Customers/StoreFloor.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/MarketKapi.h"

namespace content::town {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec3;

// Store space: the origin is the middle of the shop front at floor level, +z runs into the
// store. The walls are kWall thick; the sales floor is x -kHalfWidth..kHalfWidth,
// z kWall..kBackZ.
constexpr float kWall = 0.3f;
constexpr float kHalfWidth = 9.0f;
constexpr float kBackZ = 14.3f;
constexpr float kHeight = 4.0f;
constexpr float kDoorHalfWidth = 1.5f;
constexpr float kDoorHeight = 2.6f;
constexpr float kSill = 0.9f;
constexpr float kWindowTop = 2.5f;
// The stock room fills the back right corner; its door is an opening in its front wall.
constexpr float kStockRoomX = 4.5f;
constexpr float kStockRoomZ = 10.3f;
constexpr float kPartition = 0.15f;
constexpr float kStockDoorFrom = 6.0f;
constexpr float kStockDoorTo = 7.4f;
constexpr float kStockDoorHeight = 2.4f;
// Obstacle volumes reach this far out from a wall, and keep this much clear inside a door.
constexpr float kWallMargin = 0.4f;
constexpr float kEntranceHalfWidth = 2.5f;
constexpr float kEntranceDepth = 2.5f;
constexpr float kObstacleHeight = 3.0f;

// Where the player starts: inside the entrance, facing the open sales floor.
constexpr Vec3 kPlayerStart{0.0f, metrics::kPlayerRootHeight, 4.0f};
// On the sidewalk and the avenue in front of the store.
constexpr Vec3 kDeliveryPoint{5.5f, 0.0f, -2.2f};
constexpr Vec3 kVehicleStart{-4.0f, 0.0f, -5.5f};
constexpr float kVehicleYaw = 270.0f;  // the kerb lane heading west
// Just inside the door: customers pass it on their way out.
constexpr Vec3 kCustomerSpawner{0.0f, 0.0f, 2.2f};

struct StoreLook {
  Color facade;
  Color sign;
};
constexpr std::array<StoreLook, 4> kLooks{{
    {{0.93f, 0.87f, 0.74f}, {0.80f, 0.20f, 0.15f}},
    {{0.80f, 0.88f, 0.80f}, {0.15f, 0.45f, 0.30f}},
    {{0.90f, 0.72f, 0.62f}, {0.95f, 0.65f, 0.10f}},
    {{0.78f, 0.84f, 0.92f}, {0.15f, 0.30f, 0.65f}},
}};

constexpr Color kGlass{0.62f, 0.78f, 0.86f, 1.0f};
constexpr Color kDoorGlass{0.45f, 0.62f, 0.72f, 1.0f};
constexpr Color kDoorFrame{0.25f, 0.27f, 0.30f, 1.0f};
constexpr Color kInnerWall{0.96f, 0.95f, 0.92f, 1.0f};
constexpr Color kRoof{0.38f, 0.38f, 0.40f, 1.0f};
constexpr Color kTileLight{0.92f, 0.92f, 0.90f, 1.0f};
constexpr Color kTileDark{0.78f, 0.78f, 0.76f, 1.0f};
constexpr Color kCeilingLight{1.0f, 0.98f, 0.90f, 1.0f};
constexpr Color kLampGlow{0.85f, 0.83f, 0.76f, 1.0f};
constexpr Color kDoorMat{0.20f, 0.20f, 0.22f, 1.0f};
constexpr Color kSignPanel{0.97f, 0.96f, 0.92f, 1.0f};
constexpr Color kAwningWhite{0.97f, 0.97f, 0.95f, 1.0f};

// One 1 x 1 m tile per cell over the 18 x 14 m sales floor; every store has the same floor.
const engine::TextureRef& FloorTiles() {
  static const engine::TextureRef tiles =
      engine::MakeCheckerTexture("Store tiles", 180, 140, 10, kTileLight, kTileDark);
  return tiles;
}

struct Paints {
  MaterialRef facade, inner, glass, doorGlass, frame, roof, floor, light, mat, sign, signPanel,
      awning;
  explicit Paints(const StoreLook& look)
      : facade(Paint("Facade", look.facade)),
        inner(Paint("Inner wall", kInnerWall)),
        glass(Paint("Shop window", kGlass)),
        doorGlass(Paint("Door glass", kDoorGlass)),
        frame(Paint("Door frame", kDoorFrame)),
        roof(Paint("Roof", kRoof)),
        floor(Paint("Tiles", Color::white, FloorTiles())),
        light(Paint("Ceiling light", kCeilingLight)),
        mat(Paint("Door mat", kDoorMat)),
        sign(Paint("Store sign", look.sign)),
        signPanel(Paint("Sign panel", kSignPanel)),
        awning(Paint("Awning", Color::white,
                     engine::MakeStripesTexture("Awning stripes", 64, 16, 8, kAwningWhite,
                                                look.sign, engine::StripeDirection::Vertical))) {
    light->SetEmission(kLampGlow);  // the lamps glow whatever lights them
  }
};

// An invisible volume the free-spot test of a carried fixture reacts to.
void Obstacle(GameObject& parent, const char* name, Vec3 from, Vec3 to) {
  AddZone(parent, name, from, to).SetTag(game::tags::EngelArea);
}

// The shop front: a window either side of the door, each between two piers over a sill.
void BuildFront(GameObject& building, const Paints& p) {
  const float x = kHalfWidth + kWall;
  for (float side : {-1.0f, 1.0f}) {
    const float outer = side * x;
    const float inner = side * kDoorHalfWidth;
    AddSolidSlab(building, "Sill", {outer, 0, 0}, {inner, kSill, kWall}, p.facade);
    AddSolidSlab(building, "Header", {outer, kWindowTop, 0}, {inner, kHeight, kWall}, p.facade);
    AddSolidSlab(building, "Corner pier", {outer, kSill, 0},
                 {outer - side * 1.0f, kWindowTop, kWall}, p.facade);
    AddSolidSlab(building, "Door pier", {inner, kSill, 0}, {inner + side * 1.0f, kWindowTop, kWall},
                 p.facade);
    AddSolidSlab(building, "Shop window", {outer - side * 1.0f, kSill, 0.1f},
                 {inner + side * 1.0f, kWindowTop, 0.2f}, p.glass);
    AddSlab(building, "Awning", {outer - side * 1.2f, kWindowTop + 0.05f, -1.2f},
            {inner + side * 0.8f, kWindowTop + 0.15f, 0}, p.awning);
  }
  AddSolidSlab(building, "Lintel", {-kDoorHalfWidth, kDoorHeight, 0},
               {kDoorHalfWidth, kHeight, kWall}, p.facade);
  AddSlab(building, "Cornice", {-x - 0.2f, kHeight, -0.2f}, {x + 0.2f, kHeight + 0.5f, 0.1f},
          p.sign);
  AddSlab(building, "Sign", {-3.5f, 2.75f, -0.15f}, {3.5f, 3.55f, 0}, p.sign);
  AddSlab(building, "Sign panel", {-3.2f, 2.85f, -0.17f}, {3.2f, 3.45f, -0.15f}, p.signPanel);
}

void BuildShell(GameObject& building, const Paints& p) {
  const float x = kHalfWidth + kWall;
  const float back = kBackZ + kWall;
  BuildFront(building, p);
  AddSolidSlab(building, "Left wall", {-x, 0, 0}, {-kHalfWidth, kHeight, back}, p.facade);
  AddSolidSlab(building, "Right wall", {kHalfWidth, 0, 0}, {x, kHeight, back}, p.facade);
  AddSolidSlab(building, "Back wall", {-x, 0, kBackZ}, {x, kHeight, back}, p.facade);
  AddSlab(building, "Roof", {-x - 0.2f, kHeight, -0.2f}, {x + 0.2f, kHeight + 0.3f, back + 0.2f},
          p.roof);
  AddPart(building, "Floor", PrimitiveMesh::Plane,
          {{0.0f, 0.01f, (kWall + kBackZ) / 2}, {2 * kHalfWidth, 1.0f, kBackZ - kWall}, Vec3(0.0f)},
          p.floor);
  AddSlab(building, "Door mat", {-kDoorHalfWidth, 0.01f, kWall}, {kDoorHalfWidth, 0.025f, 1.5f},
          p.mat);
  for (float lx : {-5.0f, 0.0f, 5.0f}) {
    for (float lz : {4.0f, 9.0f}) {
      AddSlab(building, "Ceiling light", {lx - 0.8f, kHeight - 0.06f, lz - 0.3f},
              {lx + 0.8f, kHeight, lz + 0.3f}, p.light);
    }
  }
  GameObject& lamp = building.scene().CreateObject("Store light", &building.transform());
  lamp.transform().SetLocalPosition({0.0f, kHeight - 0.4f, kBackZ / 2});
  auto& light = lamp.AddComponent<engine::Light>();
  light.lightType = engine::LightType::Point;
  light.range = 16.0f;
  light.intensity = 0.8f;
}

void BuildStockRoom(GameObject& building, const Paints& p) {
  const float front = kStockRoomZ + kPartition;
  AddSolidSlab(building, "Stock room wall", {kStockRoomX, 0, kStockRoomZ},
               {kStockDoorFrom, kHeight, front}, p.inner);
  AddSolidSlab(building, "Stock room wall", {kStockDoorTo, 0, kStockRoomZ},
               {kHalfWidth, kHeight, front}, p.inner);
  AddSolidSlab(building, "Stock room lintel", {kStockDoorFrom, kStockDoorHeight, kStockRoomZ},
               {kStockDoorTo, kHeight, front}, p.inner);
  AddSolidSlab(building, "Stock room side wall", {kStockRoomX, 0, front},
               {kStockRoomX + kPartition, kHeight, kBackZ}, p.inner);
}

// Fixtures may not stand against the walls, in the entrance or in front of the stock room door.
void BuildObstacles(GameObject& store) {
  const float h = kObstacleHeight;
  const float m = kWallMargin;
  Obstacle(store, "Obstacle left wall", {-kHalfWidth, 0, kWall}, {-kHalfWidth + m, h, kBackZ});
  Obstacle(store, "Obstacle right wall", {kHalfWidth - m, 0, kWall}, {kHalfWidth, h, kBackZ});
  Obstacle(store, "Obstacle back wall", {-kHalfWidth, 0, kBackZ - m}, {kHalfWidth, h, kBackZ});
  Obstacle(store, "Obstacle front wall", {-kHalfWidth, 0, kWall}, {kHalfWidth, h, kWall + m});
  Obstacle(store, "Obstacle entrance", {-kEntranceHalfWidth, 0, kWall},
           {kEntranceHalfWidth, h, kWall + kEntranceDepth});
  const float front = kStockRoomZ + kPartition;
  Obstacle(store, "Obstacle stock room wall", {kStockRoomX - m, 0, kStockRoomZ - m},
           {kHalfWidth, h, front + m});
  Obstacle(store, "Obstacle stock room side wall", {kStockRoomX - m, 0, kStockRoomZ - m},
           {kStockRoomX + kPartition + m, h, kBackZ});
  Obstacle(store, "Obstacle stock room door", {kStockDoorFrom - 0.3f, 0, kStockRoomZ - 1.5f},
           {kStockDoorTo + 0.3f, h, front + 1.5f});
}

// The sliding door: closed across the doorway, or open with both leaves behind the piers.
GameObject& BuildDoor(GameObject& store, std::string name, bool open, const Paints& p) {
  GameObject& door = AddPoint(store, std::move(name), {0.0f, 0.0f, kWall / 2});
  const float slide = open ? 2 * kDoorHalfWidth - 0.1f : 0.0f;
  const float z = open ? kWall / 2 + 0.12f : 0.0f;
  for (float side : {-1.0f, 1.0f}) {
    const float from = side * (0.02f + slide);
    const float to = side * (kDoorHalfWidth + slide);
    AddSlab(door, "Leaf", {from, 0.02f, z - 0.03f}, {to, kDoorHeight - 0.02f, z + 0.03f},
            p.doorGlass);
    AddSlab(door, "Leaf frame", {to - side * 0.06f, 0.02f, z - 0.04f},
            {to, kDoorHeight - 0.02f, z + 0.04f}, p.frame);
    AddSlab(door, "Handle", {from + side * 0.08f, 0.9f, z - 0.08f},
            {from + side * 0.12f, 1.3f, z + 0.08f}, p.frame);
  }
  if (!open) {
    // A closed store cannot be walked into.
    auto& block = door.AddComponent<engine::BoxCollider>();
    block.SetCenter({0.0f, kDoorHeight / 2, 0.0f});
    block.SetSize({2 * kDoorHalfWidth, kDoorHeight, 0.1f});
  }
  return door;
}

}  // namespace

Footprint StoreFootprint(int index) {
  const float x = kStoreX[static_cast<std::size_t>(index) % kStoreX.size()];
  const float outer = kHalfWidth + kWall;
  return {{x - outer, kStoreFrontZ}, {x + outer, kStoreFrontZ + kBackZ + kWall}};
}

StoreObjects BuildStore(engine::Scene& scene, game::GameManager& manager, int index) {
  const Paints paints(kLooks[static_cast<std::size_t>(index) % kLooks.size()]);
  StoreObjects objects;
  GameObject& store = scene.CreateObject(IndexedName("Magazalar", index));
  store.transform().SetPosition({kStoreX[static_cast<std::size_t>(index)], 0.0f, kStoreFrontZ});
  objects.store = &store;

  GameObject& building = scene.CreateObject("Building", &store.transform());
  BuildShell(building, paints);
  BuildStockRoom(building, paints);
  BuildObstacles(store);

  // The interior volume: the whole sales floor and stock room, up to the doorway.
  GameObject& interior =
      AddZone(store, "MarketKapi", {-kHalfWidth, 0.0f, kWall / 2}, {kHalfWidth, 3.2f, kBackZ});
  interior.AddComponent<game::MarketKapi>().gameManager = engine::Ref<game::GameManager>(manager);
  store.AddComponent<game::StoreFloor>().walls = engine::Ref<GameObject>(building);

  objects.closedDoor = &BuildDoor(store, IndexedName("MagazaKapaliKapilar", index), false, paints);
  objects.openDoor = &BuildDoor(store, IndexedName("MagazaAcikKapilar", index), true, paints);
  objects.openDoor->SetActive(false);

  objects.playerSpawn = &AddPoint(store, IndexedName("PlayerSpawnKonumlar", index), kPlayerStart);
  objects.vehicleSpawn =
      &AddPoint(store, IndexedName("AracSpawnKonumlar", index), kVehicleStart, kVehicleYaw);
  objects.customerSpawner =
      &AddPoint(store, IndexedName("MusteriSpawnerKonumlar", index), kCustomerSpawner);
  BuildCustomerPoints(store, *objects.customerSpawner, manager);
  objects.delivery = &BuildPickUpPoint(scene, manager, &store.transform(), kDeliveryPoint, index);
  return objects;
}

}  // namespace content::town
