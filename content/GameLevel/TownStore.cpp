// One store building on the avenue: shop front with windows and a sliding door, a stock room
// at the back, the interior volume that tells the game the player is inside, the obstacle
// volumes that keep fixtures off the walls and out of the doorways, and the store's points.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "content/GameLevel/Customers.h"
#include "content/GameLevel/StoreMetrics.h"
#include "content/GameLevel/StoreParts.h"
#include "content/GameLevel/StoreSign.h"
#include "content/GameLevel/Surfaces.h"
#include "content/GameLevel/TownParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/Common/StoreNames.h"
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

constexpr Color kGlass{0.70f, 0.84f, 0.90f, 1.0f};
constexpr float kGlassOpacity = 0.3f;
constexpr Color kAluminium{0.30f, 0.32f, 0.35f, 1.0f};
constexpr Color kInnerWall{0.96f, 0.95f, 0.92f, 1.0f};
constexpr Color kStockRoomWall{0.88f, 0.88f, 0.86f, 1.0f};
constexpr Color kSkirting{0.30f, 0.30f, 0.32f, 1.0f};
constexpr Color kRoof{0.45f, 0.45f, 0.46f, 1.0f};
constexpr Color kStone{0.80f, 0.78f, 0.74f, 1.0f};
constexpr Color kPlinthStone{0.50f, 0.50f, 0.52f, 1.0f};
constexpr Color kStockRoomFloor{0.62f, 0.62f, 0.60f, 1.0f};
constexpr Color kCeilingLight{1.0f, 0.98f, 0.90f, 1.0f};
constexpr Color kLampGlow{0.85f, 0.83f, 0.76f, 1.0f};
constexpr Color kDoorMat{0.20f, 0.20f, 0.22f, 1.0f};
// The sign's glow: enough to read it as lit on a bright day.
constexpr float kSignGlow = 0.25f;

// Glazing bars: thick enough to read from across the avenue.
constexpr float kBar = 0.07f;
constexpr float kAwningDepth = 1.3f;
constexpr float kAwningDrop = 0.45f;
constexpr float kValance = 0.22f;
// The sign box over the door, and its painted face.
constexpr float kSignHalfWidth = 3.5f;
constexpr float kSignBottom = 3.0f;
constexpr float kSignTop = 3.88f;
constexpr float kFaceHalfWidth = 3.3f;  // 8 : 1, as the face's texture

Color Scaled(Color c, float factor) {
  return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

struct Paints {
  MaterialRef facade, bricks, band, inner, stockRoom, skirting, glass, frame, steel, roof, stone,
      plinth, floor, stockFloor, ceiling, light, mat, sign, awning;
  explicit Paints(const StoreLook& look)
      : facade(Paint("Facade", surfaces::Plaster(look.facade))),
        bricks(Paint("Bricks", surfaces::Bricks())),
        band(Paint("Facade band", surfaces::PaintedMetal(look.sign))),
        inner(Paint("Inner wall", surfaces::FlatPaint(kInnerWall))),
        stockRoom(Paint("Stock room wall", surfaces::FlatPaint(kStockRoomWall))),
        skirting(Paint("Skirting", surfaces::Plastic(kSkirting))),
        glass(Paint("Shop window", surfaces::Glass(kGlass, kGlassOpacity))),
        frame(Paint("Window frame", surfaces::PaintedMetal(kAluminium))),
        steel(Paint("Door steel", surfaces::BrushedSteel())),
        roof(Paint("Roof", surfaces::Concrete(kRoof))),
        stone(Paint("Sill stone", surfaces::Concrete(kStone))),
        plinth(Paint("Plinth", surfaces::Concrete(kPlinthStone))),
        floor(Paint("Tiles", surfaces::FloorTiles())),
        stockFloor(Paint("Stock room floor", surfaces::Concrete(kStockRoomFloor))),
        ceiling(Paint("Ceiling", surfaces::Ceiling())),
        // The lamps glow whatever lights them, a little below their colour.
        light(Paint("Ceiling light",
                    Finish{kCeilingLight, nullptr, engine::Vec2(0.0f), 0.0f, kLampGlow})),
        mat(Paint("Door mat", surfaces::Fabric(kDoorMat))),
        sign(Paint("Store sign", surfaces::PaintedMetal(look.sign))),
        awning(Paint("Awning", surfaces::Canvas(look.sign))) {}
};

// An invisible volume the free-spot test of a carried fixture reacts to.
void Obstacle(GameObject& parent, const char* name, Vec3 from, Vec3 to) {
  AddZone(parent, name, from, to).SetTag(game::tags::EngelArea);
}

// A shop window in the opening from x0 to x1 (x0 < x1): the glass, see-through, in a frame of
// glazing bars that split it into three panes, on a stone sill.
void ShopWindow(GameObject& building, const Paints& p, float x0, float x1) {
  AddSolidSlab(building, "Shop window", {x0, kSill, 0.1f}, {x1, kWindowTop, 0.2f}, p.glass);
  const float z0 = 0.06f;
  const float z1 = 0.24f;
  AddSlab(building, "Window head", {x0, kWindowTop - kBar, z0}, {x1, kWindowTop, z1}, p.frame);
  AddSlab(building, "Window foot", {x0, kSill, z0}, {x1, kSill + kBar, z1}, p.frame);
  // The piers frame the sides; two mullions split it.
  for (float x : {x0 + (x1 - x0) / 3.0f - kBar / 2, x0 + 2 * (x1 - x0) / 3.0f - kBar / 2}) {
    AddSlab(building, "Glazing bar", {x, kSill + kBar, z0}, {x + kBar, kWindowTop - kBar, z1},
            p.frame);
  }
  AddSlab(building, "Window sill", {x0 - 0.08f, kSill - 0.06f, -0.12f}, {x1 + 0.08f, kSill, 0.06f},
          p.stone);
}

// A striped canvas awning over the window from x0 to x1: sloping out from the wall, with a
// scalloped-looking valance along its front edge.
void Awning(GameObject& building, const Paints& p, float x0, float x1) {
  const float slope = std::hypot(kAwningDepth, kAwningDrop);
  const float angle = glm::degrees(std::atan2(kAwningDrop, kAwningDepth));
  const float top = kWindowTop + 0.45f;
  AddPart(building, "Awning", PrimitiveMesh::Box,
          {{(x0 + x1) / 2, top - kAwningDrop / 2, -kAwningDepth / 2},
           {x1 - x0, 0.03f, slope},
           {-angle, 0.0f, 0.0f}},
          p.awning);
  AddSlab(building, "Valance", {x0, top - kAwningDrop - kValance, -kAwningDepth - 0.02f},
          {x1, top - kAwningDrop, -kAwningDepth}, p.awning);
  AddSlab(building, "Awning rail", {x0, top - 0.05f, -0.06f}, {x1, top + 0.03f, 0.0f}, p.frame);
}

// The sign box over the door, with its face for StoreSign to paint.
void Sign(GameObject& building, const Paints& p, const StoreLook& look, int index) {
  AddPart(building, "Sign", PrimitiveMesh::BevelledBox,
          Span({-kSignHalfWidth, kSignBottom, -0.16f}, {kSignHalfWidth, kSignTop, 0.0f}), p.sign);
  const float faceMiddle = (kSignBottom + kSignTop) / 2;
  const float faceHalfHeight = kFaceHalfWidth / 8.0f;
  GameObject& face = AddSlab(
      building, "Sign face", {-kFaceHalfWidth, faceMiddle - faceHalfHeight, -0.18f},
      {kFaceHalfWidth, faceMiddle + faceHalfHeight, -0.16f},
      Paint("Sign face",
            Finish(Color::white, nullptr, engine::Vec2(0.0f), 0.3f, Scaled(look.sign, kSignGlow))));
  auto& sign = face.AddComponent<StoreSign>();
  sign.storeName = std::string(game::kMarketName[static_cast<std::size_t>(index)]);
  sign.plate = look.sign;
  sign.face = engine::Ref<engine::MeshRenderer>(*face.GetComponent<engine::MeshRenderer>());
}

// The shop front: a window either side of the door, each between two piers over a sill, with
// an awning over it; the sign over the door and a parapet along the top.
void BuildFront(GameObject& building, const Paints& p, const StoreLook& look, int index) {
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
    const float a = outer - side * 1.0f;
    const float b = inner + side * 1.0f;
    ShopWindow(building, p, std::min(a, b), std::max(a, b));
    Awning(building, p, std::min(a, b) - 0.2f, std::max(a, b) + 0.2f);
    AddSlab(building, "Plinth", {outer, 0, -0.04f}, {inner, 0.3f, 0.0f}, p.plinth);
  }
  AddSolidSlab(building, "Lintel", {-kDoorHalfWidth, kDoorHeight, 0},
               {kDoorHalfWidth, kHeight, kWall}, p.facade);
  // The door's surround.
  AddSlab(building, "Door head", {-kDoorHalfWidth - 0.1f, kDoorHeight - 0.02f, -0.06f},
          {kDoorHalfWidth + 0.1f, kDoorHeight + 0.1f, 0.02f}, p.frame);
  for (float side : {-1.0f, 1.0f}) {
    AddSlab(building, "Door jamb", {side * kDoorHalfWidth, 0, -0.06f},
            {side * (kDoorHalfWidth + 0.1f), kDoorHeight, 0.02f}, p.frame);
  }
  Sign(building, p, look, index);
  AddSlab(building, "Facade band", {-x, kHeight + 0.06f, -0.03f}, {x, kHeight + 0.22f, 0.0f},
          p.band);
  AddSlab(building, "Parapet", {-x, kHeight, 0}, {x, kHeight + 0.45f, kWall}, p.facade);
  AddSlab(building, "Coping", {-x - 0.08f, kHeight + 0.45f, -0.08f},
          {x + 0.08f, kHeight + 0.53f, kWall + 0.05f}, p.stone);
}

// The sales floor's inside: painted walls with a skirting and a band in the store's colour, the
// tiled floor, a ceiling of panels and its lamps.
void BuildInterior(GameObject& building, const Paints& p) {
  const float lining = 0.02f;
  const float x = kHalfWidth - lining;
  const float back = kBackZ - lining;
  const float ceiling = kHeight - 0.05f;
  AddSlab(building, "Left lining", {-kHalfWidth, 0, kWall}, {-x, ceiling, kBackZ}, p.inner);
  AddSlab(building, "Right lining", {x, 0, kWall}, {kHalfWidth, ceiling, kBackZ}, p.inner);
  AddSlab(building, "Back lining", {-kHalfWidth, 0, back}, {kHalfWidth, ceiling, kBackZ}, p.inner);
  for (const auto& [from, to] : {std::pair<Vec3, Vec3>{{-x, 0, kWall}, {-x + 0.02f, 0.12f, kBackZ}},
                                 {{x - 0.02f, 0, kWall}, {x, 0.12f, kBackZ}},
                                 {{-x, 0, back - 0.02f}, {x, 0.12f, back}}}) {
    AddSlab(building, "Skirting", from, to, p.skirting);
  }
  for (const auto& [from, to] :
       {std::pair<Vec3, Vec3>{{-x, 3.2f, kWall}, {-x + 0.01f, 3.45f, kBackZ}},
        {{x - 0.01f, 3.2f, kWall}, {x, 3.45f, kBackZ}},
        {{-x, 3.2f, back - 0.01f}, {x, 3.45f, back}}}) {
    AddSlab(building, "Wall band", from, to, p.band);
  }
  AddSlab(building, "Floor", {-kHalfWidth, 0.0f, kWall}, {kHalfWidth, 0.01f, kBackZ}, p.floor);
  AddSlab(building, "Ceiling", {-kHalfWidth, ceiling, kWall}, {kHalfWidth, kHeight, kBackZ},
          p.ceiling);
  AddSlab(building, "Door mat", {-kDoorHalfWidth, 0.01f, kWall}, {kDoorHalfWidth, 0.025f, 1.5f},
          p.mat);
  for (float lx : {-5.0f, 0.0f, 5.0f}) {
    for (float lz : {4.0f, 9.0f}) {
      AddSlab(building, "Ceiling light", {lx - 0.8f, ceiling - 0.05f, lz - 0.3f},
              {lx + 0.8f, ceiling, lz + 0.3f}, p.light);
    }
  }
}

void BuildShell(GameObject& building, const Paints& p, const StoreLook& look, int index) {
  const float x = kHalfWidth + kWall;
  const float back = kBackZ + kWall;
  BuildFront(building, p, look, index);
  AddSolidSlab(building, "Left wall", {-x, 0, 0}, {-kHalfWidth, kHeight, back}, p.bricks);
  AddSolidSlab(building, "Right wall", {kHalfWidth, 0, 0}, {x, kHeight, back}, p.bricks);
  AddSolidSlab(building, "Back wall", {-x, 0, kBackZ}, {x, kHeight, back}, p.bricks);
  AddSlab(building, "Roof", {-x, kHeight, kWall}, {x, kHeight + 0.3f, back}, p.roof);
  BuildInterior(building, p);
  GameObject& lamp = building.scene().CreateObject("Store light", &building.transform());
  lamp.transform().SetLocalPosition({0.0f, kHeight - 0.4f, kBackZ / 2});
  auto& light = lamp.AddComponent<engine::Light>();
  light.lightType = engine::LightType::Point;
  light.range = 16.0f;
  light.intensity = 0.8f;
}

// The stock room's walls, its concrete floor and a frame round its doorway.
void BuildStockRoom(GameObject& building, const Paints& p) {
  const float front = kStockRoomZ + kPartition;
  AddSolidSlab(building, "Stock room wall", {kStockRoomX, 0, kStockRoomZ},
               {kStockDoorFrom, kHeight, front}, p.stockRoom);
  AddSolidSlab(building, "Stock room wall", {kStockDoorTo, 0, kStockRoomZ},
               {kHalfWidth, kHeight, front}, p.stockRoom);
  AddSolidSlab(building, "Stock room lintel", {kStockDoorFrom, kStockDoorHeight, kStockRoomZ},
               {kStockDoorTo, kHeight, front}, p.stockRoom);
  AddSolidSlab(building, "Stock room side wall", {kStockRoomX, 0, front},
               {kStockRoomX + kPartition, kHeight, kBackZ}, p.stockRoom);
  AddSlab(building, "Stock room floor", {kStockRoomX + kPartition, 0.0f, front},
          {kHalfWidth, 0.015f, kBackZ}, p.stockFloor);
  for (float z : {kStockRoomZ - 0.03f, front}) {
    AddSlab(building, "Door frame", {kStockDoorFrom - 0.08f, kStockDoorHeight, z},
            {kStockDoorTo + 0.08f, kStockDoorHeight + 0.08f, z + 0.03f}, p.frame);
    for (float jamb : {kStockDoorFrom - 0.08f, kStockDoorTo}) {
      AddSlab(building, "Door frame", {jamb, 0, z}, {jamb + 0.08f, kStockDoorHeight, z + 0.03f},
              p.frame);
    }
  }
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

// The sliding door: closed across the doorway, or open with both leaves behind the piers. Each
// leaf is a see-through pane in a steel frame with a push bar.
GameObject& BuildDoor(GameObject& store, std::string name, bool open, const Paints& p) {
  GameObject& door = AddPoint(store, std::move(name), {0.0f, 0.0f, kWall / 2});
  const float slide = open ? 2 * kDoorHalfWidth - 0.1f : 0.0f;
  const float z = open ? kWall / 2 + 0.12f : 0.0f;
  const float top = kDoorHeight - 0.02f;
  for (float side : {-1.0f, 1.0f}) {
    const float from = side * (0.02f + slide);
    const float to = side * (kDoorHalfWidth + slide);
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    AddSlab(door, "Leaf", {low, 0.02f, z - 0.01f}, {high, top, z + 0.01f}, p.glass);
    AddSlab(door, "Leaf head", {low, top - 0.08f, z - 0.03f}, {high, top, z + 0.03f}, p.steel);
    AddSlab(door, "Leaf foot", {low, 0.02f, z - 0.03f}, {high, 0.14f, z + 0.03f}, p.steel);
    for (float stile : {low, high - 0.06f}) {
      AddSlab(door, "Leaf stile", {stile, 0.02f, z - 0.03f}, {stile + 0.06f, top, z + 0.03f},
              p.steel);
    }
    AddSlab(door, "Push bar", {low + 0.1f, 1.0f, z - 0.07f}, {high - 0.1f, 1.05f, z - 0.03f},
            p.steel);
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
  const StoreLook& look = kLooks[static_cast<std::size_t>(index) % kLooks.size()];
  const Paints paints(look);
  StoreObjects objects;
  GameObject& store = scene.CreateObject(IndexedName("Magazalar", index));
  store.transform().SetPosition({kStoreX[static_cast<std::size_t>(index)], 0.0f, kStoreFrontZ});
  objects.store = &store;

  GameObject& building = scene.CreateObject("Building", &store.transform());
  BuildShell(building, paints, look, index);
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
