// Where the level meets its advertising controller: the reward the next advertisement grants
// and the banner.

#include "engine/storage/SettingsStore.h"
#include "game/GameLevel/GameManager.h"
#include "game/Progress/Keys.h"
#include "game/Reklam/reklamkontrol.h"

namespace game {

DK_REFLECT_PART(GameManager, Ads) {
  DK_OP(HangiOdulSec);
  DK_FIELD(reklam);
}

void GameManager::HangiOdulSec(int i) {
  settings().SetInt(keys::HangiOdul, i);
}

void GameManager::ReklamBannerGoster() {
  if (reklam) reklam->showBanner();
}

}  // namespace game
