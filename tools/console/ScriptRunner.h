#pragma once

#include <functional>
#include <istream>
#include <ostream>

namespace console {

class Console;

// Runs before each line (a window draws a frame there); false ends the script early.
using BetweenCommands = std::function<bool()>;

// Reads commands line by line, prints one result line per command (flushed at once, so
// another program can drive the game interactively), then "N passed, N failed". Returns the
// process exit code: 0 only when nothing failed.
int RunScript(Console& console, std::istream& in, std::ostream& out,
              const BetweenCommands& between = {});

}  // namespace console
