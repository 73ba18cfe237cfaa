/*
 * Checks that ShelfPacker hands out places row by row in a fixed area, refuses sizes that are
 * empty or do not fit, and starts over after Reset.
 */
#include "engine/render/painter/ShelfPacker.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ShelfPackerTest, FillsRowsLeftToRightThenStartsANewRowUnderTheHighest) {
  ShelfPacker packer(100, 50);
  struct Step {
    int width, height;
    bool fits;
    int x, y;
  };
  // The steps share one packer, so order matters. 60 + 40 fills the first row, whose height of 20
  // puts the next at y 20. 10 + 95 is too wide, so 95 starts a row at 30, which ends at 50, the
  // full height.
  const Step steps[] = {
      {60, 10, true, 0, 0},  {40, 20, true, 60, 0}, {10, 10, true, 0, 20}, {95, 20, true, 0, 30},
      {10, 30, false, 0, 0}, {101, 1, false, 0, 0}, {0, 5, false, 0, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << step.width << "x" << step.height);
    const auto rect = packer.Allocate(step.width, step.height);
    ASSERT_EQ(rect.has_value(), step.fits);
    if (!rect) continue;
    EXPECT_EQ(rect->x, step.x);
    EXPECT_EQ(rect->y, step.y);
    EXPECT_EQ(rect->width, step.width);
    EXPECT_EQ(rect->height, step.height);
  }
  packer.Reset();
  const auto again = packer.Allocate(100, 50);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->y, 0);
}

}  // namespace
}  // namespace engine
