#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/log/Log.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<SettingsStore>(const std::filesystem::path& folder)> make;
};

const StoreKind kStoreKinds[] = {
    {"InMemory", [](const std::filesystem::path&) { return SettingsStore::InMemory(); }},
    {"OnDisk",
     [](const std::filesystem::path& folder) { return SettingsStore::Open(folder / "s.db"); }},
};

class SettingsValues : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    store_ = GetParam().make(dir_.path());
    ASSERT_NE(store_, nullptr);
  }

  testsupport::TempDir dir_;
  std::unique_ptr<SettingsStore> store_;
};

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

TEST_P(SettingsValues, CommitClearsPendingWrites) {
  store_->SetInt("a", 1);
  store_->SetInt("a", 2);
  EXPECT_TRUE(store_->HasPendingWrites());
  store_->Commit();
  EXPECT_FALSE(store_->HasPendingWrites());
  EXPECT_EQ(store_->GetInt("a"), 2);
  store_->Commit();
  EXPECT_FALSE(store_->HasPendingWrites());
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsValues, testing::ValuesIn(kStoreKinds),
                         [](const auto& info) { return std::string(info.param.name); });

class SettingsOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Log::Clear();
  }

  std::unique_ptr<SettingsStore> Open() { return SettingsStore::Open(file_); }

  testsupport::TempDir dir_;
  std::filesystem::path file_ = dir_.path() / "settings.db";
};

TEST_F(SettingsOnDisk, ValuesSurviveARestart) {
  const std::string withNul("a\0b", 3);
  {
    auto store = Open();
    ASSERT_TRUE(store->persistent());
    store->SetInt("int", -123456);
    store->SetFloat("float", 0.1f);
    store->SetString("text", "Grüße, dükkan");
    store->SetString("nul", withNul);
    store->SetString("Int", "other case");
    store->SetInt("changes type", 5);
    store->Commit();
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
  Open()->SetInt("unsaved", 9);
  EXPECT_EQ(Open()->GetInt("unsaved"), 9);
}

// A real crash: the child dies by SIGKILL with one write committed and one still open.
TEST_F(SettingsOnDisk, KillLosesOnlyTheUncommittedFrame) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = Open();
    store->SetInt("committed", 11);
    store->Commit();
    store->SetInt("uncommitted", 22);
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  auto store = Open();
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(store->GetInt("committed"), 11);
  EXPECT_EQ(store->GetInt("uncommitted"), 0);
  EXPECT_FALSE(Log::Contains("cannot be read"));
}

TEST_F(SettingsOnDisk, UnwritableFolderFallsBackToMemory) {
  std::ofstream(dir_.path() / "not-a-folder") << "x";
  auto store = SettingsStore::Open(dir_.path() / "not-a-folder" / "settings.db");
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->persistent());
  EXPECT_TRUE(Log::Contains("keeping settings in memory only"));
  store->SetString("name", "shop");
  store->Commit();
  EXPECT_EQ(store->GetString("name"), "shop");
  EXPECT_FALSE(store->HasPendingWrites());
}

}  // namespace
}  // namespace engine
