/*
 * Puts the saved finish on the body material at start, if there is one.
 */
#include "game/Garage/AracBoyasi.h"

#include "engine/core/Services.h"
#include "game/Garage/SavedFinish.h"

namespace game {

DK_REFLECT(AracBoyasi) {}

void AracBoyasi::Start() {
  if (boya) ApplySavedFinish(*services().settings, *boya, Kaplamalar);
}

}  // namespace game
