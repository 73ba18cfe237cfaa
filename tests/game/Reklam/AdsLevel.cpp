/*
 * Builds a small application with two scenes, a garage and a game level, that hold the advertising
 * controller and the labels its rewards write, and drives it frame by frame. The constructor
 * registers both scenes, writes the given settings and only then loads the chosen scene. The
 * accessors look objects up in the current scene on each call, so they follow what the scene holds
 * at that moment. WatchRewarded ties the parts together: it shows through the controller, lets the
 * countdown pass, closes the panel and steps on until the results can be read.
 */
#include "tests/game/Reklam/AdsLevel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "packages/ads/AdPanel.h"
#include "packages/ads/MobileAds.h"
#include "packages/ads/RewardedAd.h"

namespace reklamtest {

DK_REFLECT(BenzinliGameManager) {
  DK_OP(BenzinEkle);
}

void BenzinliGameManager::BenzinEkle() {
  ++dolumlar;
  // Lets a test compare the thread that ran the refill with its own.
  dolumThread = std::this_thread::get_id();
}

namespace {

engine::Text& Label(engine::Scene& scene, const std::string& name) {
  return scene.CreateObject(name).AddComponent<engine::Text>();
}

// There is no GameManager here, so manager() and benzinli() find nothing in this scene.
void BuildGarage(engine::Scene& scene) {
  engine::Text& money = Label(scene, "ParaText");
  auto& reklam = scene.CreateObject("reklamkontrol").AddComponent<game::reklamkontrol>();
  reklam.garageParaText = engine::Ref<engine::Text>(money);
}

void BuildGameLevel(engine::Scene& scene) {
  auto& m = scene.CreateObject("GameManager").AddComponent<BenzinliGameManager>();
  m.SetEnabled(false);
  m.TotalParaText = game::LabelRef(Label(scene, "TotalParaText"));
  m.TParatext = game::LabelRef(Label(scene, "TParatext"));
  m.ReklamliOdulText = game::LabelRef(Label(scene, "ReklamliOdulText"));
  m.KargoTotalParaText = game::LabelRef(Label(scene, "KargoTotalParaText"));
  m.KargoReklamText = game::LabelRef(Label(scene, "KargoReklamText"));
  scene.CreateObject("reklamkontrol").AddComponent<game::reklamkontrol>();
}

}  // namespace

AdsLevel::AdsLevel(int buildIndex, const Settings& setup) {
  engine::SceneRegistry scenes;
  scenes.Add(kGarage, "Garage", BuildGarage);
  scenes.Add(kGameLevel, "GameLevel", BuildGameLevel);
  app_ = std::make_unique<engine::Application>(std::move(scenes), engine::ApplicationOptions{});
  for (const auto& [key, value] : setup) settings().SetString(key, value);
  app_->LoadScene(buildIndex);
}

// The result is dereferenced unchecked, so this must not be called once the controller has been
// destroyed.
game::reklamkontrol& AdsLevel::reklam() {
  return *scene().FindObjectOfType<game::reklamkontrol>();
}

game::GameManager* AdsLevel::manager() {
  return scene().FindObjectOfType<game::GameManager>();
}

BenzinliGameManager* AdsLevel::benzinli() {
  return scene().FindObjectOfType<BenzinliGameManager>();
}

// The name must belong to an object with a Text component, since neither lookup is checked.
const std::string& AdsLevel::TextOf(std::string_view name) {
  return scene().Find(name, true)->GetComponent<engine::Text>()->text();
}

void AdsLevel::Wait(float seconds) {
  // Rounds up to whole frames. The small amount taken off first absorbs float error: a quotient of
  // 60.00001 gives 60 frames, where a bare ceil would give 61.
  Step(static_cast<int>(std::ceil(seconds / app_->options().frameTime - 1e-4f)));
}

void AdsLevel::WaitForLoads() {
  Step(ads::MobileAds::kLoadFrames + 1);
}

bool AdsLevel::WatchRewarded() {
  reklam().ShowRewardedAd();
  // No frame has run since the request, so the panel must appear within the call itself to count
  // as shown.
  if (!Shown("RewardedAdPanel")) return false;
  Wait(ads::RewardedAd::kSeconds);
  if (engine::GameObject* panel = scene().Find("RewardedAdPanel")) {
    panel->GetComponent<ads::AdPanel>()->Close();
  }
  // These frames let the closing and the work it leads to finish, so callers can check money and
  // labels straight away.
  Step(2);
  return true;
}

}  // namespace reklamtest
