/*
 * Checks how a masked list scrolls by touch, by automation calls, through a linked scrollbar and
 * after its content changes size. The content's bottom edge is the common measure: it runs from
 * -500 at position 1, the top of the list, to 100 at position 0, the end. Rows are buttons that
 * record their clicks, which shows whether a press ended as a click or became a drag.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::uitest {
namespace {

// A list 400 x 300 units at (100, 100) showing the top of nine rows of 100 units, the first
// row at the top; one screen pixel is two units.
class ScrollRects : public UiTest {
 protected:
  ScrollRects() {
    list.AddComponent<RectMask>();
    scroll.horizontal = false;
    // The content's bottom is at 100 - 600 = -500 and its top at 400, level with the list's top.
    // The scroll range is 900 - 300 = 600 units.
    content = &RectTransform::Require(Box("Rows", list, {0, -600}, {400, 900}));
    scroll.SetContent(content);
    for (int i = 0; i < 9; ++i) {
      Button& row = Make<Button>("Row" + std::to_string(i), content->gameObject(),
                                 {0, 800.0f - 100.0f * i}, {400, 100});
      // The index is captured by value, since the loop variable is gone by the time a row is
      // clicked.
      row.onClick.AddListener([this, i] { clicked.push_back(i); });
    }
  }

  float ContentBottom() { return content->worldRect().min.y; }

  Canvas& canvas = MakeCanvas("Hud");
  GameObject& list = Panel("List", canvas.gameObject(), {100, 100}, {400, 300});
  ScrollRect& scroll = list.AddComponent<ScrollRect>();
  RectTransform* content = nullptr;
  std::vector<int> clicked;
};

TEST_F(ScrollRects, ADragFollowsTheFingerOnTheEnabledAxisAndStopsAtTheEnd) {
  EXPECT_EQ(scroll.normalizedPosition(), Vec2(0.0f, 1.0f));
  const Vec2 start(150.0f, 125.0f);  // on Row1
  Touch(0, start, TouchPhase::Began);
  Frame();
  // 150 pixels up are 300 units, taking the bottom from -500 to -200, half of the 600 unit range.
  // The whole movement counts, with nothing taken off for the drag threshold.
  Touch(0, start + Vec2(20.0f, 150.0f), TouchPhase::Moved);
  Frame();
  EXPECT_FLOAT_EQ(ContentBottom(), -200.0f);
  EXPECT_FLOAT_EQ(content->worldRect().min.x, 100.0f) << "not scrolled sideways";
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.5f);

  // 1000 units from the press would put the bottom at 500; it is held at 100, where it meets the
  // list's bottom.
  Touch(0, start + Vec2(0.0f, 500.0f), TouchPhase::Moved);
  Frame();
  EXPECT_FLOAT_EQ(ContentBottom(), 100.0f);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);
  Touch(0, start + Vec2(0.0f, 500.0f), TouchPhase::Ended);
  Frame();
  EXPECT_THAT(clicked, ::testing::IsEmpty()) << "the drag took the press from the row";
}

TEST_F(ScrollRects, ATapOnARowStillClicksItAndTheListCanBeDraggedByAutomation) {
  Touch(0, Vec2(150.0f, 125.0f), TouchPhase::Began);
  Frame();
  Touch(0, Vec2(153.0f, 129.0f), TouchPhase::Ended);  // under the drag threshold
  Frame();
  EXPECT_THAT(clicked, ::testing::ElementsAre(1));

  ASSERT_TRUE(events().PressAt(list, Vec2(150.0f, 125.0f)));
  EXPECT_TRUE(events().DragTo(list, Vec2(150.0f, 200.0f)));
  EXPECT_TRUE(events().Release(list));
  // 75 pixels are 150 units: -500 + 150 = -350.
  EXPECT_FLOAT_EQ(ContentBottom(), -350.0f);
  // After the drag Row3 spans 150 to 250, inside the list's 100 to 400. Row5 spans -50 to 50, so
  // its centre lies below the list and the click is refused.
  EXPECT_TRUE(events().Click(*scene.Find("Row3")));
  // Below the list, clipped by its mask.
  EXPECT_EQ(events().Click(*scene.Find("Row5")).why, "nothing catches pointers at (150, 0)");
  EXPECT_THAT(clicked, ::testing::ElementsAre(1, 3));
}

TEST_F(ScrollRects, ScrollbarsShowThePositionAndScrollTheContent) {
  Scrollbar& bar = Make<Scrollbar>("Bar", canvas.gameObject(), {520, 100}, {30, 300});
  bar.direction = SlideDirection::BottomToTop;
  RectTransform& handle = RectTransform::Require(Panel("Handle", bar.gameObject(), {0, 0}, {}));
  bar.SetHandleRect(&handle);
  std::vector<float> barValues;
  bar.onValueChanged.AddListener([&](float v) { barValues.push_back(v); });
  scroll.SetVerticalScrollbar(&bar);
  // The bar's size is the visible share of the content, 300 of 900.
  EXPECT_FLOAT_EQ(bar.size(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(bar.value(), 1.0f);

  scroll.SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(ContentBottom(), -50.0f);
  EXPECT_FLOAT_EQ(bar.value(), 0.25f);
  // The handle takes a third of the 300 unit bar, which leaves 200 units of travel.
  EXPECT_NEAR(handle.worldRect().min.y, 100.0f + 0.25f * 200.0f, 1e-3f);

  bar.SetValue(0.0f);  // as the player dragging it
  EXPECT_FLOAT_EQ(ContentBottom(), 100.0f);
  // Linking the bar and scrolling by code both moved it without a notification; the single entry
  // is from SetValue.
  EXPECT_THAT(barValues, ::testing::ElementsAre(0.0f)) << "the list moving the bar is quiet";

  scroll.SetVerticalScrollbar(nullptr);
  bar.SetValue(1.0f);
  EXPECT_FLOAT_EQ(ContentBottom(), 100.0f) << "unlinked";
}

TEST_F(ScrollRects, ContentThatShrinksIsClampedAgainAndContentThatFitsStays) {
  scroll.SetVerticalNormalizedPosition(0.0f);
  Frame();  // starts the scroll rect
  // At 500 units high the content may have its bottom between -100 and 100, so it can stay at 100.
  content->SetSizeDelta(Vec2(400.0f, 500.0f));
  Frame();
  EXPECT_FLOAT_EQ(ContentBottom(), 100.0f) << "still in range";
  // Pushed far below the list, the content comes back until its top meets the list's top.
  content->SetAnchoredPosition(Vec2(0.0f, -1000.0f));
  Frame();
  EXPECT_FLOAT_EQ(ContentBottom(), -100.0f);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);

  // Wider than the list, but the list does not scroll sideways: left as laid out.
  content->SetSizeDelta(Vec2(600.0f, 200.0f));
  content->SetAnchoredPosition(Vec2(-300.0f, 50.0f));
  Frame();
  // The content starts at 100 - 300 = -200 and ends at 400, short of the list's right edge at 500.
  // Clamping sideways would have moved it.
  EXPECT_FLOAT_EQ(content->worldRect().min.x, -200.0f);

  content->SetSizeDelta(Vec2(400.0f, 200.0f));
  content->SetAnchoredPosition(Vec2(0.0f, 50.0f));
  Frame();
  scroll.SetVerticalNormalizedPosition(0.5f);
  // Content of 200 units in a 300 unit list has nothing to scroll: setting a position leaves it at
  // 100 + 50 = 150, and the position reads 0.
  EXPECT_FLOAT_EQ(ContentBottom(), 150.0f);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);
}

}  // namespace
}  // namespace engine::uitest
