/*
 * Checks how the level answers the player: warnings, quality and volume settings, the tutorial
 * viewer and held sounds. SetUp steps one frame so the manager's start has run, then drops the
 * sounds logged so far, so a test that reads TakePlayed sees its own sounds alone. The tests call
 * the manager directly, move time with Wait and read the outcome from scene objects, settings or
 * the mixer.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/GameLevel/GameManager.h"
#include "game/Progress/Keys.h"
#include "tests/game/GameLevel/Core/ManagerFixture.h"

namespace {

namespace keys = game::keys;

class GameLevelFeedback : public ::testing::Test {
 protected:
  void SetUp() override {
    level.Step();
    level.app().audio().TakePlayed();
  }
  game::GameManager& m() { return level.manager(); }

  gametest::ManagerFixture level;
};

TEST_F(GameLevelFeedback, ALaterWarningReplacesTheFirstAndKeepsItsOwnFourSeconds) {
  m().UyariYazdir("first");
  level.Wait(3.0f);
  m().UyariYazdir("second");
  EXPECT_EQ(level.TextOf("UyariText"), "second");
  // The second warning began at 3.0 s, so this stops at 6.9 s: past 4.0 s, when the first one's
  // hide was due, and just short of the second one's at 7.0 s.
  level.Wait(3.9f);
  EXPECT_TRUE(level.Object("UyariPanel").activeSelf()) << "the first warning's hide was cancelled";
  EXPECT_TRUE(m().uyariAcikMi);
  level.Wait(0.2f);
  EXPECT_FALSE(level.Object("UyariPanel").activeSelf());
  EXPECT_FALSE(m().uyariAcikMi);
  EXPECT_EQ(level.app().audio().TakePlayed(), (std::vector<std::string>{"Sesler[7]", "Sesler[7]"}));
}

TEST_F(GameLevelFeedback, AWarningStaysWhileTheGameIsPaused) {
  m().UyariYazdir("paused");
  m().ZamanDur(0.0f);
  // Wait counts frames rather than game time, so ten seconds of frames pass while the game clock
  // stands still; the four seconds run down after ZamanDur(1.0f).
  level.Wait(10.0f);
  EXPECT_TRUE(level.Object("UyariPanel").activeSelf());
  m().ZamanDur(1.0f);
  level.Wait(4.1f);
  EXPECT_FALSE(level.Object("UyariPanel").activeSelf());
}

TEST_F(GameLevelFeedback, QualityLevelsSetTheCameraDistanceOrKeepIt) {
  struct Step {
    int level;
    float expected;
  };
  // The order matters: levels 3 and 1 keep the distance the step before them set, 250 after level
  // 5 and 200 after level 2.
  for (const Step s :
       {Step{5, 250.0f}, Step{3, 250.0f}, Step{2, 200.0f}, Step{1, 200.0f}, Step{0, 150.0f}}) {
    m().SetQuality(s.level);
    EXPECT_EQ(m().farClipPlaneValue, s.expected) << "level " << s.level;
    EXPECT_EQ(m().MainCam[0]->farClipPlane, s.expected) << "level " << s.level;
    EXPECT_EQ(level.settings().GetInt(keys::qualityIndexPref), s.level);
  }
}

TEST_F(GameLevelFeedback, TheStoredButtonIsHighlighted) {
  m().HangiSetButton(2);
  // Button number and quality level are separate values: the highlight has to follow the stored 2,
  // not the level 5 set here.
  m().SetQuality(5);
  EXPECT_EQ(level.settings().GetInt(keys::HamgiKalite), 2);
  const engine::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
  EXPECT_TRUE(engine::ApproximatelyEqual(m().KaliteText[2]->color, yellow));
  EXPECT_TRUE(engine::ApproximatelyEqual(m().KaliteText[0]->color, grey));
  EXPECT_TRUE(engine::ApproximatelyEqual(m().KaliteText[1]->color, grey));
}

TEST_F(GameLevelFeedback, TheVolumeSliderSetsTheMixerInDecibelsAndIsSaved) {
  struct Case {
    float slider;
    float decibels;
  };
  // The mixer value is 20 * log10(slider), so 0.5 gives about -6.02 dB and 0.1 gives -20 dB, while
  // the setting keeps the raw slider value.
  for (const Case c : {Case{1.0f, 0.0f}, Case{0.5f, -6.0206f}, Case{0.1f, -20.0f}}) {
    m().SetSesLevel(c.slider);
    float db = 1.0f;
    ASSERT_TRUE(level.app().audio().mixer().GetFloat("volume", db));
    EXPECT_NEAR(db, c.decibels, 1e-3f) << c.slider;
    EXPECT_EQ(level.settings().GetFloat(keys::SesDuzeyi), c.slider);
  }
}

TEST_F(GameLevelFeedback, TheTutorialViewerStopsAtBothEnds) {
  // Pages are indexed 0 to 20 but shown from 1, so index 20 reads 21/21; stepping past either end
  // leaves HangiTuto as it was.
  m().TutoimgAc(20);
  EXPECT_EQ(level.TextOf("TutoimgSayText"), "21/21");
  EXPECT_FALSE(level.Object("TutoSonrakiBtn").activeSelf());
  EXPECT_TRUE(level.Object("TutoOncekiBtn").activeSelf());
  m().TutoSonraki();
  EXPECT_EQ(m().HangiTuto, 20);
  m().TutoimgAc(0);
  EXPECT_EQ(level.TextOf("TutoimgSayText"), "1/21");
  EXPECT_FALSE(level.Object("TutoOncekiBtn").activeSelf());
  m().TutoOnceki();
  EXPECT_EQ(m().HangiTuto, 0);
  m().TutoSonraki();
  EXPECT_EQ(level.TextOf("TutoimgSayText"), "2/21");
  EXPECT_TRUE(level.Object("TutoOncekiBtn").activeSelf());
}

TEST_F(GameLevelFeedback, FootstepsLoopExactlyWhileHeld) {
  m().KornaButtonDown(3);
  level.Wait(2.0f);
  EXPECT_TRUE(m().SesKaynagi->isPlaying());
  m().KornaButtonUp();
  EXPECT_FALSE(m().SesKaynagi->isPlaying());
  // One entry for two seconds of holding: the sound is started once, not again on later frames.
  EXPECT_EQ(level.app().audio().TakePlayed(), std::vector<std::string>{"Sesler[3]"});
}

}  // namespace
