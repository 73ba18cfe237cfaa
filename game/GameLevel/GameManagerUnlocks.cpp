// Build-menu and order-menu groups bought for good, and their lock overlays.

#include "engine/storage/SettingsStore.h"
#include "game/Common/SoundSlots.h"
#include "game/GameLevel/GameManager.h"
#include "game/Progress/Keys.h"

namespace game {

// A purchase checks the index, compares the money setting with the price, stores 1 under the
// group's key, then takes the price through AddMoney. KilitleriGuncelle runs last because it
// rereads those stored values to decide which overlays to hide.
DK_REFLECT_PART(GameManager, Unlocks) {
  DK_OP(BMarketKilitAc);
  DK_OP(UrunSiparisKilitAc);
}

void GameManager::KilitleriGuncelle(const ObjectList& kilitler, std::string_view prefKeyPrefix) {
  // Overlays are only ever hidden here: nothing relocks a group.
  for (std::size_t i = 0; i < kilitler.size(); ++i) {
    // Slot i pairs with key i, so the list order must match the stored indexes; empty slots are
    // skipped.
    if (kilitler[i] && settings().GetInt(keys::Family(prefKeyPrefix, static_cast<int>(i))) == 1) {
      kilitler[i]->SetActive(false);
    }
  }
}

void GameManager::BMarketKilitAc(int i) {
  SesCal(sounds::Click);
  if (i < 0 || i >= static_cast<int>(MarketKilitFiyatlari.size())) return;
  const int price = MarketKilitFiyatlari[static_cast<std::size_t>(i)];
  // Money equal to the price is enough: with 500 held and a price of 500, 500 < 500 is false and
  // the purchase goes on.
  if (settings().GetInt(keys::Para) < price) {
    ParaYetersiz();
    return;
  }
  settings().SetInt(keys::Family(keys::BuildKilit, i), 1);
  AddMoney(-price);
  KilitleriGuncelle(BuildMarketKilitler, keys::BuildKilit);
}

void GameManager::UrunSiparisKilitAc(int i) {
  if (i < 0 || i >= static_cast<int>(UrunSiparisKilitler.size())) return;
  if (settings().GetInt(keys::Para) < kUrunSiparisKilitFiyati) {
    ParaYetersiz();
    return;
  }
  settings().SetInt(keys::Family(keys::UrunSipKilit, i), 1);
  AddMoney(-kUrunSiparisKilitFiyati);
  KilitleriGuncelle(UrunSiparisKilitler, keys::UrunSipKilit);
}

}  // namespace game
