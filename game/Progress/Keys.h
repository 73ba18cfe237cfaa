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
inline constexpr std::string_view FSusp = "FSusp";
inline constexpr std::string_view RSusp = "RSusp";
inline constexpr std::string_view KutuUrunAdeti = "KutuUrunAdeti";
inline constexpr std::string_view AktifKutuAdet = "AktifKutuAdet";
inline constexpr std::string_view KutuUrunBolum = "KutuUrunBolum";
inline constexpr std::string_view AktifUrunAdet = "AktifUrunAdet";
inline constexpr std::string_view SatilanUrunAdet = "SatilanUrunAdet";
inline constexpr std::string_view MusteriReklam = "MusteriReklam";
// The digest of the store layout saved with these settings: tells a finished save of the
// layout file from one a crash interrupted.
inline constexpr std::string_view MagazaVeriOzeti = "MagazaVeriOzeti";

// Families: the prefix followed by the decimal index ("StokUrun" and 12 give StokUrun12).
inline constexpr std::string_view StokUrun = "StokUrun";
inline constexpr std::string_view SatisFiyatUrun = "SatisFiyatUrun";
inline constexpr std::string_view MagazaKilit = "MagazaKilit";
inline constexpr std::string_view MusteriReklamBuyKilit = "MusteriReklamBuyKilit";
inline constexpr std::string_view BuildKilit = "BuildKilit";
inline constexpr std::string_view UrunSipKilit = "UrunSipKilit";

inline std::string Family(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}

}  // namespace game::keys
