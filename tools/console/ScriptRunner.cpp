/*
 * Drives the console from a text stream until it finishes, `between` says stop or the input ends.
 */
#include "tools/console/ScriptRunner.h"

#include <string>

#include "tools/console/Console.h"

namespace console {

int RunScript(Console& console, std::istream& in, std::ostream& out,
              const BetweenCommands& between) {
  std::string line;
  int lineNumber = 0;
  // Reading comes last, so a stop leaves the next line unread.
  while (!console.finished() && (!between || between()) && std::getline(in, line)) {
    ++lineNumber;
    if (const auto result = console.Execute(line, lineNumber)) out << *result << std::endl;
  }
  out << console.passed() << " passed, " << console.failed() << " failed" << std::endl;
  return console.failed() == 0 ? 0 : 1;
}

}  // namespace console
