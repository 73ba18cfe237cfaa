/*
 * Checks how number separators are chosen, from a culture's name, a system locale or the
 * environment. Named looks in the built-in cultures, FromLocale falls back to those and then to
 * the invariant culture, and FromEnvironment picks which locale variable counts. Environment
 * variables belong to the whole process, so a guard object clears them and restores them around
 * each case.
 */
#include "engine/text/Culture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

const std::string kNarrowNoBreakSpace = "\xE2\x80\xAF";

// Lookup ignores case and accepts an underscore for the hyphen, as "TR_tr" shows. The whole name
// must match, so "en-US-x" is refused rather than cut down to "en-US".
TEST(Culture, BuiltInCulturesByName) {
  struct Case {
    const char* name;
    const char* decimal;
    std::string group;
  };
  const Case cases[] = {
      {"en-US", ".", ","}, {"tr-TR", ",", "."},
      {"de-DE", ",", "."}, {"fr-FR", ",", kNarrowNoBreakSpace},
      {"TR_tr", ",", "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Culture> culture = Culture::Named(c.name);
    ASSERT_TRUE(culture.has_value());
    EXPECT_EQ(culture->decimalSeparator(), c.decimal);
    EXPECT_EQ(culture->groupSeparator(), c.group);
  }
  EXPECT_FALSE(Culture::Named("xx-YY").has_value());
  EXPECT_FALSE(Culture::Named("").has_value());
  EXPECT_FALSE(Culture::Named("en-US-x").has_value());
}

// Only the decimal separator gets a default. An empty group separator stays empty and means no
// grouping.
TEST(Culture, EmptyDecimalSeparatorBecomesPoint) {
  EXPECT_EQ(Culture("", "").decimalSeparator(), ".");
  EXPECT_EQ(Culture(",", "").groupSeparator(), "");
}

// These locales define no thousands separator, yet the resulting culture must equal the invariant
// one instead of having an empty separator.
TEST(Culture, LocaleWithoutThousandsSeparatorGroupsWithComma) {
  for (const char* name : {"C", "POSIX", "C.UTF-8"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Culture::FromLocale(name), Culture::Invariant());
  }
}

TEST(Culture, MissingLocaleFallsBackToBuiltInThenInvariant) {
  Log::SetEchoToStderr(false);
  Log::Clear();
  // Whether or not tr_TR is installed on this machine, the separators are the same.
  EXPECT_EQ(Culture::FromLocale("tr_TR.UTF-8"), *Culture::Named("tr-TR"));
  // The encoding and the modifier after @ must not prevent the match with de-DE.
  EXPECT_EQ(Culture::FromLocale("de_DE.UTF-8@euro"), *Culture::Named("de-DE"));
  // Falling back to a built-in culture is silent. This check has to come before the unknown locale
  // below, which does log.
  EXPECT_FALSE(Log::Contains("not available"));

  EXPECT_EQ(Culture::FromLocale("xx_YY.UTF-8"), Culture::Invariant());
  EXPECT_TRUE(Log::Contains("xx_YY.UTF-8"));
  EXPECT_EQ(Culture::FromLocale(nullptr), Culture::Invariant());
}

// Sets or clears the locale variables for one test and puts them back afterwards.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    for (std::size_t i = 0; i < 3; ++i) {
      const char* value = std::getenv(kNames[i]);
      // Unset and empty are kept apart, so that a variable that was set to nothing is put back as
      // empty, not removed.
      saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(kNames[i]);
    }
  }
  ~LocaleEnvironment() {
    for (std::size_t i = 0; i < 3; ++i) {
      if (saved_[i]) {
        setenv(kNames[i], saved_[i]->c_str(), 1);
      } else {
        // Removes a value the test may have set for a variable that did not exist before.
        unsetenv(kNames[i]);
      }
    }
  }
  // Only the names in kNames are restored; another variable set through here would leak into later
  // tests.
  void Set(const char* name, const char* value) { setenv(name, value, 1); }

 private:
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_NUMERIC", "LANG"};
  std::optional<std::string> saved_[3];
};

// Variables are added from weakest to strongest, so each new one must override the result before
// it.
TEST(Culture, FromEnvironmentPrefersLcAllThenLcNumericThenLang) {
  Log::SetEchoToStderr(false);
  const Culture turkish = *Culture::Named("tr-TR");
  {
    LocaleEnvironment environment;
    EXPECT_EQ(Culture::FromEnvironment(), Culture::Invariant());
  }
  {
    LocaleEnvironment environment;
    environment.Set("LANG", "tr_TR.UTF-8");
    EXPECT_EQ(Culture::FromEnvironment(), turkish);
    // LANG still says Turkish here, so the invariant result shows that LC_NUMERIC wins.
    environment.Set("LC_NUMERIC", "C");
    EXPECT_EQ(Culture::FromEnvironment(), Culture::Invariant());
    environment.Set("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(Culture::FromEnvironment(), turkish);  // de-DE writes numbers the same way
    environment.Set("LC_ALL", "");                   // empty counts as unset
    // With LC_ALL empty the choice falls to LC_NUMERIC, still "C", and not to LANG.
    EXPECT_EQ(Culture::FromEnvironment(), Culture::Invariant());
  }
}

}  // namespace
}  // namespace engine
