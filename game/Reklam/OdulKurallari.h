#pragma once

#include <string_view>

namespace game {

// The values of "HangiOdul": which reward the next rewarded advertisement of the game level
// grants. Controls that offer an advertisement select one with GameManager.HangiOdulSec.
namespace odul {
inline constexpr int GunSonu = 0;  // the day-end bonus, "UcretTam"
inline constexpr int Para = 1;     // 4000 money, shown in the HUD
inline constexpr int Kargo = 2;    // 4000 money, shown on the cargo panel
inline constexpr int Benzin = 3;   // a full tank; any value other than 0, 1 and 2 does the same
}  // namespace odul

inline constexpr int kGarageBuildIndex = 0;
inline constexpr std::string_view kAlindi = "Taken";  // an offer whose reward was granted
inline constexpr int kReklamParasi = 4000;

// Where a reward shows.
enum class OdulEtiket {
  Yok,
  GarageParaText,      // the garage's money
  TParatext,           // the money on the finish panel
  TotalParaText,       // the HUD's money
  KargoTotalParaText,  // the money on the cargo panel
  ReklamliOdulText,    // the finish panel's bonus, marked "Taken"
  KargoReklamText,     // the cargo panel's bonus, marked "Taken"
};

// What one finished rewarded advertisement grants.
struct OdulPlani {
  int para = 0;                                // added to "Para"
  OdulEtiket paraEtiketi = OdulEtiket::Yok;    // refreshed with the new money
  OdulEtiket alindiEtiketi = OdulEtiket::Yok;  // set to "Taken"
  bool benzinDoldur = false;                   // GameManager.BenzinEkle
};

// The reward by scene and "HangiOdul"; `ucretTam` is the day-end bonus on offer.
OdulPlani OdulPlaniBul(int buildIndex, int hangiOdul, int ucretTam);

}  // namespace game
