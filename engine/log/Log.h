#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The engine's log: every line goes to standard error (unless muted) and into an in-memory
// list that tests and the automation console read. Main thread only.
class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Lines kept in memory, oldest first; the oldest are dropped past kMaxLines.
  static const std::vector<LogLine>& Lines();
  // Lines written since the previous call (the console's "get log").
  static std::vector<LogLine> TakeNew();
  static bool Contains(std::string_view fragment);
  static void Clear();
  static void SetEchoToStderr(bool echo);

  static constexpr std::size_t kMaxLines = 10000;
};

std::string_view ToString(LogLevel level);

}  // namespace engine
