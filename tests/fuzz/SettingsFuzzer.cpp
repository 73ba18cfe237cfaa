// Fuzz target: the settings values the game reads when it starts.
//
// An input is a frame count, then a list of writes: a key (one of the game's keys, a family
// key with any index, or any text), a type and a value, each drawn towards the values that
// break code (the int and float extremes, NaN, infinities, empty and long text). The writes go
// to the settings file of a fresh data folder that also holds a store layout, as a player's
// does; then the game launches on it, its first scene starts and runs a few frames, and it
// quits. The settings decide whether the layout is loaded, and into which store.

#include <array>
#include <climits>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/storage/JsonFile.h"
#include "engine/storage/SettingsStore.h"
#include "game/GameLevel/StoreLayoutFile.h"
#include "game/Progress/Keys.h"
#include "tests/fuzz/FuzzBytes.h"
#include "tests/fuzz/HeadlessGame.h"
#include "tests/fuzz/ScratchFolder.h"

namespace {

namespace keys = game::keys;
using fuzz::FuzzBytes;

constexpr std::array kKeys = {
    keys::Para,
    keys::SeciliArac,
    keys::SeciliMagaza,
    keys::SonSeciliMagaza,
    keys::ilkkit,
    keys::ilkkitGame,
    keys::SesDuzeyi,
    keys::qualityIndexPref,
    keys::HamgiKalite,
    keys::FSusp,
    keys::RSusp,
    keys::KutuUrunAdeti,
    keys::AktifKutuAdet,
    keys::KutuUrunBolum,
    keys::AktifUrunAdet,
    keys::SatilanUrunAdet,
    keys::MusteriReklam,
    keys::MagazaVeriOzeti,
    keys::BekleyenKargoKutular,
    keys::BekleyenKargoUrunAdet,
    keys::BekleyenKargoKonum,
    keys::BekleyenKargoSure,
};
constexpr std::array kFamilies = {
    keys::StokUrun,   keys::SatisFiyatUrun, keys::MagazaKilit, keys::MusteriReklamBuyKilit,
    keys::BuildKilit, keys::UrunSipKilit,
};
constexpr int kMostWrites = 64;
constexpr int kMostFrames = 16;
// Enough to be far past any text field's size, small enough for many runs a second.
constexpr std::size_t kLongText = 1 << 16;

// Mostly the indices the families use (products 0..33) and their neighbours, sometimes the
// extremes a corrupt file could hold.
int FamilyIndex(FuzzBytes& in) {
  const std::uint8_t b = in.Byte();
  if (b < 200) return b % 40 - 2;
  switch (b % 4) {
    case 0:
      return INT_MIN;
    case 1:
      return INT_MAX;
    case 2:
      return -1;
    default:
      return in.Int32();
  }
}

std::string Key(FuzzBytes& in) {
  const std::size_t k = in.Byte() % (kKeys.size() + kFamilies.size() + 1);
  if (k < kKeys.size()) return std::string(kKeys[k]);
  if (k < kKeys.size() + kFamilies.size()) {
    const std::string_view family = kFamilies[k - kKeys.size()];
    return keys::Family(family, FamilyIndex(in));
  }
  return in.Text();
}

int IntValue(FuzzBytes& in) {
  switch (in.Byte() % 8) {
    case 0:
      return 0;
    case 1:
      return 1;
    case 2:
      return -1;
    case 3:
      return INT_MIN;
    case 4:
      return INT_MAX;
    case 5:
      return in.Byte();
    case 6:
      return -static_cast<int>(in.Byte());
    default:
      return in.Int32();
  }
}

float FloatValue(FuzzBytes& in) {
  using Limits = std::numeric_limits<float>;
  switch (in.Byte() % 10) {
    case 0:
      return 0.0f;
    case 1:
      return -0.0f;
    case 2:
      return Limits::quiet_NaN();
    case 3:
      return Limits::infinity();
    case 4:
      return -Limits::infinity();
    case 5:
      return Limits::max();
    case 6:
      return Limits::lowest();
    case 7:
      return Limits::denorm_min();
    case 8:
      return static_cast<float>(in.Byte()) / 16.0f;
    default:
      return in.Float32();
  }
}

// Cargo box entries as a pending order keeps them ("box,product,units" joined by ';'), with
// numbers from the same mix as the int values.
std::string BoxEntries(FuzzBytes& in) {
  std::string text;
  for (int n = in.Byte() % 6; n > 0 && !in.empty(); --n) {
    if (!text.empty()) text += ';';
    text += std::to_string(IntValue(in)) + ',' + std::to_string(IntValue(in)) + ',' +
            std::to_string(IntValue(in));
  }
  return text;
}

std::string TextValue(FuzzBytes& in) {
  switch (in.Byte() % 5) {
    case 0:
      return {};
    case 1:
      return std::string(kLongText, static_cast<char>(in.Byte()));
    case 2:
      return std::to_string(in.Int32());
    case 3:
      return BoxEntries(in);
    default:
      return in.Text();
  }
}

// A register and a stocked shelf at store 0's front.
std::string PlayedLayout() {
  game::StoreObjectData cashRegister;
  cashRegister.Name = "CashRegister_2";
  cashRegister.PosX = -54.0f;
  cashRegister.PosZ = 16.5f;
  game::StoreObjectData shelf;
  shelf.Name = "SmallShelf_0";
  shelf.PosX = -48.0f;
  shelf.PosZ = 16.5f;
  shelf.HangiRaf = {0, 0, 1};
  shelf.UrunName = {"Urun5", "Urun5", "Urun7"};
  shelf.UrunPosX = {0.0f, 0.5f, 0.0f};
  shelf.ToplamUrun = 3;
  return game::WriteStoreLayout({cashRegister, shelf});
}

void WriteSettings(FuzzBytes& in, engine::SettingsStore& settings) {
  for (int n = 0; n < kMostWrites && !in.empty(); ++n) {
    const std::string key = Key(in);
    switch (in.Byte() % 3) {
      case 0:
        settings.SetInt(key, IntValue(in));
        break;
      case 1:
        settings.SetFloat(key, FloatValue(in));
        break;
      default:
        settings.SetString(key, TextValue(in));
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder;
  static const std::string layout = PlayedLayout();
  fuzz::QuietLog();
  folder.Empty();
  engine::WriteFileAtomically(folder.path() / fuzz::kStoreLayoutFile, layout);
  FuzzBytes in(data, size);
  const int frames = 1 + in.Byte() % kMostFrames;
  {
    const auto setUp = fuzz::MakeGame(folder.path());
    WriteSettings(in, setUp->settings());
  }  // closing it commits the writes to the settings file

  const auto game = fuzz::LaunchGame(folder.path());
  game->Step(frames);
  game->Quit();
  return 0;
}
