// The vehicles' looks: a body with wheel arches cut out, a glass cabin under its roof (or the
// van's tall box), bumpers, lights, number plates and the company name on the back.

#include <array>
#include <string>

#include "content/GameLevel/StoreParts.h"
#include "content/GameLevel/VehicleParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/vehicle/VehicleWheel.h"

namespace content::vehicles {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec3;

constexpr float kGravity = 9.81f;
constexpr float kStiffness = 35.0f;  // the wheels' springs (engine::WheelDef)
constexpr float kArchGap_m = 0.07f;  // between a tyre and its arch
constexpr float kTyreWidth_m = 0.22f;
// Plates a little larger than life, so that they read from the chase camera.
constexpr float kPlateWidth_m = 0.62f;
constexpr float kPlateHeight_m = 0.17f;
constexpr float kLabelUnitsPerMetre = 1000.0f;
constexpr int kPlateFont = 130;  // 13 cm letters
constexpr int kNameFont = 170;
constexpr int kVanNameFont = 240;

// Shape, paint, length, width, height, wheelbase, wheel radius, mass, torque, top speed, the
// chase camera's distance and height.
// clang-format off
constexpr std::array<VehicleModel, 4> kModels{{
    {Shape::Hatchback, {0.80f, 0.16f, 0.14f, 1.0f}, 3.8f, 1.70f, 1.48f, 2.45f, 0.30f, 1000.0f, 120.0f, 125.0f, 6.0f, 2.2f},
    {Shape::Sedan,     {0.16f, 0.32f, 0.70f, 1.0f}, 4.5f, 1.78f, 1.45f, 2.70f, 0.32f, 1300.0f, 165.0f, 135.0f, 6.5f, 2.3f},
    {Shape::Pickup,    {0.20f, 0.46f, 0.30f, 1.0f}, 5.0f, 1.86f, 1.82f, 3.00f, 0.36f, 1750.0f, 240.0f, 120.0f, 7.2f, 2.8f},
    {Shape::Van,       {0.94f, 0.94f, 0.91f, 1.0f}, 5.3f, 1.98f, 2.35f, 3.20f, 0.36f, 2100.0f, 290.0f, 110.0f, 8.0f, 3.5f},
}};
// clang-format on

constexpr Color kGlass{0.16f, 0.22f, 0.28f, 1.0f};
constexpr Color kTrim{0.12f, 0.12f, 0.13f, 1.0f};
constexpr Color kTyre{0.08f, 0.08f, 0.09f, 1.0f};
constexpr Color kRim{0.72f, 0.73f, 0.75f, 1.0f};
constexpr Color kHeadlight{1.0f, 0.97f, 0.86f, 1.0f};
constexpr Color kTaillight{0.78f, 0.06f, 0.05f, 1.0f};

// Made once: every vehicle shares the plate's material, and so its picture.
const engine::TextureRef& PlateTexture() {
  static const engine::TextureRef plate = engine::MakePlateTexture("Number plate", 104, 26, 2);
  return plate;
}

struct Paints {
  MaterialRef body, glass, trim, headlight, taillight, plate;
  explicit Paints(const VehicleModel& model)
      : body(Paint("Vehicle paint", model.paint)),
        glass(Paint("Vehicle glass", kGlass)),
        trim(SharedPaint("Vehicle trim", kTrim)),
        headlight(Paint("Headlight", kHeadlight)),
        taillight(Paint("Tail light", kTaillight)),
        plate(SharedPaint("Number plate", Finish{Color::white, PlateTexture()})) {
    body->SetGloss(0.55f);
    glass->SetGloss(0.8f);
    headlight->SetEmission(Color{0.9f, 0.86f, 0.7f, 1.0f});
    taillight->SetEmission(Color{0.35f, 0.02f, 0.02f, 1.0f});
  }
};

// A solid box of the body that shows nothing: the rigid body is made of these.
void Solid(GameObject& root, Vec3 from, Vec3 to) {
  GameObject& piece = root.scene().CreateObject("Body box", &root.transform());
  auto& box = piece.AddComponent<engine::BoxCollider>();
  box.SetCenter((from + to) * 0.5f);
  box.SetSize(glm::abs(to - from));
}

// A label standing `at` (vehicle space) on a world canvas `widthMetres` wide, facing whoever
// looks at it: a plate or a name reads from any side it is seen from.
engine::Text& Label(GameObject& root, const char* name, Vec3 at, float widthMetres, int font) {
  GameObject& board = root.scene().CreateObject(std::string(name) + "Canvas", &root.transform());
  board.transform().SetLocalPosition(at);
  board.transform().SetLocalScale(Vec3(1.0f / kLabelUnitsPerMetre));
  auto& canvas = board.AddComponent<engine::Canvas>();
  canvas.worldSpace = true;
  const engine::Vec2 size(widthMetres * kLabelUnitsPerMetre, static_cast<float>(font) * 1.3f);
  canvas.rectTransform().SetSizeDelta(size);
  GameObject& text = root.scene().CreateObject(name, &board.transform());
  engine::RectTransform::Require(text).SetSizeDelta(size);
  auto& label = text.AddComponent<engine::Text>();
  label.raycastTarget = false;
  label.fontSize = font;
  label.alignment = engine::TextAlignment::MiddleCenter;
  label.color = Color{0.08f, 0.08f, 0.1f, 1.0f};
  return label;
}

struct Frame {
  float halfLength, halfWidth, floor, wheelTop, shoulder, frontAxle, rearAxle;
};

Frame FrameOf(const VehicleModel& model) {
  const float shoulderShare = model.shape == Shape::Van ? 0.0f : 0.36f;
  Frame f;
  f.halfLength = model.length_m * 0.5f;
  f.halfWidth = model.width_m * 0.5f;
  f.floor = FloorHeight(model);
  f.wheelTop = 2.0f * model.wheelRadius_m + kArchGap_m;
  f.shoulder = model.shape == Shape::Van
                   ? model.height_m
                   : f.wheelTop + shoulderShare * (model.height_m - f.wheelTop);
  f.frontAxle = model.wheelbase_m * 0.5f;
  f.rearAxle = -model.wheelbase_m * 0.5f;
  return f;
}

// The lower body between and beyond the wheel arches, and the band over them to the shoulder.
void BuildLowerBody(GameObject& root, const VehicleModel& model, const Frame& f, const Paints& p) {
  const float arch = model.wheelRadius_m + kArchGap_m;
  const float w = f.halfWidth - 0.05f;
  AddSlab(root, "Sill", {-w, f.floor, f.rearAxle + arch}, {w, f.wheelTop, f.frontAxle - arch},
          p.body);
  AddSlab(root, "Front", {-w, f.floor, f.frontAxle + arch}, {w, f.wheelTop, f.halfLength}, p.body);
  AddSlab(root, "Rear", {-w, f.floor, -f.halfLength}, {w, f.wheelTop, f.rearAxle - arch}, p.body);
  AddSlab(root, "Shoulder", {-f.halfWidth, f.wheelTop, -f.halfLength},
          {f.halfWidth, f.shoulder, f.halfLength}, p.body);
  for (float z : {f.halfLength, -f.halfLength}) {
    const float out = z > 0.0f ? 0.06f : -0.06f;
    AddSlab(root, "Bumper", {-f.halfWidth - 0.02f, f.floor - 0.02f, z},
            {f.halfWidth + 0.02f, f.floor + 0.18f, z + out}, p.trim);
  }
  Solid(root, {-f.halfWidth, f.floor, -f.halfLength - 0.06f},
        {f.halfWidth, f.shoulder, f.halfLength + 0.06f});
}

// The glass cabin with its roof, from `rearZ` to `frontZ`.
void BuildCabin(GameObject& root, const VehicleModel& model, const Frame& f, const Paints& p,
                float rearZ, float frontZ) {
  const float roof = model.height_m - 0.07f;
  AddSlab(root, "Cabin", {-f.halfWidth + 0.07f, f.shoulder, rearZ},
          {f.halfWidth - 0.07f, roof, frontZ}, p.glass);
  AddSlab(root, "Roof", {-f.halfWidth + 0.04f, roof, rearZ - 0.03f},
          {f.halfWidth - 0.04f, model.height_m, frontZ + 0.03f}, p.body);
  for (float z : {rearZ, frontZ}) {
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * (f.halfWidth - 0.06f);
      AddSlab(root, "Pillar", {x - 0.04f, f.shoulder, z - 0.05f}, {x + 0.04f, roof, z + 0.05f},
              p.body);
    }
  }
  Solid(root, {-f.halfWidth + 0.07f, f.shoulder, rearZ},
        {f.halfWidth - 0.07f, model.height_m, frontZ});
}

// The pickup's load bed behind its cab: side walls and a tailgate on the body.
void BuildBed(GameObject& root, const Frame& f, const Paints& p, float cabRearZ) {
  const float top = f.shoulder + 0.42f;
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * (f.halfWidth - 0.04f);
    AddSolidSlab(root, "Bed side", {x - 0.04f, f.shoulder, -f.halfLength},
                 {x + 0.04f, top, cabRearZ}, p.body);
  }
  AddSolidSlab(root, "Tailgate", {-f.halfWidth, f.shoulder, -f.halfLength},
               {f.halfWidth, top, -f.halfLength + 0.06f}, p.body);
  AddSlab(root, "Bed floor", {-f.halfWidth + 0.08f, f.shoulder, -f.halfLength + 0.06f},
          {f.halfWidth - 0.08f, f.shoulder + 0.02f, cabRearZ}, p.trim);
}

// The van's cab windows: the windscreen over its short bonnet and a window each side.
void BuildVanGlass(GameObject& root, const VehicleModel& model, const Frame& f, const Paints& p,
                   float boxFrontZ) {
  const float sill = model.height_m * 0.5f;
  AddSlab(root, "Windscreen", {-f.halfWidth + 0.1f, sill, boxFrontZ},
          {f.halfWidth - 0.1f, model.height_m - 0.15f, boxFrontZ + 0.03f}, p.glass);
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * f.halfWidth;
    AddSlab(root, "Side window", {x - 0.015f, sill, boxFrontZ - 1.1f},
            {x + 0.015f, model.height_m - 0.2f, boxFrontZ - 0.1f}, p.glass);
  }
}

void BuildLights(GameObject& root, const Frame& f, const Paints& p) {
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * (f.halfWidth - 0.28f);
    AddSlab(root, "Headlight", {x - 0.18f, f.wheelTop - 0.16f, f.halfLength},
            {x + 0.18f, f.wheelTop - 0.02f, f.halfLength + 0.03f}, p.headlight);
    AddSlab(root, "Tail light", {x - 0.16f, f.wheelTop - 0.12f, -f.halfLength - 0.03f},
            {x + 0.16f, f.wheelTop + 0.04f, -f.halfLength}, p.taillight);
  }
}

}  // namespace

std::span<const VehicleModel> Models() {
  return kModels;
}

float SpringRest(float suspensionDistance_m) {
  return vehicle::VehicleWheel::kSpringBase_m + suspensionDistance_m;
}

float MountHeight(const VehicleModel& model) {
  return model.wheelRadius_m + SpringRest(kFirstSuspension_m) - kGravity / (4.0f * kStiffness);
}

float FloorHeight(const VehicleModel& model) {
  return model.wheelRadius_m + 0.04f;
}

Labels BuildBody(GameObject& root, const VehicleModel& model) {
  const Paints paints(model);
  const Frame f = FrameOf(model);
  BuildLowerBody(root, model, f, paints);
  BuildLights(root, f, paints);
  switch (model.shape) {
    case Shape::Hatchback:
      BuildCabin(root, model, f, paints, -f.halfLength + 0.15f, f.halfLength - 1.05f);
      break;
    case Shape::Sedan:
      BuildCabin(root, model, f, paints, -f.halfLength + 0.95f, f.halfLength - 1.35f);
      break;
    case Shape::Pickup: {
      const float cabRear = f.halfLength - 2.45f;
      BuildCabin(root, model, f, paints, cabRear, f.halfLength - 1.2f);
      BuildBed(root, f, paints, cabRear);
      break;
    }
    case Shape::Van:
      BuildVanGlass(root, model, f, paints, f.halfLength - 0.02f);
      break;
  }
  Labels labels;
  labels.paint = paints.body;
  const float plateY = f.floor + 0.3f;
  for (float z : {f.halfLength + 0.07f, -f.halfLength - 0.07f}) {
    const float out = z > 0.0f ? 0.02f : -0.02f;
    AddSlab(root, "Plate", {-kPlateWidth_m / 2, plateY - kPlateHeight_m / 2, z},
            {kPlateWidth_m / 2, plateY + kPlateHeight_m / 2, z + out}, paints.plate);
    labels.plates.push_back(
        &Label(root, "Plaka", {0.0f, plateY, z + 2.0f * out}, kPlateWidth_m, kPlateFont));
  }
  // The name on the back, over the plate, as a van's doors or a boot lid carry it.
  const float nameY = model.shape == Shape::Van ? model.height_m * 0.62f : f.shoulder - 0.12f;
  const float nameZ = -f.halfLength - 0.05f;
  labels.companyNames.push_back(&Label(root, "CompanyNames", {0.0f, nameY, nameZ},
                                       model.width_m - 0.1f,
                                       model.shape == Shape::Van ? kVanNameFont : kNameFont));
  return labels;
}

void BuildWheelLook(GameObject& hub, const VehicleModel& model) {
  const float d = 2.0f * model.wheelRadius_m;
  const Vec3 across{0.0f, 0.0f, 90.0f};  // the cylinder's axis along x
  // Outwards from the body: the rim and its spoke sit on the outer face.
  const float out = hub.transform().localPosition().x < 0.0f ? -1.0f : 1.0f;
  AddPart(hub, "Tyre", PrimitiveMesh::Cylinder, {Vec3(0.0f), {d, kTyreWidth_m, d}, across},
          SharedPaint("Tyre", kTyre));
  const float face = out * (kTyreWidth_m * 0.5f + 0.005f);
  AddPart(hub, "Rim", PrimitiveMesh::Cylinder,
          {{face, 0.0f, 0.0f}, {d * 0.62f, 0.02f, d * 0.62f}, across}, SharedPaint("Rim", kRim));
  AddSlab(hub, "Spoke", {face + out * 0.01f - 0.01f, -d * 0.28f, -0.03f},
          {face + out * 0.01f + 0.01f, d * 0.28f, 0.03f}, SharedPaint("Tyre", kTyre));
}

}  // namespace content::vehicles
