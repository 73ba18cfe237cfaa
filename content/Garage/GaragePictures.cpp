/*
 * Draws one shop front per store with TutorialSketch and keeps the textures for the life of the
 * process. StorePictures runs Draw for each store index on its first call and returns the same
 * vector afterwards. Draw looks up both the colours in kFronts and the name in kStoreNames by that
 * index, so the two tables must list the stores in the same order.
 */
#include "content/Garage/GaragePictures.h"

#include <array>
#include <string>

#include "content/GameLevel/TutorialSketch.h"
#include "game/Garage/GarageRules.h"

namespace content::garage {

namespace {

using engine::Color;

constexpr int kWidth = 250;
constexpr int kHeight = 130;

struct Front {
  Color wall, awning, sky;
};

// Sized by kStoreCount: a store added there without a row here would get zeroed colours.
constexpr std::array<Front, game::garage::kStoreCount> kFronts{{
    {{0.86f, 0.78f, 0.62f, 1.0f}, {0.20f, 0.55f, 0.30f, 1.0f}, {0.55f, 0.75f, 0.95f, 1.0f}},
    {{0.72f, 0.40f, 0.32f, 1.0f}, {0.90f, 0.75f, 0.20f, 1.0f}, {0.60f, 0.80f, 0.95f, 1.0f}},
    {{0.80f, 0.82f, 0.86f, 1.0f}, {0.20f, 0.40f, 0.80f, 1.0f}, {0.95f, 0.70f, 0.50f, 1.0f}},
    {{0.40f, 0.42f, 0.48f, 1.0f}, {0.85f, 0.20f, 0.20f, 1.0f}, {0.35f, 0.45f, 0.70f, 1.0f}},
}};

engine::TextureRef Draw(int store) {
  const Front& f = kFronts[static_cast<std::size_t>(store)];
  TutorialSketch sketch(kWidth, kHeight, f.sky);
  sketch.Rect(0, 0, kWidth, 14, Color{0.35f, 0.36f, 0.38f, 1.0f});  // the pavement
  // Store 0 is 150 wide with its left edge at 50; store 3 is 210 wide from 20, and its awning
  // spans 14 to 236 of the 250.
  const float wide = 150.0f + 20.0f * static_cast<float>(store);    // bigger stores, wider fronts
  const float left = (kWidth - wide) / 2.0f;
  sketch.Rect(left, 14, wide, 90, f.wall);
  sketch.Rect(left - 6, 78, wide + 12, 14, f.awning);
  sketch.Rect(left + wide / 2 - 14, 14, 28, 48, Color{0.25f, 0.18f, 0.12f, 1.0f});  // the door
  // Both windows sit 12 in from the wall's ends; for store 0 they start at 62 and 148, either side
  // of the door at 111 to 139.
  for (float x : {left + 12.0f, left + wide - 52.0f}) {
    sketch.Rect(x, 30, 40, 32, Color{0.65f, 0.85f, 0.95f, 1.0f});
    sketch.Frame(x, 30, 40, 32, 2, Color::white);
  }
  sketch.Text(kWidth / 2.0f, 124.0f,
              std::string(game::garage::kStoreNames[static_cast<std::size_t>(store)]), 2,
              Color::white);
  return sketch.ToTexture("StoreSprites[" + std::to_string(store) + "]");
}

}  // namespace

const std::vector<engine::TextureRef>& StorePictures() {
  static const std::vector<engine::TextureRef> pictures = [] {
    std::vector<engine::TextureRef> drawn;
    for (int i = 0; i < game::garage::kStoreCount; ++i) drawn.push_back(Draw(i));
    return drawn;
  }();
  return pictures;
}

}  // namespace content::garage
