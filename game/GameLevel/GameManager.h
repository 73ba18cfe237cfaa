#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Aabb.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"
#include "engine/storage/CommittedFile.h"
#include "engine/time/Routine.h"

namespace engine {
class AudioMixer;
class AudioSource;
class Camera;
class Image;
class SettingsStore;
class Slider;
class Template;
class Text;
class Transform;
template <class C>
class TypeBuilder;
}  // namespace engine

namespace minimap {
class Minimap;
class RouteNavigation;
}  // namespace minimap

namespace vehicle {
class VehicleController;
}

namespace game {

class DayChart;
class Joystick;
class KasaSiraAyarla;
class MusteriKontrol;
class MusteriSpawner;
class RafKontrol;
class reklamkontrol;

using ObjectRef = engine::Ref<engine::GameObject>;
using ObjectList = std::vector<ObjectRef>;
using TemplateList = std::vector<const engine::Template*>;
using LabelRef = engine::Ref<engine::Text>;

// The game level's controller: owns the running store's state and most of its UI. Its rules
// are split by concern over the GameManager*.cpp files next to this header; the scene
// (content/) fills the references below.
class GameManager : public engine::Component {
  DK_COMPONENT(GameManager, engine::Component)

 public:
  // One placed store object in the layout file; the JSON property names are the field names.
  struct StoreObjectData {
    std::string Name;
    float PosX = 0, PosY = 0, PosZ = 0;
    float RotX = 0, RotY = 0, RotZ = 0, RotW = 1;
    std::vector<int> HangiRaf;
    std::vector<std::string> UrunName;
    std::vector<float> UrunPosX;
    int ToplamUrun = 0;
  };

  static constexpr int kStoreCount = 4;
  static constexpr int kVehicleCount = 4;
  static constexpr int kObjectTypeCount = 13;
  static constexpr int kGoodsCount = 33;       // product indices 0..32
  static constexpr int kCargoBoxProduct = 33;  // the cargo box's product index
  static constexpr int kProductCount = 34;     // goods and the cargo box
  static constexpr int kTutorialPages = 21;
  // A layout save the disk refused is tried again this many frames later.
  static constexpr int kLayoutRetryFrames = 60;
  static constexpr int kUrunSiparisKilitFiyati = 2000;  // one order-menu group
  static constexpr int kKargoSuresi = 10;               // seconds a store order takes to arrive
  static constexpr int kToptanciKonum = 4;  // TeslimKonumlar[4], the wholesaler's pick-up point
  // Advertising package i: 5,000, 10,000, 20,000.
  static constexpr int ReklamVermeFiyati(int i) { return 5000 * (i < 1 ? 1 : 2 * i); }

  // Scene-object arrays.
  ObjectList PlayerAktif;  // 0: the walking player character
  ObjectList AracAktif;    // 0: active while the player drives; it carries the vehicle camera
  ObjectList Araclar;      // the vehicles, by "SeciliArac"
  ObjectList Magazalar;
  ObjectList PlayerSpawnKonumlar;
  ObjectList AracSpawnKonumlar;
  TemplateList MagazaNesne;    // store-object templates by object type
  TemplateList Urunler;        // product templates (box shelves, stock list), 34
  TemplateList KuruluUrunler;  // product templates on display shelves
  ObjectList TeslimKonumlar;
  ObjectList MusteriSpawnerKonumlar;
  ObjectList MarketKilitImg;
  ObjectList BuildMarketKilitler;
  ObjectList UrunSiparisKilitler;
  ObjectList MagazaKapaliKapilar;
  ObjectList MagazaAcikKapilar;
  ObjectList ReklamAlButonlar;

  // Single scene objects and panels.
  ObjectRef MapCanvas;
  ObjectRef FpsPanel;
  ObjectRef ReklamPanel;
  ObjectRef TabletPanel;
  ObjectRef SiyahEkran;
  ObjectRef SanalNesne;
  ObjectRef StokSanalNesne;
  ObjectRef NesneBuildPanel;
  ObjectRef NesneDuzenlemePanel;
  ObjectRef StokDepoPanel;
  ObjectRef StokePanel;
  ObjectRef KasaPanel;
  ObjectRef UrunOkutBtn;
  ObjectRef ReyoncuEkleBtn;
  ObjectRef ReyoncuCalisanRaf;
  ObjectRef UyariPanel;
  ObjectRef TutoOncekiBtn;
  ObjectRef TutoSonrakiBtn;
  ObjectRef KarsilamaPanel;
  ObjectRef AracBinBtn;  // the get-in control, shown while the walker stands at the door

  // Transforms.
  ObjectRef PAracKonum;
  ObjectRef NesneUretKonum;

  // Sound.
  engine::Ref<engine::AudioSource> SesKaynagi;
  std::vector<engine::AudioClip> Sesler;  // by sound slot; slot 0 is unused
  engine::Ref<engine::Slider> SesSlider;

  // Pictures and cameras.
  std::vector<engine::TextureRef> TutoSprites;
  std::vector<LabelRef> KaliteText;
  std::vector<engine::Ref<engine::Camera>> MainCam;
  engine::Ref<engine::Image> Tutoimg;
  std::vector<engine::Ref<engine::Image>> MarketMapimg;
  engine::TextureRef AracKonumSprite;  // the parked vehicle's minimap icon

  // Labels.
  LabelRef TotalParaText;
  LabelRef RafSutunText;
  LabelRef StokKapText;
  LabelRef KasaStokKapText;
  LabelRef UyariText;
  LabelRef TutoimgSayText;
  LabelRef TotalEffectText;
  std::vector<LabelRef> Plaka;         // number plates on the vehicles
  std::vector<LabelRef> CompanyNames;  // the company name on the vehicles

  // Sale prices.
  ObjectRef SatisFiyatPanel;  // row i: product i's sale-price label, then its name label
  std::vector<engine::TextureRef> UrunlerSprite;  // product icons by product index
  std::vector<LabelRef> EtiketText;  // the price tag: 0 name, 1 purchase price, 2 sale price
  engine::Ref<engine::Image> EtiketUrunicon;
  int HangiUrun = 0;  // the product the price tag shows and a confirmed price goes to

  // Ordering.
  ObjectRef UrunSiparisPanel;  // the order page
  // The invoice: child i is product i's line, whose child 0 is its quantity label ("x12").
  ObjectRef FaturaStorePanel;
  ObjectRef ToptanciBtn;
  ObjectRef KargoSiparisBtn;
  ObjectRef SiparisUyariPanel;
  ObjectRef SipTinfoPnl;
  LabelRef StoreUrunAdetText;
  LabelRef FTutarText;
  LabelRef FKutuText;
  LabelRef SiparisUyariText;
  int FTopUrunAdet = 0;
  float FTopTutar = 0.0f;
  bool ToptanciMi = false;

  // Cargo.
  ObjectList KargoParkKonumlar;
  ObjectRef KargoTeslimAlBtn;
  ObjectRef KargoPanel;
  ObjectRef TeslimKonum;
  ObjectRef KargoSurePanel;  // the countdown's badge, shown from a store order to collection
  engine::Ref<engine::Image> targeticon;
  LabelRef KargoSureText;
  LabelRef KargoTotalParaText;
  LabelRef KargoReklamText;
  int GeciciKUA = 0;
  int HangiKonum = 0;
  bool BekleyenKargoVar = false;
  bool KargoGorevVar = false;
  std::vector<std::string> CargoKutular;
  ObjectList SonKutu;
  engine::Ref<minimap::RouteNavigation> mapnav;

  // Fuel (GameManagerFuel.cpp): the gauge's fill amount is the tank's level.
  ObjectRef BenzinOverPanel;  // out of fuel, or at a station with no money
  ObjectRef ParaPanel;        // a station's payment: the money and the amount charged
  engine::Ref<engine::Image> BenzinCircle;
  engine::Color BenzinRenk{0.25f, 0.80f, 0.35f, 1.0f};  // the gauge's colour above the low mark
  LabelRef ParaText;
  LabelRef GiderText;

  // Customers and advertising.
  engine::Ref<MusteriSpawner> musteriSpawner;  // the selected store's
  int MusteriKota = 0;                         // spawn attempts since the shop opened
  int ReklamVermeFiyat = 0;                    // price of the advertisement last clicked

  // Checkout and payment.
  ObjectList OdemeYontemPanel;  // 0 the card terminal, 1 the cash panel
  ObjectRef OdemeAlBtn;
  ObjectRef KasaCloseBtn;
  LabelRef KardParaText;
  LabelRef NakitParaText;
  LabelRef VerilenNakitText;
  float MusteriAlincakTutar = 0.0f;  // amount due of the customer being served
  float ParaUstuMiktar = 0.0f;       // first the cash handed over, then the change still to give
  float PUMiktarTutucu = 0.0f;       // the full change, for the reset key

  // The day: takings, the finish panel.
  ObjectRef FinishPanel;
  LabelRef FParaText;
  LabelRef TParatext;
  LabelRef SatilanUrunText;
  LabelRef ReklamliOdulText;
  int KazanilanPara = 0;               // taken at the checkout since the shop opened
  int SatilanUrunAdet = 0;             // items sold since the shop opened
  int AktifCalisan = 0;                // employees at work
  int AktifCalisanOdeme = 0;           // wages charged at the last day end
  int money = 0;                       // the count-up's shown value
  engine::Ref<DayChart> GunlukGrafik;  // the last days' takings on the finish panel

  // Employees and the shelf stocker's run.
  TemplateList CalisanKarakter;   // employee figures; one of the first two is drawn
  ObjectRef ReyoncuUrunEkletBtn;  // sets the stocker filling the display shelves
  ObjectRef ReyoncuCalisan;       // the stocker's figure, or none
  LabelRef KasiyerAdetText;
  LabelRef ReyoncuAdetText;
  int KasiyerCalisanAdet = 0;    // cashiers placed at registers
  int ReyonSayac = 0;            // display shelves the stocker's run has reached
  bool RaflarDiziliyor = false;  // the stocker's run is under way

  // Numbers and flags.
  float farClipPlaneValue = 150.0f;
  float UrunFiyatCarpan = 0.0f;
  int rafSutun = 0;
  int rafSatir = 0;
  int rafsinir = 0;
  int rafSutunSinir = 0;
  int UrunAdet = 1;
  int HangiNesne = 0;
  int KargoKutuSinir = 0;
  int HangiTuto = 0;
  int MusteriUretilicek = 0;
  std::vector<int> UrunAlisFiyatlar;  // purchase price per product index 0..32
  std::vector<int> paraBirimleri{50, 20, 10, 5};
  std::vector<int> ReklamEffectleri{15, 35, 50};
  std::vector<int> MarketKilitFiyatlari{6000, 5000, 10000, 10000, 20000};
  std::vector<int> NesneFiyatlari{1000, 1000,  3000, 1250, 2500, 5000, 2500,
                                  5000, 10000, 2000, 4000, 6000, 8000};
  bool KapiMusait = true;
  bool GazAcik = false;
  bool KonumTemizMi = true;
  bool MarketMi = false;
  bool SonKutuUrunBool = false;
  bool RaflariBos = true;
  bool DukkanAcikMi = false;
  bool DukkanDuzenlemeAktif = true;
  bool YeniUrunMu = false;
  bool KutuRafiMi = false;
  bool uyariAcikMi = false;
  ObjectList VitrinObjelerKonum;
  ObjectList KasaObjelerKonum;
  engine::RoutineHandle uyarıCoroutine;
  ObjectList MagazaObjeler;
  engine::Vec3 PlayerSonKonum{0.0f};
  ObjectRef raf;
  ObjectRef rafSeciciObje;
  engine::Ref<Joystick> joystick;
  engine::Ref<minimap::Minimap> map;
  engine::Ref<reklamkontrol> reklam;  // the scene's advertising controller, found at start

  // Start-up, frame loop, scene change, quit and pause.
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnApplicationPause(bool paused) override;
  void ilkkitGameLevel();
  void KayitSistemYukle();
  void MagazaKonumAyarla();
  void IlanKilitAyarla();
  void SiyahFadeBasla();
  bool IsCoroutineRunning();
  engine::Routine SiyahEkranFade();
  void SahneGonder(int i);
  void SahneGonderDirekt(int i);
  engine::Routine SahneGonderGeciktir(int hsahne);
  void ZamanDur(float i);
  void ListenerAc();
  void JoyStickSifirla(engine::Transform& heading);

  // The vehicle: boarding, parking, plates, camber and suspension (GameManagerVehicle.cpp).
  void AracAc();
  void KontrolcuAc(int i);
  static void KontrolcuDongu(const ObjectList& dizi, bool k);
  void AracDurGecikmeli();
  void AracCalistir();
  void MapAracIconEkle();
  void PlakaYazdir();
  void Kamberci();
  void AracKontrolcuSec(int i);
  // The selected vehicle (Araclar at "SeciliArac"), its controller and body; none while the
  // scene has no vehicle there.
  engine::GameObject* SeciliArac() const;
  vehicle::VehicleController* AracKontrol() const;
  bool Suruyor() const;  // the player drives: AracAktif[0] is active
  // Puts PAracKonum where the walker or, while driving, the vehicle stands.
  void FollowControlled();

  // Fuel: the throttle's flag, the out-of-fuel check, a full tank (GameManagerFuel.cpp).
  void BenzinAzalt(bool i);
  void BenzinBitti();
  void BenzinEkle();
  // The tank's level, the gauge's fill amount; full while the scene has no gauge.
  float Benzin() const;
  // Audio paused, the money reward chosen, the out-of-fuel panel up; time runs on.
  void BenzinOverPanelAc();

  // Store layout file.
  void SaveStoreChanges();
  void LoadStoreChanges();
  void ClearStoreData();
  // The placement code calls this just before it picks up a placed object: until
  // ForgetMovedObject, saves keep the object where it stood.
  void RememberMovedObject(engine::GameObject& object);
  void ForgetMovedObject();  // the object is placed again or destroyed
  // A store object or product item was placed, moved back, deleted, put on or taken off: the
  // layout is saved once at the end of this frame.
  void MarkLayoutChanged();

  // Money, warnings, sound, quality, tutorial.
  void ParaYazdir();
  void UyariYazdir(std::string i);
  engine::Routine UyariRoutin(std::string text);
  void SesCal(int i);
  void KornaButtonDown(int i);
  void KornaButtonUp();
  void SetSesLevel(float sliderValue);
  void SetQuality(int kalite);
  void HangiSetButton(int KaliteMode);
  void TutoimgAc(int i);
  void TutoSonraki();
  void TutoOnceki();

  // Unlocks.
  void KilitleriGuncelle(const ObjectList& kilitler, std::string_view prefKeyPrefix);
  void BMarketKilitAc(int i);
  void UrunSiparisKilitAc(int i);

  // Object placement and editing.
  void MagazaNesneUret(int i);
  void NesneUretimOnayla();
  void NesneDondur(int i);
  void NesneDuzenle();
  void NesneYokEt();
  void NesneFiyatGeriOdeme();

  // Shelves.
  void RafDuzenle(bool ReyoncuMu);
  void rafYonet(int i);
  void RafNesneUret(int i);
  void RafNesneKaldir();
  void rafDuzenlemeBitir();

  // Stock list, tablet.
  void StokDepoKontrol();
  engine::Routine StokKapasiteUyar();
  void TabletAcKapat(bool i);

  // Customers: target points, spawning, shelf visits, advertising (GameManagerCustomers.cpp).
  void MusteriKonumlariUret();
  void MusteriReklamBuy(int i);
  engine::Routine MusteriSiraliUretSpawner();
  void MusteriUretSpawner();
  void MusteriAzaltSpawner();
  int MusteriUrunAl(engine::GameObject* HangiVitrin, MusteriKontrol* musteriKontrol);

  // The register panel: scanning and payment (GameManagerPayment.cpp).
  void UrunleriKasadaOkut();
  void KasadaOdemeAl();
  void KardRakamGir(int i);
  void KardNoktaGir(std::string i);
  void KardRakamSil();
  void KartOdemeOnayla();
  void NakitParaGir(float i);
  void NakitParaSil();
  void NakitParaOnayla();
  void KasaPanelSifirla();
  void ParaUstuBelirle();
  engine::Routine KartOdemeYanlis(engine::Ref<engine::Text> HangiText);
  // A payment taken at `line`, by the player or its cashier: `due` goes into the money, and
  // the customer leaves with it booked to the day's takings.
  void BookPayment(KasaSiraAyarla& line, float due);

  // Opening the shop and the day's end (GameManagerDay.cpp).
  void DukkanAcKapat();
  void DukkanKilitGoster();
  engine::Routine FinishParaYazdir();
  void NextLevel();
  static int DayEndBonus(int takings);  // the advertisement bonus the finish panel offers

  // Employees: hiring, dismissing, putting them to work and taking them off
  // (GameManagerEmployees.cpp).
  void CalisanPanelAc();
  void CalisanAl(int i);      // i: 0 a cashier, 1 the shelf stocker
  void CalisanCikart(int i);  // the same kinds
  void KasiyerCalisanEkle();
  void ReyoncuCalisanEkle();
  void KasiyerSil(RafKontrol* rafKontrol);
  void ReyoncuSil(RafKontrol* rafKontrol);

  // The shelf stocker's run over the display shelves (GameManagerStocker.cpp).
  void ReyoncuUrunDiz();
  engine::Routine TumReyonlariDiz();
  void ReyoncuUrunEkle();

  // Sale prices.
  void UrunSatisFiyatYazdir();
  void HangiUrunSFBelirle(int i);
  void UrunSatisFiyatOnayla(std::string i);  // i: the text the player typed

  // Ordering on the tablet.
  void StoreUrunPanelAc();
  void StoreUrunAdetBelirle(int i);
  void StoreUrunSiparisVer(int HangiUrun);
  void UrunuFaturadanSil(int HangiUrun);
  void FaturaTemizle();
  void StoreFaturaDuzenle();
  void KutulariHazirla();
  void ToptanciAcKapat(bool AcKapat);

  // Cargo: delivery, collection, the boxes' books and the courier task.
  // The countdown; `kalan` is where it starts (an order resumed after a restart).
  engine::Routine KargoSayac(bool ToptanMi, int kalan = kKargoSuresi);
  void KutuKargoBeklet();
  void KargoTopla();
  void KargoKutuYerlestir(int i);
  void KargoKutuSil();
  void UrunSatildi(int i);
  void KargoParkGorevBaslat(ObjectRef UnlemObj);
  void KargoTeslim();

  // Money refused for lack of it: the advertising banner, the refusal sound and the panel
  // offering more.
  void ParaYetersiz();

  // Advertising (GameManagerAds.cpp): which reward the next rewarded advertisement grants
  // (values in game/Reklam/OdulKurallari.h).
  void HangiOdulSec(int i);
  void ReklamBannerGoster();  // the banner, when the scene has an advertising controller

  // Each concern registers its operations and fields in its own file (DK_REFLECT_PART).
  using Registry = engine::TypeBuilder<GameManager>;
  static void ReflectStartUp(Registry& type);
  static void ReflectAds(Registry& type);
  static void ReflectCargo(Registry& type);
  static void ReflectCustomers(Registry& type);
  static void ReflectDay(Registry& type);
  static void ReflectEmployees(Registry& type);
  static void ReflectFeedback(Registry& type);
  static void ReflectFuel(Registry& type);
  static void ReflectLayout(Registry& type);
  static void ReflectOrder(Registry& type);
  static void ReflectPayment(Registry& type);
  static void ReflectPlacement(Registry& type);
  static void ReflectPrices(Registry& type);
  static void ReflectShelves(Registry& type);
  static void ReflectStock(Registry& type);
  static void ReflectStocker(Registry& type);
  static void ReflectUnlocks(Registry& type);
  static void ReflectVehicle(Registry& type);

 private:
  engine::SettingsStore& settings() const;
  int SeciliMagaza() const;   // 0 for an index the scene has no store for
  void AddMoney(int amount);  // and shows it
  RafKontrol* RafKontrolOf(const ObjectRef& object) const;
  // The layout file's path under the persistent data folder.
  std::string StoreDataPath() const;
  // The layout file, once a save a crash interrupted has been finished or dropped; none
  // without a data folder.
  engine::CommittedFile* StoreData();
  bool StoreDataExists();
  // Goes on with a save that waits for the settings to be written, or could not be written.
  void RetryStoreDataSave();
  void LogLayoutSaved() const;
  // The selected store's interior grown by `margin` metres; none when the scene has no store
  // there (GameManagerPlacement.cpp).
  std::optional<engine::Aabb> StoreArea(float margin) const;
  bool InsideStore(engine::Vec3 position) const;  // a placement may stand there
  // Objects placed before placement was checked may stand a little outside the interior.
  static constexpr float kRestoreMargin = 5.0f;

  // Store construction helpers (GameManagerPlacement.cpp unless noted).
  static void ShowObject(const ObjectRef& object, bool shown);  // null-safe SetActive
  engine::GameObject* Player() const;                           // PlayerAktif[0]
  engine::Vec3 LevelHeading() const;  // the look pad's heading with the view level
  bool Carrying() const;              // SanalNesne is in placement mode
  void StartCarrying();  // placement controls up, the character kept level by the look pad
  void StopCarrying();   // placement controls down, the look pad takes the player's heading
  static int ItemCount(const ObjectRef& section);  // product items not being destroyed
  int DisplayCapacity() const;  // integer part of "KutuUrunBolum" (GameManagerShelves.cpp)
  void PlaceSectionMarker();    // (GameManagerShelves.cpp)

  // Employees (GameManagerEmployees.cpp).
  int Hired(int kind) const;  // the hired count of that kind, never below 0
  // An employee figure standing at the object's employee point; none (logged) without one.
  engine::GameObject* PutFigure(engine::GameObject& object);
  // The counts of employees at work from those standing: one deleted with its store object
  // is at work no more.
  void CountStaffAtWork();
  // Takes employees beyond the hired counts off work (after a dismissal, before the wages).
  void KeepStaffWithinHired();
  // The arranging screen put away when the rules end arranging: the stock list and controls,
  // and the edit prompt offered again while the player stands at the object.
  void PutArrangingScreenAway();
  // The frame's burn, and the throttle's flag following the pedal (GameManagerFuel.cpp).
  void BenzinYak();

  // Ordering and cargo (GameManagerOrder.cpp, GameManagerCargo.cpp).
  engine::GameObject* FaturaSatiri(int product) const;  // the invoice line, or none
  void SiparisUyar(const std::string& text);            // the order warning panel with `text`
  // SonKutuUrunBool, mirrored in the settings with the box books it belongs to.
  void SetCapacityRecompute(bool recompute);
  int SiparisKonumu() const;                        // the pick-up point an order placed now goes to
  void BekleyenKargoKaydet(int konum, int saniye);  // the order under way, for the next start
  void BekleyenKargoYukle();  // puts back an order a quit or crash left under way
  void BekleyenKargoSil();
  ObjectRef gorevGostergesi_;  // the courier task's indicator while a task runs

  engine::RoutineHandle fade_;
  ObjectRef movedObjectHome_;  // a placed object being moved: saved where it stood
  engine::Vec3 movedFromPosition_{0.0f};
  engine::Quat movedFromRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  bool layoutDirty_ = false;
  std::optional<engine::CommittedFile> layoutFile_;  // through StoreData()
  int layoutRetryFrames_ = 0;  // counts down to the next try of a save that could not be written
  engine::RoutineHandle layoutSave_;  // the pending end-of-frame save
  engine::Routine SaveLayoutAtFrameEnd();
};

}  // namespace game
