/*
 * Builds a playable test room out of four parts: floor, door, walker and HUD. The walker's tag
 * lets the door's trigger count it, and the HUD's button calls the door's bell, which writes its
 * count back to the HUD's label. The door therefore comes before the HUD, which needs the bell to
 * bind to.
 */
#include "content/demo/DemoRoom.h"

#include "content/demo/DoorBell.h"
#include "content/demo/Walker.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

engine::RectTransform& AddRect(engine::GameObject& o, engine::Vec2 position, engine::Vec2 size) {
  auto& rect = o.AddComponent<engine::RectTransform>();
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

// The box is 1 m thick and centred at y -0.5, which puts the walking surface at y 0.
void BuildFloor(engine::Scene& scene) {
  engine::GameObject& floor = scene.CreateObject("Floor");
  floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
  floor.AddComponent<engine::BoxCollider>().size = {20.0f, 1.0f, 20.0f};
  floor.AddComponent<engine::MeshRenderer>();
}

// The box is a trigger, so it reports who enters without blocking them. It covers z 5.5 to 6.5 and
// y 0 to 2, starting at floor level.
DoorBell& BuildDoor(engine::Scene& scene) {
  engine::GameObject& door = scene.CreateObject("Door");
  door.transform().SetPosition({0.0f, 1.0f, 6.0f});
  auto& zone = door.AddComponent<engine::BoxCollider>();
  zone.size = {2.0f, 2.0f, 1.0f};
  zone.isTrigger = true;
  static constexpr float kDingDong[] = {880.0f, 660.0f};
  auto& chime = door.AddComponent<engine::AudioSource>();
  chime.playOnAwake = false;
  chime.clip = engine::ClipSynth::Chime("DoorChime", kDingDong);
  return door.AddComponent<DoorBell>();
}

void BuildWalker(engine::Scene& scene) {
  engine::GameObject& walker = scene.CreateObject("Walker");
  // DoorBell ignores colliders without this tag, so the walker would not be counted if it were
  // missing.
  walker.SetTag(DoorBell::kVisitorTag);
  walker.transform().SetPosition({0.0f, 1.0f, 0.0f});
  walker.AddComponent<engine::CharacterController>();
  walker.AddComponent<Walker>();
}

void BuildHud(engine::Scene& scene, DoorBell& bell) {
  engine::GameObject& canvas = scene.CreateObject("Hud");
  canvas.AddComponent<engine::Canvas>();
  AddRect(canvas, {0.0f, 0.0f}, {1920.0f, 1080.0f});

  // DoorBell finds this label by its name, so a rename here must be made there too.
  engine::GameObject& label = scene.CreateObject("VisitsText", &canvas.transform());
  AddRect(label, {0.0f, 400.0f}, {600.0f, 80.0f});
  label.AddComponent<engine::Text>();

  engine::GameObject& button = scene.CreateObject("RingButton", &canvas.transform());
  AddRect(button, {0.0f, -400.0f}, {300.0f, 100.0f});
  button.AddComponent<engine::Image>();
  // The call is bound by name: "Ring" must match the operation DoorBell registers with DK_OP.
  button.AddComponent<engine::Button>().onClick.AddCall(bell, "Ring");
}

}  // namespace

void BuildDemoRoom(engine::Scene& scene) {
  BuildFloor(scene);
  DoorBell& bell = BuildDoor(scene);
  BuildWalker(scene);
  BuildHud(scene, bell);
}

}  // namespace content
