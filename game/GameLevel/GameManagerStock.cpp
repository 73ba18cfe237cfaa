// The stock list shown while arranging, the display fill labels and their capacity warning,
// the display capacity the cargo boxes on stock racks give, the tablet's overlays and the
// customer target points of the placed objects.

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/Progress/Keys.h"
#include "game/Progress/SettingChecks.h"

namespace game {

namespace {

constexpr int kRefusalSound = 1;
constexpr float kFlashSeconds = 0.5f;
constexpr float kFirstLineY = 2088.0f;
constexpr float kLineStep = 130.0f;
constexpr std::size_t kQuantityLabel = 0;   // child of a stock line
constexpr std::size_t kCustomerTarget = 5;  // child of a store object

// Line n of the stock list as the k-th shown line, or hidden (k < 0).
void ShowStockLine(engine::GameObject& line, int k, int count) {
  line.SetActive(k >= 0);
  if (k < 0) return;
  engine::RectTransform::Require(line).SetAnchoredPosition(
      {0.0f, kFirstLineY - kLineStep * static_cast<float>(k)});
  if (line.transform().childCount() <= kQuantityLabel) return;
  if (auto* label = line.child(kQuantityLabel).GetComponent<engine::Text>()) {
    label->SetText("x" + std::to_string(count));
  }
}

}  // namespace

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
  SesCal(kRefusalSound);
  co_await engine::WaitForSeconds{kFlashSeconds};
  if (StokKapText) StokKapText->color = engine::Color::red;
  co_await engine::WaitForSeconds{kFlashSeconds};
  if (StokKapText) StokKapText->color = engine::Color::white;
}

void GameManager::KargoKutuYerlestir(int i) {
  engine::SettingsStore& s = settings();
  const int placed = std::max(0, SaturatingAdd(s.GetInt(keys::AktifKutuAdet), i));
  const int boxes = SaturatingAdd(s.GetInt(keys::Family(keys::StokUrun, kCargoBoxProduct)), placed);
  float capacity = 0.0f;
  // With no box left anywhere there is nothing to average over: no capacity.
  if (boxes > 0) {
    const float perBox =
        static_cast<float>(s.GetInt(keys::KutuUrunAdeti)) / static_cast<float>(boxes);
    capacity = SonKutuUrunBool ? perBox * static_cast<float>(placed)
                               : s.GetFloat(keys::KutuUrunBolum) + perBox * static_cast<float>(i);
  }
  SonKutuUrunBool = false;
  s.SetInt(keys::AktifKutuAdet, placed);
  s.SetFloat(keys::KutuUrunBolum, capacity);
}

void GameManager::TabletAcKapat(bool i) {
  ShowObject(MapCanvas, i);
  ShowObject(FpsPanel, i);
}

void GameManager::MusteriKonumlariUret() {
  MagazaObjeler.clear();
  for (engine::GameObject* object : scene().FindGameObjectsWithTag("KayitNesne")) {
    MagazaObjeler.emplace_back(object);
  }
  VitrinObjelerKonum.clear();
  KasaObjelerKonum.clear();
  for (const ObjectRef& object : MagazaObjeler) {
    const RafKontrol* rk = RafKontrolOf(object);
    if (!rk) {
      engine::Log::Warning("Store object '" + object->name() + "' has no shelf control");
      continue;
    }
    // Stock racks and fixtures are no customer's target.
    if (!rk->KasaMi && (rk->StokDepoMu || rk->FashionMu)) continue;
    if (object->transform().childCount() <= kCustomerTarget) {
      engine::Log::Warning("Store object '" + object->name() + "' has no customer target point");
      continue;
    }
    ObjectList& targets = rk->KasaMi ? KasaObjelerKonum : VitrinObjelerKonum;
    targets.emplace_back(object->child(kCustomerTarget));
  }
}

}  // namespace game
