// The stock list shown while arranging, the display fill labels and their capacity warning,
// and the tablet's overlays.

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/Common/SoundSlots.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/ListLines.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/Progress/Keys.h"

namespace game {

namespace {

constexpr float kFlashSeconds = 0.5f;

// Line n of the stock list as the k-th shown line, or hidden (k < 0).
void ShowStockLine(engine::GameObject& line, int k, int count) {
  line.SetActive(k >= 0);
  if (k < 0) return;
  PlaceListLine(line, k);
  SetLineQuantity(line, count);
}

}  // namespace

DK_REFLECT_PART(GameManager, Stock) {
  DK_OP(StokDepoKontrol);
  DK_OP(TabletAcKapat);
}

void GameManager::StokDepoKontrol() {
  const RafKontrol* rk = RafKontrolOf(StokSanalNesne);
  if (!rk) {
    engine::Log::Warning("No store object being arranged to list the stock for");
    return;
  }
  engine::SettingsStore& s = settings();
  if (StokDepoPanel) {
    engine::Transform& list = StokDepoPanel->transform();
    const int lines =
        std::min(static_cast<int>(Urunler.size()), static_cast<int>(list.childCount()));
    int k = 0;
    for (int n = 0; n < lines; ++n) {
      const int count = s.GetInt(keys::Family(keys::StokUrun, n));
      // A stock rack takes cargo boxes only; a shelf never offers them.
      const bool offered = (n == kCargoBoxProduct) == rk->StokDepoMu && count > 0;
      ShowStockLine(StokDepoPanel->child(static_cast<std::size_t>(n)), offered ? k : -1, count);
      if (offered) ++k;
    }
  }
  const std::string fill =
      std::to_string(s.GetInt(keys::AktifUrunAdet)) + "/" + std::to_string(DisplayCapacity());
  if (StokKapText) StokKapText->SetText(fill);
  if (KasaStokKapText) KasaStokKapText->SetText(fill);
}

engine::Routine GameManager::StokKapasiteUyar() {
  SesCal(sounds::Refusal);
  co_await engine::WaitForSeconds{kFlashSeconds};
  if (StokKapText) StokKapText->color = engine::Color::red;
  co_await engine::WaitForSeconds{kFlashSeconds};
  if (StokKapText) StokKapText->color = engine::Color::white;
}

void GameManager::TabletAcKapat(bool i) {
  ShowObject(MapCanvas, i);
  ShowObject(FpsPanel, i);
}

}  // namespace game
