#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How numbers are written for one audience: the decimal separator and the separator placed
// between groups of three digits. Passed explicitly so number text never depends on the
// process-wide C locale.
class Culture {
 public:
  static constexpr std::size_t kGroupSize = 3;

  // An empty decimal separator would make numbers unreadable, so it becomes ".".
  // An empty group separator means digits are never grouped.
  Culture(std::string decimalSeparator, std::string groupSeparator);

  // "." decimal, "," group: for saves, logs and the console.
  static Culture Invariant();

  // The C library's numeric data for localeName, read without touching the global locale.
  // Where the locale has no thousands separator (the "C" locale), "," is used, or "." when ","
  // is already its decimal separator. A locale that is not installed falls back to the
  // built-in culture of the same language and territory ("tr_TR.UTF-8" -> "tr-TR"), and
  // otherwise to Invariant() with a warning.
  static Culture FromLocale(const char* localeName);

  // FromLocale of the first non-empty of LC_ALL, LC_NUMERIC, LANG; Invariant() when none is set.
  static Culture FromEnvironment();

  // Built-in cultures for machines without locales: "en-US", "tr-TR", "de-DE", "fr-FR".
  // Letter case and '-' versus '_' do not matter.
  static std::optional<Culture> Named(std::string_view name);

  const std::string& decimalSeparator() const { return decimalSeparator_; }
  const std::string& groupSeparator() const { return groupSeparator_; }

  bool operator==(const Culture&) const = default;

 private:
  std::string decimalSeparator_;
  std::string groupSeparator_;
};

}  // namespace engine
