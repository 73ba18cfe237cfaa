/*
 * Lists the customer's route, bag, payment and remark fields for the engine's reflection, nothing
 * more.
 */
#include "game/Customers/MusteriKontrol.h"

#include "engine/ui/Text.h"

namespace game {

DK_REFLECT(MusteriKontrol) {
  DK_FIELD(GidilcekKonum);
  DK_FIELD(PosetUrun);
  DK_FIELD(KacinciKonum);
  DK_FIELD(Poset);
  DK_FIELD(OdemeYontem);
  DK_FIELD(FaturasiKesildiMi);
  DK_FIELD(MusteriText);
  DK_FIELD(OdediMi);
}

}  // namespace game
