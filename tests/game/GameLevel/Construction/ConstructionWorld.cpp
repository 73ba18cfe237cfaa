/*
 * Builds a small store in code and drives the real GameManager in it. The constructor first fills
 * the template lists, then loads scene 0, whose builder hands those templates to the manager and
 * wires up stores, player and UI; money and a first contact with the interior follow. The
 * remaining helpers act through the manager's own methods and read results back from settings,
 * labels and panels. The manager keeps pointers to the templates, so the lists must stay unchanged
 * while the scene lives.
 */
#include "tests/game/GameLevel/Construction/ConstructionWorld.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Controls/Joystick.h"
#include "game/GameLevel/MarketKapi.h"
#include "game/GameLevel/NesneBuildKontrol.h"
#include "game/GameLevel/NesneKontrol.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/Progress/Keys.h"

namespace constructiontest {

namespace {

using game::GameManager;
using game::ObjectRef;

// The cargo box is the highest product number, so lists indexed by product need one entry more
// than that.
constexpr int kProducts = kCargoBox + 1;
constexpr int kSoundSlots = 8;

// The scene owns the object and the caller gets a reference. Under one parent, the order of calls
// decides the child numbers that other code relies on.
engine::GameObject& Add(engine::Scene& scene, const std::string& name, bool active = true,
                        engine::Transform* parent = nullptr) {
  engine::GameObject& object = scene.CreateObject(name, parent);
  object.SetActive(active);
  return object;
}

// Hidden unless asked otherwise, so that a test can see the manager open it.
ObjectRef Panel(engine::Scene& scene, const std::string& name, bool active = false) {
  return ObjectRef(Add(scene, name, active));
}

game::LabelRef Label(engine::Scene& scene, const std::string& name,
                     engine::Transform* parent = nullptr) {
  return game::LabelRef(Add(scene, name, true, parent).AddComponent<engine::Text>());
}

engine::BoxCollider& Trigger(engine::GameObject& object, engine::Vec3 size) {
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.SetTrigger(true);
  box.SetSize(size);
  return box;
}

// Children by role: 0 placement visual (shown), 1 normal visual carrying the selection
// volume and 2 (hidden), 3 section marker, 4 arranging viewpoint, 5 customer target point, 6
// employee point; then the sections, apart in x, height and depth.
void BuildStoreObject(engine::GameObject& root, int type) {
  engine::Scene& scene = root.scene();
  engine::Transform* at = &root.transform();
  root.SetTag("KayitNesne");
  // From here to CalisanKonum each Add makes the next numbered child. Inserting or moving one
  // shifts the roles listed above, and FiguresAt would then look at the wrong child.
  engine::GameObject& placing = Add(scene, "Yerlesim", true, at);
  Trigger(placing, engine::Vec3(1.0f));
  placing.AddComponent<engine::MeshRenderer>().material().SetColor(engine::Color::green);
  placing.AddComponent<game::NesneBuildKontrol>();
  engine::GameObject& look = Add(scene, "Gorunum", false, at);
  // Reaches the player standing where the object was carried from.
  Trigger(look, {4.0f, 2.0f, 4.0f});
  look.SetTag("BuildObje");
  Add(scene, "Gorunum2", false, at);
  Add(scene, "RafSecici", false, at).transform().SetLocalPosition(kMarkerStart);
  engine::GameObject& view = Add(scene, "Bakis", true, at);
  view.transform().SetLocalPosition({0.0f, 0.6f, -1.5f});
  view.transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  Add(scene, "MusteriHedef", true, at).transform().SetLocalPosition({0.0f, 0.0f, -1.0f});
  Add(scene, "CalisanKonum", true, at).transform().SetLocalPosition({0.0f, 0.0f, 1.0f});

  auto& shelves = root.AddComponent<game::RafKontrol>();
  shelves.rafSinir = kItemsPerSection;
  // At most one of these flags is set. A type that matches none of the four constants is a plain
  // display shelf.
  shelves.KutuRafMi = type == kBoxShelf;
  shelves.StokDepoMu = type == kStockRack;
  shelves.KasaMi = type == kRegister;
  shelves.FashionMu = type == kFixture;
  // A fixture holds no goods: it keeps the seven role children and an empty Raflar.
  if (type == kFixture) return;
  for (int j = 0; j < kSections; ++j) {
    const float f = static_cast<float>(j);
    engine::GameObject& section = Add(scene, "Raf", true, at);
    // Section 0 sits at (-0.4, 0.2, 0) and section 1 at (0, 0.7, 0.1). No coordinate is shared, so
    // a marker or item put at the wrong section shows on every axis.
    section.transform().SetLocalPosition({-0.4f + 0.4f * f, 0.2f + 0.5f * f, 0.1f * f});
    shelves.Raflar.emplace_back(section);
  }
}

// Line n: its stock count as child 0, its product's name as child 1.
void BuildStockList(engine::Scene& scene, GameManager& m) {
  // The panel and its lines all start hidden, and there is a line for every product including the
  // cargo box.
  engine::GameObject& list = Add(scene, "StokDepoPanel", false);
  for (int n = 0; n < kProducts; ++n) {
    engine::GameObject& line = Add(scene, "StokLine" + std::to_string(n), false, &list.transform());
    engine::RectTransform::Require(line);
    // The product number is part of the name, so TextOf can ask for one line's count, such as
    // StokAdet3.
    Label(scene, "StokAdet" + std::to_string(n), &line.transform())->SetText("x0");
    Label(scene, "UrunAdi" + std::to_string(n), &line.transform());
  }
  m.StokDepoPanel = ObjectRef(list);
}

void BuildPlayer(engine::Scene& scene, GameManager& m) {
  engine::GameObject& player = Add(scene, "PlayerAktif[0]");
  player.SetTag("PlayerHuman");
  // Starts within the interior's trigger, which is why the constructor only has to settle for the
  // contact to be made.
  player.transform().SetPosition(kInside);
  player.AddComponent<engine::CharacterController>();
  player.AddComponent<game::NesneKontrol>().gameManager = engine::Ref<GameManager>(m);
  engine::GameObject& carry = Add(scene, "NesneUretKonum", true, &player.transform());
  // A child of the player, so the point where objects are carried moves and turns with them.
  carry.transform().SetLocalPosition({0.0f, 0.0f, kCarryDistance});
  m.PlayerAktif.emplace_back(player);
  m.NesneUretKonum = ObjectRef(carry);

  auto& look = Add(scene, "LookPad").AddComponent<game::Joystick>();
  look.KameraMode = true;
  look.player = ObjectRef(player);
  look.yRotation = 0.0f;
  m.joystick = engine::Ref<game::Joystick>(look);
}

void BuildStore(engine::Scene& scene, GameManager& m) {
  // Stores stand 100 m apart, at x -3, 97 and so on. Only the first lies within the interior
  // trigger below, which spans x -15 to 15.
  for (int s = 0; s < GameManager::kStoreCount; ++s) {
    engine::GameObject& building = Add(scene, "Magazalar[" + std::to_string(s) + "]");
    // Turned and off the origin, so world and local poses differ.
    building.transform().SetPosition({100.0f * static_cast<float>(s) - 3.0f, 0.0f, 1.0f});
    building.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    m.Magazalar.emplace_back(building);
  }
  engine::GameObject& interior = Add(scene, "MarketIci");
  interior.transform().SetPosition({0.0f, 1.0f, 0.0f});
  Trigger(interior, {30.0f, 6.0f, 30.0f});
  interior.AddComponent<game::MarketKapi>().gameManager = engine::Ref<GameManager>(m);
}

// The tablet, map and FPS panels start shown and the rest hidden, so a change in either direction
// can be observed.
void BuildUi(engine::Scene& scene, GameManager& m) {
  m.NesneBuildPanel = Panel(scene, "NesneBuildPanel");
  m.NesneDuzenlemePanel = Panel(scene, "NesneDuzenlemePanel");
  m.TabletPanel = Panel(scene, "TabletPanel", true);
  m.ReklamPanel = Panel(scene, "ReklamPanel");
  m.UyariPanel = Panel(scene, "UyariPanel");
  m.MapCanvas = Panel(scene, "MapCanvas", true);
  m.FpsPanel = Panel(scene, "FpsPanel", true);
  m.StokePanel = Panel(scene, "StokePanel");
  m.KasaPanel = Panel(scene, "KasaPanel");
  m.UrunOkutBtn = Panel(scene, "UrunOkutBtn");
  m.ReyoncuEkleBtn = Panel(scene, "ReyoncuEkleBtn");
  m.ReyoncuUrunEkletBtn = Panel(scene, "ReyoncuUrunEkletBtn");
  m.KasiyerAdetText = Label(scene, "KasiyerAdetText");
  m.ReyoncuAdetText = Label(scene, "ReyoncuAdetText");
  m.UyariText = Label(scene, "UyariText");
  m.TotalParaText = Label(scene, "TotalParaText");
  m.RafSutunText = Label(scene, "RafSutunText");
  m.StokKapText = Label(scene, "StokKapText");
  m.KasaStokKapText = Label(scene, "KasaStokKapText");
  BuildStockList(scene, m);
  auto& source = Add(scene, "SesKaynagi").AddComponent<engine::AudioSource>();
  // Keeps the source from playing by itself at the start, which would mix with the sounds a test
  // collects.
  source.playOnAwake = false;
  m.SesKaynagi = engine::Ref<engine::AudioSource>(source);
  for (int slot = 0; slot < kSoundSlots; ++slot) {
    // Each clip is named after its slot, so a played sound can be traced back to its place in
    // Sesler.
    m.Sesler.push_back(engine::ClipSynth::Beep("Sesler[" + std::to_string(slot) + "]"));
  }
}

engine::ApplicationOptions Options(const std::filesystem::path& dataFolder) {
  engine::ApplicationOptions options;
  options.dataFolder = dataFolder;
  return options;
}

}  // namespace

// Registry runs in the initialiser list, but its builder only runs at LoadScene, by which time the
// template lists are full.
ConstructionWorld::ConstructionWorld(const std::filesystem::path& dataFolder)
    : app_(Registry(), Options(dataFolder)) {
  for (int t = 0; t < GameManager::kObjectTypeCount; ++t) {
    // Copies are recognised by this name in CopiesOf. The type is captured by value, since the
    // lambda runs long after the loop.
    objects_.emplace_back("Nesne" + std::to_string(t),
                          [t](engine::GameObject& root) { BuildStoreObject(root, t); });
  }
  // Boxed and displayed products are bare named objects.
  for (int n = 0; n < kProducts; ++n) {
    boxProducts_.emplace_back("KutuUrun" + std::to_string(n), [](engine::GameObject&) {});
    displayProducts_.emplace_back("KuruluUrun" + std::to_string(n), [](engine::GameObject&) {});
  }
  for (int n = 0; n < 2; ++n) {
    employees_.emplace_back("Calisan" + std::to_string(n), [](engine::GameObject& root) {
      root.AddComponent<engine::Animator>();
    });
  }
  app_.LoadScene(0);
  SetMoney(kPlentyOfMoney);
  Settle();  // the player's contact with the store's interior
}

engine::SceneRegistry ConstructionWorld::Registry() {
  engine::SceneRegistry scenes;
  scenes.Add(0, "Store", [this](engine::Scene& scene) {
    auto& m = Add(scene, "GameManager").AddComponent<GameManager>();
    // Switched off before it is wired up and not switched on again here; the helpers call its
    // methods themselves.
    m.SetEnabled(false);
    // Stores addresses of the list's elements, so nothing may move or remove them later. The index
    // in MagazaNesne is the object type.
    for (const engine::Template& t : objects_) m.MagazaNesne.push_back(&t);
    for (const engine::Template& t : boxProducts_) m.Urunler.push_back(&t);
    for (const engine::Template& t : displayProducts_) m.KuruluUrunler.push_back(&t);
    for (const engine::Template& t : employees_) m.CalisanKarakter.push_back(&t);
    BuildStore(scene, m);
    BuildPlayer(scene, m);
    BuildUi(scene, m);
    manager_ = &m;
  });
  return scenes;
}

// The name must exist, because the result is dereferenced unchecked. It should also be unique, or
// another object may be returned.
engine::GameObject& ConstructionWorld::Object(const std::string& name) {
  return *scene().Find(name, true);
}

const std::string& ConstructionWorld::TextOf(const std::string& label) {
  return Object(label).GetComponent<engine::Text>()->plainText();
}

// Rounds up to whole frames: with a frame of 0.02 s, 0.05 s is 2.5 frames and becomes 3. The small
// subtraction stops a quotient a hair above a whole number from costing an extra frame.
void ConstructionWorld::Wait(float seconds) {
  Step(static_cast<int>(std::ceil(seconds / app_.options().frameTime - 1e-4f)));
}

int ConstructionWorld::Stock(int product) {
  return settings().GetInt(game::keys::Family(game::keys::StokUrun, product));
}

void ConstructionWorld::SetStock(int product, int count) {
  settings().SetInt(game::keys::Family(game::keys::StokUrun, product), count);
}

std::vector<std::string> ConstructionWorld::TakeSounds() {
  return app_.audio().TakePlayed();
}

// The label may still hold an older text once the panel is hidden, so the text counts only while
// the panel is shown.
std::string ConstructionWorld::Warning() {
  return manager_->UyariPanel->activeSelf() ? TextOf("UyariText") : std::string();
}

// Setting the position alone is not enough; settling lets the trigger contacts catch up with the
// new place.
void ConstructionWorld::WalkTo(engine::Vec3 position) {
  player().transform().SetPosition(position);
  Settle();
}

// Does not settle, so the caller has to step before the obstacle is noticed.
engine::GameObject& ConstructionWorld::AddObstacle(engine::Vec3 at) {
  engine::GameObject& obstacle = scene().CreateObject("EngelArea");
  obstacle.SetTag("EngelArea");
  obstacle.transform().SetPosition(at);
  Trigger(obstacle, engine::Vec3(0.5f));
  return obstacle;
}

// Leaves the object unconfirmed, still being placed. The result is whatever the manager holds
// afterwards, which is null if it holds nothing.
engine::GameObject* ConstructionWorld::Build(int type) {
  manager_->MagazaNesneUret(type);
  Settle();
  return manager_->SanalNesne.get();
}

engine::GameObject& ConstructionWorld::Place(int type) {
  // Adds the price first, so the purchase cannot fail for lack of money, however little a test has
  // left. An unknown type throws in at().
  SetMoney(Money() + manager_->NesneFiyatlari.at(static_cast<std::size_t>(type)));
  engine::GameObject& object = *Build(type);
  manager_->NesneUretimOnayla();
  Settle();  // the player now stands in its selection volume
  return object;
}

void ConstructionWorld::PutOnShelf(engine::GameObject& object, int section, int product,
                                   int count) {
  // Stock is raised by what is about to be shelved, so a product with none can be used.
  SetStock(product, Stock(product) + count);
  const int shown = settings().GetInt(game::keys::AktifUrunAdet);
  // Makes room for the new items on top of those already shown: with 4 shown and 3 to add it is
  // set to 7.
  settings().SetFloat(game::keys::KutuUrunBolum, static_cast<float>(shown + count));
  // Selects the object directly, so the player need not stand in its selection volume. This must
  // come before arranging starts.
  manager_->SanalNesne = ObjectRef(object);
  manager_->RafDuzenle(false);
  // Arranging is taken to begin at section 0, so section 2 takes two steps and section 0 none.
  for (int j = 0; j < section; ++j) manager_->rafYonet(+1);
  for (int k = 0; k < count; ++k) manager_->RafNesneUret(product);
  manager_->rafDuzenlemeBitir();
}

std::vector<engine::GameObject*> ConstructionWorld::CopiesOf(int type) {
  std::vector<engine::GameObject*> copies;
  const std::string name = "Nesne" + std::to_string(type);
  for (const auto& object : scene().objects()) {
    // Objects being destroyed can still be in the scene's list, so they are left out.
    if (object->name() == name && !object->destroying()) copies.push_back(object.get());
  }
  return copies;
}

int ConstructionWorld::FiguresAt(const engine::GameObject& object) {
  int figures = 0;
  // Child 6 is the employee point from BuildStoreObject. Figures already being destroyed are not
  // counted, so a dismissal shows at once.
  for (const engine::Transform* figure : object.child(6).transform().children()) {
    if (!figure->gameObject().destroying()) ++figures;
  }
  return figures;
}

}  // namespace constructiontest
