#pragma once

// Store 0 as a returning player left it, for the benches that time whole frames of the game
// level: the first runs are behind them and, when furnished, 20 tall display shelves hold 600
// product items, restored from the layout file at start-up.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/JsonFile.h"
#include "engine/storage/SettingsStore.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/StoreLayoutFile.h"
#include "game/Progress/Keys.h"

namespace benchsupport {

inline constexpr std::size_t kFurnishedFixtures = 20;
inline constexpr int kItemsPerFixture = 30;

// Store 0's sales floor: the shop front's middle is at (-54, 0, 10), the floor runs 9 m each
// way and 14 m deep; the fixtures stand in four rows of five.
inline std::vector<game::GameManager::StoreObjectData> FurnishedRecords() {
  constexpr int kSectionsPerShelf = 4;  // tall display shelf: 4 sections of 8
  constexpr int kItemsPerSection = 8;
  std::vector<game::GameManager::StoreObjectData> records;
  for (int k = 0; k < static_cast<int>(kFurnishedFixtures); ++k) {
    game::GameManager::StoreObjectData r;
    r.Name = "TallShelf_5";
    r.PosX = -54.0f - 7.0f + 2.8f * static_cast<float>(k % 5);
    r.PosZ = 10.0f + 3.0f + 2.4f * static_cast<float>(k / 5);
    for (int i = 0; i < kItemsPerFixture; ++i) {
      r.HangiRaf.push_back(i / kItemsPerSection % kSectionsPerShelf);
      r.UrunName.push_back("Urun" + std::to_string((k + i) % 33));
      r.UrunPosX.push_back(0.5f * static_cast<float>(i % kItemsPerSection));
    }
    r.ToplamUrun = kItemsPerFixture;
    records.push_back(std::move(r));
  }
  return records;
}

inline std::string FurnishedLayout() {
  return game::WriteStoreLayout(FurnishedRecords());
}

// Settings of a returning player in store 0, so the game level restores the layout file (if
// there is one) instead of starting the first-run tutorial.
inline void WriteReturningPlayer(const std::filesystem::path& folder) {
  namespace keys = game::keys;
  auto settings = engine::SettingsStore::Open(folder / "settings.db");
  settings->SetInt(keys::ilkkit, 1);
  settings->SetInt(keys::ilkkitGame, 1);
  settings->SetInt(keys::Para, 15000);
  settings->SetFloat(keys::SesDuzeyi, 0.5f);
  settings->Commit();
}

inline bool WriteFurnishedStore(const std::filesystem::path& folder) {
  WriteReturningPlayer(folder);
  return engine::WriteFileAtomically(folder / "store_data.json", FurnishedLayout());
}

}  // namespace benchsupport
