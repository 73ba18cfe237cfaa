/*
 * Builds the separator pair that number code takes as an argument. FromEnvironment picks a locale
 * name and passes it to FromLocale, which asks the C library first, then the built-in table
 * through Named, and at last settles for Invariant. Nothing is cached, so each call builds a new
 * value.
 */
#include "engine/text/Culture.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct BuiltInCulture {
  std::string_view name;
  std::string_view decimalSeparator;
  std::string_view groupSeparator;
};

// Separators are UTF-8 text and can span several bytes, as the last entry does, so code using them
// must not assume one char.
constexpr BuiltInCulture kBuiltInCultures[] = {
    {"en-US", ".", ","},
    {"tr-TR", ",", "."},
    {"de-DE", ",", "."},
    {"fr-FR", ",", "\xE2\x80\xAF"},  // U+202F narrow no-break space
};

char NormalizedNameChar(char c) {
  // The cast matters because std::tolower is undefined for negative values, which non-ASCII bytes
  // can have where char is signed.
  return c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool SameCultureName(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](char x, char y) { return NormalizedNameChar(x) == NormalizedNameChar(y); });
}

// "tr_TR.UTF-8@euro" -> "tr_TR"
std::string_view LanguageAndTerritory(std::string_view localeName) {
  // With neither mark present, find_first_of gives npos and substr keeps the whole name.
  return localeName.substr(0, localeName.find_first_of(".@"));
}

// The "C" locale has no thousands separator, but players still expect grouped amounts.
std::string GroupSeparatorOrDefault(std::string_view group, std::string_view decimal) {
  if (!group.empty()) return std::string(group);
  return decimal == "," ? "." : ",";
}

}  // namespace

Culture::Culture(std::string decimalSeparator, std::string groupSeparator)
    : decimalSeparator_(decimalSeparator.empty() ? std::string(".") : std::move(decimalSeparator)),
      groupSeparator_(std::move(groupSeparator)) {}

Culture Culture::Invariant() {
  return Culture(".", ",");
}

Culture Culture::FromLocale(const char* localeName) {
  if (localeName == nullptr) return Invariant();
  locale_t locale = newlocale(LC_NUMERIC_MASK, localeName, nullptr);
  if (locale == nullptr) {
    if (auto builtIn = Named(LanguageAndTerritory(localeName))) return *builtIn;
    Log::Warning(std::string("Locale '") + localeName +
                 "' is not available; numbers use the invariant format");
    return Invariant();
  }
  // The returned text belongs to the locale object, so both separators are copied into strings
  // before freelocale.
  std::string decimal = nl_langinfo_l(RADIXCHAR, locale);
  std::string group = GroupSeparatorOrDefault(nl_langinfo_l(THOUSEP, locale), decimal);
  freelocale(locale);
  return Culture(std::move(decimal), std::move(group));
}

Culture Culture::FromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. The first non-empty one decides, even if its locale turns
    // out to be unavailable.
    if (value != nullptr && *value != '\0') return FromLocale(value);
  }
  return Invariant();
}

std::optional<Culture> Culture::Named(std::string_view name) {
  for (const BuiltInCulture& culture : kBuiltInCultures) {
    if (SameCultureName(name, culture.name)) {
      return Culture(std::string(culture.decimalSeparator), std::string(culture.groupSeparator));
    }
  }
  return std::nullopt;
}

}  // namespace engine
