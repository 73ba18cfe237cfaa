// The walking player: an upright capsule with the camera at eye height, the trigger that
// selects placed store objects, and the carry point a bought object stands on.

#include "content/GameLevel/StoreMetrics.h"
#include "content/GameLevel/StoreParts.h"
#include "content/GameLevel/TownParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/Common/Tags.h"
#include "game/GameLevel/CarryView.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/NesneKontrol.h"

namespace content::town {

namespace {

using engine::Vec3;

constexpr engine::Color kSky{0.55f, 0.75f, 0.95f, 1.0f};
// The selection trigger reaches past the capsule, so it touches a fixture's selection volume
// while the capsule is held off by the fixture's solid box.
constexpr Vec3 kSelectionReach{1.0f, metrics::kPlayerHeight, 1.0f};

}  // namespace

void BuildPlayer(engine::Scene& scene, game::GameManager& manager, const engine::Transform& start) {
  engine::GameObject& player = scene.CreateObject(IndexedName("PlayerAktif", 0));
  player.SetTag(game::tags::PlayerHuman);
  player.transform().SetPositionAndRotation(start.position(), start.rotation());
  auto& body = player.AddComponent<engine::CharacterController>();
  body.SetRadius(metrics::kPlayerRadius);
  body.SetHeight(metrics::kPlayerHeight);

  engine::GameObject& eye =
      AddPoint(player, IndexedName("MainCam", 0),
               {0.0f, metrics::kEyeHeight - metrics::kPlayerRootHeight, 0.0f});
  eye.SetTag(engine::Camera::kMainCameraTag);
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.farClipPlane = manager.farClipPlaneValue;
  camera.clearColor = kSky;
  eye.AddComponent<game::CarryView>().gameManager = engine::Ref<game::GameManager>(manager);

  engine::GameObject& reach = AddPoint(player, "HumanTrigger", Vec3(0.0f));
  reach.SetTag(game::tags::HumanTrigger);
  AddTriggerBox(reach, Vec3(0.0f), kSelectionReach);
  reach.AddComponent<game::NesneKontrol>().gameManager = engine::Ref<game::GameManager>(manager);

  AddPoint(player, "NesneUretKonum", {0.0f, -metrics::kPlayerRootHeight, metrics::kCarryDistance});

  manager.PlayerAktif = {game::ObjectRef(player)};
  manager.MainCam = {engine::Ref<engine::Camera>(camera)};
  manager.NesneUretKonum = game::ObjectRef(player.child(2));
}

}  // namespace content::town
