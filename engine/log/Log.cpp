/*
 * Prints log lines to standard error and keeps them in one process-wide list that can be searched
 * or drained. An index marks how far TakeNew has read, so draining copies lines and leaves them
 * for Lines and Contains. Whatever shortens the list must move that index too.
 */
#include "engine/log/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
  std::vector<LogLine> lines;
  std::size_t taken = 0;  // index of the first line TakeNew has not returned
  bool echo = true;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (s.echo) {
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()),
                 ToString(level).data(), static_cast<int>(text.size()), text.data());
  }
  // Dropping a tenth at once spares a full list from shifting on every write: at 10000 lines, 1000
  // go and 9000 stay.
  if (s.lines.size() >= kMaxLines) {
    const std::size_t drop = kMaxLines / 10;
    s.lines.erase(s.lines.begin(), s.lines.begin() + static_cast<std::ptrdiff_t>(drop));
    // An index of 9500 becomes 8500; one of 400 becomes 0, and the 600 unread lines dropped are
    // never returned.
    s.taken = s.taken > drop ? s.taken - drop : 0;
  }
  s.lines.push_back({level, std::string(text)});
}

const std::vector<LogLine>& Log::Lines() {
  return State().lines;
}

std::vector<LogLine> Log::TakeNew() {
  LogState& s = State();
  std::vector<LogLine> fresh(s.lines.begin() + static_cast<std::ptrdiff_t>(s.taken), s.lines.end());
  s.taken = s.lines.size();
  return fresh;
}

bool Log::Contains(std::string_view fragment) {
  for (const LogLine& line : State().lines) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void Log::Clear() {
  State().lines.clear();
  State().taken = 0;
}

void Log::SetEchoToStderr(bool echo) {
  State().echo = echo;
}

}  // namespace engine
