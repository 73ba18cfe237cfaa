// The player's progress survives damaged, unreadable and unwritable save files: each case plays
// the real game level on a private data folder, damages something between two launches and
// checks what the next launch keeps.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/GameLevel/GameManager.h"
#include "tests/game/GameLevel/LaunchGame.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec3;
using game::GameManager;

// Inside store 0, clear of the stock room: a register at the first spot, a shelf at the second.
constexpr Vec3 kFirstSpot{-54.0f, 0.9f, 14.0f};
constexpr Vec3 kSecondSpot{-48.0f, 0.9f, 14.0f};
constexpr int kRegister = 2;
constexpr int kDisplayShelf = 0;

class SavesTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    engine::Log::Clear();
  }

  // Starts the game as a new launch would, on this test's data folder.
  void Launch() {
    app_.reset();
    app_ = gametest::LaunchGame(data_.path());
  }

  void Quit() {
    app_->Quit();
    app_.reset();
  }

  GameManager& manager() { return *app_->scene()->FindObjectOfType<GameManager>(); }
  engine::SettingsStore& settings() { return app_->settings(); }
  int Placed() {
    return static_cast<int>(app_->scene()->FindGameObjectsWithTag("KayitNesne").size());
  }

  void MovePlayer(Vec3 position) {
    manager().PlayerAktif[0]->transform().SetPosition(position);
    manager().PlayerAktif[0]->transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    app_->Step(5);
  }

  // Buys a store object standing at `spot` and confirms it, as the build menu does.
  void BuyAndPlace(int type, Vec3 spot) {
    MovePlayer(spot);
    manager().MagazaNesneUret(type);
    app_->Step(5);
    manager().NesneUretimOnayla();
    app_->Step(1);
  }

  // A launch that places a register and a display shelf, then quits.
  void FurnishAndQuit() {
    Launch();
    BuyAndPlace(kRegister, kFirstSpot);
    BuyAndPlace(kDisplayShelf, kSecondSpot);
    ASSERT_EQ(Placed(), 2);
    Quit();
  }

  fs::path file(const std::string& name) const { return data_.path() / name; }
  std::size_t Records(const std::string& name = "store_data.json") const {
    const auto json = nlohmann::json::parse(testsupport::ReadFile(file(name)), nullptr, false);
    return json.is_array() ? json.size() : 0;
  }

  testsupport::TempDir data_;
  std::unique_ptr<engine::Application> app_;
};

// Each way the settings file can be lost makes the next launch a first start; none of them
// may cost the player the store that is still saved beside it.
TEST_F(SavesTest, LosingTheSettingsKeepsTheSavedStore) {
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> damages = {
      {"truncated to garbage", [](const fs::path& db) { fs::resize_file(db, 4096); }},
      {"replaced by a folder",
       [](const fs::path& db) {
         fs::remove(db);
         fs::create_directory(db);
       }},
      {"a dangling link",
       [](const fs::path& db) {
         fs::remove(db);
         fs::create_symlink("nowhere/settings.db", db);
       }},
  };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    for (const auto& entry : fs::directory_iterator(data_.path())) fs::remove_all(entry.path());
    FurnishAndQuit();
    for (const char* suffix : {"-wal", "-shm"})
      fs::remove(file(std::string("settings.db") + suffix));
    damage(file("settings.db"));
    engine::Log::Clear();
    Launch();
    EXPECT_EQ(Placed(), 2);
    EXPECT_TRUE(engine::Log::Contains("keeping it, not clearing it"));
    Quit();
    EXPECT_EQ(Records(), 2u);
  }
}

TEST_F(SavesTest, WhatALoadSkipsIsKeptBesideTheFileBeforeTheFirstSaveOverIt) {
  FurnishAndQuit();
  const std::string original = testsupport::ReadFile(file("store_data.json"));
  auto json = nlohmann::ordered_json::parse(original);
  json[0]["PosX"] = "-48";
  std::ofstream(file("store_data.json")) << json.dump(2);
  Launch();
  EXPECT_EQ(Placed(), 1);
  app_->Step(2);
  Quit();
  EXPECT_EQ(Records(), 1u);
  EXPECT_EQ(Records("store_data.json.unreadable"), 2u);

  // Kept once: the next saves write over their own file only.
  Launch();
  Quit();
  EXPECT_FALSE(fs::exists(file("store_data.json.unreadable-1")));
}

TEST_F(SavesTest, AFileThatCannotBeReadIsNotSavedOver) {
  FurnishAndQuit();
  // Root reads any file whatever its mode; a folder in the file's place cannot be read by
  // anyone.
  fs::rename(file("store_data.json"), file("kept.json"));
  fs::create_directory(file("store_data.json"));
  fs::rename(file("kept.json"), file("store_data.json") / "inside.json");
  Launch();
  EXPECT_EQ(Placed(), 0);
  BuyAndPlace(kRegister, kFirstSpot);
  Quit();
  EXPECT_EQ(Records(), 1u);
  EXPECT_TRUE(fs::exists(file("store_data.json.unreadable") / "inside.json"));
}

// While the layout cannot be written, the settings it depends on wait with it: a launch after a
// crash then finds neither the object nor its price taken. Once it can be written, both are.
TEST_F(SavesTest, TheSettingsNeverGetAheadOfALayoutThatCannotBeWritten) {
  Launch();
  const int money = settings().GetInt("Para");
  fs::create_directory(file("store_data.json.pending"));  // nothing can be staged there
  BuyAndPlace(kRegister, kFirstSpot);
  ASSERT_EQ(Placed(), 1);
  {
    const auto onDisk = engine::SettingsStore::Open(file("settings.db"));
    EXPECT_EQ(onDisk->GetInt("Para"), money);
  }
  fs::remove(file("store_data.json.pending"));
  app_->Step(GameManager::kLayoutRetryFrames);
  {
    const auto onDisk = engine::SettingsStore::Open(file("settings.db"));
    EXPECT_EQ(onDisk->GetInt("Para"), settings().GetInt("Para"));
    EXPECT_LT(onDisk->GetInt("Para"), money);
  }
  EXPECT_EQ(Records(), 1u);
  Quit();
}

TEST_F(SavesTest, APlacementOutsideTheStoreIsRefusedAndCostsNothing) {
  constexpr float kHuge = 1e30f;
  const Vec3 spots[] = {{kHuge, 0.0f, 0.0f},
                        {std::numeric_limits<float>::infinity(), 0.0f, 0.0f},
                        {kFirstSpot.x, 0.9f, 40.0f}};  // behind the back wall
  Launch();
  for (const Vec3& spot : spots) {
    SCOPED_TRACE(spot.x);
    MovePlayer(kFirstSpot);
    manager().MagazaNesneUret(kRegister);
    app_->Step(5);
    const int money = settings().GetInt("Para");
    // Put there after the trigger said the player is inside: only the object's spot decides.
    manager().SanalNesne->transform().SetPosition(spot);
    manager().NesneUretimOnayla();
    app_->Step(1);
    EXPECT_EQ(settings().GetInt("Para"), money);
    EXPECT_EQ(manager().UyariText->text(), "The object cannot be placed!");
    manager().NesneYokEt();
    app_->Step(1);
  }
  EXPECT_EQ(Placed(), 0);
  Quit();
  EXPECT_EQ(Records(), 0u);
}

// Values a damaged or hand-edited settings file may hold: the level starts with what it can
// use, says so, and never computes with the rest.
TEST_F(SavesTest, OutOfRangeIndicesFallBackToTheFirst) {
  struct Case {
    const char* key;
    int value;
  };
  const Case cases[] = {{"SeciliMagaza", INT_MAX},
                        {"SeciliMagaza", -1},
                        {"SeciliArac", INT_MAX},
                        {"SeciliArac", INT_MIN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
    Launch();
    settings().SetInt(c.key, c.value);
    Quit();
    engine::Log::Clear();
    Launch();
    EXPECT_TRUE(engine::Log::Contains(std::string("Setting ") + c.key + " = "));
    EXPECT_EQ(manager().KargoKutuSinir, 4);             // the first vehicle's box limit
    EXPECT_FLOAT_EQ(manager().UrunFiyatCarpan, 0.75f);  // the first store's price factor
    EXPECT_NEAR(manager().PlayerAktif[0]->transform().position().x, -54.0f, 0.5f);
    settings().SetInt(c.key, 0);
    Quit();
  }
}

TEST_F(SavesTest, CountersAndMoneyAtTheirLimitsSaturate) {
  Launch();
  MovePlayer(kFirstSpot);
  settings().SetInt("Para", INT_MAX);
  manager().MagazaNesneUret(kRegister);
  app_->Step(5);
  manager().NesneUretimOnayla();
  app_->Step(1);
  ASSERT_EQ(Placed(), 1);
  // Carried out of the store and deleted, a placed object is refunded: held at the limit.
  settings().SetInt("Para", INT_MAX);
  manager().SanalNesne = game::ObjectRef(*app_->scene()->FindGameObjectsWithTag("KayitNesne")[0]);
  manager().NesneDuzenle();
  manager().MarketMi = false;
  manager().NesneYokEt();
  EXPECT_EQ(settings().GetInt("Para"), INT_MAX);
  settings().SetFloat("KutuUrunBolum", std::numeric_limits<float>::quiet_NaN());
  settings().SetInt("AktifKutuAdet", INT_MAX);
  manager().KargoKutuYerlestir(1);
  EXPECT_EQ(settings().GetInt("AktifKutuAdet"), INT_MAX);
  Quit();
}

}  // namespace
