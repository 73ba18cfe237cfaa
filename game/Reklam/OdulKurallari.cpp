/*
 * Looks up what a reward consists of and changes nothing itself; the caller carries out the plan.
 */
#include "game/Reklam/OdulKurallari.h"

namespace game {

OdulPlani OdulPlaniBul(int buildIndex, int hangiOdul, int ucretTam) {
  // The scene is tested first, so a HangiOdul value left over from the game level has no effect in
  // the garage.
  if (buildIndex == kGarageBuildIndex) {
    return {kReklamParasi, OdulEtiket::GarageParaText, OdulEtiket::Yok, false};
  }
  switch (hangiOdul) {
    case odul::GunSonu:
      return {ucretTam, OdulEtiket::TParatext, OdulEtiket::ReklamliOdulText, false};
    case odul::Para:
      return {kReklamParasi, OdulEtiket::TotalParaText, OdulEtiket::Yok, false};
    case odul::Kargo:
      return {kReklamParasi, OdulEtiket::KargoTotalParaText, OdulEtiket::KargoReklamText, false};
    default:
      return {0, OdulEtiket::Yok, OdulEtiket::Yok, true};
  }
}

}  // namespace game
