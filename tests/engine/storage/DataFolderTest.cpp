/*
 * Checks how the data folder is chosen from three environment values and how it is then created.
 * The choice is tested with plain strings through ResolveDataFolder; the tests of
 * PersistentDataPath set the real variable through a guard that puts the old value back. A folder
 * that cannot be created is still returned, with a line in the log.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

struct Resolution {
  const char* dukkanDataDir;
  const char* xdgDataHome;
  const char* home;
  const char* expected;
};

TEST(DataFolder, ResolvesTheFirstUsableVariable) {
  // A relative path is accepted from the first variable ("saves") but skipped in the second
  // ("relative/xdg" falls through to the home folder). With nothing set the result is an empty
  // path.
  const Resolution cases[] = {
      {"/games/dukkan", "/xdg", "/home/ayse", "/games/dukkan"},
      {"saves", "/xdg", "/home/ayse", "saves"},
      {"", "/xdg", "/home/ayse", "/xdg/dukkan"},
      {"", "", "/home/ayse", "/home/ayse/.local/share/dukkan"},
      {"", "relative/xdg", "/home/ayse", "/home/ayse/.local/share/dukkan"},
      {"", "", "", ""},
  };
  for (const Resolution& c : cases) {
    EXPECT_EQ(ResolveDataFolder(c.dukkanDataDir, c.xdgDataHome, c.home),
              std::filesystem::path(c.expected))
        << c.dukkanDataDir << " | " << c.xdgDataHome << " | " << c.home;
  }
}

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    // Copied into a string, because the setenv below may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      // A variable that was not set before is removed, since an empty value is not the same as
      // none.
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, CreatesTheFolder) {
  testsupport::TempDir dir;
  const auto wanted = dir.path() / "nested" / "data";
  ScopedEnvironment env("DUKKAN_DATA_DIR", wanted.string());
  EXPECT_EQ(PersistentDataPath(), wanted);
  EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

// A folder named on the command line is made like the default one.
TEST(DataFolder, EnsureCreatesMissingFoldersAndKeepsExistingOnes) {
  Log::SetEchoToStderr(false);
  Log::Clear();
  testsupport::TempDir dir;
  std::ofstream(dir.path() / "kept") << "x";
  // The deepest path comes first and creates "a" on the way, so the other two already exist when
  // their turn comes.
  for (const auto& wanted : {dir.path() / "a" / "b", dir.path() / "a", dir.path()}) {
    EXPECT_EQ(EnsureDataFolder(wanted), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted)) << wanted;
  }
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "kept"));
  EXPECT_TRUE(Log::Lines().empty());
}

TEST(DataFolder, LogsWhenTheFolderCannotBeCreated) {
  Log::SetEchoToStderr(false);
  Log::Clear();
  testsupport::TempDir dir;
  std::ofstream(dir.path() / "file") << "x";
  // The parent is a regular file, so creating the folder fails even for root.
  const auto wanted = dir.path() / "file" / "data";
  ScopedEnvironment env("DUKKAN_DATA_DIR", wanted.string());
  EXPECT_EQ(PersistentDataPath(), wanted);
  EXPECT_TRUE(Log::Contains("Cannot create the data folder " + wanted.string()));
}

}  // namespace
}  // namespace engine
