#include "game/Customers/MusteriSpawner.h"

#include "game/GameLevel/GameManager.h"

namespace game {

DK_REFLECT(MusteriSpawner) {
  DK_FIELD(Musteriler);
  DK_FIELD(SpawnKonumlar);
  DK_FIELD(secilenKonumlarIndex);
  DK_FIELD(MainGiris);
  DK_FIELD(MusteriAdet);
  DK_FIELD(UretilenMusteriSayac);
  DK_FIELD(gameManager);
}

}  // namespace game
