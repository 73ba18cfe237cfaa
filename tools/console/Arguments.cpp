/*
 * Cuts one line into words in a single pass, carrying the open quote character, the word being
 * built and whether a word has begun. Unescaped serves escapes both outside quotes and inside
 * double quotes, while IsIdWord decides whether a '#' at a word's start ends the scan.
 */
#include "tools/console/Arguments.h"

namespace console {

namespace {

// "#12" names an object by id; any other word starting with '#' starts a comment.
bool IsIdWord(std::string_view line, std::size_t hash) {
  return hash + 1 < line.size() && line[hash + 1] >= '0' && line[hash + 1] <= '9';
}

// The character a backslash followed by `c` stands for.
char Unescaped(char c) {
  if (c == 'n') return '\n';
  if (c == 'r') return '\r';
  return c;
}

}  // namespace

std::optional<std::vector<std::string>> SplitArguments(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote) {
      if (c == quote) {
        quote = 0;
      } else if (c == '\\' && quote == '"' && i + 1 < line.size()) {
        word += Unescaped(line[++i]);
      } else {
        word += c;
      }
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (inWord) words.push_back(std::move(word));
      // A moved-from string has an unspecified value, so it is cleared before the next word.
      word.clear();
      inWord = false;
    } else if (c == '#' && !inWord && !IsIdWord(line, i)) {
      break;
    } else if (c == '"' || c == '\'') {
      quote = c;
      // An opening quote already begins a word, so a pair of quotes with nothing between them
      // yields an empty argument.
      inWord = true;
    } else if (c == '\\' && i + 1 < line.size()) {
      word += Unescaped(line[++i]);
      inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quote) return std::nullopt;
  if (inWord) words.push_back(std::move(word));
  return words;
}

}  // namespace console
