/*
 * Picks the folder for the player's files and sees that it exists. PersistentDataPath reads the
 * environment and passes the values to ResolveDataFolder, which works on its arguments alone. The
 * chosen path, or a relative fallback when nothing is usable, then goes through EnsureDataFolder.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  // getenv gives null for an unset variable, and a string_view must not be built from null.
  return value != nullptr ? value : "";
}

}  // namespace

fs::path ResolveDataFolder(std::string_view dukkanDataDir, std::string_view xdgDataHome,
                           std::string_view home) {
  if (!dukkanDataDir.empty()) return fs::path(dukkanDataDir);
  if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) {
    return fs::path(xdgDataHome) / "dukkan";
  }
  if (!home.empty()) return fs::path(home) / ".local" / "share" / "dukkan";
  return {};
}

fs::path PersistentDataPath() {
  fs::path folder = ResolveDataFolder(Environment("DUKKAN_DATA_DIR"), Environment("XDG_DATA_HOME"),
                                      Environment("HOME"));
  if (folder.empty()) {
    folder = "dukkan-data";
    Log::Error(
        "None of DUKKAN_DATA_DIR, XDG_DATA_HOME or HOME is set; keeping the player's files in " +
        folder.string() + " under the working folder");
  }
  return EnsureDataFolder(std::move(folder));
}

fs::path EnsureDataFolder(fs::path folder) {
  std::error_code error;
  // An existing folder is not an error here, so an ordinary later start logs nothing.
  fs::create_directories(folder, error);
  if (error) {
    Log::Error("Cannot create the data folder " + folder.string() + ": " + error.message() +
               "; the player's files will not be saved");
  }
  return folder;
}

}  // namespace engine
