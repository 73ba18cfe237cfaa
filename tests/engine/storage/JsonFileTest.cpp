/*
 * Checks the file helpers on a real temporary folder: atomic writing, clearing of leftover
 * temporaries, reading, and moving a file aside. Snapshots of the whole folder show that a write
 * changed its target and nothing else. The log is part of each contract, so it is emptied before a
 * test and checked for silence or for the expected message.
 */
#include "engine/storage/JsonFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/log/Log.h"
#include "tests/engine/storage/Observations.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

using testsupport::Snapshot;

class FileHelpers : public testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Log::Clear();
  }

  testsupport::TempDir dir_;
};

TEST_F(FileHelpers, AtomicWriteCreatesAndReplacesLeavingNoTemporaries) {
  const fs::path file = dir_.path() / "save.json";
  ASSERT_TRUE(WriteFileAtomically(file, "a much longer first version"));
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // Being shorter than the first version, it would also reveal leftover bytes.
  ASSERT_TRUE(WriteFileAtomically(file, std::string("v2\0end", 6)));
  EXPECT_EQ(Snapshot(dir_.path()),
            (std::map<std::string, std::string>{{"save.json", std::string("v2\0end", 6)}}));
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(FileHelpers, FailedAtomicWriteLeavesEverythingAsItWas) {
  std::ofstream(dir_.path() / "plain") << "old contents";
  fs::create_directory(dir_.path() / "folder");
  std::ofstream(dir_.path() / "folder" / "inside") << "kept";
  const auto before = Snapshot(dir_.path());
  // Three ways to fail: the parent is a regular file, the target is itself a folder, and the
  // parent does not exist.
  for (const char* target : {"plain/save.json", "folder", "missing/save.json"}) {
    Log::Clear();
    EXPECT_FALSE(WriteFileAtomically(dir_.path() / target, "new")) << target;
    EXPECT_TRUE(Log::Contains("Cannot write " + (dir_.path() / target).string())) << target;
    EXPECT_EQ(Snapshot(dir_.path()), before) << target;
  }
}

// A process that has exited and been reaped: its PID names no live process.
pid_t DeadProcess() {
  const pid_t child = fork();
  // _exit leaves the child at once, without running exit handlers or flushing buffers copied from
  // the test process.
  if (child == 0) _exit(0);
  // Until it is waited for, an exited child remains as a zombie and its PID still counts as in
  // use.
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(FileHelpers, RemovesOnlyTheTemporariesOfProcessesThatAreGone) {
  const std::string dead = std::to_string(DeadProcess());
  const std::string alive = std::to_string(getpid());
  struct Name {
    std::string name;
    bool removed;
  };
  // A name is removed only with a leading dot, a base name, a dead PID, a dash, a number and
  // ".tmp" at the very end. Each row marked false breaks one of these.
  const Name names[] = {
      {".layout.json." + dead + "-0.tmp", true},
      {".layout.json." + dead + "-17.tmp", true},
      {".settings.db." + dead + "-3.tmp", true},
      {".layout.json." + alive + "-0.tmp", false},
      {"layout.json." + dead + "-0.tmp", false},
      {".layout.json." + dead + ".tmp", false},
      {".layout.json." + dead + "-x.tmp", false},
      {".layout.json." + dead + "-0.tmp.bak", false},
      {"." + dead + "-0.tmp", false},
      {"layout.json", false},
  };
  for (const Name& n : names) std::ofstream(dir_.path() / n.name) << n.name;

  EXPECT_EQ(RemoveStaleTemporaries(dir_.path()), 3);
  EXPECT_TRUE(Log::Contains("Removed 3 stale temporary files from " + dir_.path().string()));
  // Not equal is the point: a file must exist exactly when it was not to be removed.
  for (const Name& n : names) EXPECT_NE(fs::exists(dir_.path() / n.name), n.removed) << n.name;

  Log::Clear();
  EXPECT_EQ(RemoveStaleTemporaries(dir_.path()), 0);
  EXPECT_EQ(RemoveStaleTemporaries(dir_.path() / "missing"), 0);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(FileHelpers, ReadTextFile) {
  // A missing file is an ordinary answer and logs nothing, while the folder read further down is
  // an error and does.
  EXPECT_EQ(ReadTextFile(dir_.path() / "missing"), std::nullopt);
  EXPECT_TRUE(Log::Lines().empty());
  std::ofstream(dir_.path() / "empty");
  EXPECT_EQ(ReadTextFile(dir_.path() / "empty"), "");
  EXPECT_EQ(ReadTextFile(dir_.path()), std::nullopt);
  EXPECT_TRUE(Log::Contains("Cannot read " + dir_.path().string()));
}

TEST_F(FileHelpers, MoveAsideKeepsEveryEarlierCopy) {
  const fs::path file = dir_.path() / "shop.json";
  const char* expected[] = {"shop.json.bad", "shop.json.bad-1", "shop.json.bad-2"};
  for (const char* name : expected) {
    // Each file contains the name it should end up with, so the loop after this one would notice a
    // copy that was overwritten or swapped.
    std::ofstream(file) << name;
    fs::path movedTo;
    ASSERT_TRUE(MoveAside(file, ".bad", &movedTo));
    EXPECT_EQ(movedTo, dir_.path() / name);
  }
  for (const char* name : expected) EXPECT_EQ(ReadTextFile(dir_.path() / name), name);
  EXPECT_FALSE(fs::exists(file));

  // The last round already moved the file away, so there is nothing left to move.
  EXPECT_FALSE(MoveAside(file, ".bad", nullptr));
  EXPECT_TRUE(Log::Contains("Cannot move " + file.string() + " aside"));
}

}  // namespace
}  // namespace engine
