#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

void MakeSqliteFile(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A real settings file several pages long.
void MakeSettingsFile(const fs::path& file) {
  auto store = SettingsStore::Open(file);
  for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), RandomBytes(100, i));
}

void MakeTruncatedSettingsFile(const fs::path& file) {
  MakeSettingsFile(file);
  fs::resize_file(file, fs::file_size(file) / 2);
}

void MakeSettingsFileWithGarbagePages(const fs::path& file) {
  MakeSettingsFile(file);
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(2 * 4096)
      << RandomBytes(2 * 4096, 3);
}

struct DamagedFile {
  const char* name;
  std::function<void(const fs::path& file)> make;
};

const DamagedFile kDamagedFiles[] = {
    {"RandomGarbage", [](const fs::path& f) { WriteBytes(f, RandomBytes(8192, 7)); }},
    {"TruncatedSettingsFile", MakeTruncatedSettingsFile},
    {"GarbagePagesInSettingsFile", MakeSettingsFileWithGarbagePages},
    {"OtherColumnsInSettingsTable",
     [](const fs::path& f) {
       MakeSqliteFile(f,
                      "CREATE TABLE settings (name TEXT, data BLOB);"
                      "INSERT INTO settings VALUES ('volume', x'01');");
     }},
    {"AnotherProgramsDatabase",
     [](const fs::path& f) {
       MakeSqliteFile(f,
                      "CREATE TABLE orders (id INTEGER PRIMARY KEY, item TEXT);"
                      "INSERT INTO orders (item) VALUES ('tea');");
     }},
    {"NewerSchemaVersion",
     [](const fs::path& f) {
       MakeSqliteFile(f,
                      "CREATE TABLE settings (key TEXT PRIMARY KEY, type INTEGER, value);"
                      "PRAGMA application_id = 1145787220; PRAGMA user_version = 2;");
     }},
    {"EmptyFile", [](const fs::path& f) { WriteBytes(f, ""); }},
};

class SettingsRecovery : public testing::TestWithParam<DamagedFile> {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Log::Clear();
  }

  testsupport::TempDir dir_;
  fs::path file_ = dir_.path() / "settings.db";
};

TEST_P(SettingsRecovery, MovesTheFileAsideAndStartsAFreshStore) {
  GetParam().make(file_);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const std::string original = ReadBytes(file_);
  const fs::path aside = dir_.path() / "settings.db.corrupt";

  {
    auto store = SettingsStore::Open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->persistent());
    EXPECT_TRUE(Log::Contains("moved it to " + aside.string())) << Log::Lines().back().text;
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(store->GetString("key1"), "");
    store->SetInt("after", 7);
  }
  ASSERT_TRUE(fs::exists(aside));
  EXPECT_EQ(ReadBytes(aside), original);

  Log::Clear();
  auto reopened = SettingsStore::Open(file_);
  EXPECT_EQ(reopened->GetInt("after"), 7);
  EXPECT_TRUE(Log::Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Damage, SettingsRecovery, testing::ValuesIn(kDamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsRecoveryHistory, KeepsEarlierAsideCopiesAndMovesTheLogAlong) {
  Log::SetEchoToStderr(false);
  testsupport::TempDir dir;
  const fs::path file = dir.path() / "settings.db";
  const std::string walBytes = RandomBytes(512, 2);
  for (unsigned round = 0; round < 2; ++round) {
    WriteBytes(file, RandomBytes(4096, round));
    WriteBytes(fs::path(file.string() + "-wal"), walBytes);
    SettingsStore::Open(file);
  }
  for (const char* name : {"settings.db.corrupt", "settings.db.corrupt-1"}) {
    const fs::path aside = dir.path() / name;
    EXPECT_TRUE(fs::exists(aside)) << name;
    EXPECT_EQ(ReadBytes(fs::path(aside.string() + "-wal")), walBytes) << name;
  }
  EXPECT_EQ(ReadBytes(dir.path() / "settings.db.corrupt"), RandomBytes(4096, 0));
  EXPECT_EQ(ReadBytes(dir.path() / "settings.db.corrupt-1"), RandomBytes(4096, 1));
}

}  // namespace
}  // namespace engine
