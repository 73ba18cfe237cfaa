#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace console {

struct CommandLine {
  bool headless = false;  // otherwise the game opens in a window
  bool help = false;
  std::string dataFolder;  // empty: the persistent data folder
  std::uint64_t seed = 1;
  float frameTime = 1.0f / 60.0f;
  std::string script;   // a file, or "-" for standard input
  int scene = -1;       // the scene to start in; -1: the build's first, as a launch
  int windowWidth = 0;  // the window's size; 0: the window's own default
  int windowHeight = 0;
};

extern const char* const kUsage;

// Nullopt with a reason for an unknown option or a bad value.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* why);

}  // namespace console
