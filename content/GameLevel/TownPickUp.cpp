#include "content/GameLevel/StoreParts.h"
#include "content/GameLevel/TownParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ProceduralTextures.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/TeslimKonumKontrol.h"

namespace content::town {

namespace {

using engine::Color;
using engine::Vec3;

// Boxes are laid out at a tenth of their size, 0.03 apart, in the point's space; scaled up by
// this they stand full size, a hand's width apart, in rows 0.6 m deep.
constexpr float kPickUpScale = 10.0f;
// Eight boxes in a row run 2.4 m from the point towards -x; the pad and the zone cover them.
constexpr float kRowLength = 2.4f;
constexpr Vec3 kZoneSize{kRowLength + 2.0f, 2.5f, 3.0f};
// The pad's middle: painted just over the sidewalk's paving (0.03 m) it lies on.
constexpr float kPadHeight = 0.036f;
constexpr Color kPadYellow{0.95f, 0.80f, 0.10f, 1.0f};
constexpr Color kPadGrey{0.45f, 0.45f, 0.45f, 1.0f};

}  // namespace

engine::GameObject& BuildPickUpPoint(engine::Scene& scene, game::GameManager& manager,
                                     engine::Transform* parent, Vec3 localPosition, int index) {
  engine::GameObject& point = scene.CreateObject(IndexedName("TeslimKonumlar", index), parent);
  point.transform().SetLocalPosition(localPosition);
  point.transform().SetLocalScale(Vec3(kPickUpScale));

  engine::GameObject& area = scene.CreateObject("Pick-up area", parent);
  area.transform().SetLocalPosition(localPosition + Vec3(-kRowLength / 2, 0.0f, 0.0f));
  static const engine::TextureRef hatching = engine::MakeStripesTexture(
      "Hatching", 32, 32, 4, kPadYellow, kPadGrey, engine::StripeDirection::Vertical);
  AddPart(area, "Pad", engine::PrimitiveMesh::Box,
          {{0.0f, kPadHeight, 0.0f}, {kRowLength + 0.8f, 0.01f, 1.4f}, Vec3(0.0f)},
          Paint("Pick-up pad", Color::white, hatching));
  // The zone the player collects the boxes in.
  AddTriggerBox(area, {0.0f, kZoneSize.y / 2, 0.0f}, kZoneSize);
  auto& collect = area.AddComponent<game::TeslimKonumKontrol>();
  collect.gameManager = engine::Ref<game::GameManager>(manager);
  collect.TKonum = engine::Ref<engine::GameObject>(point);
  return point;
}

}  // namespace content::town
