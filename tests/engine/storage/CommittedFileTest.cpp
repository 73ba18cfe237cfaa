#include "engine/storage/CommittedFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/JsonFile.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view kDigestKey = "Digest";

// A layout file and the money that goes with it, on one data folder. Reopen() is what a new
// launch after a crash sees: only what was committed.
class CommittedFileTest : public testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Log::Clear();
    Reopen();
  }

  void Reopen() {
    file_.reset();
    settings_.reset();  // a crash: the uncommitted transaction never reaches the disk
    settings_ = SettingsStore::Open(dir_.path() / "settings.db");
    file_ = std::make_unique<CommittedFile>(*settings_, dir_.path() / "layout.json",
                                            std::string(kDigestKey));
  }

  std::optional<std::string> Contents() const { return ReadTextFile(dir_.path() / "layout.json"); }
  bool Staged() const { return fs::exists(file_->stagedPath()); }

  testsupport::TempDir dir_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<CommittedFile> file_;
};

TEST_F(CommittedFileTest, ASaveCommitsTheSettingsWithTheFile) {
  settings_->SetInt("Money", 10);
  EXPECT_EQ(file_->Save("one object"), CommittedFile::SaveResult::Saved);
  EXPECT_FALSE(settings_->HasPendingWrites());
  EXPECT_FALSE(Staged());
  Reopen();
  file_->Recover();
  EXPECT_EQ(Contents(), "one object");
  EXPECT_EQ(settings_->GetInt("Money"), 10);
}

// The two moments a crash can interrupt a save, and what the next launch makes of each.
TEST_F(CommittedFileTest, ACrashLeavesTheFileAndTheSettingsOfOneMoment) {
  ASSERT_EQ(file_->Save("before"), CommittedFile::SaveResult::Saved);
  settings_->SetInt("Money", 10);

  // Staged, but the commit never happened: the old file with the old money.
  settings_->HoldCommits(true);
  EXPECT_EQ(file_->Save("after"), CommittedFile::SaveResult::WaitingForSettings);
  EXPECT_EQ(Contents(), "before");
  Reopen();
  file_->Recover();
  EXPECT_EQ(Contents(), "before");
  EXPECT_EQ(settings_->GetInt("Money"), 0);
  EXPECT_FALSE(Staged());
  EXPECT_TRUE(Log::Contains("Dropped an unfinished save"));

  // Committed, but the staged copy was not yet renamed: the new file with the new money.
  ASSERT_TRUE(WriteFileAtomically(file_->stagedPath(), "after"));
  settings_->SetString(kDigestKey, CommittedFile::Digest("after"));
  settings_->SetInt("Money", 10);
  ASSERT_TRUE(settings_->Commit());
  Reopen();
  file_->Recover();
  EXPECT_EQ(Contents(), "after");
  EXPECT_EQ(settings_->GetInt("Money"), 10);
  EXPECT_FALSE(Staged());
}

TEST_F(CommittedFileTest, ASaveWaitingForTheSettingsFinishesOnceTheyCommit) {
  settings_->HoldCommits(true);
  settings_->SetInt("Money", 10);
  ASSERT_EQ(file_->Save("v1"), CommittedFile::SaveResult::WaitingForSettings);
  EXPECT_TRUE(file_->waiting());
  EXPECT_FALSE(file_->FinishPending());
  settings_->HoldCommits(false);
  EXPECT_TRUE(file_->FinishPending());
  EXPECT_FALSE(file_->waiting());
  EXPECT_EQ(Contents(), "v1");
}

TEST_F(CommittedFileTest, AFileThatCannotBeStagedHoldsTheSettingsBack) {
  fs::create_directory(file_->stagedPath());  // nothing can be written in its place
  settings_->SetInt("Money", 10);
  EXPECT_EQ(file_->Save("v1"), CommittedFile::SaveResult::Failed);
  EXPECT_EQ(file_->Save("v1"), CommittedFile::SaveResult::Failed);
  EXPECT_FALSE(settings_->Commit());
  int errors = 0;
  for (const LogLine& line : Log::Lines()) errors += line.level == LogLevel::Error;
  EXPECT_EQ(errors, 1) << "one error for the whole episode";

  fs::remove(file_->stagedPath());
  EXPECT_EQ(file_->Save("v1"), CommittedFile::SaveResult::Saved);
  EXPECT_TRUE(Log::Contains("can be written again"));
  Reopen();
  EXPECT_EQ(settings_->GetInt("Money"), 10);
  EXPECT_EQ(Contents(), "v1");
}

TEST_F(CommittedFileTest, AFileMarkedToKeepIsMovedAsideOnceBeforeTheNextSave) {
  ASSERT_EQ(file_->Save("what the load skipped"), CommittedFile::SaveResult::Saved);
  file_->KeepCurrentFileAs(".unreadable");
  ASSERT_EQ(file_->Save("v2"), CommittedFile::SaveResult::Saved);
  ASSERT_EQ(file_->Save("v3"), CommittedFile::SaveResult::Saved);
  EXPECT_EQ(ReadTextFile(dir_.path() / "layout.json.unreadable"), "what the load skipped");
  EXPECT_EQ(Contents(), "v3");
  EXPECT_FALSE(fs::exists(dir_.path() / "layout.json.unreadable-1"));
}

}  // namespace
}  // namespace engine
