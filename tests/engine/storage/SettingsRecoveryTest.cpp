/*
 * Puts the settings store in front of damaged files, interrupted writers, read-only folders and
 * full disks, and checks that it keeps working and loses nothing it could have kept. Damaged files
 * must be moved aside byte for byte and replaced by a fresh store. A store that is merely blocked
 * must leave its file in place, hold changes in memory and save them once writing works again.
 * Most tests follow one path: prepare the folder, clear the log, open the store, count the log
 * lines, then close and reopen to see what reached the disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <tuple>

#include "engine/log/Log.h"
#include "engine/storage/JsonFile.h"
#include "engine/storage/SettingsStore.h"
#include "tests/engine/storage/Observations.h"
#include "tests/engine/storage/ScratchFolder.h"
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

// The same count and seed give the same bytes, so a test can compute the expected contents again
// instead of keeping them.
std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

void MakeSqliteFile(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT here only leaves this helper, so the calling test has to check for a fatal
  // failure itself.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A real settings file several pages long.
void MakeSettingsFile(const fs::path& file) {
  auto store = SettingsStore::Open(file);
  // 300 values of 100 bytes make about 30,000 bytes, more than seven pages of 4096. They are saved
  // when the store is destroyed at the end of the function.
  for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), RandomBytes(100, i));
}

void MakeTruncatedSettingsFile(const fs::path& file) {
  MakeSettingsFile(file);
  // The first half stays as it was, so the file still begins like a real database.
  fs::resize_file(file, fs::file_size(file) / 2);
}

void MakeSettingsFileWithGarbagePages(const fs::path& file) {
  MakeSettingsFile(file);
  // Opening for both reading and writing keeps the existing contents; writing alone would empty
  // the file. Bytes 8192 to 16383 are overwritten, so the header at the start stays intact.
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
       // A valid database without a settings table: it must be moved aside as well, not have the
       // store's table added to it.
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
  // Stops here if the damaged file could not be made, since the rest would then test something
  // else.
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // Read before the store opens the file, to compare with the copy set aside.
  const std::string original = ReadBytes(file_);
  const fs::path aside = dir_.path() / "settings.db.corrupt";

  {
    // The inner block destroys the store, so the value set in it is on disk before the file is
    // opened again.
    auto store = SettingsStore::Open(file_);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->persistent());
    EXPECT_TRUE(Log::Contains("moved it to " + aside.string())) << Log::Lines().back().text;
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Error);
    // Two of the damaged files were made with a "key1"; the fresh store does not carry over what
    // was in them.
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

// A first start killed while it created the file leaves it empty, with or without the start of
// its rollback journal: nothing was saved, so nothing is kept aside, and the store starts anew.
TEST(SettingsFirstStartCutShort, AnEmptyFileIsStartedAgain) {
  Log::SetEchoToStderr(false);
  // The empty string stands for a journal of zero bytes; "partial journal" gets 700 random bytes.
  for (const char* journal : {"", "no journal", "partial journal"}) {
    SCOPED_TRACE(*journal ? journal : "empty journal");
    testsupport::TempDir dir;
    const fs::path file = dir.path() / "settings.db";
    WriteBytes(file, "");
    if (std::string(journal) != "no journal") {
      WriteBytes(dir.path() / "settings.db-journal",
                 std::string(journal).empty() ? "" : RandomBytes(700, 5));
    }
    Log::Clear();
    {
      auto store = SettingsStore::Open(file);
      EXPECT_TRUE(store->persistent());
      EXPECT_TRUE(Log::Contains("was empty"));
      store->SetInt("after", 7);
    }
    // With no copy set aside, the empty file is treated as a first start and not as damage.
    EXPECT_FALSE(fs::exists(dir.path() / "settings.db.corrupt"));
    EXPECT_EQ(SettingsStore::Open(file)->GetInt("after"), 7);
  }
}

TEST(SettingsRecoveryHistory, KeepsEarlierAsideCopiesAndMovesTheLogAlong) {
  Log::SetEchoToStderr(false);
  testsupport::TempDir dir;
  const fs::path file = dir.path() / "settings.db";
  const std::string walBytes = RandomBytes(512, 2);
  // Round 0 and round 1 write different garbage, as the round is also the seed. The second round
  // overwrites the fresh file left by the first, so two copies must end up side by side.
  for (unsigned round = 0; round < 2; ++round) {
    WriteBytes(file, RandomBytes(4096, round));
    WriteBytes(fs::path(file.string() + "-wal"), walBytes);
    // The returned store is destroyed at once; only the recovery done while opening matters here.
    SettingsStore::Open(file);
  }
  for (const char* name : {"settings.db.corrupt", "settings.db.corrupt-1"}) {
    const fs::path aside = dir.path() / name;
    EXPECT_TRUE(fs::exists(aside)) << name;
    // The log takes the new name of its database, as in "settings.db.corrupt-1-wal", because
    // SQLite finds a log by adding "-wal" to the file name.
    EXPECT_EQ(ReadBytes(fs::path(aside.string() + "-wal")), walBytes) << name;
  }
  EXPECT_EQ(ReadBytes(dir.path() / "settings.db.corrupt"), RandomBytes(4096, 0));
  EXPECT_EQ(ReadBytes(dir.path() / "settings.db.corrupt-1"), RandomBytes(4096, 1));
}

// One mebibyte is quick to fill, yet has ample room for the 64 KiB value once the filler is gone.
constexpr std::size_t kScratchBytes = 1 << 20;
constexpr int kEvery = SettingsStore::kCommitsBetweenRetries;

// Once the disk takes writes again, the next retry saves everything and says so once.
void ExpectSavedAgainWithinOneRetry(SettingsStore& store) {
  bool saved = false;
  // A retry comes once in kEvery commits, and the count may stand anywhere when this starts, so up
  // to kEvery calls are needed to be sure of meeting one.
  for (int i = 0; i < kEvery && !saved; ++i) saved = store.Commit();
  EXPECT_TRUE(saved);
  EXPECT_EQ(testsupport::LogLinesWith(LogLevel::Info, "is saved again").size(), 1u);
}
// Larger than anything the file or its log has room for already, so saving it needs new space.
const std::string kBigValue(64 * 1024, 'b');

// What keeps the store from writing when it starts, short of the file's contents.
struct Blocker {
  const char* name;
  // Returns an empty string when the blocker works on this machine, otherwise the reason for
  // skipping.
  std::string (*whyUntestable)(const testsupport::ScratchFolder& folder);
  void (*block)(testsupport::ScratchFolder& folder);
  void (*unblock)(testsupport::ScratchFolder& folder);
  const char* says;  // in the one error line
};

// The lambdas capture nothing, which is what lets them convert to the plain function pointers in
// Blocker.
const Blocker kBlockers[] = {
    {"ReadOnlyFolder", [](const auto& folder) { return folder.WhyNoReadOnly(); },
     [](auto& folder) { folder.SetReadOnly(true); },
     [](auto& folder) { folder.SetReadOnly(false); }, "cannot be written: "},
    {"FullDisk", [](const auto& folder) { return folder.WhyNoFill(); },
     [](auto& folder) { folder.Fill(); }, [](auto& folder) { folder.Free(); }, "the disk is full"},
};

// What the folder holds when the game starts.
struct SavedState {
  const char* name;
  void (*make)(const fs::path& file);
  // What a store opened in the blocked folder must return. If this differs from onDiskAfterwards,
  // some saved values are out of reach for now and one warning is expected.
  std::map<std::string, int> readAtStart;
  std::map<std::string, int> onDiskAfterwards;
};

void KillWriterAfterTwoCommits(const fs::path& file) {
  // The writer needs a process of its own, so that it can die with the database open while the
  // test carries on.
  const pid_t child = fork();
  if (child == 0) {
    auto store = SettingsStore::Open(file);
    store->SetInt("Para", 1500);
    store->Commit();
    store->SetInt("Seviye", 3);
    store->Commit();
    store->SetInt("Uncommitted", 1);
    // SIGKILL cannot be caught, so the store's destructor does not run: the last value is lost and
    // the log is not folded back into the database.
    raise(SIGKILL);
  }
  waitpid(child, nullptr, 0);
}

// "Uncommitted" is 0 because that is what GetInt returns for a key that was not saved.
const std::map<std::string, int> kSaved = {{"Para", 1500}, {"Seviye", 3}, {"Uncommitted", 0}};

const SavedState kSavedStates[] = {
    {"NoFileYet", [](const fs::path&) {}, {}, {}},
    {"ClosedCleanly",
     [](const fs::path& file) {
       auto store = SettingsStore::Open(file);
       store->SetInt("Para", 1500);
       store->SetInt("Seviye", 3);
     },
     kSaved, kSaved},
    // The write-ahead log and its index stay behind, holding the committed writes.
    {"WriterWasKilled", KillWriterAfterTwoCommits, kSaved, kSaved},
    // Without the index the log cannot be read from a folder that cannot make one, but it is
    // kept, and applied once the folder can be written.
    {"WriterWasKilledAndItsIndexLost",
     [](const fs::path& file) {
       KillWriterAfterTwoCommits(file);
       // The "-shm" file is only an index over the log. SQLite can rebuild it, but needs to create
       // a file to do so.
       fs::remove(file.string() + "-shm");
     },
     {{"Para", 0}, {"Seviye", 0}},
     kSaved},
};

class SettingsBlockedAtStart : public testing::TestWithParam<std::tuple<Blocker, SavedState>> {
 protected:
  void SetUp() override { Log::SetEchoToStderr(false); }
};

TEST_P(SettingsBlockedAtStart, ReadsWhatItCanAndSavesOnceUnblocked) {
  const auto& [blocker, state] = GetParam();
  // Declared before the store, so the store is destroyed first and has closed its files when the
  // folder is unmounted.
  testsupport::ScratchFolder folder(kScratchBytes);
  if (const std::string why = blocker.whyUntestable(folder); !why.empty()) GTEST_SKIP() << why;
  const fs::path file = folder.path() / "settings.db";
  state.make(file);
  // The state has to be prepared first, as nothing could be saved in a blocked folder.
  blocker.block(folder);
  Log::Clear();

  auto store = SettingsStore::Open(file);
  for (const auto& [key, value] : state.readAtStart) {
    EXPECT_EQ(store->GetInt(key), value) << key;
  }
  // Saved values it cannot read yet are named in a warning.
  EXPECT_EQ(testsupport::LogLinesWith(LogLevel::Warning, "cannot be read until").size(),
            state.readAtStart == state.onDiskAfterwards ? 0u : 1u);
  store->SetString("new", kBigValue);
  // Twice the retry interval makes sure that real attempts are among these commits. They must fail
  // too, without adding a second error line.
  for (int i = 0; i < 2 * kEvery; ++i) ASSERT_FALSE(store->Commit()) << i;
  EXPECT_EQ(store->GetString("new"), kBigValue);
  const auto errors = testsupport::LogLinesWith(LogLevel::Error, "");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(blocker.says), std::string::npos) << errors[0];
  // A blocked store must not be reported as a damaged one, or its good file would be moved aside.
  EXPECT_EQ(errors[0].find("integrity"), std::string::npos) << errors[0];
  EXPECT_FALSE(fs::exists(file.string() + ".corrupt"));

  blocker.unblock(folder);
  ExpectSavedAgainWithinOneRetry(*store);
  // Closed before reopening, so the values below come from the disk and not from this store's
  // memory.
  store.reset();
  auto reopened = SettingsStore::Open(file);
  EXPECT_TRUE(reopened->persistent());
  for (const auto& [key, value] : state.onDiskAfterwards) {
    EXPECT_EQ(reopened->GetInt(key), value) << key;
  }
  EXPECT_EQ(reopened->GetString("new"), kBigValue);
  EXPECT_EQ(testsupport::LogLinesWith(LogLevel::Error, "").size(), 1u);
}

// Two blockers times four saved states give eight tests, with names such as "FullDiskNoFileYet".
INSTANTIATE_TEST_SUITE_P(Folders, SettingsBlockedAtStart,
                         testing::Combine(testing::ValuesIn(kBlockers),
                                          testing::ValuesIn(kSavedStates)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

TEST(SettingsDiskFull, ChangesWaitInMemoryUntilThereIsRoomAgain) {
  Log::SetEchoToStderr(false);
  testsupport::ScratchFolder folder(kScratchBytes);
  if (const std::string why = folder.WhyNoFill(); !why.empty()) GTEST_SKIP() << why;
  const fs::path file = folder.path() / "settings.db";
  const fs::path layout = folder.path() / "layout.json";
  auto store = SettingsStore::Open(file);
  // A value and a layout are saved while there is room, so the full disk has older contents that
  // it must not harm.
  store->SetInt("Para", 1500);
  ASSERT_TRUE(store->Commit());
  ASSERT_TRUE(WriteFileAtomically(layout, "old layout"));
  Log::Clear();

  folder.Fill();
  store->SetInt("Para", 900);
  // A small change alone might fit into space the file already has; the big value forces it to
  // grow.
  store->SetString("big", kBigValue);
  for (int i = 0; i < 2 * kEvery; ++i) ASSERT_FALSE(store->Commit()) << i;
  const auto errors = testsupport::LogLinesWith(LogLevel::Error, "Settings file");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("the disk is full"), std::string::npos) << errors[0];
  // Reads return the new value although the disk still holds 1500.
  EXPECT_EQ(store->GetInt("Para"), 900);
  EXPECT_EQ(store->GetString("big"), kBigValue);
  EXPECT_TRUE(store->HasPendingWrites());

  EXPECT_FALSE(WriteFileAtomically(layout, "new layout"));
  EXPECT_EQ(ReadTextFile(layout), "old layout");
  // A failed atomic write must also clean up its temporary file, which would otherwise take up
  // space on a full disk.
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }

  folder.Free();
  ExpectSavedAgainWithinOneRetry(*store);
  store.reset();
  auto reopened = SettingsStore::Open(file);
  EXPECT_EQ(reopened->GetInt("Para"), 900);
  EXPECT_EQ(reopened->GetString("big"), kBigValue);
  // Still the one error from the full disk: neither the recovery nor the reopening may add
  // another.
  EXPECT_EQ(testsupport::LogLinesWith(LogLevel::Error, "Settings file").size(), 1u);
}

}  // namespace
}  // namespace engine
