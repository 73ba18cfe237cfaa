/*
 * Builds a small game level in code and runs it inside a real application for the sale-price
 * tests. The constructor passes a scene builder and options to the application, loads the scene,
 * steps it once and only then looks up the manager. Label readers go through the manager's own
 * references, so a test sees the very objects the manager was wired to.
 */
#include "tests/game/GameLevel/Prices/PricesWorld.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Progress/Keys.h"

namespace pricestest {

namespace {

using game::GameManager;

engine::Text& Label(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                    const std::string& text) {
  auto& label = scene.CreateObject(name, parent).AddComponent<engine::Text>();
  label.SetText(text);
  return label;
}

// Built on first use and shared by every world. The level and `Icon()` hand out the same textures,
// so a test can compare the tag's icon with the expected one directly.
const std::vector<engine::TextureRef>& Icons() {
  static const std::vector<engine::TextureRef> icons = [] {
    std::vector<engine::TextureRef> made;
    for (int n = 0; n < GameManager::kProductCount; ++n) {
      made.push_back(std::make_shared<engine::Texture>("Icon" + std::to_string(n), 1, 1,
                                                       std::vector<engine::Rgba8>(1)));
    }
    return made;
  }();
  return icons;
}

// `rows` may differ from the number of goods: one more gives the cargo box a row, while 10 leaves
// the later goods without one.
void BuildLevel(engine::Scene& scene, int rows) {
  auto& m = scene.CreateObject("GameManager").AddComponent<GameManager>();
  m.PlayerAktif.emplace_back(scene.CreateObject("PlayerAktif[0]"));
  m.PlayerSpawnKonumlar.emplace_back(scene.CreateObject("PlayerSpawnKonumlar[0]"));
  m.Urunler.assign(GameManager::kProductCount, nullptr);
  for (int n = 0; n < GameManager::kGoodsCount; ++n) m.UrunAlisFiyatlar.push_back(PurchasePrice(n));
  m.UrunlerSprite = Icons();
  engine::GameObject& panel = scene.CreateObject("SatisFiyatPanel");
  for (int n = 0; n < rows; ++n) {
    engine::GameObject& row = scene.CreateObject("Row" + std::to_string(n), &panel.transform());
    // The price label has to be created before the name, because `RowPrice` reads the row's child
    // 0.
    Label(scene, "Price" + std::to_string(n), &row.transform(), "-");
    Label(scene, "Name" + std::to_string(n), &row.transform(), "Good " + std::to_string(n));
  }
  m.SatisFiyatPanel = game::ObjectRef(panel);
  for (int line = 0; line < 3; ++line) {
    m.EtiketText.emplace_back(
        Label(scene, "EtiketText[" + std::to_string(line) + "]", nullptr, "-"));
  }
  m.EtiketUrunicon = engine::Ref<engine::Image>(
      scene.CreateObject("EtiketUrunicon").AddComponent<engine::Image>());
  auto& source = scene.CreateObject("SesKaynagi").AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  m.SesKaynagi = engine::Ref<engine::AudioSource>(source);
  // Each clip is named after its slot, which lets a test tell from `TakePlayed` which slot was
  // used.
  for (int slot = 0; slot < 8; ++slot) {
    m.Sesler.push_back(engine::ClipSynth::Beep("Sesler[" + std::to_string(slot) + "]"));
  }
}

engine::SceneRegistry Level(int rows) {
  engine::SceneRegistry scenes;
  // `rows` is captured by value since the builder runs at `LoadScene`, after this function has
  // returned.
  scenes.Add(1, "GameLevel", [rows](engine::Scene& scene) { BuildLevel(scene, rows); });
  return scenes;
}

engine::ApplicationOptions Options(const std::filesystem::path& folder,
                                   const engine::Culture& culture) {
  engine::ApplicationOptions options;
  options.dataFolder = folder;
  options.culture = culture;
  return options;
}

const std::string& TextOf(const engine::GameObject& object) {
  return object.GetComponent<engine::Text>()->plainText();
}

}  // namespace

// `folder_` is declared before `app_`, so the folder exists when the options take its path and
// outlives the application.
PricesWorld::PricesWorld(const engine::Culture& culture, int rows)
    : app_(Level(rows), Options(folder_.path(), culture)) {
  app_.LoadScene(1);
  app_.Step();
  manager_ = app_.scene()->FindObjectOfType<GameManager>();
  // Discards clips started during launch, leaving a test's first call with its own sounds only.
  TakePlayed();
}

const std::string& PricesWorld::RowPrice(int row) {
  return TextOf(manager_->SatisFiyatPanel->child(static_cast<std::size_t>(row)).child(0));
}

// `at` throws for a line outside 0 to 2; a negative one becomes a huge index and throws too.
const std::string& PricesWorld::Tag(int line) {
  return manager_->EtiketText.at(static_cast<std::size_t>(line))->plainText();
}

engine::TextureRef PricesWorld::TagIcon() const {
  return manager_->EtiketUrunicon->sprite;
}

engine::TextureRef PricesWorld::Icon(int product) {
  return Icons().at(static_cast<std::size_t>(product));
}

// Reads the stored setting, not a label, so stored and shown prices can be checked separately.
float PricesWorld::SalePrice(int product) {
  return settings().GetFloat(game::keys::Family(game::keys::SatisFiyatUrun, product));
}

std::vector<std::string> PricesWorld::TakePlayed() {
  return app_.audio().TakePlayed();
}

}  // namespace pricestest
