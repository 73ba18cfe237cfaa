#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/app/Application.h"

namespace fuzz {

// The store layout file's name in the data folder, as the game saves it.
inline constexpr std::string_view kStoreLayoutFile = "store_data.json";

// The game as `dukkan --headless --data-dir FOLDER` builds it (default seed and frame time),
// with no scene loaded yet: settings can be written before the level starts.
std::unique_ptr<engine::Application> MakeGame(const std::filesystem::path& dataFolder);

// The same with the build's first scene loaded, as a launch does; its start-up runs on the
// first frame.
std::unique_ptr<engine::Application> LaunchGame(const std::filesystem::path& dataFolder);

// Log lines kept in memory and echoed would cost more than the game's own work; a fuzzer
// input's log is of no use after it.
void QuietLog();

}  // namespace fuzz
