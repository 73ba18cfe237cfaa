/*
 * Checks that a scrolled list's content is sized to its active rows, and that its scrollbar shows
 * when that height exceeds the window. The tests switch rows or the whole list on and off, run a
 * frame, then read the content's rectangle and the bar's active flag. The content's top edge at
 * 1000 tells whether the list rests at its start; a higher value means it is scrolled down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollListFit.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::uitest {
namespace {

// Hung from its parent's top edge, `y` below it.
GameObject& TopBox(Scene& scene, const std::string& name, GameObject& parent, float y, Vec2 size) {
  GameObject& object = scene.CreateObject(name, &parent.transform());
  RectTransform& box = RectTransform::Require(object);
  // With both the anchors and the pivot on the top edge, a change of height moves the bottom edge
  // and leaves the top where it was.
  box.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  box.SetPivot({0.5f, 1.0f});
  box.SetAnchoredPosition({0.0f, -y});
  box.SetSizeDelta(size);
  return object;
}

// A list window 500 units tall with its top edge at 1000 canvas units, over ten rows of 100 units
// stacked down from the top of a 2000 unit list; rows 0..2 are shown.
class ScrollListFits : public UiTest {
 protected:
  ScrollListFits() {
    window.AddComponent<RectMask>();
    fit.rows = &RectTransform::Require(list);
    fit.scrollbar = &bar;
    fit.padding = 10.0f;
    auto& scroll = window.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.SetContent(&RectTransform::Require(content));
    for (int i = 0; i < 10; ++i) {
      TopBox(scene, "Row" + std::to_string(i), list, 100.0f * static_cast<float>(i), {400, 100})
          .SetActive(i < 3);
    }
  }

  void ShowRows(int count) {
    // Nothing tells the fit about the new count; it takes the change in during the frame that
    // follows.
    for (int i = 0; i < 10; ++i) list.transform().GetChild(i).gameObject().SetActive(i < count);
    Frame();
  }
  UiRect Rect(GameObject& object) { return RectTransform::Require(object).worldRect(); }
  ScrollRect& scroll() { return *window.GetComponent<ScrollRect>(); }

  Canvas& canvas = MakeCanvas("Hud");
  GameObject& window = Box("Window", canvas.gameObject(), {100, 500}, {400, 500});
  ScrollListFit& fit = window.AddComponent<ScrollListFit>();
  GameObject& content = TopBox(scene, "Content", window, 0.0f, {400, 2000});
  GameObject& list = TopBox(scene, "List", content, 0.0f, {400, 2000});
  GameObject& bar = Box("Bar", canvas.gameObject(), {510, 500}, {20, 500});
};

struct FitCase {
  int shown;
  float contentHeight;
  bool bar;
};

TEST_F(ScrollListFits, ContentCoversTheShownRowsAndTheBarShowsWhenTheyOverflow) {
  // The height is 100 a row plus the padding of 10, but 0 with no rows. Five rows measure exactly
  // the window's 500, and the padding makes it 510, enough to bring up the bar. The cases run on
  // one list without a reset, so it both grows and shrinks.
  for (const FitCase c : {FitCase{3, 310, false}, FitCase{10, 1010, true}, FitCase{5, 510, true},
                          FitCase{4, 410, false}, FitCase{0, 0, false}}) {
    ShowRows(c.shown);
    EXPECT_FLOAT_EQ(Rect(content).size.y, c.contentHeight) << c.shown << " rows";
    EXPECT_FLOAT_EQ(Rect(content).max().y, 1000.0f) << "a list that fits rests at its top";
    EXPECT_EQ(bar.activeSelf(), c.bar) << c.shown << " rows";
  }
}

TEST_F(ScrollListFits, AListScrolledDownComesBackToItsTopWhenItFitsOrIsShownAgain) {
  ShowRows(10);
  scroll().SetVerticalNormalizedPosition(0.0f);
  // Fully scrolled down, the content's bottom meets the window's bottom at 500, so its top is at
  // 500 + 1010 = 1510.
  EXPECT_FLOAT_EQ(Rect(content).max().y, 1510.0f);
  ShowRows(2);
  EXPECT_FLOAT_EQ(Rect(content).max().y, 1000.0f) << "it fits";

  ShowRows(10);
  scroll().SetVerticalNormalizedPosition(0.0f);
  // Hides the parent and leaves the rows' own flags set, so all ten count again once the list is
  // back.
  list.SetActive(false);
  Frame();
  EXPECT_FALSE(bar.activeSelf()) << "no bar for a hidden list";
  EXPECT_FLOAT_EQ(Rect(content).size.y, 0.0f) << "and no room";
  list.SetActive(true);
  Frame();
  EXPECT_FLOAT_EQ(Rect(content).max().y, 1000.0f) << "shown again from the top";
  EXPECT_TRUE(bar.activeSelf());
}

}  // namespace
}  // namespace engine::uitest
