// The level's sound slots and the tutorial's pages.

#include <string>

#include <gtest/gtest.h>

#include "content/GameLevel/TutorialPages.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "game/Common/SoundSlots.h"
#include "tests/game/ContentHud/HudFixture.h"

namespace hudtest {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SoundsTest : public HudFixture {};

TEST_F(SoundsTest, EverySlotButTheFirstIsAClipNamedAfterIt) {
  const auto& clips = manager().Sesler;
  ASSERT_EQ(clips.size(), static_cast<std::size_t>(game::sounds::Count));
  // Slot 0 stays empty, which is why the loop starts at 1.
  EXPECT_TRUE(clips[0].empty());
  for (std::size_t slot = 1; slot < clips.size(); ++slot) {
    EXPECT_FALSE(clips[slot].empty()) << slot;
    EXPECT_EQ(clips[slot].name(), "Sesler[" + std::to_string(slot) + "]");
  }
}

TEST_F(SoundsTest, PlayedSlotsAreHeardByTheirNames) {
  ASSERT_TRUE(manager().SesKaynagi);
  EXPECT_EQ(manager().SesKaynagi->gameObject().name(), "SesKaynagi");
  // Empties the record of played sounds first, so that anything heard during start-up does not add
  // to the seven counted below.
  app().audio().TakePlayed();
  for (int slot = 1; slot < 8; ++slot) manager().SesCal(slot);
  const std::vector<std::string> played = app().audio().TakePlayed();
  ASSERT_EQ(played.size(), 7u);
  for (int slot = 1; slot < 8; ++slot) {
    // Slots start at 1 and the record at 0, so slot 3 is found at index 2.
    EXPECT_EQ(played[static_cast<std::size_t>(slot - 1)], "Sesler[" + std::to_string(slot) + "]");
  }
}

TEST(TutorialPagesTest, TwentyOneDifferentWidePages) {
  const auto& pages = content::TutorialPages();
  ASSERT_EQ(pages.size(), 21u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    ASSERT_TRUE(pages[i]) << i;
    // Tests for a 16:9 shape in whole numbers, with no rounding: 1280 by 720 gives 11520 on both
    // sides.
    EXPECT_EQ(pages[i]->width() * 9, pages[i]->height() * 16) << i;
    // Comparing each page with the earlier ones covers every pair once.
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(pages[i]->pixels(), pages[j]->pixels()) << "pages " << j << " and " << i;
    }
  }
  // Drawn once: every load of the level shares them.
  EXPECT_EQ(&content::TutorialPages(), &pages);
}

TEST_F(SoundsTest, TheViewerShowsTheTutorialPages) {
  EXPECT_EQ(manager().TutoSprites, content::TutorialPages());
  EXPECT_EQ(manager().Tutoimg->sprite, content::TutorialPages().front());
}

}  // namespace
}  // namespace hudtest
