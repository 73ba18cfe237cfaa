#pragma once

#include <string>
#include <string_view>

// The settings keys both levels share, spelled exactly as saved files hold them.
namespace game::keys {

inline constexpr std::string_view Para = "Para";
inline constexpr std::string_view SeciliArac = "SeciliArac";
inline constexpr std::string_view SeciliMagaza = "SeciliMagaza";
inline constexpr std::string_view SonSeciliMagaza = "SonSeciliMagaza";
inline constexpr std::string_view ilkkit = "ilkkit";
inline constexpr std::string_view ilkkitGame = "ilkkitGame";
inline constexpr std::string_view SesDuzeyi = "SesDuzeyi";
inline constexpr std::string_view qualityIndexPref = "qualityIndexPref";
inline constexpr std::string_view HamgiKalite = "HamgiKalite";  // sic: both levels spell it so
// The company name the player enters in the garage (text): on the vehicles and the shop signs.
inline constexpr std::string_view CompanyName = "CompanyName";
inline constexpr std::string_view FSusp = "FSusp";
inline constexpr std::string_view RSusp = "RSusp";
inline constexpr std::string_view FCamber = "FCamber";
inline constexpr std::string_view RCamber = "RCamber";
inline constexpr std::string_view plaka = "plaka";  // the number plate's text
inline constexpr std::string_view KutuUrunAdeti = "KutuUrunAdeti";
inline constexpr std::string_view AktifKutuAdet = "AktifKutuAdet";
inline constexpr std::string_view KutuUrunBolum = "KutuUrunBolum";
inline constexpr std::string_view AktifUrunAdet = "AktifUrunAdet";
inline constexpr std::string_view SatilanUrunAdet = "SatilanUrunAdet";
inline constexpr std::string_view MusteriReklam = "MusteriReklam";
// The reward the next rewarded advertisement gives (2: the courier task's bonus).
inline constexpr std::string_view HangiOdul = "HangiOdul";
// An order paid for and not yet collected, so that a quit or crash does not lose it: its box
// entries ("box,product,quantity" joined by ";", empty while none is under way), its units, its
// pick-up point (TeslimKonumlar index) and the seconds until its boxes appear (0 once they wait).
inline constexpr std::string_view BekleyenKargoKutular = "BekleyenKargoKutular";
inline constexpr std::string_view BekleyenKargoUrunAdet = "BekleyenKargoUrunAdet";
inline constexpr std::string_view BekleyenKargoKonum = "BekleyenKargoKonum";
inline constexpr std::string_view BekleyenKargoSure = "BekleyenKargoSure";
// 1 while the display capacity is to be worked out afresh at the next box change (after a
// collection or a box used up); kept with the box books so a restart does not add to a
// capacity worked out from an old average.
inline constexpr std::string_view SonKutuUrunBool = "SonKutuUrunBool";
// The digest of the store layout saved with these settings: tells a finished save of the
// layout file from one a crash interrupted.
inline constexpr std::string_view MagazaVeriOzeti = "MagazaVeriOzeti";
// What the day end pays for a rewarded advertisement (4,000 or 8,000).
inline constexpr std::string_view UcretTam = "UcretTam";
// Employees hired: cashiers (at most the store's index + 1) and shelf stockers (at most 1).
inline constexpr std::string_view KasiyerCalisan = "KasiyerCalisan";
inline constexpr std::string_view ReyoncuCalisan = "ReyoncuCalisan";

// The garage's: the last owned vehicle chosen, the character, the level progress (0..1), the
// saved finish (paint components 0..1 and the wrap's Kaplamalar index), the paint and wrap
// previews' states (1: shown, not paid for) and the scene the play control loads.
inline constexpr std::string_view SonSeciliArac = "SonSeciliArac";
inline constexpr std::string_view Karakter = "Karakter";
inline constexpr std::string_view LevelKayit = "LevelKayit";
inline constexpr std::string_view CarColorRed = "CarColorRed";
inline constexpr std::string_view CarColorGreen = "CarColorGreen";
inline constexpr std::string_view CarColorBlue = "CarColorBlue";
inline constexpr std::string_view KayitKaplama = "KayitKaplama";
inline constexpr std::string_view BoyaAl = "BoyaAl";
inline constexpr std::string_view KaplamaAl = "KaplamaAl";
inline constexpr std::string_view GidilicekSahne = "GidilicekSahne";
// The paid finish, kept apart from the shown one so a preview a kill left behind is undone.
inline constexpr std::string_view OdenenRenkRed = "OdenenRenkRed";
inline constexpr std::string_view OdenenRenkGreen = "OdenenRenkGreen";
inline constexpr std::string_view OdenenRenkBlue = "OdenenRenkBlue";
inline constexpr std::string_view OdenenKaplama = "OdenenKaplama";

// Families: the prefix followed by the decimal index ("StokUrun" and 12 give StokUrun12).
inline constexpr std::string_view StokUrun = "StokUrun";
inline constexpr std::string_view SatisFiyatUrun = "SatisFiyatUrun";
inline constexpr std::string_view MagazaKilit = "MagazaKilit";
inline constexpr std::string_view Arac = "Arac";  // Arac1..Arac3: the vehicle is owned
inline constexpr std::string_view MusteriReklamBuyKilit = "MusteriReklamBuyKilit";
inline constexpr std::string_view BuildKilit = "BuildKilit";
inline constexpr std::string_view UrunSipKilit = "UrunSipKilit";
// The last days' takings and items sold, 0 the most recent day (game/Progress/DayHistory.h).
inline constexpr std::string_view GunKazanc = "GunKazanc";
inline constexpr std::string_view GunSatilan = "GunSatilan";

inline std::string Family(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}

}  // namespace game::keys
