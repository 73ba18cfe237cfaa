#include "game/GameLevel/FpsSayac.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/tools/window/DesktopLevel.h"

namespace desktoptest {
namespace {

TEST(FpsSayac, ShowsTheSmoothedRealFrameTimeEvenWhilePaused) {
  DesktopLevel level;
  const engine::Text& label = *level.Named("FpsText").GetComponent<engine::Text>();
  EXPECT_EQ(label.text(), "16.7 ms");

  level.app().clock().SetTimeScale(0.0f);
  for (int i = 0; i < 100; ++i) level.app().RunFrame(0.05f);
  EXPECT_EQ(label.text(), "50.0 ms");
  const auto& counter = *level.Named("FpsText").GetComponent<game::FpsSayac>();
  EXPECT_NEAR(counter.OrtalamaMs, 50.0f, 0.1f);

  // One slow frame moves the average a tenth of the way, not all of it.
  level.app().RunFrame(0.25f);
  EXPECT_NEAR(counter.OrtalamaMs, 50.0f + 0.1f * 200.0f, 0.2f);
}

}  // namespace
}  // namespace desktoptest
