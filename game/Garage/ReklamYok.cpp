/*
 * Answers a request for a rewarded advertisement with a logged warning and, where a text is
 * assigned, an on-screen notice.
 */
#include "game/Garage/ReklamYok.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace game {

DK_REFLECT(ReklamYok) {
  DK_OP(ShowRewardedAd);
  DK_FIELD(DurumText);
}

void ReklamYok::ShowRewardedAd() {
  engine::Log::Warning("ReklamYok: no advertising controller in this build; no reward given");
  if (DurumText) DurumText->SetText(kNotice);
}

}  // namespace game
