#include "content/GameLevel/StoreFixtures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/GameLevel/Customers.h"
#include "content/GameLevel/StoreCheckout.h"
#include "content/GameLevel/StoreFixtureBodies.h"
#include "content/GameLevel/StoreMetrics.h"
#include "content/GameLevel/StoreParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Common/Tags.h"
#include "game/GameLevel/NesneBuildKontrol.h"
#include "game/GameLevel/PlacementGhost.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/GameLevel/StoreObjectParts.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using K = FixtureKind;
using S = Surface;

constexpr int kOpen = kAlwaysUnlocked;

// Prices live in GameManager::NesneFiyatlari; sections x items per section and the build
// menu's lock groups are fixed here.
// clang-format off
const std::array<FixtureType, kFixtureTypeCount> kFixtures{{
    {0, "SmallShelf_0", "Small display shelf", K::DisplayShelf, 3, 6, kOpen, 0.20f, 0.50f, false,
     {{0.82f, 0.84f, 0.86f}, {0.93f, 0.93f, 0.92f}, {0.20f, 0.55f, 0.85f}}},
    {1, "StockRack_1", "Stock rack", K::StockRack, 2, 4, kOpen, 0.15f, 0.65f, false,
     {{0.95f, 0.50f, 0.10f}, {0.60f, 0.62f, 0.64f}, {0.15f, 0.30f, 0.65f}}},
    {2, "CashRegister_2", "Cash register", K::Register, 1, 5, kOpen, 0.0f, 0.0f, false,
     {{0.88f, 0.88f, 0.86f}, {0.35f, 0.35f, 0.38f}, {0.15f, 0.15f, 0.17f}}},
    {3, "BoxShelf_3", "Box shelf", K::BoxShelf, 3, 5, kOpen, 0.10f, 0.50f, false,
     {{0.74f, 0.56f, 0.38f}, {0.84f, 0.68f, 0.48f}, {0.95f, 0.95f, 0.90f}, S::Wood, S::Wood}},
    {4, "PottedPlant_4", "Potted plant", K::Plant, 0, 0, kOpen, 0.0f, 0.0f, false,
     {{0.72f, 0.38f, 0.22f}, {0.30f, 0.22f, 0.14f}, {0.20f, 0.55f, 0.25f}}},
    {5, "TallShelf_5", "Tall display shelf", K::DisplayShelf, 4, 8, 0, 0.15f, 0.45f, false,
     {{0.30f, 0.32f, 0.36f}, {0.85f, 0.86f, 0.88f}, {0.95f, 0.60f, 0.10f}}},
    {6, "ChilledDisplay_6", "Chilled display", K::ChilledDisplay, 3, 6, 1, 0.45f, 0.45f, false,
     {{0.95f, 0.96f, 0.98f}, {0.75f, 0.85f, 0.92f}, {0.10f, 0.40f, 0.75f}}},
    {7, "ExpressRegister_7", "Second cash register", K::Register, 1, 5, 1, 0.0f, 0.0f, true,
     {{0.56f, 0.38f, 0.25f}, {0.80f, 0.80f, 0.82f}, {0.85f, 0.15f, 0.20f}, S::Wood, S::Steel}},
    {8, "LongGondola_8", "Long display gondola", K::DisplayShelf, 6, 10, 2, 0.12f, 0.42f, false,
     {{0.74f, 0.54f, 0.36f}, {0.90f, 0.82f, 0.68f}, {0.15f, 0.45f, 0.30f}, S::Wood}},
    {9, "LargeStockRack_9", "Large stock rack", K::StockRack, 4, 4, 0, 0.15f, 0.55f, false,
     {{0.20f, 0.40f, 0.70f}, {0.62f, 0.62f, 0.60f}, {0.95f, 0.75f, 0.15f}}},
    {10, "FreezerChest_10", "Freezer display", K::FreezerChest, 2, 8, 3, 0.8f, 0.0f, false,
     {{0.92f, 0.95f, 0.98f}, {0.70f, 0.85f, 0.95f}, {0.55f, 0.60f, 0.65f}}},
    {11, "LargeBoxShelf_11", "Large box shelf", K::BoxShelf, 4, 6, 3, 0.10f, 0.45f, false,
     {{0.35f, 0.36f, 0.38f}, {0.62f, 0.50f, 0.36f}, {0.90f, 0.75f, 0.20f}, S::Painted, S::Wood}},
    {12, "Fountain_12", "Decorative fountain", K::Fountain, 0, 0, 4, 0.0f, 0.0f, false,
     {{0.78f, 0.76f, 0.72f}, {0.35f, 0.60f, 0.85f}, {0.70f, 0.68f, 0.64f}, S::Stone}},
}};
// clang-format on

// The selection volume reaches past the footprint so the player, stopped by the fixture's
// solid box, still touches it.
constexpr float kSelectMargin = 0.3f;
constexpr float kCustomerGap = 0.8f;  // customers stand this far in front of the fixture
constexpr float kStaffGap = 0.5f;     // employees this far beside shelves, behind registers
constexpr float kMinViewDistance = 1.8f;
// The arranging view frames the fixture in the part of the screen the stock list (left), the
// controls and the touch controls (bottom) and the shop buttons (right) leave free: its middle
// and half size in view coordinates (-1..1 across the player's camera, 60 degrees high, 16:9).
constexpr glm::vec2 kFrameMiddle{0.21f, 0.33f};
constexpr glm::vec2 kFrameHalf{0.46f, 0.55f};
const float kTanHalfHeight = std::tan(glm::radians(30.0f));
const float kTanHalfWidth = kTanHalfHeight * 16.0f / 9.0f;
constexpr float kFrameMargin = 0.1f;   // metres round the fixture
constexpr float kTargetRadius = 0.4f;  // half width of a customer point's trigger
constexpr Color kMarkerGlow{1.0f, 0.78f, 0.10f, 1.0f};
// The carried copy shows the world through it; its footprint and front arrow stand out more.
// Green for a free spot: the free-spot test turns the hue red and keeps the alpha.
constexpr float kGhostAlpha = 0.35f;
constexpr Color kMarkTint{0.0f, 1.0f, 0.0f, 0.85f};
constexpr float kMarkWidth = 0.05f;
constexpr float kMarkHeight = 0.015f;
constexpr float kArrowGap = 0.1f;  // from the front edge to the arrow's tail
constexpr float kArrowLength = 0.45f;

bool IsCustomerTarget(const game::RafKontrol& rk) {
  return !rk.StokDepoMu && !rk.FashionMu;
}

game::RafKontrol& AddShelfControl(GameObject& root, const FixtureType& fixture) {
  auto& rk = root.AddComponent<game::RafKontrol>();
  rk.rafSinir = fixture.rafSinir;
  rk.StokDepoMu = fixture.kind == K::StockRack;
  rk.KasaMi = fixture.kind == K::Register;
  rk.KutuRafMi = fixture.kind == K::BoxShelf;
  rk.FashionMu = fixture.kind == K::Plant || fixture.kind == K::Fountain;
  return rk;
}

// A preview is not there yet: it casts no shadow.
void CastNoShadows(GameObject& root) {
  for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    renderer->castShadows = false;
  }
}

// The outline of the footprint on the floor and an arrow out of its front (-z) edge, thin so
// that they hide little of the floor even where they are drawn solid.
void BuildFloorMarks(GameObject& visual, Vec3 footprint) {
  GameObject& marks = visual.scene().CreateObject("FloorMarks", &visual.transform());
  const MaterialRef tint = Paint("Placement marks", kMarkTint);
  const float x = footprint.x / 2;
  const float z = footprint.z / 2;
  const float w = kMarkWidth / 2;
  const float h = kMarkHeight;
  AddSlab(marks, "Front edge", {-x - w, 0, -z - w}, {x + w, h, -z + w}, tint);
  AddSlab(marks, "Back edge", {-x - w, 0, z - w}, {x + w, h, z + w}, tint);
  AddSlab(marks, "Left edge", {-x - w, 0, -z + w}, {-x + w, h, z - w}, tint);
  AddSlab(marks, "Right edge", {x - w, 0, -z + w}, {x + w, h, z - w}, tint);
  const float tail = -z - kArrowGap;
  const float tip = tail - kArrowLength;
  AddSlab(marks, "Arrow shaft", {-w, 0, tip + w}, {w, h, tail}, tint);
  // The head: two strokes folding back from the tip.
  const float stroke = kArrowLength * 0.5f;
  const float reach = stroke * std::sqrt(0.5f) / 2;
  for (float side : {-1.0f, 1.0f}) {
    AddPart(
        marks, "Arrow head", engine::PrimitiveMesh::Box,
        {{side * reach, h / 2, tip + reach}, {kMarkWidth, h, stroke}, {0.0f, side * 45.0f, 0.0f}},
        tint);
  }
  CastNoShadows(marks);
}

// Child 0, shown while the object is carried: the floor marks, the see-through copy of the
// fixture built the first time it is carried, both tinted by the free-spot test, and the
// trigger covering the footprint.
void BuildPlacementVisual(GameObject& visual, Vec3 footprint) {
  BuildFloorMarks(visual, footprint);
  visual.AddComponent<game::PlacementGhost>().alpha = kGhostAlpha;
  AddTriggerBox(visual, {0.0f, footprint.y / 2, 0.0f}, footprint);
  visual.AddComponent<game::NesneBuildKontrol>();
}

// The sections hang under the body, which sits at the root's origin, so their local positions
// are also the marker's (a child of the root).
void AddSections(GameObject& body, const FixtureLayout& layout, game::RafKontrol& rk) {
  for (std::size_t i = 0; i < layout.sections.size(); ++i) {
    GameObject& section = body.scene().CreateObject(
        "Section " + std::string(1, static_cast<char>('A' + i)), &body.transform());
    section.transform().SetLocalPosition(layout.sections[i]);
    rk.Raflar.emplace_back(section);
  }
}

// Child 3: a glowing strip under the selected section's row of items.
void BuildMarker(GameObject& marker, const FixtureType& fixture, const FixtureLayout& layout) {
  if (layout.sections.empty()) return;
  marker.transform().SetLocalPosition(layout.sections[0]);
  const float half = game::kItemSpacing / 2;
  const float end = game::kItemSpacing * static_cast<float>(fixture.rafSinir) - half;
  AddSlab(marker, "Glow", {-half, 0.003f, -0.24f}, {end, 0.02f, 0.24f},
          SharedPaint("Marker", kMarkerGlow));
}

// The fixture's height the arranging view must show: from its lowest section, whose goods
// stand on it, to its top.
glm::vec2 ShownHeights(const FixtureLayout& layout) {
  float low = 0.0f;
  if (!layout.sections.empty()) {
    low = layout.sections[0].y;
    for (const Vec3& section : layout.sections) low = std::min(low, section.y);
  }
  return {low, layout.footprint.y};
}

// Child 4: where the player stands to arrange the fixture, looking at it from eye height.
// Shelves are framed from the front in the free part of the screen; registers are served from
// behind, at the till, looking past the customer paying at the card reader.
void PlaceArrangingView(engine::Transform& view, const FixtureType& fixture,
                        const FixtureLayout& layout) {
  const Vec3 size = layout.footprint;
  const Vec3 eyeAboveRoot(0.0f, metrics::kEyeHeight - metrics::kPlayerRootHeight, 0.0f);
  if (fixture.kind == K::Register) {
    const Vec3 stand{size.x / 2 - 0.5f, metrics::kPlayerRootHeight, size.z / 2 + kStaffGap + 0.2f};
    view.SetLocalPosition(stand);
    view.SetLocalRotation(engine::LookRotation(layout.tillView - (stand + eyeAboveRoot)));
    return;
  }
  const glm::vec2 heights = ShownHeights(layout);
  const float halfHeight = (heights.y - heights.x) / 2 + kFrameMargin;
  const float halfLength = size.x / 2 + kFrameMargin;
  const float distance = std::max({kMinViewDistance, halfLength / (kFrameHalf.x * kTanHalfWidth),
                                   halfHeight / (kFrameHalf.y * kTanHalfHeight)});
  // Standing off to the side and looking straight at the front, lower than its middle, puts
  // the middle of the front at the frame's middle without turning the fixture askew.
  const Vec3 stand{-kFrameMiddle.x * kTanHalfWidth * distance, metrics::kPlayerRootHeight,
                   -size.z / 2 - distance};
  const float middle = (heights.x + heights.y) / 2;
  const Vec3 aim{stand.x, middle - kFrameMiddle.y * kTanHalfHeight * distance, -size.z / 2};
  // The camera rides above the player's middle, so pitching the player moves it: aim again
  // from where it ends up.
  engine::Quat look = engine::LookRotation(aim - (stand + eyeAboveRoot));
  for (int pass = 0; pass < 2; ++pass)
    look = engine::LookRotation(aim - (stand + look * eyeAboveRoot));
  view.SetLocalPosition(stand);
  view.SetLocalRotation(look);
}

// Child 5 and 6: where customers stop (facing the fixture) and where staff stand.
void PlacePeople(GameObject& customer, GameObject& employee, const FixtureType& fixture,
                 const FixtureLayout& layout, bool target) {
  const Vec3 size = layout.footprint;
  if (fixture.kind == K::Register) {
    // Customers pay at the card reader end; the cashier stands behind the till facing them.
    customer.transform().SetLocalPosition({size.x / 2 - 0.8f, 0.0f, -size.z / 2 - kCustomerGap});
    employee.transform().SetLocalPosition({size.x / 2 - 0.5f, 0.0f, size.z / 2 + kStaffGap});
    employee.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  } else {
    customer.transform().SetLocalPosition({0.0f, 0.0f, -size.z / 2 - kCustomerGap});
    employee.transform().SetLocalPosition({size.x / 2 + kStaffGap, 0.0f, 0.0f});
    employee.transform().SetLocalEulerAngles({0.0f, 270.0f, 0.0f});
  }
  if (target) {
    const float height = metrics::kPlayerHeight;
    AddTriggerBox(customer, {0.0f, height / 2, 0.0f},
                  {2 * kTargetRadius, height, 2 * kTargetRadius});
    AddCustomerTarget(customer);
  }
}

}  // namespace

std::span<const FixtureType> FixtureTypes() {
  return kFixtures;
}

void BuildFixture(GameObject& root, const FixtureType& fixture) {
  engine::Scene& scene = root.scene();
  engine::Transform* parent = &root.transform();
  game::RafKontrol& rk = AddShelfControl(root, fixture);
  // The saved layout finds placed objects by this tag; the build menu untags a fresh copy.
  root.SetTag(game::tags::KayitNesne);
  // The children in role order: the game finds them by index.
  GameObject& placement = scene.CreateObject("PlacementVisual", parent);
  GameObject& body = scene.CreateObject("Body", parent);
  GameObject& trim = scene.CreateObject("Trim", parent);
  GameObject& marker = scene.CreateObject("SectionMarker", parent);
  GameObject& view = scene.CreateObject("ArrangingView", parent);
  GameObject& customer = scene.CreateObject("CustomerPoint", parent);
  GameObject& employee = scene.CreateObject("EmployeePoint", parent);

  const FixtureLayout layout = BuildFixtureBody(fixture, body, trim);
  const Vec3 size = layout.footprint;
  const Vec3 middle{0.0f, size.y / 2, 0.0f};
  BuildPlacementVisual(placement, size);

  body.SetTag(game::tags::BuildObje);
  AddTriggerBox(body, middle, size + Vec3(2 * kSelectMargin, kSelectMargin, 2 * kSelectMargin));
  AddSections(body, layout, rk);

  // The placed fixture is solid to walk against, and an obstacle to the next one being
  // placed, so two fixtures never stand inside each other.
  trim.SetTag(game::tags::EngelArea);
  auto& solid = trim.AddComponent<engine::BoxCollider>();
  solid.SetCenter(middle);
  solid.SetSize(size);

  BuildMarker(marker, fixture, layout);
  PlaceArrangingView(view.transform(), fixture, layout);
  PlacePeople(customer, employee, fixture, layout, IsCustomerTarget(rk));
  if (rk.KasaMi) AddCheckoutLine(customer, rk);

  // Templates come as the player first sees them: carried, in placement appearance.
  body.SetActive(false);
  trim.SetActive(false);
  marker.SetActive(false);
}

}  // namespace content
