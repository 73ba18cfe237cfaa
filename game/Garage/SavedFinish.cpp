#include "game/Garage/SavedFinish.h"

#include "engine/render/Material.h"
#include "engine/storage/SettingsStore.h"
#include "game/Garage/GarageRules.h"
#include "game/Progress/Keys.h"

namespace game {

void ApplySavedFinish(const engine::SettingsStore& settings, engine::Material& body,
                      const std::vector<engine::TextureRef>& wraps) {
  // Settings from before the garage existed (or from a first run in the level) hold no finish:
  // the body keeps its own colour rather than turning black.
  if (settings.TypeOf(keys::CarColorRed) != engine::SettingsStore::Type::Float) return;
  body.SetColor({settings.GetFloat(keys::CarColorRed), settings.GetFloat(keys::CarColorGreen),
                 settings.GetFloat(keys::CarColorBlue), 1.0f});
  const int wrap = settings.GetInt(keys::KayitKaplama);
  if (wrap >= 0 && wrap < garage::kPlainBody && wrap < static_cast<int>(wraps.size())) {
    body.SetColor(engine::Color::white);
    body.SetMainTexture(wraps[static_cast<std::size_t>(wrap)]);
  }
}

}  // namespace game
