/*
 * Paints a shop sign's lettering into a texture when the component starts. Start reads the company
 * name from the settings, builds a shaded background from the plate colour, and has SignLines
 * choose the wording and an ink that contrasts with the plate. The result becomes the main texture
 * of the face's material.
 */
#include "content/GameLevel/StoreSign.h"

#include "engine/core/Services.h"
#include "engine/render/FontFiles.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/storage/SettingsStore.h"
#include "game/Progress/Keys.h"

namespace content {

namespace {

// The face's texture: eight times as wide as it is tall, as the face is.
constexpr int kFaceWidth = 512;
constexpr int kFaceHeight = 64;

// Alpha is kept and nothing is clamped, so a factor above 1 can lift a bright channel past 1.
engine::Color Shade(engine::Color c, float factor) {
  return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

}  // namespace

DK_REFLECT(StoreSign) {
  DK_FIELD(storeName);
  DK_FIELD(companyName);
}

std::vector<engine::TextLine> SignLines(std::string_view storeName, std::string_view companyName,
                                        engine::Color plate) {
  // Green weighs most, as in perceived brightness: a plate of 0.2, 0.4, 0.8 gives 0.384, below
  // 0.6, so the ink is light.
  const float luminance = 0.3f * plate.r + 0.59f * plate.g + 0.11f * plate.b;
  const engine::Color ink = luminance > 0.6f ? engine::Color{0.12f, 0.12f, 0.14f, 1.0f}
                                             : engine::Color{1.0f, 1.0f, 0.98f, 1.0f};
  if (companyName.empty()) return {{std::string(storeName), 0.5f, 0.62f, ink}};
  return {{std::string(companyName), 0.64f, 0.5f, ink},
          {std::string(storeName), 0.22f, 0.34f, Shade(ink, luminance > 0.6f ? 1.0f : 0.9f)}};
}

void StoreSign::Start() {
  const engine::SettingsStore* settings = services().settings;
  companyName = settings ? settings->GetString(game::keys::CompanyName) : std::string();
  // Without a face nothing is painted, though companyName has already been replaced.
  engine::MeshRenderer* renderer = face.get();
  if (!renderer) return;
  // A little darker at the foot, as a lit face looks.
  const engine::TextureRef background = engine::MakeVerticalGradientTexture(
      "Sign plate", kFaceWidth, kFaceHeight, Shade(plate, 0.82f), Shade(plate, 1.04f));
  renderer->material().SetMainTexture(engine::PaintText("Sign " + storeName, background,
                                                        SignLines(storeName, companyName, plate),
                                                        engine::kBoldFontFile));
}

}  // namespace content
