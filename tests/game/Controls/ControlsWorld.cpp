/*
 * Assembles the level that the control tests play in and starts it running. The constructor
 * registers one scene, loads it, which runs Build, and steps a single frame. Build wires the
 * references by hand: player to sticks, camera to pad, sound source to manager. The object names
 * set here are the keys by which the class's accessors look things up, so both must change
 * together.
 */
#include "tests/game/Controls/ControlsWorld.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/ClipSynth.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLevel/GameManager.h"

namespace game::controlstest {
namespace {

using engine::GameObject;
using engine::Vec2;

// Both anchors are the same point, so the size delta is the full size and the centre is measured
// from that point of the parent. The default is the parent's lower left corner, which makes canvas
// positions plain screen pixels; knobs pass 0.5 to sit in the middle.
GameObject& Box(engine::Scene& scene, const std::string& name, GameObject& parent, Vec2 center,
                Vec2 size, Vec2 anchor = Vec2(0.0f)) {
  GameObject& object = scene.CreateObject(name, &parent.transform());
  auto& box = engine::RectTransform::Require(object);
  box.SetAnchors(anchor, anchor);
  box.SetAnchoredPosition(center);
  box.SetSizeDelta(size);
  object.AddComponent<engine::Image>();
  return object;
}

// A stick with a knob in its middle, and the control reading it on the same object.
Joystick& Stick(engine::Scene& scene, const std::string& name, GameObject& canvas, Vec2 center,
                GameObject& player, bool look) {
  GameObject& pad = Box(scene, name, canvas, center, Vec2(2.0f * kStickRadius));
  Box(scene, name + "Knob", pad, Vec2(0.0f), Vec2(60.0f), Vec2(0.5f));
  auto& control = pad.AddComponent<Joystick>();
  control.ControlJoystick = &pad.AddComponent<touchstick::OnScreenStick>();
  control.player = &player;
  control.KameraMode = look;
  return control;
}

void Build(engine::Scene& scene) {
  GameObject& floor = scene.CreateObject("Floor");
  // Half a unit down with a thickness of 1 puts the upper face at y = 0.
  floor.transform().SetPosition(engine::Vec3(0.0f, -0.5f, 0.0f));
  floor.AddComponent<engine::BoxCollider>().SetSize(engine::Vec3(200.0f, 1.0f, 200.0f));

  GameObject& player = scene.CreateObject("Player");
  player.SetTag("PlayerHuman");
  player.transform().SetPosition(engine::Vec3(0.0f, 1.0f, 0.0f));
  player.AddComponent<engine::CharacterController>();
  GameObject& camera = scene.CreateObject("Camera", &player.transform());

  // The level's start-up has tests of its own: here the controller only plays sounds.
  GameObject& manager = scene.CreateObject("Manager");
  auto& source = manager.AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  auto& gameManager = manager.AddComponent<GameManager>();
  gameManager.SetEnabled(false);
  gameManager.SesKaynagi = &source;
  // Only the footstep slot gets a clip; the other three stay default-made.
  gameManager.Sesler = std::vector<engine::AudioClip>(4);
  gameManager.Sesler[Joystick::kFootstepSound] = engine::ClipSynth::Tone(kFootstepClip, 200, 0.3f);

  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  Stick(scene, "WalkStick", canvas, kWalkStickCenter, player, false);
  // The manager gets the look stick, since its JoyStickSifirla hands a heading to that one.
  gameManager.joystick = &Stick(scene, "LookStick", canvas, kLookStickCenter, player, true);

  GameObject& pad = Box(scene, "LookPad", canvas, kPadCenter, Vec2(2.0f * kPadHalf));
  Box(scene, "LookPadKnob", pad, Vec2(0.0f), Vec2(100.0f), Vec2(0.5f));
  pad.AddComponent<JoystickYedek>().Kamera = &camera;
}

engine::SceneRegistry Registry() {
  engine::SceneRegistry registry;
  registry.Add(0, "Controls", Build);
  return registry;
}

engine::ApplicationOptions Options(float frameTime) {
  engine::ApplicationOptions options;
  options.frameTime = frameTime;
  return options;
}

}  // namespace

ControlsWorld::ControlsWorld(float frameTime) : app_(Registry(), Options(frameTime)) {
  app_.LoadScene(0);
  Step();  // everything starts before the first finger comes
}

// Neither report is stepped here: both wait for the caller's next Step, and the finger stays down.
void ControlsWorld::PressAndDrag(int finger, engine::Vec2 from, engine::Vec2 to) {
  Touch(finger, from, engine::TouchPhase::Began);
  Touch(finger, to, engine::TouchPhase::Moved);
}

GameObject& ControlsWorld::Object(const std::string& name) {
  GameObject* object = scene().Find(name);
  EXPECT_NE(object, nullptr) << name;
  return *object;
}

}  // namespace game::controlstest
