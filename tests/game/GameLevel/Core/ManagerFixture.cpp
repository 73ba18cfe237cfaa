/*
 * Builds a small game level in code and runs it in a real engine application for the tests.
 * BuildLevel creates the manager and fills its references with named objects, which tests later
 * look up by the same names, such as "Magazalar[2]". Launch registers that builder as scene 1 and
 * loads it, but steps no frame, so a test can still change settings before the manager's start
 * reads them on the first Step.
 */
#include "tests/game/GameLevel/Core/ManagerFixture.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace gametest {

namespace {

using game::GameManager;
using game::ObjectList;
using game::ObjectRef;

engine::GameObject& Add(engine::Scene& scene, const std::string& name, bool active = true) {
  engine::GameObject& o = scene.CreateObject(name);
  o.SetActive(active);
  return o;
}

game::LabelRef Label(engine::Scene& scene, const std::string& name) {
  return game::LabelRef(Add(scene, name).AddComponent<engine::Text>());
}

// The names follow the pattern field[index], counted from 0; tests build the same strings to find
// an object, so a change here breaks their lookups.
ObjectList Array(engine::Scene& scene, const std::string& field, int count) {
  ObjectList list;
  for (int i = 0; i < count; ++i) {
    list.emplace_back(Add(scene, field + "[" + std::to_string(i) + "]"));
  }
  return list;
}

void BuildLevel(engine::Scene& scene) {
  auto& m = Add(scene, "GameManager").AddComponent<GameManager>();
  m.PlayerAktif = Array(scene, "PlayerAktif", 1);
  m.PlayerSpawnKonumlar = Array(scene, "PlayerSpawnKonumlar", GameManager::kStoreCount);
  for (int s = 0; s < GameManager::kStoreCount; ++s) {
    // Position and heading differ for each store, so a test can tell which start point was used:
    // store 2 lies at x = 20 and faces 180 degrees.
    m.PlayerSpawnKonumlar[s]->transform().SetPosition({10.0f * s, 0.0f, 2.0f});
    m.PlayerSpawnKonumlar[s]->transform().SetEulerAngles({0.0f, 90.0f * s, 0.0f});
  }
  m.Magazalar = Array(scene, "Magazalar", GameManager::kStoreCount);
  m.MagazaAcikKapilar = Array(scene, "MagazaAcikKapilar", GameManager::kStoreCount);
  m.MagazaKapaliKapilar = Array(scene, "MagazaKapaliKapilar", GameManager::kStoreCount);
  // The open doors start inactive, so one found active later was opened by the manager's start.
  for (const ObjectRef& door : m.MagazaAcikKapilar) door->SetActive(false);
  for (int s = 0; s < GameManager::kStoreCount; ++s) {
    auto& marker = Add(scene, "MarketMapimg[" + std::to_string(s) + "]");
    auto& image = marker.AddComponent<engine::Image>();
    image.color = engine::Color{0.3f, 0.3f, 0.3f, 1.0f};
    m.MarketMapimg.emplace_back(image);
  }
  m.BuildMarketKilitler = Array(scene, "BuildMarketKilitler", 5);
  m.UrunSiparisKilitler = Array(scene, "UrunSiparisKilitler", 3);
  m.ReklamAlButonlar = Array(scene, "ReklamAlButonlar", 3);
  m.KarsilamaPanel = ObjectRef(Add(scene, "KarsilamaPanel", false));
  m.ReklamPanel = ObjectRef(Add(scene, "ReklamPanel", false));
  m.SiyahEkran = ObjectRef(Add(scene, "SiyahEkran", false));
  m.UyariPanel = ObjectRef(Add(scene, "UyariPanel", false));
  m.UyariText = Label(scene, "UyariText");
  m.TotalParaText = Label(scene, "TotalParaText");
  m.TotalEffectText = Label(scene, "TotalEffectText");
  m.TutoimgSayText = Label(scene, "TutoimgSayText");
  m.TutoOncekiBtn = ObjectRef(Add(scene, "TutoOncekiBtn"));
  m.TutoSonrakiBtn = ObjectRef(Add(scene, "TutoSonrakiBtn"));
  m.Tutoimg = engine::Ref<engine::Image>(Add(scene, "Tutoimg").AddComponent<engine::Image>());
  for (int i = 0; i < 3; ++i)
    m.KaliteText.push_back(Label(scene, "KaliteText[" + std::to_string(i) + "]"));
  m.MainCam.emplace_back(Add(scene, "MainCam[0]").AddComponent<engine::Camera>());
  m.SesSlider = engine::Ref<engine::Slider>(Add(scene, "SesSlider").AddComponent<engine::Slider>());
  auto& source = Add(scene, "SesKaynagi").AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  m.SesKaynagi = engine::Ref<engine::AudioSource>(source);
  for (int slot = 0; slot < 8; ++slot) {
    // Each clip carries its slot number in its name, which is how tests recognise a played sound,
    // for example "Sesler[7]" for the warning.
    m.Sesler.push_back(engine::ClipSynth::Beep("Sesler[" + std::to_string(slot) + "]"));
  }
  // Rising prices give every item its own value, so a mixed-up index shows: item 4 costs 22, and
  // the first run is expected to store 27 as its sale price.
  for (int n = 0; n < GameManager::kGoodsCount; ++n) m.UrunAlisFiyatlar.push_back(10 + 3 * n);
}

}  // namespace

ManagerFixture::ManagerFixture() {
  Launch();
}

ManagerFixture::~ManagerFixture() {
  // Quit comes while the settings folder still exists: members are destroyed in reverse order,
  // app_ before folder_.
  if (app_) app_->Quit();
}

void ManagerFixture::Launch() {
  if (app_) app_->Quit();
  // The old application is destroyed before the new one is made, since both use the same folder.
  // References taken from the old run, such as settings() or manager(), are invalid from here on.
  app_.reset();
  engine::SceneRegistry scenes;
  scenes.Add(1, "GameLevel", BuildLevel);
  engine::ApplicationOptions options;
  options.dataFolder = folder_.path();
  app_ = std::make_unique<engine::Application>(std::move(scenes), options);
  app_->LoadScene(1);
}

void ManagerFixture::Wait(float seconds) {
  // Rounds up to whole frames. The small subtraction absorbs float error: at 60 frames a second, 3
  // s that divides to 180.00001 stays 180 frames instead of becoming 181.
  Step(static_cast<int>(std::ceil(seconds / app_->options().frameTime - 1e-4f)));
}

GameManager& ManagerFixture::manager() {
  return *scene().FindObjectOfType<GameManager>(true);
}

engine::GameObject& ManagerFixture::Object(const std::string& name) {
  // The true flag includes inactive objects, which tests need for closed panels and hidden
  // overlays. The result is dereferenced unchecked, so the name must exist in the scene.
  return *scene().Find(name, true);
}

const std::string& ManagerFixture::TextOf(const std::string& name) {
  return Object(name).GetComponent<engine::Text>()->plainText();
}

}  // namespace gametest
