/*
 * Builds a small store scene in code and lets a test drive customers through it by hand. The
 * constructor loads scene 0, whose builder makes the manager, its labels and panels, the spawner
 * and the two outer points, and keeps pointers to the manager and spawner for later calls. A test
 * then adds shelves and a register, calls Open, and makes customers either through the spawner's
 * own rule or directly with a chosen route. Time passes only in the steps the test asks for, and
 * distances matter little because customers advance when a test reports their arrival at a point.
 */
#include "tests/game/Customers/CustomersWorld.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "game/Common/StoreObjectChildren.h"
#include "game/Common/Tags.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/Progress/Keys.h"

namespace customerstest {

namespace {

using game::GameManager;
using game::ObjectRef;

// Objects are active unless the caller says otherwise. The finish panel and the bag start
// inactive, so a rule that switches one on leaves a visible change.
engine::GameObject& Add(engine::Scene& scene, const std::string& name,
                        engine::Transform* parent = nullptr, bool active = true) {
  engine::GameObject& object = scene.CreateObject(name, parent);
  object.SetActive(active);
  return object;
}

game::LabelRef Label(engine::Scene& scene, const std::string& name,
                     engine::Transform* parent = nullptr) {
  return game::LabelRef(Add(scene, name, parent).AddComponent<engine::Text>());
}

// The position is local. A shelf's point at z -1 under an unrotated shelf at (10, 0, 10) therefore
// stands at (10, 0, 9) in the world.
game::MusteriTarget& Point(engine::Scene& scene, GameManager& m, const std::string& name,
                           engine::Vec3 at, engine::Transform* parent = nullptr) {
  engine::GameObject& point = Add(scene, name, parent);
  point.transform().SetLocalPosition(at);
  auto& box = point.AddComponent<engine::BoxCollider>();
  box.SetTrigger(true);
  box.SetSize(engine::Vec3(0.8f));
  auto& target = point.AddComponent<game::MusteriTarget>();
  target.gameManager = engine::Ref<GameManager>(m);
  return target;
}

// Stands still until a rule sets its speeds; no collider, so only the calls a test makes move
// it along its route.
void BuildCustomer(engine::GameObject& root) {
  root.SetTag(game::tags::Musteri);
  root.AddComponent<engine::Animator>();
  auto& walker = root.AddComponent<game::Pedestrian>();
  walker.walkSpeed = 0.0f;
  walker.rotationSpeed = 0.0f;
  auto& musK = root.AddComponent<game::MusteriKontrol>();
  // Off in the template; Customer switches it on in each copy before the step that runs its Start.
  musK.SetEnabled(false);
  engine::GameObject& bag = Add(root.scene(), "Poset", &root.transform(), false);
  musK.Poset = ObjectRef(bag);
  musK.MusteriText = Label(root.scene(), "MusteriText", &root.transform());
}

}  // namespace

// Registry() runs while app_ is being initialised and fills templates_, so templates_ has to be
// declared before app_ in the class. The scene builder captures this and runs later, from the
// constructor body, when the other members exist.
CustomersWorld::CustomersWorld() : app_(Registry(), engine::ApplicationOptions{}) {
  app_.LoadScene(0);
  Step();
}

engine::SceneRegistry CustomersWorld::Registry() {
  // Both the spawner and Customer take the front template, so this one has to stay first.
  templates_.emplace_back("Musteri0", [](engine::GameObject& root) { BuildCustomer(root); });
  engine::SceneRegistry scenes;
  scenes.Add(0, "Store", [this](engine::Scene& scene) {
    auto& m = Add(scene, "GameManager").AddComponent<GameManager>();
    // The manager's component is off; tests call its methods directly.
    m.SetEnabled(false);
    for (int s = 0; s < GameManager::kStoreCount; ++s) {
      m.Magazalar.emplace_back(Add(scene, "Magazalar[" + std::to_string(s) + "]"));
    }
    engine::GameObject& list = Add(scene, "StokDepoPanel", nullptr, false);
    for (int n = 0; n < GameManager::kProductCount; ++n) {
      engine::GameObject& line = Add(scene, "StokLine" + std::to_string(n), &list.transform());
      Label(scene, "StokAdet", &line.transform());
      // The remark about a high price quotes this name, as in "Product 4 Products are expensive!".
      Label(scene, "UrunAdi", &line.transform())->SetText("Product " + std::to_string(n));
    }
    m.StokDepoPanel = ObjectRef(list);
    m.StokKapText = Label(scene, "StokKapText");
    m.KasaStokKapText = Label(scene, "KasaStokKapText");
    m.TotalParaText = Label(scene, "TotalParaText");
    m.TotalEffectText = Label(scene, "TotalEffectText");
    m.FinishPanel = ObjectRef(Add(scene, "FinishPanel", nullptr, false));
    for (int i = 0; i < 3; ++i) {
      m.ReklamAlButonlar.emplace_back(Add(scene, "ReklamAlButonlar[" + std::to_string(i) + "]"));
    }
    // Together these set the highest price a customer accepts: 10 + 10 * 0.75 = 17.50 for goods
    // bought at 10. ShoppingTest relies on both numbers.
    m.UrunAlisFiyatlar.assign(GameManager::kGoodsCount, 10);
    m.UrunFiyatCarpan = 0.75f;

    // The outer places lie on one line along z: spawn point at -20, spawner at -15, main entrance
    // at -10, with the shelves at 10. The spawner's target component sits on a child at its
    // origin, not on the spawner object itself.
    engine::GameObject& spawnerObject = Add(scene, "MusteriSpawnerKonumlar[0]");
    spawnerObject.transform().SetPosition({0.0f, 0.0f, -15.0f});
    Point(scene, m, "SpawnerPoint", {0.0f, 0.0f, 0.0f}, &spawnerObject.transform());
    auto& spawner = spawnerObject.AddComponent<game::MusteriSpawner>();
    spawner.gameManager = engine::Ref<GameManager>(m);
    spawnPoint = ObjectRef(Point(scene, m, "SpawnKonumlar[0]", {0.0f, 0.0f, -20.0f}).gameObject());
    mainEntrance = ObjectRef(Point(scene, m, "MainGiris", {0.0f, 0.0f, -10.0f}).gameObject());
    spawner.SpawnKonumlar = {spawnPoint};
    spawner.MainGiris = mainEntrance;
    spawner.Musteriler = {&templates_.front()};
    m.MusteriSpawnerKonumlar = {ObjectRef(spawnerObject)};
    m.musteriSpawner = engine::Ref<game::MusteriSpawner>(spawner);
    // Kept for the accessors and helpers, which can be used only once this builder has run.
    manager_ = &m;
    spawner_ = &spawner;
  });
  return scenes;
}

// Rounds up to whole frames, so at least the requested time passes. The small subtraction absorbs
// float error: at 1/60 s per frame, a quotient of 12.00001 for 0.2 s gives 12 steps instead of 13.
void CustomersWorld::Wait(float seconds) {
  Step(static_cast<int>(std::ceil(seconds / app_.options().frameTime - 1e-4f)));
}

// Shelves and registers share one counter, which spaces them 10 apart along x: the third object
// stands at x 20 whichever kind it is.
engine::GameObject& CustomersWorld::AddShelf(bool isRegister) {
  engine::Scene& s = scene();
  const int index = shelves_++;
  engine::GameObject& root = Add(s, (isRegister ? "Kasa" : "Raf") + std::to_string(index));
  root.SetTag(game::tags::KayitNesne);
  root.transform().SetPosition({10.0f * static_cast<float>(index), 0.0f, 10.0f});
  // Children are looked up by index, so every role up to Count needs an object, created in order.
  // The sections come after them and leave those indices unchanged.
  for (std::size_t role = 0; role < game::children::Count; ++role) {
    if (role == game::children::CustomerTarget) {
      Point(s, *manager_, "CustomerPoint", {0.0f, 0.0f, -1.0f}, &root.transform());
    } else {
      Add(s, "Role" + std::to_string(role), &root.transform());
    }
  }
  auto& rk = root.AddComponent<game::RafKontrol>();
  rk.KasaMi = isRegister;
  rk.rafSinir = 6;
  // A register gets no sections, so calling Section on one throws from at().
  for (int i = 0; i < kSections && !isRegister; ++i) {
    rk.Raflar.emplace_back(Add(s, "Section" + std::to_string(i), &root.transform()));
  }
  return root;
}

engine::GameObject& CustomersWorld::Section(engine::GameObject& shelf, int i) {
  return *shelf.GetComponent<game::RafKontrol>()->Raflar.at(static_cast<std::size_t>(i));
}

engine::GameObject& CustomersWorld::PutItem(engine::GameObject& section, const std::string& name) {
  return Add(scene(), name, &section.transform());
}

// The product is recognised by the digits in the item's name: product 4 becomes
// "KuruluUrun4(Clone)".
engine::GameObject& CustomersWorld::PutProduct(engine::GameObject& section, int product) {
  return PutItem(section, "KuruluUrun" + std::to_string(product) + "(Clone)");
}

game::MusteriTarget& CustomersWorld::PointOf(engine::GameObject& shelf) {
  return *shelf.child(game::children::CustomerTarget).GetComponent<game::MusteriTarget>();
}

void CustomersWorld::SetSalePrice(int product, float price) {
  settings().SetFloat(game::keys::Family(game::keys::SatisFiyatUrun, product), price);
}

// The fixtures add all their shelves before calling this.
void CustomersWorld::Open() {
  manager_->DukkanAcikMi = true;
  manager_->MusteriKonumlariUret();
}

// Expects the new customer at the end of the tag search; at() throws if the spawner made none.
engine::GameObject& CustomersWorld::Generate() {
  const std::size_t before = Customers().size();
  spawner_->MusteriUret();
  return *Customers().at(before);
}

// k is the index of the route entry that comes after the current target. A customer walking to
// route[0] has k 1, and on arrival there it is given route[1] and k becomes 2.
engine::GameObject& CustomersWorld::Customer(std::vector<ObjectRef> route, int k,
                                             ObjectRef target) {
  engine::GameObject& customer =
      scene().Instantiate(templates_.front(), &spawner_->transform(),
                          spawnPoint->transform().position(), spawnPoint->transform().rotation());
  auto* musK = customer.GetComponent<game::MusteriKontrol>();
  musK->SetEnabled(true);
  musK->GidilcekKonum = std::move(route);
  musK->KacinciKonum = k;
  customer.GetComponent<game::Pedestrian>()->target = std::move(target);
  // This path bypasses MusteriUret, so the customer is counted here. The end of the day depends on
  // this count coming down to zero.
  ++spawner_->UretilenMusteriSayac;
  Step();  // its Start finds the animator
  return customer;
}

std::vector<engine::GameObject*> CustomersWorld::Customers() {
  return scene().FindGameObjectsWithTag(game::tags::Musteri);
}

}  // namespace customerstest
