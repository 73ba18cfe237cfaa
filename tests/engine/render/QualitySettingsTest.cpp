/*
 * Tests the list of quality levels, the selection of one by index and the notices sent when it
 * changes. The fixture gives each test a fresh QualitySettings with the default levels, which
 * starts at the top one. Log is reached through static calls and so is shared between tests, which
 * is why it is cleared before its messages are searched.
 */
#include "engine/render/QualitySettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

class QualitySettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    Log::Clear();
  }
  QualitySettings quality;
};

TEST_F(QualitySettingsTest, SixNamedLevelsStartingAtTheTop) {
  EXPECT_EQ(quality.names(),
            (std::vector<std::string>{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}));
  EXPECT_EQ(quality.currentLevel(), 5);
  EXPECT_EQ(quality.current().name, "Ultra");
  // Cheaper levels never ask for more than dearer ones, and each asks for something more.
  const auto shadowTexels = [](const QualityLevel& l) { return l.shadows ? l.shadowMapSize : 0; };
  for (int i = 1; i < quality.levelCount(); ++i) {
    const QualityLevel& below = quality.level(i - 1);
    const QualityLevel& above = quality.level(i);
    EXPECT_LE(below.resolutionScale, above.resolutionScale) << i;
    EXPECT_LE(below.msaaSamples, above.msaaSamples) << i;
    EXPECT_LE(shadowTexels(below), shadowTexels(above)) << i;
    EXPECT_LE(below.shadowDistance, above.shadowDistance) << i;
    EXPECT_LE(below.fog, above.fog) << i;
    // A level that raised only msaaSamples would not count as more here, because the sample count
    // is left out of this condition.
    const bool more = below.resolutionScale < above.resolutionScale ||
                      shadowTexels(below) < shadowTexels(above) || below.fog < above.fog ||
                      below.shadowDistance < above.shadowDistance ||
                      below.softShadows < above.softShadows;
    EXPECT_TRUE(more) << i;
  }
  // The sun's shadows from the middle level up; every level smooths its edges.
  for (int i = 0; i < quality.levelCount(); ++i) {
    EXPECT_EQ(shadowTexels(quality.level(i)) > 0, i >= 2) << i;
    EXPECT_TRUE(quality.level(i).antialiasing) << i;
  }
}

TEST_F(QualitySettingsTest, LevelsAreClampedToTheValidRange) {
  struct Case {
    int requested;
    int current;
    const char* name;
    bool warns;
  };
  const Case cases[] = {
      {2, 2, "Medium", false}, {0, 0, "Very Low", false}, {-3, 0, "Very Low", true},
      {5, 5, "Ultra", false},  {99, 5, "Ultra", true},
  };
  for (const Case& c : cases) {
    // Without this the warning for -3 would still be in the log when 5 is checked, and that case
    // expects none.
    Log::Clear();
    quality.SetQualityLevel(c.requested);
    EXPECT_EQ(quality.currentLevel(), c.current) << c.requested;
    EXPECT_EQ(quality.current().name, c.name) << c.requested;
    // level() takes the raw request and must clamp it as SetQualityLevel does. The log is searched
    // after both calls, so the check does not tell which of them warned.
    EXPECT_EQ(quality.level(c.requested).name, c.name) << c.requested;
    EXPECT_EQ(Log::Contains("is out of range"), c.warns) << c.requested;
  }
}

TEST_F(QualitySettingsTest, ListenersHearOfChangesOnly) {
  std::vector<int> heard;
  quality.AddListener([&](int level) { heard.push_back(level); });
  // Level 5 is already current, so nothing is heard. Then 1 is reported once, -4 is reported as 0,
  // and the list ends as 1, 0.
  quality.SetQualityLevel(5);
  quality.SetQualityLevel(1);
  quality.SetQualityLevel(1);
  quality.SetQualityLevel(-4);
  quality.SetQualityLevel(-1);  // clamps to the level already current
  EXPECT_EQ(heard, (std::vector<int>{1, 0}));
}

TEST_F(QualitySettingsTest, ListenersMayAddAndRemoveListenersWhileNotified) {
  std::vector<std::string> heard;
  // Both ids are declared ahead of the listeners because the first callback captures them by
  // reference. They are filled in when AddListener returns, before any notification reads them.
  int first = 0;
  int second = 0;
  first = quality.AddListener([&](int level) {
    heard.push_back("first " + std::to_string(level));
    quality.RemoveListener(first);
    quality.RemoveListener(second);  // not yet called this round: it must not be
    // A listener added during a round waits for the next one, so "late" is silent at 3. At 4 it
    // comes after "always", which was added earlier.
    quality.AddListener([&](int l) { heard.push_back("late " + std::to_string(l)); });
  });
  second = quality.AddListener([&](int) { heard.push_back("second"); });
  quality.AddListener([&](int level) { heard.push_back("always " + std::to_string(level)); });
  quality.SetQualityLevel(3);
  quality.SetQualityLevel(4);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 3", "always 3", "always 4", "late 4"}));
}

TEST_F(QualitySettingsTest, AnEmptyLevelListFallsBackToTheDefaults) {
  const QualitySettings fallback(std::vector<QualityLevel>{});
  EXPECT_EQ(fallback.levelCount(), 6);
  EXPECT_TRUE(Log::Contains("no quality levels given"));

  const QualitySettings custom(
      {{"Potato", 0.25f, false, FogDetail::Off, 0}, {"Fine", 1.0f, true, FogDetail::Full, 4}});
  // Two levels make 1 the top index, so a custom list also starts at its last entry.
  EXPECT_EQ(custom.currentLevel(), 1);
  EXPECT_EQ(custom.level(-1).name, "Potato");
}

}  // namespace
}  // namespace engine
