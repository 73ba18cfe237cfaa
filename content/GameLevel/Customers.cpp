// The store's customers: people with a bag and the card or notes in hand, a remark label over
// the head, and the points that lead them from the sidewalk in through the door.

#include "content/GameLevel/Customers.h"

#include <array>
#include <string>

#include "content/GameLevel/People.h"
#include "content/GameLevel/StoreParts.h"
#include "content/GameLevel/TownParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Common/Tags.h"
#include "game/Customers/MusteriKontrol.h"
#include "game/Customers/MusteriSpawner.h"
#include "game/Customers/MusteriTarget.h"
#include "game/GameLevel/GameManager.h"
#include "game/Pedestrians/MoveStateAnimator.h"
#include "game/Pedestrians/Pedestrian.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec3;

// The body a customer meets target points with: small, so a point is reached close to it.
constexpr Vec3 kReachCenter{0.0f, 1.0f, 0.0f};
constexpr float kReachRadius = 0.2f;
constexpr float kHandY = -0.62f;  // the hand's centre below the shoulder pivot
constexpr Color kBagPaper{0.78f, 0.62f, 0.42f, 1.0f};
constexpr Color kCard{0.15f, 0.35f, 0.75f, 1.0f};
constexpr Color kNotes{0.45f, 0.70f, 0.45f, 1.0f};
// The remark label: canvas units over the head, scaled into metres.
constexpr float kLabelAbove = 0.25f;
constexpr float kLabelScale = 0.0032f;
constexpr engine::Vec2 kLabelSize{1300.0f, 150.0f};

// Store space (origin in the middle of the shop front, +z into the store): the doorway is
// 1.5 m either side of x 0, the front wall 0.3 m deep. Customers come out of the spawn points
// on the sidewalk, are sent to the doorstep, walk straight in and turn to their first shelf
// on the inner edge of the doorway; leaving, they cross that edge again towards their spawn
// point, which the straight line reaches through the doorway.
constexpr std::array<Vec3, 4> kSpawnPoints{{
    {-6.0f, 0.0f, -3.0f},
    {-3.5f, 0.0f, -3.2f},
    {3.5f, 0.0f, -3.2f},
    {6.0f, 0.0f, -3.0f},
}};
constexpr Vec3 kDoorstep{0.0f, 0.0f, -1.4f};
constexpr Vec3 kMainEntrance{0.0f, 0.0f, 0.3f};
constexpr Vec3 kEntranceVolume{2.6f, 2.0f, 0.2f};  // across the doorway, thin
constexpr Vec3 kPointVolume{0.6f, 2.0f, 0.6f};
constexpr float kFacingStore = 0.0f;

GameObject& HandHeld(GameObject& arm, const char* name, Vec3 size, Vec3 offset, Color colour) {
  GameObject& held = AddPart(arm, name, PrimitiveMesh::Box,
                             {{offset.x, kHandY + offset.y, offset.z}, size, Vec3(0.0f)},
                             SharedPaint(std::string("Customer ") + name, colour));
  held.SetActive(false);
  return held;
}

engine::Text& RemarkLabel(GameObject& root, float height) {
  GameObject& board = root.scene().CreateObject("MusteriCanvas", &root.transform());
  board.transform().SetLocalPosition({0.0f, height + kLabelAbove, 0.0f});
  board.transform().SetLocalScale(Vec3(kLabelScale));
  auto& canvas = board.AddComponent<engine::Canvas>();
  canvas.worldSpace = true;
  canvas.rectTransform().SetSizeDelta(kLabelSize);
  GameObject& label = root.scene().CreateObject("MusteriText", &board.transform());
  engine::RectTransform::Require(label).SetSizeDelta(kLabelSize);
  auto& text = label.AddComponent<engine::Text>();
  text.raycastTarget = false;
  text.alignment = engine::TextAlignment::MiddleCenter;
  text.fontSize = 64;  // 0.2 m: readable across the sales floor
  text.color = Color::white;
  return text;
}

void BuildCustomer(GameObject& root, int look) {
  const people::PersonLook& person = people::Looks()[static_cast<std::size_t>(look)];
  root.SetTag(game::tags::Musteri);
  people::BuildPerson(root, person);
  auto& walker = root.AddComponent<game::Pedestrian>();
  walker.movementType = game::MovementType::WALK;
  walker.walkSpeed = game::MusteriTarget::kWalkSpeed;
  walker.rotationSpeed = game::MusteriTarget::kTurnRate;
  auto& musK = root.AddComponent<game::MusteriKontrol>();
  musK.SetEnabled(false);  // switched on when the spawner generates the customer
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  auto& reach = root.AddComponent<engine::SphereCollider>();
  reach.SetTrigger(true);
  reach.SetMeetsTriggersOnly(true);  // target points only: walls are the steering's business
  reach.SetCenter(kReachCenter);
  reach.SetRadius(kReachRadius);

  // The bag hangs in the left hand; the right one holds out the card or the notes.
  const auto* poser = root.GetComponent<game::MoveStateAnimator>();
  GameObject& left = *poser->leftArm;
  GameObject& right = *poser->rightArm;
  musK.Poset = HandHeld(left, "Poset", {0.24f, 0.30f, 0.12f}, {0.0f, -0.17f, 0.0f}, kBagPaper);
  musK.OdemeYontem = {
      HandHeld(right, "Card", {0.09f, 0.01f, 0.06f}, {0.0f, -0.04f, 0.05f}, kCard),
      HandHeld(right, "Cash", {0.14f, 0.015f, 0.07f}, {0.0f, -0.04f, 0.05f}, kNotes),
  };
  musK.MusteriText = RemarkLabel(root, person.height);
}

std::string TemplateName(int look) {
  return "Musteri" + std::to_string(look);
}

const engine::TemplateLibrary& CustomerTemplates() {
  static const engine::TemplateLibrary library = [] {
    engine::TemplateLibrary built;
    for (int look = 0; look < static_cast<int>(people::Looks().size()); ++look) {
      built.Add(TemplateName(look), [look](GameObject& root) { BuildCustomer(root, look); });
    }
    return built;
  }();
  return library;
}

game::MusteriTarget& TargetPoint(GameObject& point, Vec3 volume, game::GameManager& manager) {
  AddTriggerBox(point, {0.0f, volume.y / 2, 0.0f}, volume);
  auto& target = point.AddComponent<game::MusteriTarget>();
  target.gameManager = engine::Ref<game::GameManager>(manager);
  return target;
}

}  // namespace

void AddCustomerTarget(GameObject& point) {
  point.AddComponent<game::MusteriTarget>();
}

void BuildCustomerPoints(GameObject& store, GameObject& spawner, game::GameManager& manager) {
  GameObject& entrance = AddPoint(store, "MainGiris", kMainEntrance, kFacingStore);
  TargetPoint(entrance, kEntranceVolume, manager);
  GameObject& doorstep = AddPoint(store, "Doorstep", kDoorstep, kFacingStore);
  TargetPoint(doorstep, kPointVolume, manager).NextTarget = entrance;
  TargetPoint(spawner, kPointVolume, manager);

  auto& musteriSpawner = spawner.AddComponent<game::MusteriSpawner>();
  musteriSpawner.gameManager = engine::Ref<game::GameManager>(manager);
  musteriSpawner.MainGiris = entrance;
  for (std::size_t i = 0; i < kSpawnPoints.size(); ++i) {
    GameObject& point = AddPoint(store, town::IndexedName("SpawnKonumlar", static_cast<int>(i)),
                                 kSpawnPoints[i], kFacingStore);
    TargetPoint(point, kPointVolume, manager).NextTarget = doorstep;
    musteriSpawner.SpawnKonumlar.emplace_back(point);
  }
  const engine::TemplateLibrary& templates = CustomerTemplates();
  for (int look = 0; look < static_cast<int>(people::Looks().size()); ++look) {
    musteriSpawner.Musteriler.push_back(templates.Find(TemplateName(look)));
  }
}

}  // namespace content
