#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/JsonFile.h"

namespace testsupport {

// Every entry under `folder` with its contents (links with their targets), to see that nothing
// else was touched.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    if (entry.is_symlink()) {
      entries[name] = "<link to " + fs::read_symlink(entry.path()).string() + ">";
    } else if (entry.is_regular_file()) {
      entries[name] = engine::ReadTextFile(entry.path()).value_or("?");
    } else {
      entries[name] = "<folder>";
    }
  }
  return entries;
}

// The texts of the log's lines at `level` that contain `fragment`.
inline std::vector<std::string> LogLinesWith(engine::LogLevel level, std::string_view fragment) {
  std::vector<std::string> texts;
  for (const engine::LogLine& line : engine::Log::Lines()) {
    if (line.level == level && line.text.find(fragment) != std::string::npos) {
      texts.push_back(line.text);
    }
  }
  return texts;
}

}  // namespace testsupport
