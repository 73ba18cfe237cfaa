// Arranging a placed store object: choosing its sections and putting product items on them or
// taking them back, within the display capacity the cargo boxes give.

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/NameDigits.h"
#include "engine/ui/Text.h"
#include "game/Common/SoundSlots.h"
#include "game/Common/StoreObjectChildren.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/GameLevel/StoreObjectParts.h"
#include "game/Progress/Keys.h"
#include "game/Progress/SettingChecks.h"

namespace game {

namespace {

// Children of a store object by role.

}  // namespace

DK_REFLECT_PART(GameManager, Shelves) {
  DK_OP(RafDuzenle);
  DK_OP(rafYonet);
  DK_OP(RafNesneUret);
  DK_OP(RafNesneKaldir);
  DK_OP(rafDuzenlemeBitir);
}

int GameManager::DisplayCapacity() const {
  return WholePart(settings().GetFloat(keys::KutuUrunBolum));
}

void GameManager::PlaceSectionMarker() {
  if (!rafSeciciObje || !raf) return;
  // A box shelf's marker stays at its own x: its sections differ only in height and depth.
  const engine::Vec3 section = raf->transform().localPosition();
  engine::Transform& marker = rafSeciciObje->transform();
  const float x = KutuRafiMi ? marker.localPosition().x : section.x;
  marker.SetLocalPosition({x, section.y, section.z});
}

void GameManager::RafDuzenle(bool ReyoncuMu) {
  const ObjectRef target = ReyoncuMu ? ReyoncuCalisanRaf : SanalNesne;
  RafKontrol* rk = RafKontrolOf(target);
  if (!rk) {
    engine::Log::Warning("Nothing to arrange: no store object with shelves selected");
    return;
  }
  if (rk->FashionMu) {
    SesCal(sounds::Refusal);
    return;
  }
  if (rk->Raflar.empty() || !rk->Raflar[0]) {
    engine::Log::Warning("Store object '" + target->name() + "' has no shelf sections");
    return;
  }
  if (!ReyoncuMu && target->transform().childCount() <= children::ArrangingView) {
    engine::Log::Warning("Store object '" + target->name() + "' has no arranging viewpoint");
    return;
  }
  TabletAcKapat(false);
  if (rk->KasiyerVarMi) {
    // The player takes over from the cashier.
    KasiyerSil(rk);
    KasaPanelSifirla();
  }
  if (rk->KasaMi) ShowObject(UrunOkutBtn, rk->KasadaMusteriVarMi);
  StokSanalNesne = target;
  KutuRafiMi = rk->KutuRafMi;
  rafSutun = 0;
  if (RafSutunText) RafSutunText->SetText("1");
  raf = rk->Raflar[0];
  rafSutunSinir = static_cast<int>(rk->Raflar.size()) - 1;
  rafsinir = rk->rafSinir;
  rafSatir = ItemCount(raf);
  if (!ReyoncuMu) {
    ShowObject(ReyoncuEkleBtn, !rk->StokDepoMu);
    if (StokDepoPanel) {
      engine::Transform& panel = StokDepoPanel->transform();
      const engine::Vec3 at = panel.position();
      panel.SetPosition({at.x, 0.0f, at.z});
    }
    if (engine::GameObject* player = Player()) {
      const engine::Transform& view = target->child(children::ArrangingView).transform();
      PlayerSonKonum = player->transform().position();
      player->transform().SetPositionAndRotation(view.position(), view.rotation());
    }
    rafSeciciObje = ObjectRef(target->child(children::SectionMarker));
    rafSeciciObje->SetActive(true);
    PlaceSectionMarker();
    ShowObject(KasaPanel, rk->KasaMi);
    ShowObject(StokePanel, !rk->KasaMi);
  }
  StokDepoKontrol();
}

void GameManager::rafYonet(int i) {
  if (rafSutun > rafSutunSinir || rafSutun < 0) return;
  const RafKontrol* rk = RafKontrolOf(StokSanalNesne);
  if (!rk) return;
  rafSutun = std::clamp(rafSutun + i, 0, rafSutunSinir);
  if (RafSutunText) RafSutunText->SetText(std::to_string(rafSutun + 1));
  if (rafSutun >= static_cast<int>(rk->Raflar.size())) {
    engine::Log::Warning("Section " + std::to_string(rafSutun) + " is missing");
    return;
  }
  raf = rk->Raflar[rafSutun];
  rafSatir = ItemCount(raf);
  PlaceSectionMarker();
}

void GameManager::RafNesneUret(int i) {
  const TemplateList& products = KutuRafiMi ? Urunler : KuruluUrunler;
  if (!raf) {
    engine::Log::Warning("No shelf section selected to put product " + std::to_string(i) + " on");
    return;
  }
  if (i < 0 || i > kCargoBoxProduct || i >= static_cast<int>(products.size()) || !products[i]) {
    engine::Log::Warning("No product template " + std::to_string(i));
    return;
  }
  if (ItemCount(raf) >= rafsinir) return;
  engine::SettingsStore& s = settings();
  if (i != kCargoBoxProduct && s.GetInt(keys::AktifUrunAdet) >= DisplayCapacity()) {
    StartRoutine(StokKapasiteUyar());
    return;
  }
  const std::string stockKey = keys::Family(keys::StokUrun, i);
  // The stock list offers only what is in stock; a stale button or a script may not.
  if (s.GetInt(stockKey) <= 0) {
    engine::Log::Warning("No unit of product " + std::to_string(i) + " in stock to put out");
    return;
  }
  s.SetInt(stockKey, s.GetInt(stockKey) - 1);
  PutShelfItem(*products[i], raf->transform(), kItemSpacing * static_cast<float>(rafSatir));
  ++rafSatir;
  if (i == kCargoBoxProduct) {
    KargoKutuYerlestir(+1);
  } else {
    s.SetInt(keys::AktifUrunAdet, SaturatingAdd(s.GetInt(keys::AktifUrunAdet), 1));
  }
  MarkLayoutChanged();
  StokDepoKontrol();
}

void GameManager::RafNesneKaldir() {
  if (ItemCount(raf) == 0) return;
  // The last item placed: the last child still standing (one taken this frame is still there).
  engine::GameObject* item = nullptr;
  for (engine::Transform* child : raf->transform().children()) {
    if (!child->gameObject().destroying()) item = &child->gameObject();
  }
  rafSatir = ItemCount(raf) - 1;
  const std::optional<int> product = engine::DigitsOfName(item->name());
  const bool known = product && *product >= 0 && *product <= kCargoBoxProduct;
  engine::SettingsStore& s = settings();
  if (!known) {
    // Nothing to give back to stock for an item that names no product.
    engine::Log::Warning("Shelf item '" + item->name() + "' names no product");
  } else {
    if (*product != kCargoBoxProduct) {
      s.SetInt(keys::AktifUrunAdet, std::max(0, SaturatingAdd(s.GetInt(keys::AktifUrunAdet), -1)));
    }
    const std::string stockKey = keys::Family(keys::StokUrun, *product);
    s.SetInt(stockKey, SaturatingAdd(s.GetInt(stockKey), 1));
  }
  scene().Destroy(*item);
  MarkLayoutChanged();
  if (known && *product == kCargoBoxProduct) {
    KargoKutuYerlestir(-1);
    // The goods already on display stay; the player is only told the shelf is over capacity.
    if (s.GetInt(keys::AktifUrunAdet) > DisplayCapacity()) StartRoutine(StokKapasiteUyar());
  }
  StokDepoKontrol();
}

void GameManager::rafDuzenlemeBitir() {
  StokSanalNesne = nullptr;
  ShowObject(rafSeciciObje, false);
  if (engine::GameObject* player = Player()) {
    player->transform().SetPosition(PlayerSonKonum);
    player->transform().SetEulerAngles(LevelHeading());
  }
}

}  // namespace game
