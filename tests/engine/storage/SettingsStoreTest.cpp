/*
 * Checks what a settings store promises its callers, from reading absent keys to surviving a
 * crash. Value rules run against an in-memory store and one with a file, through one parameterized
 * fixture. The later tests use a real file in a temporary folder and close, kill or lock out the
 * store, then open the same path again to see what reached the disk. Others start from paths that
 * cannot be opened and repair them while the store is in use. The log is shared by the whole
 * process, so tests that count its lines clear it first.
 */
#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/log/Log.h"
#include "tests/engine/storage/Observations.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// One way of making a store. The name ends up in the test's name, and make gets the fixture's
// temporary folder, which the in-memory kind ignores.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<SettingsStore>(const fs::path& folder)> make;
};

const StoreKind kStoreKinds[] = {
    {"InMemory", [](const fs::path&) { return SettingsStore::InMemory(); }},
    {"OnDisk", [](const fs::path& folder) { return SettingsStore::Open(folder / "s.db"); }},
};

// Runs each value test once per kind, on a fresh store, so both kinds must follow the same rules.
class SettingsValues : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    store_ = GetParam().make(dir_.path());
    ASSERT_NE(store_, nullptr);
  }

  // Members are destroyed in reverse order, so the store closes its file before dir_ goes away.
  // Keep dir_ first.
  testsupport::TempDir dir_;
  std::unique_ptr<SettingsStore> store_;
};

// Reading must not create the key either, or the store would have something pending afterwards.
TEST_P(SettingsValues, AbsentKeysReadAsTheirTypesZero) {
  EXPECT_EQ(store_->GetInt("volume"), 0);
  EXPECT_EQ(store_->GetFloat("volume"), 0.0f);
  EXPECT_EQ(store_->GetString("volume"), "");
  EXPECT_FALSE(store_->HasPendingWrites());
}

TEST_P(SettingsValues, KeysAreCaseSensitive) {
  store_->SetInt("Volume", 3);
  store_->SetInt("volume", 7);
  EXPECT_EQ(store_->GetInt("Volume"), 3);
  EXPECT_EQ(store_->GetInt("volume"), 7);
  EXPECT_EQ(store_->GetInt("VOLUME"), 0);
}

// A key holds one value of one type. A getter of another type returns its zero rather than
// converting, so after SetString a GetInt gives 0, not the earlier 2.
TEST_P(SettingsValues, WritingAnotherTypeReplacesValueAndType) {
  EXPECT_EQ(store_->TypeOf("quality"), SettingsStore::Type::Absent);
  store_->SetInt("quality", 2);
  EXPECT_EQ(store_->TypeOf("quality"), SettingsStore::Type::Int);
  store_->SetString("quality", "high");
  EXPECT_EQ(store_->TypeOf("quality"), SettingsStore::Type::Text);
  EXPECT_EQ(store_->GetString("quality"), "high");
  EXPECT_EQ(store_->GetInt("quality"), 0);
  store_->SetFloat("quality", 0.5f);
  EXPECT_EQ(store_->TypeOf("quality"), SettingsStore::Type::Float);
  EXPECT_EQ(store_->GetFloat("quality"), 0.5f);
  EXPECT_EQ(store_->GetString("quality"), "");
  EXPECT_EQ(store_->GetInt("quality"), 0);
}

// Pending means changed since the last Commit, not unsaved on disk: the in-memory store clears it
// too, although its Commit returns false.
TEST_P(SettingsValues, CommitClearsPendingWrites) {
  store_->SetInt("a", 1);
  store_->SetInt("a", 2);
  EXPECT_TRUE(store_->HasPendingWrites());
  // Only a store with a file can have all its writes on disk.
  EXPECT_EQ(store_->Commit(), store_->persistent());
  EXPECT_FALSE(store_->HasPendingWrites());
  EXPECT_EQ(store_->GetInt("a"), 2);
  store_->Commit();
  EXPECT_FALSE(store_->HasPendingWrites());
}

// The generator appends the kind's name, giving for example
// Stores/SettingsValues.KeysAreCaseSensitive/OnDisk.
INSTANTIATE_TEST_SUITE_P(Stores, SettingsValues, testing::ValuesIn(kStoreKinds),
                         [](const auto& info) { return std::string(info.param.name); });

class SettingsOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    // Lines logged by earlier tests in the same process would upset the checks for an empty log
    // and for exact counts.
    Log::Clear();
  }

  // Each call makes a new store on the same file, so a test restarts by dropping one store and
  // calling this again.
  std::unique_ptr<SettingsStore> Open() { return SettingsStore::Open(file_); }

  testsupport::TempDir dir_;
  // Initialized from dir_, so it must stay declared after it.
  fs::path file_ = dir_.path() / "settings.db";
};

TEST_F(SettingsOnDisk, ValuesSurviveARestart) {
  // The explicit length keeps all three bytes; built from the literal alone, the string would end
  // at the NUL and hold just "a".
  const std::string withNul("a\0b", 3);
  {
    // The inner scope closes this store before the next one opens the file.
    auto store = Open();
    ASSERT_TRUE(store->persistent());
    store->SetInt("int", -123456);
    store->SetFloat("float", 0.1f);
    store->SetString("text", "Grüße, dükkan");
    store->SetString("nul", withNul);
    // Differs from "int" by case alone, so the file must keep the two keys apart as well.
    store->SetString("Int", "other case");
    store->SetInt("changes type", 5);
    store->Commit();
    // The integer is already committed, so this save has to replace both value and type of a
    // stored setting.
    store->SetString("changes type", "now text");
    store->Commit();
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("int"), -123456);
  EXPECT_EQ(store->GetFloat("float"), 0.1f);
  EXPECT_EQ(store->GetString("text"), "Grüße, dükkan");
  EXPECT_EQ(store->GetString("nul"), withNul);
  EXPECT_EQ(store->GetString("Int"), "other case");
  EXPECT_EQ(store->GetString("changes type"), "now text");
  EXPECT_EQ(store->GetInt("changes type"), 0);
  EXPECT_FALSE(store->HasPendingWrites());
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SettingsOnDisk, ClosingCommitsPendingWrites) {
  // The temporary store is destroyed at the end of this statement, which saves the value without a
  // Commit. The next line therefore opens a file that is already closed.
  Open()->SetInt("unsaved", 9);
  EXPECT_EQ(Open()->GetInt("unsaved"), 9);
}

// A real crash: the child dies by SIGKILL with one write committed and one still open.
TEST_F(SettingsOnDisk, KillLosesOnlyTheUncommittedFrame) {
  // The parent opens its own store only after the child is dead, so no SQLite connection is
  // carried across the fork.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = Open();
    store->SetInt("committed", 11);
    store->Commit();
    store->SetInt("uncommitted", 22);
    // SIGKILL cannot be caught and runs no destructors. Leaving the scope normally would close the
    // store and save the second value too.
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Proves that the child reached the kill; an ordinary exit would make the checks below
  // meaningless.
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  auto store = Open();
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(store->GetInt("committed"), 11);
  EXPECT_EQ(store->GetInt("uncommitted"), 0);
  EXPECT_FALSE(Log::Contains("cannot be read"));
}

// Another connection holding the write lock refuses our saves the way a full disk does, on any
// machine and for any user.
class WriteLock {
 public:
  // The lock is held as soon as the object exists, so a store that should open undisturbed must be
  // opened before it.
  explicit WriteLock(const fs::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    Take();
  }
  // Closing the connection rolls back a transaction still open, so the lock ends with the object
  // even without Release.
  ~WriteLock() { sqlite3_close(db_); }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;

  // EXCLUSIVE takes the lock at once instead of at the first write. It fails while another
  // connection is writing, so the store must have finished its save.
  void Take() { EXPECT_EQ(Run("BEGIN EXCLUSIVE"), SQLITE_OK) << sqlite3_errmsg(db_); }
  void Release() { EXPECT_EQ(Run("ROLLBACK"), SQLITE_OK) << sqlite3_errmsg(db_); }

 private:
  int Run(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

  sqlite3* db_ = nullptr;
};

// After a refused attempt, the next kEvery - 1 commits return false without trying, and the one
// after them tries again.
constexpr int kEvery = SettingsStore::kCommitsBetweenRetries;

// Each episode is a refused save, a refused retry, then the lock's release and a successful retry.
// One error and one recovery line are expected per episode, however many commits fail in between.
TEST_F(SettingsOnDisk, RefusedSavesAreRetriedAndLoggedOncePerEpisode) {
  auto store = Open();
  store->SetInt("before", 1);
  ASSERT_TRUE(store->Commit());
  WriteLock other(file_);
  for (int episode = 1; episode <= 2; ++episode) {
    SCOPED_TRACE("episode " + std::to_string(episode));
    store->SetInt("during", episode);
    store->SetString("text" + std::to_string(episode), "kept");
    EXPECT_FALSE(store->Commit());
    for (int i = 1; i < kEvery; ++i) ASSERT_FALSE(store->Commit()) << i;
    EXPECT_FALSE(store->Commit());  // its retry, still locked
    EXPECT_TRUE(store->HasPendingWrites());
    // A refused save does not turn the store into an in-memory one; it still counts as having a
    // file.
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(store->GetInt("during"), episode);
    const auto errors = testsupport::LogLinesWith(LogLevel::Error, "");
    // The log is not cleared between episodes, so the total equals the episode number. A second
    // error from the retry would show here.
    ASSERT_EQ(errors.size(), static_cast<std::size_t>(episode));
    EXPECT_NE(errors.back().find("database is locked"), std::string::npos) << errors.back();

    other.Release();
    // The commits before the next retry's turn leave the disk alone, or they would succeed.
    for (int i = 1; i < kEvery; ++i) ASSERT_FALSE(store->Commit()) << i;
    EXPECT_TRUE(store->Commit());
    EXPECT_FALSE(store->HasPendingWrites());
    // With nothing pending and the last save successful, Commit reports true.
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(testsupport::LogLinesWith(LogLevel::Info, "is saved again").size(),
              static_cast<std::size_t>(episode));
    // Locks the file again for the next episode. The last round leaves it locked too, hence the
    // Release after the loop.
    other.Take();
  }
  other.Release();
  // Closes the old store first; assigning directly would open the new one while the old was still
  // alive.
  store.reset();
  store = Open();
  EXPECT_EQ(store->GetInt("before"), 1);
  EXPECT_EQ(store->GetInt("during"), 2);
  EXPECT_EQ(store->GetString("text1"), "kept");
  EXPECT_EQ(store->GetString("text2"), "kept");
  EXPECT_EQ(testsupport::LogLinesWith(LogLevel::Error, "").size(), 2u);
}

// Closing ignores the wait between retries. In the first half the lock is gone and the value is
// saved; in the second it is still held, so the value is lost and the log says how many settings
// were.
TEST_F(SettingsOnDisk, ClosingTriesOnceMoreWhateverThePacing) {
  {
    auto store = Open();
    WriteLock other(file_);
    store->SetInt("saved at close", 3);
    EXPECT_FALSE(store->Commit());
    other.Release();
    // Just one commit has been refused so far, so a further Commit would still be waiting its
    // turn.
    store.reset();
  }
  EXPECT_EQ(Open()->GetInt("saved at close"), 3);

  auto store = Open();
  WriteLock other(file_);
  store->SetInt("lost", 4);
  store.reset();
  EXPECT_TRUE(Log::Contains(file_.string() + ": 1 changed settings could not be saved"));
  other.Release();
  EXPECT_EQ(Open()->GetInt("lost"), 0);
}

// Paths no database can be opened from, and what the player might do about each.
struct Unopenable {
  const char* name;
  // Sets up the obstacle in the folder and returns the settings path it blocks.
  std::function<fs::path(const fs::path& folder)> make;
  const char* why;  // in the log line
  // Removes the obstacle while the store is open, so that a later retry can create the file.
  std::function<void(const fs::path& folder)> repair;
};

const Unopenable kUnopenable[] = {
    {"MissingFolder", [](const fs::path& f) { return f / "data" / "settings.db"; }, "the folder",
     [](const fs::path& f) { fs::create_directory(f / "data"); }},
    {"FileWhereItsFolderBelongs",
     [](const fs::path& f) {
       // The temporary stream closes at the end of the statement, so the file is on disk before
       // the path is returned.
       std::ofstream(f / "data") << "x";
       return f / "data" / "settings.db";
     },
     "data is not a folder",
     [](const fs::path& f) {
       fs::remove(f / "data");
       fs::create_directory(f / "data");
     }},
    {"FolderWhereTheFileBelongs",
     [](const fs::path& f) {
       // The inner folder makes this one non-empty, so the repair needs remove_all; a plain remove
       // would fail.
       fs::create_directories(f / "settings.db" / "photos");
       return f / "settings.db";
     },
     "it is not a file", [](const fs::path& f) { fs::remove_all(f / "settings.db"); }},
    {"LinkToAMissingFile",
     [](const fs::path& f) {
       // The first argument is the target, which does not exist. The repair deletes the link
       // itself.
       fs::create_symlink(f / "gone.db", f / "settings.db");
       return f / "settings.db";
     },
     "gone.db, which does not exist", [](const fs::path& f) { fs::remove(f / "settings.db"); }},
};

class SettingsUnopenable : public testing::TestWithParam<Unopenable> {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Log::Clear();
  }

  testsupport::TempDir dir_;
};

TEST_P(SettingsUnopenable, WorksInMemoryTouchingNothingAndSavesOnceItCan) {
  const fs::path file = GetParam().make(dir_.path());
  // Taken after make, so it includes the obstacle; the later comparison shows that neither opening
  // nor committing changed the folder.
  const auto before = testsupport::Snapshot(dir_.path());
  auto store = SettingsStore::Open(file);
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->persistent());
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Lines()[0].level, LogLevel::Error);
  EXPECT_TRUE(Log::Contains("Cannot open settings file " + file.string()));
  EXPECT_TRUE(Log::Contains(GetParam().why)) << Log::Lines()[0].text;

  store->SetString("name", "shop");
  EXPECT_FALSE(store->Commit());
  EXPECT_EQ(store->GetString("name"), "shop");
  EXPECT_TRUE(store->HasPendingWrites());
  EXPECT_EQ(testsupport::Snapshot(dir_.path()), before);

  GetParam().repair(dir_.path());
  // The failed Open counts as the first attempt and the Commit above as commit 1, so this loop
  // starts at 2. If kEvery were 10, commits 2 to 9 would fail here and the tenth would save.
  for (int i = 2; i < kEvery; ++i) ASSERT_FALSE(store->Commit()) << i;
  EXPECT_TRUE(store->Commit());
  EXPECT_TRUE(store->persistent());
  EXPECT_TRUE(Log::Contains("is saved again"));
  store.reset();
  EXPECT_EQ(SettingsStore::Open(file)->GetString("name"), "shop");
  // The error from opening and the recovery notice; closing and reopening add nothing.
  EXPECT_EQ(Log::Lines().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Paths, SettingsUnopenable, testing::ValuesIn(kUnopenable),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
