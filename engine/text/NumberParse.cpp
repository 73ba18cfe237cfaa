/*
 * Reads numbers typed in a given Culture's format, returning nullopt for anything malformed. Scan
 * checks the sign, grouping and decimal part and strips the separators; ParseDecimal and
 * ParseInteger then rebuild plain text from its digits and convert that with from_chars, which
 * ignores locales. Spaces and tabs are tolerated only around the number.
 */
#include "engine/text/NumberParse.h"

#include <charconv>
#include <string>

namespace engine {
namespace {

struct ScannedNumber {
  bool negative = false;
  std::string wholeDigits;
  std::string fractionDigits;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<ScannedNumber> Scan(std::string_view text, const Culture& culture,
                                  bool allowFraction) {
  const std::string& decimal = culture.decimalSeparator();
  const std::string& group = culture.groupSeparator();
  text = TrimSpaces(text);
  ScannedNumber number;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    number.negative = text.front() == '-';
    // Only one sign is taken, so a second one fails in the loop below.
    text.remove_prefix(1);
  }

  bool grouped = false;
  std::size_t digitsInGroup = 0;
  // The decimal separator is tested first, so it wins if both separators are the same. Culture
  // never leaves it empty; an empty one would match at once and end the loop before any digit.
  while (!text.empty() && !text.starts_with(decimal)) {
    if (IsDigit(text.front())) {
      number.wholeDigits += text.front();
      ++digitsInGroup;
      text.remove_prefix(1);
    } else if (!group.empty() && text.starts_with(group)) {
      // The first group holds one to three digits, every later one exactly three.
      const bool fits = grouped ? digitsInGroup == Culture::kGroupSize
                                : digitsInGroup >= 1 && digitsInGroup <= Culture::kGroupSize;
      // "1,234" passes with one digit before the separator; "1234,567" fails with four.
      if (!fits) return std::nullopt;
      grouped = true;
      digitsInGroup = 0;
      text.remove_prefix(group.size());
    } else {
      return std::nullopt;
    }
  }
  // Rejects blank text, a lone sign and forms such as ".5" that have no whole part.
  if (number.wholeDigits.empty()) return std::nullopt;
  // The last group has no separator after it to trigger the check in the loop, so "1,23" is caught
  // here.
  if (grouped && digitsInGroup != Culture::kGroupSize) return std::nullopt;

  if (!text.empty()) {
    if (!allowFraction) return std::nullopt;
    text.remove_prefix(decimal.size());
    // A decimal separator must be followed by a digit: "5." is rejected.
    if (text.empty()) return std::nullopt;
    for (char c : text) {
      if (!IsDigit(c)) return std::nullopt;
      number.fractionDigits += c;
    }
  }
  return number;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text, const Culture& culture) {
  const std::optional<ScannedNumber> number = Scan(text, culture, true);
  if (!number) return std::nullopt;
  std::string plain = number->wholeDigits;
  // from_chars expects '.' whatever the culture's separator is.
  if (!number->fractionDigits.empty()) plain += "." + number->fractionDigits;
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  // Compared before the sign is applied, so the limit holds equally for negative numbers.
  if (value > kMaxParsedDecimal) return std::nullopt;
  // "-0" comes back as plain zero, not negative zero.
  return number->negative && value != 0.0 ? -value : value;
}

std::optional<long long> ParseInteger(std::string_view text, const Culture& culture) {
  const std::optional<ScannedNumber> number = Scan(text, culture, false);
  if (!number) return std::nullopt;
  // The sign goes in before conversion because the magnitude of the lowest long long does not fit
  // the type on its own.
  const std::string plain = (number->negative ? "-" : "") + number->wholeDigits;
  long long value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

}  // namespace engine
