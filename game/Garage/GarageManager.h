#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"
#include "engine/time/Routine.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Material;
class SceneLoad;
class SettingsStore;
class Text;
class Toggle;
template <class C>
class TypeBuilder;
}  // namespace engine

namespace game {

class reklamkontrol;

// The garage's controller: the showroom of the four vehicles and their purchase, the
// customisation of the shown one, the profile, the stores and the way into the game level.
// Its rules are split by concern over the GarageManager*.cpp files; the scene (content/Garage)
// fills the references.
class GarageManager : public engine::Component {
  DK_COMPONENT(GarageManager, engine::Component)

 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;
  using LabelRef = engine::Ref<engine::Text>;
  using MaterialRef = std::shared_ptr<engine::Material>;

  static constexpr int kTutorialPages = 21;
  static constexpr float kSceneDelay = 0.1f;
  static constexpr float kFadeSeconds = 1.0f;

  // Scene references.
  ObjectList Karakterler;
  ObjectList Araclar;
  ObjectList ModfiyPaneller;
  ObjectRef BuyBtn, BuyStoreBtn, SiyahEkran, Oncekibtn, Sonrakibtn, AracAlCamPanel, ReklamPanel,
      LoadPanel, TutoOncekibtn, TutoSonrakibtn, StoreOnceBtn, StoreSonraBtn, StoreSeciliBtn;
  engine::Ref<engine::Button> ModifyBtn;
  std::vector<engine::Ref<engine::Toggle>> ModifyToggle;
  std::vector<MaterialRef> Boyanacaklar;
  std::vector<engine::TextureRef> Kaplamalar;
  LabelRef LogoText, ParaText, AracName, AracFiyatText, AracKutuSinir, AracKarizmaText, LoadText,
      TutoimgSayText, StoreNameText, StoreFiyatText, LvlText;
  std::vector<LabelRef> KaliteText;
  engine::Color SecimRenk{1.0f, 0.8f, 0.2f, 1.0f};
  engine::Color SonBoya = engine::Color::white;
  engine::TextureRef SonKaplama;
  engine::Ref<engine::Image> LoadBar, Tutoimg, Storeimg, Lvlimg;
  std::vector<engine::TextureRef> TutoSprites, StoreSprites;
  engine::Ref<engine::AudioSource> Seskaynagi;
  std::vector<engine::AudioClip> GarageSesler;
  // The advertising controller the money offer plays through; set in the scene.
  engine::Ref<game::reklamkontrol> reklamkontrol;

  // State.
  int BuyMode = 0;
  int HangiKaplama = 0;
  int HangiTuto = 0;
  int HangiStore = 0;
  int levelIndex = 0;
  std::vector<std::string> levels;
  std::vector<std::string> CName;
  std::vector<std::string> MarketName;

  GarageManager();

  void Start() override;
  void OnApplicationQuit() override;

  // Showroom (GarageManagerShowroom.cpp).
  void OncekiBtn();
  void SonrakiBtn();
  void OncekiVeSonrakiKapatici();
  void HangiBuyMode(int mode);
  void SatinAl();
  void SesCal(int i);
  void SeciliAraciAc();
  void AracAcici();
  void Aracinfo();
  void AracFiyatYazici();
  void AldinEris();
  void Erisme();
  void AracKilit();
  void Ilkkit();
  void BoyaKayit();
  void ReklamIzle();  // the money offer's button

  // Customisation (GarageManagerCustomize.cpp).
  void ModifyBtnKaydedici();
  void modifyToggleKapat(int hangiT);
  void OrjinRenkAyarla();
  void Kaplamaci(int i);
  void GeriButtonSepetKontrol();
  void IlkSupCamber();
  void Kamberci();
  // The colour picker's selection while the paint page is used.
  void RenkOnizle(engine::Color color);

  // Profile, stores and the way out (GarageManagerProfile.cpp).
  void KarakterSec(int i);
  void KarakterDiziAc(int i, const ObjectList& list);
  void CompanyNameYaz(std::string CompText);
  void SetQuality(int kalite);
  void HangiSetButton(int KaliteMode);
  void LevelYazdir(float Kayitlilevel);
  void LevelAyarla(float level);
  void TutoimgAc(int i);
  void TutoSonraki();
  void TutoOnceki();
  void StoreimgAc(int i);
  void StoSonraki();
  void StoOnceki();
  void StoreSatinAl();
  void SahneGeciktirGonder(int i);
  void SahneGonder();
  void SiyahFadeBasla();

  // The chosen vehicle's paintable body; null when the choice names no vehicle.
  engine::Material* Boya() const;
  int SeciliArac() const;
  // The shown finish, for tools: the paint's red, green and blue, and the Kaplamalar index of
  // its texture (-1 for another or none).
  engine::Vec3 BoyaRengi() const;
  int BoyaKaplamasi() const;

  // Each concern registers its operations and fields in its own file (DK_REFLECT_PART).
  static void ReflectShowroom(engine::TypeBuilder<GarageManager>& type);
  static void ReflectCustomize(engine::TypeBuilder<GarageManager>& type);
  static void ReflectProfile(engine::TypeBuilder<GarageManager>& type);

 private:
  engine::SettingsStore& settings() const;
  void ParaYazdir();
  void ParaYetersiz();
  void PaintSaved();
  // Puts the saved finish back to the paid one when a preview was left pending.
  void KalanOnizlemeyiGeriAl();
  void BoyaSatinAl();
  void KaplamaSatinAl();
  engine::Routine SahneYukle();
  engine::Routine SiyahEkranFade();

  static void Show(const ObjectRef& object, bool shown);
  static void SetLabel(const LabelRef& label, std::string_view text);
  std::string N0(long long amount) const;
};

}  // namespace game
