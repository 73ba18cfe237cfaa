/*
 * Derives the button's state from the label's text each frame, so code that sets the label need
 * not know about the button.
 */
#include "game/Reklam/ReklamTeklifi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Reklam/OdulKurallari.h"

namespace game {

DK_REFLECT(ReklamTeklifi) {
  DK_FIELD(teklifText);
  DK_FIELD(izleButonu);
}

void ReklamTeklifi::LateUpdate() {
  if (!teklifText || !izleButonu) return;
  const bool teklifte = teklifText->text() != kAlindi;
  if (izleButonu->activeSelf() != teklifte) izleButonu->SetActive(teklifte);
}

}  // namespace game
