// The game level's start-up sequence, its frame work, scene changes, quit and pause.

#include "game/GameLevel/GameManager.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Controls/Joystick.h"
#include "game/Customers/MusteriSpawner.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/Progress/FirstRun.h"
#include "game/Progress/Keys.h"
#include "game/Progress/SettingChecks.h"
#include "game/Reklam/reklamkontrol.h"
#include "packages/minimap/Minimap.h"
#include "packages/minimap/RouteNavigation.h"

namespace game {

// A new concern has to be called here as well as registered in its own file, or its members stay
// unregistered.
DK_REFLECT(GameManager) {
  GameManager::ReflectStartUp(type);
  GameManager::ReflectAds(type);
  GameManager::ReflectCargo(type);
  GameManager::ReflectCustomers(type);
  GameManager::ReflectDay(type);
  GameManager::ReflectEmployees(type);
  GameManager::ReflectFeedback(type);
  GameManager::ReflectFuel(type);
  GameManager::ReflectLayout(type);
  GameManager::ReflectOrder(type);
  GameManager::ReflectPayment(type);
  GameManager::ReflectPlacement(type);
  GameManager::ReflectPrices(type);
  GameManager::ReflectShelves(type);
  GameManager::ReflectStock(type);
  GameManager::ReflectStocker(type);
  GameManager::ReflectUnlocks(type);
  GameManager::ReflectVehicle(type);
}

DK_REFLECT_PART(GameManager, StartUp) {
  DK_OP(ilkkitGameLevel);
  DK_OP(KayitSistemYukle);
  DK_OP(MagazaKonumAyarla);
  DK_OP(IlanKilitAyarla);
  DK_OP(SiyahFadeBasla);
  DK_OP(SahneGonder);
  DK_OP(SahneGonderDirekt);
  DK_OP(ZamanDur);
  DK_OP(ListenerAc);
  DK_FIELD(PlayerAktif);
  DK_FIELD(Magazalar);
  DK_FIELD(PlayerSpawnKonumlar);
  DK_FIELD(MagazaNesne);
  DK_FIELD(Urunler);
  DK_FIELD(KuruluUrunler);
  DK_FIELD(BuildMarketKilitler);
  DK_FIELD(UrunSiparisKilitler);
  DK_FIELD(SanalNesne);
  DK_FIELD(StokSanalNesne);
  DK_FIELD(raf);
  DK_FIELD(rafSeciciObje);
  DK_FIELD(farClipPlaneValue);
  DK_FIELD(UrunFiyatCarpan);
  DK_FIELD(rafSutun);
  DK_FIELD(rafSatir);
  DK_FIELD(rafsinir);
  DK_FIELD(rafSutunSinir);
  DK_FIELD(UrunAdet);
  DK_FIELD(HangiNesne);
  DK_FIELD(KargoKutuSinir);
  DK_FIELD(HangiTuto);
  DK_FIELD(MusteriUretilicek);
  DK_FIELD(UrunAlisFiyatlar);
  DK_FIELD(paraBirimleri);
  DK_FIELD(ReklamEffectleri);
  DK_FIELD(MarketKilitFiyatlari);
  DK_FIELD(NesneFiyatlari);
  DK_FIELD(KapiMusait);
  DK_FIELD(GazAcik);
  DK_FIELD(KonumTemizMi);
  DK_FIELD(MarketMi);
  DK_FIELD(SonKutuUrunBool);
  DK_FIELD(RaflariBos);
  DK_FIELD(DukkanAcikMi);
  DK_FIELD(DukkanDuzenlemeAktif);
  DK_FIELD(YeniUrunMu);
  DK_FIELD(KutuRafiMi);
  DK_FIELD(uyariAcikMi);
  DK_FIELD(VitrinObjelerKonum);
  DK_FIELD(KasaObjelerKonum);
  DK_FIELD(MagazaObjeler);
  DK_FIELD(PlayerSonKonum);
}

engine::SettingsStore& GameManager::settings() const {
  return *services().settings;
}

int GameManager::SeciliMagaza() const {
  return IndexSetting(settings(), keys::SeciliMagaza, kStoreCount);
}

void GameManager::AddMoney(int amount) {
  settings().SetInt(keys::Para, SaturatingAdd(settings().GetInt(keys::Para), amount));
  ParaYazdir();
}

// An unset reference gives null here, so callers need to test only the result.
RafKontrol* GameManager::RafKontrolOf(const ObjectRef& object) const {
  return object ? object->GetComponent<RafKontrol>() : nullptr;
}

// The order matters: the settings and the layout file are put in order first, then the first-run
// step and the layout load read them. The store's position, customer target and price factor
// follow from the selected store, so its index is checked before any of them.
void GameManager::Start() {
  // Until the garage scene exists the level can be the first thing a fresh install runs.
  WriteGarageFirstRunValues(settings());
  StoreData();  // finishes or drops a save a crash interrupted, before anything reads the file
  IndexSetting(settings(), keys::SeciliMagaza, kStoreCount, true);
  ilkkitGameLevel();
  KayitSistemYukle();
  map = scene().FindObjectOfType<minimap::Minimap>(true);
  mapnav = scene().FindObjectOfType<minimap::RouteNavigation>(true);
  reklam = engine::Ref<reklamkontrol>(scene().FindObjectOfType<reklamkontrol>(true));
  MagazaKonumAyarla();
  MusteriKonumlariUret();
  SiyahFadeBasla();
  AracAc();
  IlanKilitAyarla();
  const float volume = settings().GetFloat(keys::SesDuzeyi);
  SetSesLevel(volume);
  // The volume has just been applied, so the slider is only moved to match, without telling its
  // listeners.
  if (SesSlider) SesSlider->SetValueWithoutNotify(volume);
  SetQuality(settings().GetInt(keys::qualityIndexPref));
  ParaYazdir();
  // The box limit grows with the vehicle: index 0 carries 4 boxes, index 3 carries 16.
  KargoKutuSinir = IndexSetting(settings(), keys::SeciliArac, kVehicleCount, true) * 4 + 4;
  const auto store = static_cast<std::size_t>(SeciliMagaza());
  // A store without a spawner point leaves musteriSpawner as it was, so code using it has to allow
  // for none.
  if (store < MusteriSpawnerKonumlar.size() && MusteriSpawnerKonumlar[store]) {
    musteriSpawner =
        engine::Ref<MusteriSpawner>(MusteriSpawnerKonumlar[store]->GetComponent<MusteriSpawner>());
  }
  KilitleriGuncelle(BuildMarketKilitler, keys::BuildKilit);
  KilitleriGuncelle(UrunSiparisKilitler, keys::UrunSipKilit);
  BekleyenKargoYukle();
}

void GameManager::FixedUpdate() {
  // Before the step, so the pedestrians' spawn zone on it meets what the player has reached.
  FollowControlled();
}

void GameManager::Update() {
  RetryStoreDataSave();
  BenzinYak();
  // Repeated each frame so that the marker does not wait for the next physics step.
  FollowControlled();
}

void GameManager::FollowControlled() {
  // The marker follows whoever the player controls.
  const engine::GameObject* controlled = Suruyor() ? SeciliArac() : Player();
  // Position and rotation are both copied; with no marker or no controlled figure, the marker
  // stays where it is.
  if (PAracKonum && controlled) {
    const engine::Transform& figure = controlled->transform();
    PAracKonum->transform().SetPositionAndRotation(figure.position(), figure.rotation());
  }
}

void GameManager::OnApplicationQuit() {
  SaveStoreChanges();
}

// Phones may end an app in the background without a quit call, so going into pause saves too.
// Resuming needs nothing.
void GameManager::OnApplicationPause(bool paused) {
  if (paused) SaveStoreChanges();
}

// Runs until its flag is set, which happens last, so a run cut short before that simply writes the
// same values again.
void GameManager::ilkkitGameLevel() {
  if (settings().GetInt(keys::ilkkitGame) != 0) return;
  ShowObject(KarsilamaPanel, true);
  for (int n = 0; n < kGoodsCount; ++n) {
    // Each product starts 5 above its purchase price, so one bought at 12 sells at 17; a product
    // missing from the price list counts as 0 and starts at 5.
    const int price = n < static_cast<int>(UrunAlisFiyatlar.size()) ? UrunAlisFiyatlar[n] : 0;
    settings().SetFloat(keys::Family(keys::SatisFiyatUrun, n), static_cast<float>(price + 5));
  }
  // A layout without the settings of the run that saved it means those settings were lost or
  // reset, not that this is a new player: the store is kept and loaded as usual.
  if (StoreDataExists()) {
    engine::Log::Warning(
        "The settings start afresh but a store layout is saved: keeping it, not clearing it");
  }
  settings().SetInt(keys::ilkkitGame, 1);
}

// Loads the saved layout only when the selected store is the one last played. For another store
// nothing is loaded, and the stock, box and item counts start from zero, since they described the
// former store's contents.
void GameManager::KayitSistemYukle() {
  engine::SettingsStore& s = settings();
  if (s.GetInt(keys::SonSeciliMagaza) == SeciliMagaza()) {
    LoadStoreChanges();
  } else {
    // The count includes the cargo box's own index, so its stock is cleared along with the goods.
    for (int n = 0; n < kProductCount; ++n) {
      s.SetInt(keys::Family(keys::StokUrun, n), 0);
    }
    s.SetInt(keys::KutuUrunAdeti, 0);
    s.SetInt(keys::AktifKutuAdet, 0);
    s.SetInt(keys::SatilanUrunAdet, 0);
    s.SetInt(keys::AktifUrunAdet, 0);
    s.SetFloat(keys::KutuUrunBolum, 0.0f);
    s.SetInt(keys::SonKutuUrunBool, 0);
  }
  // Read after both branches, so the member gets either the saved flag or the one just reset.
  SonKutuUrunBool = s.GetInt(keys::SonKutuUrunBool) != 0;
  // Has to follow the comparison above: written earlier, it would make every store look like the
  // last one played and load the wrong layout.
  s.SetInt(keys::SonSeciliMagaza, SeciliMagaza());
}

// Puts the player at the selected store's start point, opens its doors, sets its price factor and
// highlights it on the map. Each part is skipped on its own when the scene has no entry for it.
void GameManager::MagazaKonumAyarla() {
  const int s = SeciliMagaza();
  // Gives null both for an index past the list's end and for an unset entry, so one test covers
  // both.
  auto at = [s](const ObjectList& list) -> engine::GameObject* {
    if (s < 0 || s >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(s)].get();
  };
  engine::GameObject* spawn = at(PlayerSpawnKonumlar);
  if (!spawn) {
    // A saved index the scene has no store for: keep the player where the scene put it.
    engine::Log::Error("No player start point for store " + std::to_string(s));
  } else if (!PlayerAktif.empty() && PlayerAktif[0]) {
    PlayerAktif[0]->transform().SetPosition(spawn->transform().position());
    PlayerAktif[0]->transform().SetRotation(spawn->transform().rotation());
    // The look pad keeps its own angles, so they are brought into line with the player's new
    // heading.
    JoyStickSifirla(spawn->transform());
  }
  if (engine::GameObject* open = at(MagazaAcikKapilar)) open->SetActive(true);
  if (engine::GameObject* closed = at(MagazaKapaliKapilar)) closed->SetActive(false);
  // Stores 0 to 3 get factors of 0.75, 1, 1.25 and 1.5.
  UrunFiyatCarpan = static_cast<float>(s) * 0.25f + 0.75f;
  if (s >= 0 && s < static_cast<int>(MarketMapimg.size()) && MarketMapimg[s]) {
    MarketMapimg[s]->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  }
}

void GameManager::IlanKilitAyarla() {
  const int reklam = settings().GetInt(keys::MusteriReklam);
  // The percent sign stands before the number, as Turkish writes it.
  if (TotalEffectText) TotalEffectText->SetText("%" + std::to_string(reklam));
  // An advertising effect of 35 in store 1 gives 7 + 2 + 5 = 14. The division drops the remainder,
  // so an effect of 4 adds nothing.
  MusteriUretilicek = reklam / 5 + 2 * SeciliMagaza() + 5;
  for (std::size_t i = 0; i < ReklamAlButonlar.size(); ++i) {
    // Buttons are only hidden here, never shown again: a package whose setting is 1 has been
    // bought.
    if (settings().GetInt(keys::Family(keys::MusteriReklamBuyKilit, static_cast<int>(i))) == 1) {
      ShowObject(ReklamAlButonlar[i], false);
    }
  }
}

// The condition already starts the fade; the body starts one only when that gave no valid handle.
void GameManager::SiyahFadeBasla() {
  if (!IsCoroutineRunning()) StartRoutine(SiyahEkranFade());
}

// Asking has an effect: each call starts a new fade and replaces the handle in fade_. The result
// describes that new routine, not an earlier one.
bool GameManager::IsCoroutineRunning() {
  fade_ = StartRoutine(SiyahEkranFade());
  return static_cast<bool>(fade_);
}

// The black screen is switched on for one second and then off, with no gradual change.
engine::Routine GameManager::SiyahEkranFade() {
  ShowObject(SiyahEkran, true);
  co_await engine::WaitForSeconds{1.0f};
  ShowObject(SiyahEkran, false);
}

void GameManager::SahneGonder(int i) {
  StartRoutine(SahneGonderGeciktir(i));
}

// Saves before the wait, while the store's objects are still in the scene, and only then asks for
// the next scene.
engine::Routine GameManager::SahneGonderGeciktir(int hsahne) {
  SaveStoreChanges();
  co_await engine::WaitForSeconds{0.1f};
  services().app->LoadSceneAsync(hsahne);
}

// Changes scene without the short wait. Time scale and audio pause are set back first, as a change
// made from a paused game would otherwise carry them into the next scene.
void GameManager::SahneGonderDirekt(int i) {
  time().SetTimeScale(1.0f);
  SaveStoreChanges();
  ListenerAc();
  services().app->LoadSceneAsync(i);
}

// The argument is the time scale itself: 0 stops game time and 1 runs it at normal speed.
void GameManager::ZamanDur(float i) {
  time().SetTimeScale(i);
}

void GameManager::ListenerAc() {
  if (services().audio) services().audio->SetListenerPaused(false);
}

// Gives the player and the look pad the same pitch and yaw and drops any roll. The world angles go
// in as the player's local ones, which agree only while its parent is not rotated.
void GameManager::JoyStickSifirla(engine::Transform& heading) {
  if (!joystick) return;
  const engine::Vec3 euler = heading.eulerAngles();
  if (joystick->player) joystick->player->transform().SetLocalEulerAngles({euler.x, euler.y, 0});
  joystick->xRotation = euler.x;
  joystick->yRotation = euler.y;
}

}  // namespace game
