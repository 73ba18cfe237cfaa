/*
 * Builds a low-poly person out of primitive meshes and wires it up for animation. A look taken
 * from the fixed table supplies colours, height and hair length; the colours become named paints,
 * and the parts are placed at one model height under a figure object that is then scaled as a
 * whole. Arms and legs hang from joints at the shoulders and hips, and those joints, not the
 * visible meshes, are handed to the component that poses them.
 */
#include "content/GameLevel/People.h"

#include <array>
#include <string>

#include "content/GameLevel/StoreParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "game/Pedestrians/MoveStateAnimator.h"

namespace content::people {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec3;

// The figure is laid out at this height and scaled to the look's.
constexpr float kModelHeight = 1.75f;
// With the 0.86 leg and the shoe's 0.08 height, this hip height puts the soles exactly at y = 0,
// so change the three together.
constexpr float kHipY = 0.9f;
constexpr float kHipX = 0.1f;
constexpr float kShoulderY = 1.44f;
// Torso half-width 0.20 plus arm half-thickness 0.05, less a small overlap, so the sleeves touch
// the torso without a gap.
constexpr float kShoulderX = 0.245f;
constexpr Color kEye{0.08f, 0.07f, 0.07f, 1.0f};

constexpr Color kLightSkin{0.96f, 0.80f, 0.69f, 1.0f};
constexpr Color kWarmSkin{0.87f, 0.67f, 0.50f, 1.0f};
constexpr Color kOliveSkin{0.72f, 0.54f, 0.38f, 1.0f};
constexpr Color kDarkSkin{0.45f, 0.31f, 0.22f, 1.0f};
constexpr Color kBlackHair{0.08f, 0.07f, 0.07f, 1.0f};
constexpr Color kBrownHair{0.35f, 0.22f, 0.12f, 1.0f};
constexpr Color kBlondHair{0.86f, 0.72f, 0.42f, 1.0f};
constexpr Color kGreyHair{0.70f, 0.70f, 0.70f, 1.0f};
constexpr Color kAuburnHair{0.55f, 0.22f, 0.10f, 1.0f};
constexpr Color kDenim{0.22f, 0.30f, 0.48f, 1.0f};
constexpr Color kCharcoal{0.20f, 0.20f, 0.23f, 1.0f};
constexpr Color kKhaki{0.66f, 0.60f, 0.44f, 1.0f};
constexpr Color kBlackShoes{0.10f, 0.10f, 0.10f, 1.0f};
constexpr Color kBrownShoes{0.36f, 0.23f, 0.14f, 1.0f};
constexpr Color kWhiteShoes{0.92f, 0.92f, 0.90f, 1.0f};

// Fields follow the declaration order in PersonLook: skin, hair, top, trousers, shoes, height,
// long hair.
const std::array<PersonLook, 8> kLooks{{
    {kLightSkin, kBrownHair, {0.80f, 0.20f, 0.20f, 1.0f}, kDenim, kBlackShoes, 1.78f, false},
    {kWarmSkin, kBlackHair, {0.95f, 0.78f, 0.20f, 1.0f}, kCharcoal, kWhiteShoes, 1.66f, true},
    {kOliveSkin, kBlackHair, {0.25f, 0.55f, 0.35f, 1.0f}, kKhaki, kBrownShoes, 1.84f, false},
    {kDarkSkin, kBlackHair, {0.95f, 0.95f, 0.95f, 1.0f}, kDenim, kBlackShoes, 1.72f, false},
    {kLightSkin, kBlondHair, {0.55f, 0.35f, 0.75f, 1.0f}, kCharcoal, kBrownShoes, 1.63f, true},
    {kWarmSkin, kBrownHair, {0.15f, 0.45f, 0.85f, 1.0f}, kCharcoal, kWhiteShoes, 1.80f, false},
    {kLightSkin, kGreyHair, {0.45f, 0.33f, 0.25f, 1.0f}, kKhaki, kBrownShoes, 1.70f, false},
    {kOliveSkin, kAuburnHair, {0.95f, 0.55f, 0.65f, 1.0f}, kDenim, kWhiteShoes, 1.68f, true},
}};

// Puts the colour into the name, so one part in two colours gets two names: a top of 0.80, 0.20,
// 0.20 gives "Top 204,51,51". Alpha is left out. Adding 0.5 before the cast rounds to the nearest
// step.
std::string ColourName(const char* part, Color c) {
  auto channel = [](float v) { return std::to_string(static_cast<int>(v * 255.0f + 0.5f)); };
  return std::string(part) + " " + channel(c.r) + "," + channel(c.g) + "," + channel(c.b);
}

MaterialRef Cloth(const char* part, Color c) {
  return SharedPaint(ColourName(part, c), c);
}

// A pivot with the limb hanging from it: the sleeve or trouser leg, then the hand or shoe.
GameObject& Limb(GameObject& figure, const char* name, Vec3 pivot, float length, float thickness,
                 const MaterialRef& cloth) {
  GameObject& joint = AddPoint(figure, name, pivot);
  // Centred half its length below the joint, so the limb's upper end sits on the pivot and turning
  // the joint swings it from there.
  AddPart(joint, std::string(name) + " cloth", PrimitiveMesh::Capsule,
          {{0.0f, -length / 2.0f, 0.0f}, {thickness, length, thickness}, Vec3(0.0f)}, cloth);
  return joint;
}

}  // namespace

// A view of the static table, not a copy, so it stays valid after the call.
std::span<const PersonLook> Looks() {
  return kLooks;
}

void BuildPerson(GameObject& root, const PersonLook& look) {
  const MaterialRef skin = Cloth("Skin", look.skin);
  const MaterialRef hair = Cloth("Hair", look.hair);
  const MaterialRef top = Cloth("Top", look.top);
  const MaterialRef trousers = Cloth("Trousers", look.trousers);
  const MaterialRef shoes = Cloth("Shoes", look.shoes);

  GameObject& figure = AddPoint(root, "Figure", Vec3(0.0f));
  // Scaling about the figure's origin keeps the feet on the ground: a height of 1.84 gives 1.84 /
  // 1.75, about 1.05.
  figure.transform().SetLocalScale(Vec3(look.height / kModelHeight));

  GameObject& leftLeg = Limb(figure, "LeftLeg", {-kHipX, kHipY, 0.0f}, 0.86f, 0.15f, trousers);
  GameObject& rightLeg = Limb(figure, "RightLeg", {kHipX, kHipY, 0.0f}, 0.86f, 0.15f, trousers);
  for (GameObject* leg : {&leftLeg, &rightLeg}) {
    // Placed in the joint's space, so the shoe follows the leg; the shift in z points the toe
    // forward.
    AddPart(*leg, "Shoe", PrimitiveMesh::Box,
            {{0.0f, -0.86f, 0.04f}, {0.12f, 0.08f, 0.25f}, Vec3(0.0f)}, shoes);
  }
  AddPart(figure, "Hips", PrimitiveMesh::Box,
          {{0.0f, kHipY, 0.0f}, {0.34f, 0.16f, 0.21f}, Vec3(0.0f)}, trousers);
  AddPart(figure, "Torso", PrimitiveMesh::Capsule,
          {{0.0f, 1.21f, 0.0f}, {0.40f, 0.66f, 0.24f}, Vec3(0.0f)}, top);
  AddPart(figure, "Neck", PrimitiveMesh::Cylinder,
          {{0.0f, 1.53f, 0.0f}, {0.09f, 0.10f, 0.09f}, Vec3(0.0f)}, skin);
  AddPart(figure, "Head", PrimitiveMesh::Sphere,
          {{0.0f, 1.645f, 0.0f}, {0.21f, 0.24f, 0.22f}, Vec3(0.0f)}, skin);
  // Slightly wider than the head but raised and set back, which leaves the face uncovered.
  AddPart(figure, "Hair", PrimitiveMesh::Sphere,
          {{0.0f, 1.705f, -0.015f}, {0.225f, 0.15f, 0.235f}, Vec3(0.0f)}, hair);
  if (look.longHair) {
    AddPart(figure, "Long hair", PrimitiveMesh::Box,
            {{0.0f, 1.58f, -0.085f}, {0.21f, 0.24f, 0.07f}, Vec3(0.0f)}, hair);
  }
  const MaterialRef eye = SharedPaint("Eye", kEye);
  for (float side : {-1.0f, 1.0f}) {
    AddPart(figure, "Eye", PrimitiveMesh::Sphere,
            {{side * 0.045f, 1.665f, 0.1f}, Vec3(0.03f), Vec3(0.0f)}, eye);
  }

  GameObject& leftArm = Limb(figure, "LeftArm", {-kShoulderX, kShoulderY, 0.0f}, 0.58f, 0.1f, top);
  GameObject& rightArm = Limb(figure, "RightArm", {kShoulderX, kShoulderY, 0.0f}, 0.58f, 0.1f, top);
  for (GameObject* arm : {&leftArm, &rightArm}) {
    // The hand's top reaches 0.565 below the shoulder, just inside the 0.58 sleeve, so no gap
    // shows at the wrist.
    AddPart(*arm, "Hand", PrimitiveMesh::Sphere,
            {{0.0f, -0.62f, 0.0f}, {0.09f, 0.11f, 0.09f}, Vec3(0.0f)}, skin);
  }

  auto& animator = root.AddComponent<engine::Animator>();
  auto& poser = root.AddComponent<game::MoveStateAnimator>();
  // The poser works through these references, so the figure and all four joints must exist before
  // this point.
  poser.anim = animator;
  poser.body = figure;
  poser.leftArm = leftArm;
  poser.rightArm = rightArm;
  poser.leftLeg = leftLeg;
  poser.rightLeg = rightLeg;
}

}  // namespace content::people
