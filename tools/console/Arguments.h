#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// Splits a command line like a shell: blanks separate words, single or double quotes keep
// blanks inside a word, a backslash escapes the next character inside double quotes or
// outside quotes, and `#` outside quotes at a word's start begins a comment unless a digit
// follows (`#12` names an object by id). Nullopt on an unclosed quote.
std::optional<std::vector<std::string>> SplitArguments(std::string_view line);

}  // namespace console
