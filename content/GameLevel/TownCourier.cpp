// The courier task's parking spots around the block, each a painted bay with a parking sign,
// hidden until a task sends the player there. The bay is the marker's sprite: it turns blue
// under the vehicle.

#include <array>

#include "content/GameLevel/StoreParts.h"
#include "content/GameLevel/TownParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ProceduralTextures.h"
#include "game/GameLevel/GameManager.h"
#include "game/Vehicles/ParkManager.h"

namespace content::town {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// In the kerb lanes of the side streets and the back street, clear of the stores' doors.
constexpr std::array<Vec3, 6> kSpots{{{-38.0f, 0.0f, 20.0f},
                                      {38.0f, 0.0f, 20.0f},
                                      {-72.0f, 0.0f, 35.0f},
                                      {72.0f, 0.0f, 35.0f},
                                      {-38.0f, 0.0f, -32.0f},
                                      {38.0f, 0.0f, -32.0f}}};
constexpr Vec3 kBay{2.6f, 0.02f, 5.2f};
// The vehicle is in the spot once its body reaches the bay's middle.
constexpr Vec3 kZone{1.2f, 2.0f, 2.4f};
constexpr Color kBayPaint{0.93f, 0.93f, 0.95f, 1.0f};
constexpr Color kBayStripe{0.80f, 0.82f, 0.88f, 1.0f};
constexpr Color kBayBlue{0.15f, 0.40f, 0.85f, 1.0f};
constexpr Color kBayWhite{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color kPost{0.30f, 0.32f, 0.35f, 1.0f};

struct Paints {
  MaterialRef bay =
      Paint("Parking bay", Color::white,
            engine::MakeStripesTexture("Parking bay", 32, 32, 8, kBayPaint, kBayStripe,
                                       engine::StripeDirection::Vertical));
  MaterialRef line = Paint("Parking line", kBayWhite);
  MaterialRef sign = Paint("Parking sign", kBayBlue);
  MaterialRef letter = Paint("Parking letter", kBayWhite);
  MaterialRef post = Paint("Parking post", kPost);
};

// A "P" on the sign's face, in slabs: the stem, the bowl's top, side and bottom.
void AddLetterP(GameObject& sign, const Paints& p, float face) {
  const float z0 = face;
  const float z1 = face + 0.02f;
  AddSlab(sign, "P stem", {-0.20f, -0.30f, z0}, {-0.10f, 0.30f, z1}, p.letter);
  AddSlab(sign, "P top", {-0.10f, 0.20f, z0}, {0.18f, 0.30f, z1}, p.letter);
  AddSlab(sign, "P side", {0.10f, 0.0f, z0}, {0.20f, 0.30f, z1}, p.letter);
  AddSlab(sign, "P middle", {-0.10f, 0.0f, z0}, {0.18f, 0.10f, z1}, p.letter);
}

GameObject& BuildSpot(engine::Scene& scene, GameObject& parent, const Paints& p, int index) {
  GameObject& spot =
      scene.CreateObject(IndexedName("KargoParkKonumlar", index), &parent.transform());
  spot.transform().SetLocalPosition(kSpots[static_cast<std::size_t>(index)]);
  const Vec3 h = kBay / 2.0f;
  // The first mesh under the marker: ParkManager colours it.
  AddSlab(spot, "Bay", {-h.x, 0.03f, -h.z}, {h.x, 0.03f + kBay.y, h.z}, p.bay);
  for (float side : {-1.0f, 1.0f}) {
    AddSlab(spot, "Bay line", {side * h.x - 0.08f, 0.03f, -h.z}, {side * h.x + 0.08f, 0.055f, h.z},
            p.line);
  }
  AddSlab(spot, "Sign post", {h.x + 0.3f, 0.0f, -0.05f}, {h.x + 0.4f, 2.6f, 0.05f}, p.post);
  GameObject& sign = AddPoint(spot, "Parking sign", {h.x + 0.35f, 2.6f, 0.0f});
  AddSlab(sign, "Sign plate", {-0.35f, -0.4f, -0.06f}, {0.35f, 0.4f, 0.06f}, p.sign);
  AddLetterP(sign, p, 0.06f);
  AddLetterP(sign, p, -0.08f);
  AddTriggerBox(spot, {0.0f, kZone.y / 2.0f, 0.0f}, kZone);
  spot.AddComponent<game::ParkManager>();
  spot.SetActive(false);
  return spot;
}

}  // namespace

void BuildParkingSpots(engine::Scene& scene, game::GameManager& manager) {
  const Paints paints;
  GameObject& spots = scene.CreateObject("Courier parking");
  manager.KargoParkKonumlar.clear();
  for (int i = 0; i < static_cast<int>(kSpots.size()); ++i) {
    manager.KargoParkKonumlar.emplace_back(BuildSpot(scene, spots, paints, i));
  }
}

}  // namespace content::town
