// Customising the shown vehicle: paint and wrap previews, their purchase and their undoing,
// the customisation tabs, and the saved camber and suspension put on the vehicle at start.

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Toggle.h"
#include "game/Garage/GarageManager.h"
#include "game/Garage/GarageRules.h"
#include "game/Progress/Keys.h"
#include "packages/vehicle/Customization.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

// Tries paint and wraps directly on the selected vehicle's body material and marks each trial in
// the settings: BoyaAl for paint and KaplamaAl for wraps are 0 with nothing pending, 1 during a
// preview and 2 once paid. SonBoya and SonKaplama hold the finish to go back to; a purchase
// replaces them with what the body shows, and GeriButtonSepetKontrol puts them back on the body.
// BoyaKayit reads the same marks, so a purchase has to change them before it saves.
bool SameColor(engine::Color a, engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  // The squared distance is compared, so 1e-10 stands for a distance of 0.00001: one channel off
  // by 0.001 gives 0.000001 and counts as another colour.
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

DK_REFLECT_PART(GarageManager, Customize) {
  DK_OP(ModifyBtnKaydedici);
  DK_OP(modifyToggleKapat);
  DK_OP(OrjinRenkAyarla);
  DK_OP(Kaplamaci);
  DK_OP(GeriButtonSepetKontrol);
  DK_OP(IlkSupCamber);
  DK_OP(Kamberci);
  DK_FIELD(BoyaRengi);
  DK_FIELD(BoyaKaplamasi);
}

engine::Vec3 GarageManager::BoyaRengi() const {
  const engine::Material* body = Boya();
  if (!body) return engine::Vec3(0.0f);
  const engine::Color c = body->color();
  return {c.r, c.g, c.b};
}

int GarageManager::BoyaKaplamasi() const {
  const engine::Material* body = Boya();
  // A missing body ends the loop at once and gives -1, the same answer as a texture outside the
  // list.
  for (std::size_t i = 0; body && i < Kaplamalar.size(); ++i) {
    if (Kaplamalar[i] == body->mainTexture()) return static_cast<int>(i);
  }
  return -1;
}

// Takes what the body shows now as the finish to return to, so it has to run before a preview
// begins.
void GarageManager::ModifyBtnKaydedici() {
  settings().SetInt(keys::SonSeciliArac, SeciliArac());
  if (engine::Material* body = Boya()) {
    SonBoya = body->color();
    SonKaplama = body->mainTexture();
  }
  settings().SetInt(keys::KaplamaAl, 0);
  settings().SetInt(keys::BoyaAl, 0);
}

void GarageManager::modifyToggleKapat(int hangiT) {
  if (hangiT != 4 && !(Seskaynagi && Seskaynagi->isPlaying())) SesCal(3);
  for (std::size_t i = 0; i < ModifyToggle.size(); ++i) {
    // Each pass hides the panels and opens the chosen one again, so with 2 the last pass leaves
    // panel 2 open; 4 opens none and plays no sound.
    for (const ObjectRef& panel : ModfiyPaneller) Show(panel, false);
    if (static_cast<int>(i) != hangiT) {
      if (ModifyToggle[i]) ModifyToggle[i]->SetIsOnWithoutNotify(false);
      if (i < ModfiyPaneller.size()) Show(ModfiyPaneller[i], false);
    }
    if (hangiT != 4 && hangiT >= 0 && hangiT < static_cast<int>(ModfiyPaneller.size())) {
      Show(ModfiyPaneller[static_cast<std::size_t>(hangiT)], true);
    }
  }
}

void GarageManager::RenkOnizle(engine::Color color) {
  if (BuyMode != 1) return;
  engine::Material* body = Boya();
  if (!body) return;
  body->SetColor(color);
  if (SameColor(color, SonBoya)) {
    Show(BuyBtn, false);
    return;
  }
  // With this mark at 1, BoyaKayit leaves the paid colours alone and GeriButtonSepetKontrol knows
  // there is something to undo.
  settings().SetInt(keys::BoyaAl, 1);
  Show(BuyBtn, true);
  SetLabel(AracFiyatText, N0(garage::kPaintPrice));
}

void GarageManager::OrjinRenkAyarla() {
  if (engine::Material* body = Boya()) body->SetColor(SonBoya);
  SesCal(1);
  Show(BuyBtn, false);
}

void GarageManager::Kaplamaci(int i) {
  engine::Material* body = Boya();
  if (!body || i < 0 || i >= static_cast<int>(Kaplamalar.size())) return;
  HangiKaplama = i;
  body->SetMainTexture(Kaplamalar[static_cast<std::size_t>(i)]);
  if (body->mainTexture() != SonKaplama) {
    Show(BuyBtn, true);
    settings().SetInt(keys::KaplamaAl, 1);
    if (i == garage::kPlainBody) {
      SetLabel(AracFiyatText, "free");
      body->SetColor(SonBoya);
    } else {
      // Fixed text: it has to change together with kWrapPrice, the 5000 that KaplamaSatinAl takes.
      SetLabel(AracFiyatText, "5.000");
      body->SetColor(engine::Color::white);
    }
  } else {
    Show(BuyBtn, false);
    settings().SetInt(keys::KaplamaAl, 0);
    if (i == garage::kPlainBody) body->SetColor(SonBoya);
  }
}

void GarageManager::BoyaSatinAl() {
  engine::Material* body = Boya();
  if (settings().GetInt(keys::Para) < garage::kPaintPrice) {
    ParaYetersiz();
    return;
  }
  settings().SetInt(keys::Para, settings().GetInt(keys::Para) - garage::kPaintPrice);
  // Has to come before BoyaKayit, which skips the paid colours while this mark is 1.
  settings().SetInt(keys::BoyaAl, 2);
  Show(BuyBtn, false);
  BoyaKayit();
  if (body) SonBoya = body->color();
  SetLabel(AracFiyatText, "");
  SesCal(1);
  settings().Commit();  // the money and the finish paid for, as one change
}

void GarageManager::KaplamaSatinAl() {
  const bool plain = HangiKaplama == garage::kPlainBody;
  // The plain body passes with no money at all; a wrap needs 5000, and having exactly 5000 leaves
  // 0.
  if (settings().GetInt(keys::Para) < garage::kWrapPrice && !plain) {
    ParaYetersiz();
    return;
  }
  if (!plain) settings().SetInt(keys::Para, settings().GetInt(keys::Para) - garage::kWrapPrice);
  settings().SetInt(keys::KaplamaAl, 2);
  if (engine::Material* body = Boya()) {
    SonKaplama = body->mainTexture();
    SonBoya = body->color();
  }
  BoyaKayit();
  Show(BuyBtn, false);
  SesCal(1);
  settings().Commit();
}

void GarageManager::GeriButtonSepetKontrol() {
  engine::Material* body = Boya();
  if (body && settings().GetInt(keys::BoyaAl) == 1) body->SetColor(SonBoya);
  if (body && settings().GetInt(keys::KaplamaAl) == 1) {
    body->SetMainTexture(SonKaplama);
    // Kaplamaci changes the colour along with the wrap, so both go back.
    body->SetColor(SonBoya);
  }
  settings().SetInt(keys::BoyaAl, 0);
  settings().SetInt(keys::KaplamaAl, 0);
  Show(BuyBtn, false);
}

void GarageManager::OnApplicationQuit() {
  // A visible BuyBtn stands for something unpaid, so the preview is undone and no finish is saved;
  // otherwise the finish is saved if the selected vehicle is the one in SonSeciliArac.
  if (BuyBtn && BuyBtn->activeInHierarchy()) {
    GeriButtonSepetKontrol();
  } else if (settings().GetInt(keys::SonSeciliArac) == SeciliArac()) {
    BoyaKayit();
  }
  settings().SetInt(keys::KaplamaAl, 0);
  settings().SetInt(keys::BoyaAl, 0);
}

// Start calls this before Kamberci, which reads both values.
void GarageManager::IlkSupCamber() {
  if (settings().GetInt(keys::ilkkit) != 0) return;
  settings().SetFloat(keys::FSusp, 0.2f);
  settings().SetFloat(keys::RSusp, 0.2f);
}

// One set of values serves whichever vehicle is selected; a number out of range, an empty slot or
// a missing VehicleController ends the call with nothing changed.
void GarageManager::Kamberci() {
  const int v = SeciliArac();
  if (v < 0 || v >= static_cast<int>(Araclar.size()) || !Araclar[static_cast<std::size_t>(v)]) {
    return;
  }
  auto* car = Araclar[static_cast<std::size_t>(v)]->GetComponent<vehicle::VehicleController>();
  if (!car) return;
  vehicle::SetFrontCambers(*car, settings().GetFloat(keys::FCamber));
  vehicle::SetRearCambers(*car, settings().GetFloat(keys::RCamber));
  vehicle::SetFrontSuspensionDistances(*car, settings().GetFloat(keys::FSusp));
  vehicle::SetRearSuspensionDistances(*car, settings().GetFloat(keys::RSusp));
}

}  // namespace game
