/*
 * Keeps the plate text in the settings store and copies it from there to the screen: at start to
 * the labels and the placeholder, after a change to the labels alone.
 */
#include "game/Garage/PlakaManager.h"

#include "engine/core/Services.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/Progress/Keys.h"

namespace game {

DK_REFLECT(PlakaManager) {
  DK_OP(PlakaDegistir);
  DK_OP(PlakaYazdir);
}

void PlakaManager::Start() {
  PlakaYazdir();
  plakaTutucuEsitle(PlaceHolderText.get());
}

void PlakaManager::PlakaDegistir(std::string plakaText) {
  // Stored first, because PlakaYazdir reads the text back from the settings and would otherwise
  // show the old plate.
  services().settings->SetString(keys::plaka, plakaText);
  PlakaYazdir();
}

void PlakaManager::PlakaYazdir() {
  const std::string& plate = services().settings->GetString(keys::plaka);
  for (const auto& label : Plaka) {
    if (label) label->SetText(plate);
  }
}

void PlakaManager::plakaTutucuEsitle(engine::Text* Tutucu) {
  if (Tutucu) Tutucu->SetText(services().settings->GetString(keys::plaka));
}

}  // namespace game
