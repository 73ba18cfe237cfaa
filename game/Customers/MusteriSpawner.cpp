/*
 * Puts one new customer into the scene per call, from a randomly drawn template at a randomly
 * drawn spawn point. A refused call creates nothing and leaves both counters as they were. The
 * walker is first sent to the main entrance, while its route, built from drawn shelves and a
 * register if there is one, is stored on the customer for later stops to follow.
 */
#include "game/Customers/MusteriSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/Customers/CustomerRoute.h"
#include "game/Customers/MusteriKontrol.h"
#include "game/GameLevel/GameManager.h"
#include "game/Pedestrians/Pedestrian.h"

namespace game {

DK_REFLECT(MusteriSpawner) {
  DK_FIELD(Musteriler);
  DK_FIELD(SpawnKonumlar);
  DK_FIELD(secilenKonumlarIndex);
  DK_FIELD(MainGiris);
  DK_FIELD(MusteriAdet);
  DK_FIELD(UretilenMusteriSayac);
  DK_FIELD(gameManager);
  DK_OP(MusteriUret);
}

namespace {

constexpr int kBatch = 4;  // generation is refused above this many since the last reset

// The list must not be empty, since it would have no index to return; each caller tests that
// first.
template <class T>
std::size_t Draw(engine::Random& random, const std::vector<T>& from) {
  return static_cast<std::size_t>(random.Range(0, static_cast<int>(from.size())));
}

}  // namespace

void MusteriSpawner::MusteriUret() {
  // With the count at 4 a call still goes through and leaves it at 5; the next one is refused
  // until the count is reset.
  if (MusteriAdet > kBatch) return;
  GameManager* manager = gameManager.get();
  if (!manager || SpawnKonumlar.empty() || Musteriler.empty() || !MainGiris) {
    engine::Log::Warning("Customer spawner '" + gameObject().name() +
                         "' lacks its game manager, spawn points, templates or main entrance");
    return;
  }
  // The shop opens only with a display shelf; a list emptied since has nowhere to send anyone.
  if (manager->VitrinObjelerKonum.empty()) {
    engine::Log::Warning("No display shelf for a customer to visit");
    return;
  }
  secilenKonumlarIndex.clear();
  engine::Random& rng = random();
  const ObjectRef spawnPoint = SpawnKonumlar[Draw(rng, SpawnKonumlar)];
  const engine::Template* recipe = Musteriler[Draw(rng, Musteriler)];
  // A filled list can still hold an empty entry, so the drawn ones are tested before anything is
  // created.
  if (!spawnPoint || !recipe) {
    engine::Log::Warning("Customer spawner '" + gameObject().name() +
                         "' drew a missing spawn point or template");
    return;
  }
  const engine::Transform& at = spawnPoint->transform();
  engine::GameObject& customer =
      scene().Instantiate(*recipe, &transform(), at.position(), at.rotation());
  ++MusteriAdet;
  ++UretilenMusteriSayac;
  auto* walker = customer.GetComponent<Pedestrian>();
  auto* musK = customer.GetComponent<MusteriKontrol>();
  if (!walker || !musK) {
    engine::Log::Warning("Customer template '" + recipe->name() +
                         "' lacks its walker or customer component");
    // Both counters were raised for this customer, so they are taken back along with it.
    scene().Destroy(customer);
    --MusteriAdet;
    --UretilenMusteriSayac;
    return;
  }
  walker->target = MainGiris;
  musK->SetEnabled(true);

  customer_route::DrawShelves(rng, static_cast<int>(manager->VitrinObjelerKonum.size()),
                              secilenKonumlarIndex);
  const ObjectList& registers = manager->KasaObjelerKonum;
  // Without registers the route is assembled with a null till instead of drawing from an empty
  // list.
  const ObjectRef* till = registers.empty() ? nullptr : &registers[Draw(rng, registers)];
  musK->GidilcekKonum =
      customer_route::Assemble(manager->VitrinObjelerKonum, secilenKonumlarIndex, till,
                               ObjectRef(gameObject()), MainGiris, spawnPoint);
}

}  // namespace game
