// Fuzz target: the automation console's line parser and command dispatcher, on the headless
// game as `dukkan --headless` runs it.
//
// An input is a script: one command a line. Each answer must be a single line, as the console
// promises. Frames are the only costly thing a command does, so a script gets a budget of
// simulated time: a `step` or `wait` that fits the console's limits but not what is left of
// the budget is left out (one beyond the limits still runs, to be refused).

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/fuzz/HeadlessGame.h"
#include "tests/fuzz/ScratchFolder.h"
#include "tools/console/Arguments.h"
#include "tools/console/Console.h"
#include "tools/console/ValueFormat.h"

namespace {

constexpr int kMostLines = 64;
constexpr int kFrameBudget = 600;  // ten seconds at the default frame time
constexpr double kFramesPerSecond = 60.0;

// The frames a step or wait line would run, or 0 for any other line and for one the console
// refuses before running anything.
int FramesOf(std::string_view line) {
  const auto words = console::SplitArguments(line);
  if (!words || words->empty() || words->size() > 2) return 0;
  const std::string& command = words->front();
  if (command == "step") {
    if (words->size() == 1) return 1;
    const auto frames = console::ParseInt((*words)[1]);
    const bool runs = frames && *frames >= 0 && *frames <= console::Console::kMaxFramesPerCommand;
    return runs ? *frames : 0;
  }
  if (command == "wait" && words->size() == 2) {
    const auto seconds = console::ParseNumber((*words)[1]);
    const bool runs = seconds && *seconds >= 0 && *seconds <= console::Console::kMaxWaitSeconds;
    return runs ? static_cast<int>(std::ceil(*seconds * kFramesPerSecond)) : 0;
  }
  return 0;
}

void CheckOneLine(std::string_view line, const std::string& answer) {
  if (answer.find('\n') == std::string::npos) return;
  std::fprintf(stderr, "console fuzzer: the answer to '%.*s' spans several lines:\n%s\n",
               static_cast<int>(line.size()), line.data(), answer.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder;
  fuzz::QuietLog();
  folder.Empty();
  console::Console console([] { return fuzz::LaunchGame(folder.path()); });

  std::string_view script(reinterpret_cast<const char*>(data), size);
  int budget = kFrameBudget;
  for (int lineNumber = 1; lineNumber <= kMostLines && !script.empty(); ++lineNumber) {
    const std::size_t end = script.find('\n');
    const std::string_view line = script.substr(0, end);
    script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
    const int frames = FramesOf(line);
    if (frames > budget) continue;
    budget -= frames;
    if (const auto answer = console.Execute(line, lineNumber)) CheckOneLine(line, *answer);
  }
  return 0;
}
