/*
 * Fills in the starting settings once, with ilkkit as the guard: a non-zero value there leaves
 * everything untouched.
 */
#include "game/Progress/FirstRun.h"

#include "engine/storage/SettingsStore.h"
#include "game/Progress/Keys.h"

namespace game {

void WriteGarageFirstRunValues(engine::SettingsStore& settings) {
  if (settings.GetInt(keys::ilkkit) != 0) return;
  settings.SetFloat(keys::FSusp, 0.2f);
  settings.SetFloat(keys::RSusp, 0.2f);
  // Set together with the values, so a later call returns early and cannot put the money back to
  // 15000.
  settings.SetInt(keys::ilkkit, 1);
  settings.SetInt(keys::Para, 15000);
  settings.SetInt(keys::Family(keys::MagazaKilit, 0), 1);
  settings.SetFloat(keys::SesDuzeyi, 0.5f);
  settings.SetInt(keys::qualityIndexPref, 0);
  settings.SetInt(keys::HamgiKalite, 0);
}

}  // namespace game
