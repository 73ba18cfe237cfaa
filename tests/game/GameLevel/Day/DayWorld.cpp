/*
 * Builds the small level behind the day tests and gives them ways to furnish it, staff it and let
 * time pass. BuildLevel creates the manager and links the shop sign, the warning, the day-end
 * panel with its chart, a customer spawner and the sounds. The constructor loads that scene, steps
 * it past its start and keeps a pointer to the manager, so a test begins with a running level and
 * an empty sound log.
 */
#include "tests/game/GameLevel/Day/DayWorld.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common/SoundSlots.h"
#include "game/GameLevel/DayChart.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/Progress/Keys.h"

namespace daytest {

namespace {

using game::GameManager;

game::LabelRef Label(engine::Scene& scene, const std::string& name, engine::Transform& parent) {
  return game::LabelRef(scene.CreateObject(name, &parent).AddComponent<engine::Text>());
}

void BuildLevel(engine::Scene& scene) {
  auto& m = scene.CreateObject("GameManager").AddComponent<GameManager>();
  m.PlayerAktif.emplace_back(scene.CreateObject("PlayerAktif[0]"));
  m.PlayerSpawnKonumlar.emplace_back(scene.CreateObject("PlayerSpawnKonumlar[0]"));
  m.NesneBuildPanel = game::ObjectRef(scene.CreateObject("NesneBuildPanel"));
  // Inactive means that no object is being placed; while this panel is active the shop refuses to
  // open.
  m.NesneBuildPanel->SetActive(false);
  for (int i = 0; i < 2; ++i) {
    m.MarketKilitImg.emplace_back(scene.CreateObject("MarketKilitImg[" + std::to_string(i) + "]"));
  }
  // Entry 0 is the closed sign and entry 1 the open one, so the level starts with the shop shown
  // as closed.
  m.MarketKilitImg[1]->SetActive(false);
  engine::GameObject& warning = scene.CreateObject("UyariPanel");
  m.UyariPanel = game::ObjectRef(warning);
  m.UyariText = Label(scene, "UyariText", warning.transform());
  m.TotalParaText = Label(scene, "TotalParaText", scene.CreateObject("ParaPanel").transform());
  engine::GameObject& panel = scene.CreateObject("FinishPanel");
  m.FinishPanel = game::ObjectRef(panel);
  m.FParaText = Label(scene, "FParaText", panel.transform());
  m.TParatext = Label(scene, "TParatext", panel.transform());
  m.SatilanUrunText = Label(scene, "SatilanUrunText", panel.transform());
  m.ReklamliOdulText = Label(scene, "ReklamliOdulText", panel.transform());
  auto& chart =
      scene.CreateObject("GunlukGrafik", &panel.transform()).AddComponent<game::DayChart>();
  // The chart needs a bar and two labels for each day of the history, added in index order because
  // index 0 is the leftmost, oldest day.
  for (int day = 0; day < game::kHistoryDays; ++day) {
    const std::string index = std::to_string(day);
    chart.bars.emplace_back(
        scene.CreateObject("Bar" + index, &chart.transform()).AddComponent<engine::Image>());
    chart.takingsLabels.push_back(Label(scene, "Takings" + index, chart.transform()));
    chart.soldLabels.push_back(Label(scene, "Sold" + index, chart.transform()));
  }
  m.GunlukGrafik = engine::Ref<game::DayChart>(chart);
  // The panel starts closed, and tests open it before the count-up, which shows 0 when the panel
  // is closed early.
  panel.SetActive(false);
  engine::GameObject& spawner = scene.CreateObject("MusteriSpawnerKonumlar[0]");
  // The spawner refers back to the manager and the manager lists the spawner, so the manager can
  // read and reset its customer counts.
  spawner.AddComponent<game::MusteriSpawner>().gameManager = engine::Ref<GameManager>(m);
  m.MusteriSpawnerKonumlar.emplace_back(spawner);
  auto& source = scene.CreateObject("SesKaynagi").AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  m.SesKaynagi = engine::Ref<engine::AudioSource>(source);
  for (int slot = 0; slot < game::sounds::Count; ++slot) {
    m.Sesler.push_back(engine::ClipSynth::Beep("Sesler[" + std::to_string(slot) + "]"));
  }
}

engine::SceneRegistry Level() {
  engine::SceneRegistry scenes;
  scenes.Add(1, "GameLevel", BuildLevel);
  return scenes;
}

engine::ApplicationOptions Options(const std::filesystem::path& folder) {
  engine::ApplicationOptions options;
  options.dataFolder = folder;
  return options;
}

}  // namespace

// The application reads folder_ while it is being constructed, so folder_ must be declared before
// app_ in the class.
DayWorld::DayWorld() : app_(Level(), Options(folder_.path())) {
  app_.LoadScene(1);
  // The manager's start has to run before a test changes anything, or it could overwrite the
  // test's values; the sounds it made are then thrown away.
  app_.Step(2);
  manager_ = app_.scene()->FindObjectOfType<GameManager>();
  TakePlayed();
}

void DayWorld::Furnish(int registers, int displayShelves) {
  engine::Scene& scene = *app_.scene();
  for (int i = 0; i < registers; ++i) {
    // A bare object is enough here, because the opening rule asks whether these lists have
    // entries.
    manager_->KasaObjelerKonum.emplace_back(scene.CreateObject("RegisterPoint"));
  }
  for (int i = 0; i < displayShelves; ++i) {
    manager_->VitrinObjelerKonum.emplace_back(scene.CreateObject("ShelfPoint"));
  }
}

void DayWorld::StaffAtWork(int atWork, int hired) {
  // The number hired is a stored setting, while those at work are registers in the scene with both
  // flags set. They are given separately so that they can differ: 3 at work and 1 hired means one
  // wage.
  settings().SetInt(game::keys::KasiyerCalisan, hired);
  for (int i = 0; i < atWork; ++i) {
    auto& rk = app_.scene()->CreateObject("Register").AddComponent<game::RafKontrol>();
    rk.KasaMi = true;
    rk.KasiyerVarMi = true;
  }
}

bool DayWorld::SignShowsOpen() const {
  // Both signs are checked, so a state with both or neither visible does not count as open.
  return manager_->MarketKilitImg[1]->activeSelf() && !manager_->MarketKilitImg[0]->activeSelf();
}

const std::string& DayWorld::Shown(const game::LabelRef& label) const {
  // Returns the text with its markup, so expected strings contain tags such as <color=white>
  // around the wages.
  return label->text();
}

std::vector<std::string> DayWorld::TakePlayed() {
  return app_.audio().TakePlayed();
}

void DayWorld::Wait(float seconds) {
  // Rounds up to whole frames; the small subtraction keeps float error from adding a frame to a
  // time that is already a whole number of them.
  app_.Step(static_cast<int>(std::ceil(seconds / app_.options().frameTime - 1e-4f)));
}

}  // namespace daytest
