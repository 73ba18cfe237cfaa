#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The folder for the player's files: $DUKKAN_DATA_DIR when set and non-empty, else
// $XDG_DATA_HOME/dukkan, else $HOME/.local/share/dukkan. Creates it if needed; when that fails,
// or no variable is usable, logs an error and still returns a path, so saving fails later in
// the usual logged way instead of stopping the game.
std::filesystem::path PersistentDataPath();

// Creates `folder` and its parents if needed, for a data folder named on the command line too.
// Logs an error when that fails and returns `folder` either way.
std::filesystem::path EnsureDataFolder(std::filesystem::path folder);

// The resolution behind PersistentDataPath() from the three variables' values ("" when unset).
// A relative $XDG_DATA_HOME is ignored, as the XDG rules ask. Empty when nothing is usable.
std::filesystem::path ResolveDataFolder(std::string_view dukkanDataDir,
                                        std::string_view xdgDataHome, std::string_view home);

}  // namespace engine
