// The driving controls: the get-in button shown at the vehicle's door, and, while driving, the
// pedals and hand brake on the right, the steering (buttons or a wheel) on the left, the horn,
// getting out, the engine, the choice of steering, and the speed.

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Common/SoundSlots.h"
#include "game/Controls/Joystick.h"
#include "game/GameLevel/GameManager.h"
#include "game/Vehicles/HornButton.h"
#include "packages/vehicle/DriveButton.h"
#include "packages/vehicle/MobileControls.h"
#include "packages/vehicle/SpeedReadout.h"
#include "packages/vehicle/SteeringWheel.h"
#include "packages/vehicle/VehicleCamera.h"

namespace content {

namespace {

using engine::Vec2;

// Each anchor is the first field of a HudPlace, and offsets count from it, so controls on the
// right edge take a negative x and those hung from the top a negative y.
constexpr Vec2 kBottomLeft{0.0f, 0.0f};
constexpr Vec2 kBottomRight{1.0f, 0.0f};
constexpr Vec2 kTopCentre{0.5f, 1.0f};
constexpr engine::Color kPedal{0.15f, 0.17f, 0.2f, 0.6f};
constexpr engine::Color kThrottle{0.18f, 0.5f, 0.25f, 0.7f};
constexpr engine::Color kBrake{0.65f, 0.2f, 0.18f, 0.7f};

// A steering wheel seen from the driver's seat: a rim and three spokes on a clear ground.
engine::TextureRef WheelPicture() {
  // Static, so one picture is set up on the first call and later calls return the same one.
  static const engine::TextureRef picture =
      engine::Texture::DeferredFill("Steering wheel", 128, 128, [](int x, int y) {
        // The columns and rows run from 0 to 127, so their middle is 63.5; measuring from there
        // keeps the wheel symmetrical.
        const engine::Vec2 d(static_cast<float>(x) - 63.5f, static_cast<float>(y) - 63.5f);
        const float r = glm::length(d);
        // The outer radius of 62 stays inside the 64 from the middle to the edge, so the rim is
        // not cut off. Pixel (120, 64) is 56.5 from the middle and lands on the rim; (64, 100) is
        // about 36.5 straight up, where there is no spoke, and stays clear.
        const bool rim = r > 50.0f && r < 62.0f;
        const bool hub = r < 16.0f;
        // Spokes to the left, the right and down (rows count up from the bottom).
        const bool spoke =
            r < 52.0f && ((std::abs(d.y) < 6.0f) || (d.y < 0.0f && std::abs(d.x) < 6.0f));
        if (!rim && !hub && !spoke) return engine::Rgba8{0, 0, 0, 0};
        return engine::Rgba8{40, 44, 52, 230};
      });
  return picture;
}

// A held control with a caption; held from press to release.
vehicle::DriveButton& Pedal(HudBuilder& hud, engine::Transform& parent, std::string name,
                            const HudPlace& place, const char* caption, engine::Color color) {
  // `name` is copied here, not moved, because the caption's name is still to be made from it.
  engine::Image& pad = hud.Panel(parent, name, place, color);
  hud.Label(pad.transform(), name + "Text", {{0.5f, 0.5f}, {0.0f, 0.0f}, place.size}, caption,
            hud_style::kTitleFont);
  // The button component sits on the pad itself, and the caller stores the returned reference in
  // the MobileControls field it belongs to.
  return pad.gameObject().AddComponent<vehicle::DriveButton>();
}

// Builds both kinds of steering over the same corner and hands both to `controls`. The buttons are
// left active and the wheel inactive, so the two do not start out on top of each other.
void BuildSteering(HudBuilder& hud, engine::Transform& panel, vehicle::MobileControls& controls) {
  // Two 220-wide buttons at 0 and 250 leave a gap of 30 and end at 470, inside the group's 480.
  engine::GameObject& buttons =
      hud.Group(panel, "DireksiyonTuslari", {kBottomLeft, {60.0f, 60.0f}, {480.0f, 240.0f}});
  controls.steeringButtons = engine::Ref<engine::GameObject>(buttons);
  controls.left = engine::Ref<vehicle::DriveButton>(
      Pedal(hud, buttons.transform(), "SolBtn", {kBottomLeft, {0.0f, 0.0f}, {220.0f, 220.0f}}, "<",
            kPedal));
  controls.right = engine::Ref<vehicle::DriveButton>(
      Pedal(hud, buttons.transform(), "SagBtn", {kBottomLeft, {250.0f, 0.0f}, {220.0f, 220.0f}},
            ">", kPedal));

  engine::Image& wheel = hud.Panel(
      panel, "Direksiyon", {kBottomLeft, {70.0f, 50.0f}, {400.0f, 400.0f}}, engine::Color::white);
  wheel.sprite = WheelPicture();
  engine::Image& rim =
      hud.Panel(wheel.transform(), "DireksiyonIsaret",
                CenteredAt({0.5f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f}), hud_style::kMoney);
  // The mark lies over the middle of the wheel; as a raycast target it would take touches meant
  // for the wheel beneath.
  rim.raycastTarget = false;
  auto& steering = wheel.gameObject().AddComponent<vehicle::SteeringWheel>();
  steering.mark =
      engine::Ref<engine::RectTransform>(rim.gameObject().GetComponent<engine::RectTransform>());
  controls.wheel = engine::Ref<vehicle::SteeringWheel>(steering);
  wheel.gameObject().SetActive(false);
}

// Offsets run leftwards from the right edge with gaps of 30: the gas covers 60 to 270, the brake
// 300 to 530, and the horn starts at 560. The hand brake stands above the brake, whose top is at
// 60 + 210 = 270, so it starts at 300. Widening one control means moving its neighbours.
void BuildPedals(HudBuilder& hud, engine::Transform& panel, vehicle::MobileControls& controls) {
  controls.throttle = engine::Ref<vehicle::DriveButton>(Pedal(
      hud, panel, "GazBtn", {kBottomRight, {-60.0f, 60.0f}, {210.0f, 320.0f}}, "GAS", kThrottle));
  controls.brake = engine::Ref<vehicle::DriveButton>(Pedal(
      hud, panel, "FrenBtn", {kBottomRight, {-300.0f, 60.0f}, {230.0f, 210.0f}}, "BRAKE", kBrake));
  controls.handBrake = engine::Ref<vehicle::DriveButton>(
      Pedal(hud, panel, "ElFreniBtn", {kBottomRight, {-300.0f, 300.0f}, {230.0f, 110.0f}}, "HAND",
            kPedal));
  // The horn is a plain panel with a component of its own, not a Pedal, and is not entered in
  // `controls`.
  engine::Image& horn =
      hud.Panel(panel, "KornaBtn", {kBottomRight, {-560.0f, 60.0f}, {180.0f, 150.0f}}, kPedal);
  hud.Label(horn.transform(), "KornaBtnText", {{0.5f, 0.5f}, {0.0f, 0.0f}, {180.0f, 150.0f}},
            "HORN", hud_style::kBodyFont);
  horn.gameObject().AddComponent<game::HornButton>().sesClip = game::sounds::Horn;
}

// Getting out, the engine, and under them the three steering choices, at the top between
// the money and the map.
void BuildDriverButtons(HudBuilder& hud, engine::Transform& panel) {
  game::GameManager& manager = hud.manager();
  // Getting out calls the same manager method as the get-in button, with 0 where that one passes
  // 1.
  hud.TextButton(panel, "AracInBtn", CenteredAt(kTopCentre, {-150.0f, -80.0f}, {280.0f, 90.0f}),
                 "Get out", hud_style::kDanger)
      .onClick.AddCall(manager, "KontrolcuAc", 0);
  hud.TextButton(panel, "AracCalistirBtn",
                 CenteredAt(kTopCentre, {150.0f, -80.0f}, {280.0f, 90.0f}), "Engine")
      .onClick.AddCall(manager, "AracCalistir");
  // The order matters: a caption's index is the number its button passes to the manager, so
  // Buttons is 0, Wheel 1 and Tilt 2.
  static constexpr std::array<const char*, 3> kModes{"Buttons", "Wheel", "Tilt"};
  for (int i = 0; i < static_cast<int>(kModes.size()); ++i) {
    // The middle choice is centred: i - 1 gives x offsets of -190, 0 and 190, which leaves 10
    // between buttons 180 wide.
    hud.TextButton(
           panel, "AracKontrolcuSecBtn[" + std::to_string(i) + "]",
           CenteredAt(kTopCentre, {190.0f * static_cast<float>(i - 1), -185.0f}, {180.0f, 70.0f}),
           kModes[static_cast<std::size_t>(i)], hud_style::kCard, hud_style::kSmallFont)
        .onClick.AddCall(manager, "AracKontrolcuSec", i);
  }
}

void BuildSpeed(HudBuilder& hud, engine::Transform& panel) {
  engine::Image& badge =
      hud.Panel(panel, "HizPanel", {{0.5f, 0.0f}, {0.0f, 40.0f}, {260.0f, 90.0f}});
  badge.raycastTarget = false;
  engine::Text& speed =
      hud.Label(badge.transform(), "HizText", {}, "0 km/h", hud_style::kTitleFont);
  // The label was given an empty place, so its box comes from being stretched over the badge.
  StretchOverParent(speed.gameObject());
  auto& readout = badge.gameObject().AddComponent<vehicle::SpeedReadout>();
  readout.label = engine::Ref<engine::Text>(speed);
  const game::GameManager& manager = hud.manager();
  // The camera is looked up on the first entry of AracAktif, so that entry has to be in the list
  // before the HUD is built. With an empty list or a null first entry the readout's camera is left
  // unset.
  if (!manager.AracAktif.empty() && manager.AracAktif[0]) {
    readout.camera = engine::Ref<vehicle::VehicleCamera>(
        manager.AracAktif[0]->GetComponent<vehicle::VehicleCamera>());
  }
}

}  // namespace

// Expects BuildTouchControls to have run on the same HUD: the walking stick is found by its name
// and the look pad through manager.joystick, and whichever is missing is skipped without a
// message.
void BuildDrivingControls(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& manager = hud.manager();
  engine::Button& getIn =
      hud.TextButton(canvas, "AracBinBtn", {{0.5f, 0.5f}, {0.0f, -220.0f}, {340.0f, 110.0f}},
                     "Get in", hud_style::kConfirm, hud_style::kTitleFont);
  // The button hangs from the canvas, not from the driving panel, so it can show while that panel
  // is hidden.
  getIn.onClick.AddCall(manager, "KontrolcuAc", 1);
  getIn.gameObject().SetActive(false);
  manager.AracBinBtn = engine::Ref<engine::GameObject>(getIn.gameObject());

  engine::GameObject& panel = hud.Group(canvas, "AracKontroller", {});
  StretchOverParent(panel);
  // The builders below fill in this component's references to the steering and the pedals. It
  // lives on the panel, so it is switched on and off together with the controls it reads.
  auto& controls = panel.AddComponent<vehicle::MobileControls>();
  BuildSteering(hud, panel.transform(), controls);
  BuildPedals(hud, panel.transform(), controls);
  BuildDriverButtons(hud, panel.transform());
  BuildSpeed(hud, panel.transform());
  BuildFuelGauge(hud, panel.transform());
  panel.SetActive(false);
  // Added after BuildSpeed has read entry 0; earlier, an empty list would have made this panel the
  // entry searched for a camera.
  manager.AracAktif.emplace_back(panel);

  // On foot only: the walking stick and the look pad go away while driving.
  if (engine::GameObject* walk = hud.scene().Find("WalkJoystick", true)) {
    // Appended at the end, so an entry 0 already there, which BuildStick gives the sticks as their
    // player, keeps its place.
    manager.PlayerAktif.emplace_back(*walk);
  }
  if (manager.joystick) manager.PlayerAktif.emplace_back(manager.joystick->gameObject());
}

}  // namespace content
