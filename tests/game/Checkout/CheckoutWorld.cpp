/*
 * Builds an application with a single register scene and drives it frame by frame for the checkout
 * tests. The constructor fills the template deques, then loads scene 0; the builder made by
 * Registry() points the controller at those templates and stores the raw pointers that the
 * accessors hand out. Tests then bring in customers with Arrive, let time pass with Wait, and read
 * the outcome back from the scene's transforms, the settings and the played sounds.
 */
#include "tests/game/Checkout/CheckoutWorld.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/Common/SoundSlots.h"
#include "game/Common/StoreObjectChildren.h"
#include "game/Common/Tags.h"
#include "game/Pedestrians/MoveStatePose.h"
#include "game/Pedestrians/Pedestrian.h"
#include "game/Progress/Keys.h"

namespace checkouttest {

namespace {

using game::GameManager;
using game::LabelRef;
using game::ObjectRef;

constexpr int kPurchasePrice = 10;
constexpr float kSalePrice = 12.5f;
constexpr engine::Vec3 kPointAt{2.0f, 0.0f, -1.0f};  // the register's point, in its space

engine::GameObject& Add(engine::Scene& scene, const std::string& name,
                        engine::Transform* parent = nullptr, bool active = true) {
  engine::GameObject& object = scene.CreateObject(name, parent);
  object.SetActive(active);
  return object;
}

LabelRef Label(engine::Scene& scene, const std::string& name, engine::Transform* parent = nullptr) {
  return LabelRef(Add(scene, name, parent).AddComponent<engine::Text>());
}

void BuildPanel(engine::Scene& scene, GameManager& m) {
  m.UrunOkutBtn = ObjectRef(Add(scene, "UrunOkutBtn", nullptr, false));
  m.OdemeAlBtn = ObjectRef(Add(scene, "OdemeAlBtn", nullptr, false));
  m.KasaCloseBtn = ObjectRef(Add(scene, "KasaCloseBtn", nullptr, false));
  engine::GameObject& card = Add(scene, "OdemeYontemPanel[0]", nullptr, false);
  engine::GameObject& cash = Add(scene, "OdemeYontemPanel[1]", nullptr, false);
  // Index 0 is card and 1 is cash, the same order as the customer's OdemeYontem in Arrive.
  m.OdemeYontemPanel = {ObjectRef(card), ObjectRef(cash)};
  m.KardParaText = Label(scene, "KardParaText", &card.transform());
  m.NakitParaText = Label(scene, "NakitParaText", &cash.transform());
  m.VerilenNakitText = Label(scene, "VerilenNakitText", &cash.transform());
  m.TotalParaText = Label(scene, "TotalParaText");
  auto& source = Add(scene, "SesKaynagi").AddComponent<engine::AudioSource>();
  m.SesKaynagi = engine::Ref<engine::AudioSource>(source);
  // Each slot's clip is named after its index, so the sounds of two slots can be told apart.
  for (int slot = 0; slot < game::sounds::Count; ++slot) {
    m.Sesler.push_back(engine::ClipSynth::Beep("Sesler[" + std::to_string(slot) + "]"));
  }
}

}  // namespace

// Registry() runs before manager_ and the members after it are initialised. Its builder therefore
// only captures this and must not run before the LoadScene below: pointers stored sooner would be
// reset to null.
CheckoutWorld::CheckoutWorld() : app_(Registry(), engine::ApplicationOptions{}) {
  // The templates must exist before the scene loads, because the builder keeps their addresses. A
  // deque does not move its elements when it grows at the end, so those addresses hold.
  for (int n = 0; n < kProducts; ++n) {
    products_.emplace_back("Urun" + std::to_string(n), [](engine::GameObject&) {});
  }
  staff_.emplace_back("Calisan0",
                      [](engine::GameObject& root) { root.AddComponent<engine::Animator>(); });
  // Loading runs the builder, but Start waits for the first frame, so the prices and the hired
  // cashier written next are in place when it runs.
  app_.LoadScene(0);
  for (int n = 0; n < GameManager::kGoodsCount; ++n) SetSalePrice(n, kSalePrice);
  app_.settings().SetInt(game::keys::KasiyerCalisan, 1);
  Step(2);  // Start
}

engine::SceneRegistry CheckoutWorld::Registry() {
  engine::SceneRegistry scenes;
  scenes.Add(0, "Register", [this](engine::Scene& scene) {
    auto& m = Add(scene, "GameManager").AddComponent<GameManager>();
    m.SetEnabled(false);
    for (const engine::Template& t : products_) m.Urunler.push_back(&t);
    for (const engine::Template& t : staff_) m.CalisanKarakter.push_back(&t);
    m.UrunAlisFiyatlar.assign(GameManager::kGoodsCount, kPurchasePrice);
    m.UrunFiyatCarpan = 1.0f;
    BuildPanel(scene, m);
    manager_ = &m;

    engine::GameObject& root = Add(scene, "CashRegister_2");
    root.SetTag(game::tags::KayitNesne);
    root.transform().SetPosition({5.0f, 0.0f, 5.0f});
    auto& rk = root.AddComponent<game::RafKontrol>();
    rk.KasaMi = true;
    rk.rafSinir = 5;
    // The game finds these children by index, so they are created first and in role order. The
    // price label added further down comes after them and shifts none.
    std::vector<engine::GameObject*> roles;
    for (std::size_t i = 0; i < game::children::Count; ++i) {
      roles.push_back(&Add(scene, "Role" + std::to_string(i), &root.transform()));
    }
    engine::GameObject& section =
        Add(scene, "Section A", &roles[game::children::NormalVisual]->transform());
    section.transform().SetLocalPosition({-1.0f, 0.9f, 0.0f});
    rk.Raflar.emplace_back(section);
    engine::GameObject& point = *roles[game::children::CustomerTarget];
    point.transform().SetLocalPosition(kPointAt);
    auto& trigger = point.AddComponent<engine::BoxCollider>();
    trigger.SetTrigger(true);
    // The centre is at half the height (0.9 of 1.8), so the box stands on the point's floor. The
    // customer's box in Arrive follows the same rule, 0.85 of 1.7, and the two overlap as soon as
    // it is placed.
    trigger.SetSize({0.8f, 1.8f, 0.8f});
    trigger.SetCenter({0.0f, 0.9f, 0.0f});
    auto& line = point.AddComponent<game::KasaSiraAyarla>();
    line.rafKontrol = engine::Ref<game::RafKontrol>(rk);
    line.PriceText = Label(scene, "PriceText", &root.transform());
    line_ = &line;
    rafKontrol_ = &rk;
    register_object_ = &root;
    exit_ = &Add(scene, "Spawner");
    exit_->transform().SetPosition({-20.0f, 0.0f, 0.0f});
  });
  return scenes;
}

void CheckoutWorld::Wait(float seconds) {
  // Rounds up to whole frames, so at least the asked time passes. The small subtraction absorbs
  // float error: at 1/60 s, 0.1 s may divide to slightly over 6 and would otherwise cost a seventh
  // frame, while 0.51 s (30.6 frames) still gives 31.
  Step(static_cast<int>(std::ceil(seconds / app_.options().frameTime - 1e-4f)));
}

int CheckoutWorld::Money() {
  return app_.settings().GetInt(game::keys::Para);
}

void CheckoutWorld::SetSalePrice(int product, float price) {
  app_.settings().SetFloat(game::keys::Family(game::keys::SatisFiyatUrun, product), price);
}

std::vector<std::string> CheckoutWorld::TakeSounds() {
  return app_.audio().TakePlayed();
}

engine::GameObject& CheckoutWorld::Arrive(std::vector<int> bag) {
  engine::GameObject& customer = Add(scene(), "Musteri" + std::to_string(customers_++));
  customer.SetTag(game::tags::Musteri);
  // Placed exactly on the point, the customer is inside the line's trigger from the next frame on,
  // with no walk to wait for.
  customer.transform().SetPositionAndRotation(point().transform().position(),
                                              point().transform().rotation());
  auto& box = customer.AddComponent<engine::BoxCollider>();
  box.SetSize({0.4f, 1.7f, 0.4f});
  box.SetCenter({0.0f, 0.85f, 0.0f});
  customer.AddComponent<engine::Rigidbody>().isKinematic = true;
  Add(scene(), "Body", &customer.transform()).AddComponent<engine::Animator>();
  auto& mk = customer.AddComponent<game::MusteriKontrol>();
  mk.PosetUrun = std::move(bag);
  mk.GidilcekKonum = {ObjectRef(*exit_)};
  mk.FaturasiKesildiMi = true;
  mk.OdemeYontem = {ObjectRef(Add(scene(), "Card", &customer.transform(), false)),
                    ObjectRef(Add(scene(), "Cash", &customer.transform(), false))};
  auto& walker = customer.AddComponent<game::Pedestrian>();
  walker.target = ObjectRef(point());
  // With both speeds at zero the walker does not carry the customer off the point before the line
  // takes it over.
  walker.walkSpeed = 0.0f;
  walker.rotationSpeed = 0.0f;
  return customer;
}

engine::GameObject& CheckoutWorld::ArriveAndSettle(std::vector<int> bag) {
  engine::GameObject& customer = Arrive(std::move(bag));
  Wait(0.1f);
  return customer;
}

std::vector<std::string> CheckoutWorld::CounterProducts() {
  std::vector<std::string> names;
  for (const engine::Transform* item : counter().transform().children()) {
    // An object marked for destruction stays among the children until the scene flushes it, so
    // scanned products would still be counted without this check.
    if (!item->gameObject().destroying()) names.push_back(item->gameObject().name());
  }
  return names;
}

int CheckoutWorld::SlotOf(const engine::GameObject& customer) {
  // A customer the line has not taken, or has let go, is not a child of the point and has no slot.
  if (customer.transform().parent() != &point().transform()) return -1;
  const engine::Vec3 at = customer.transform().localPosition();
  // Slots run along the point's negative x axis: a local x of minus two spacings is slot 2. At
  // minus one and a half the value is 0.5 away from the nearest whole number, so the customer is
  // still between slots and the result is -1.
  const float slot = -at.x / game::KasaSiraAyarla::kSlotSpacing;
  const float whole = std::round(slot);
  if (std::fabs(slot - whole) > 1e-3f || std::fabs(at.y) > 1e-3f || std::fabs(at.z) > 1e-3f) {
    return -1;
  }
  return static_cast<int>(whole);
}

int CheckoutWorld::MoveStateOf(const engine::GameObject& customer) {
  const auto* walker = customer.GetComponent<game::Pedestrian>();
  // Without a walker or its animator the result is 0, which a test cannot tell from an animator
  // whose parameter is 0.
  return walker && walker->anim ? walker->anim->GetInteger(game::kMoveStateParameter) : 0;
}

void CheckoutWorld::Arrange(bool arranging) {
  manager_->StokSanalNesne = arranging ? ObjectRef(*register_object_) : ObjectRef();
}

void CheckoutWorld::PutCashierToWork() {
  // The register has to be the arranged object when the controller is called. No Arrange(false) is
  // needed afterwards, since the cashier's arrival ends the arranging.
  Arrange(true);
  manager_->KasiyerCalisanEkle();
}

engine::GameObject* CheckoutWorld::Cashier() {
  for (engine::Transform* figure :
       register_object_->child(game::children::EmployeePoint).transform().children()) {
    // A cashier that has just been sent away may still hang under the point while it waits to be
    // destroyed; it counts as gone.
    if (!figure->gameObject().destroying()) return &figure->gameObject();
  }
  return nullptr;
}

}  // namespace checkouttest
