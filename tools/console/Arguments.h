#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// Splits a command line like a shell: blanks separate words, single or double quotes keep
// blanks inside a word, and `#` outside quotes at a word's start begins a comment unless a
// digit follows (`#12` names an object by id). Inside double quotes or outside quotes a
// backslash reads the escapes the console prints (`\n` a line break, `\r` a carriage return)
// and takes any other next character as it is (`\\`, `\"`, `\ `); single quotes keep
// everything. Nullopt on an unclosed quote.
std::optional<std::vector<std::string>> SplitArguments(std::string_view line);

}  // namespace console
