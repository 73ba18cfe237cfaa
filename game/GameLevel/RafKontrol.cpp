/*
 * Registers the component's fields for reflection; the values are used by other code.
 */
#include "game/GameLevel/RafKontrol.h"

namespace game {

DK_REFLECT(RafKontrol) {
  DK_FIELD(rafSinir);
  DK_FIELD(StokDepoMu);
  DK_FIELD(KasaMi);
  DK_FIELD(KasiyerVarMi);
  DK_FIELD(KasadaMusteriVarMi);
  DK_FIELD(FashionMu);
  DK_FIELD(KutuRafMi);
  DK_FIELD(Raflar);
}

}  // namespace game
