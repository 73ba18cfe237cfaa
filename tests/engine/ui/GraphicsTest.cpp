/*
 * Pins down two rules of drawn UI: a fill amount is forced into the range 0 to 1, and tagged text
 * splits into runs that carry their own colour. Both tests put a panel on a canvas and read the
 * result straight after the setter, with no frame in between.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::uitest {
namespace {

using ::testing::ElementsAre;

using Graphics = UiTest;

TEST_F(Graphics, FillAmountStaysBetweenZeroAndOne) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float set, expected;
  } cases[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.5f, 0.0f}, {inf, 1.0f}, {std::nanf(""), 0.0f}};
  Image& bar =
      *Panel("Bar", MakeCanvas("Hud").gameObject(), {0, 0}, {100, 10}).GetComponent<Image>();
  for (const auto& c : cases) {
    bar.SetFillAmount(c.set);
    EXPECT_EQ(bar.fillAmount(), c.expected) << c.set;
  }
}

TEST_F(Graphics, TextKeepsColourTagsAsColouredRuns) {
  Text& label =
      Panel("Price", MakeCanvas("Hud").gameObject(), {0, 0}, {300, 50}).AddComponent<Text>();
  label.color = Color::black;
  label.SetText("Total: <color=green>12.50</color> TL");
  EXPECT_EQ(label.plainText(), "Total: 12.50 TL");
  // The tags cut the text into "Total: ", "12.50" and " TL". Stopping here on a wrong count keeps
  // runs()[1] from reading past the end.
  ASSERT_EQ(label.runs().size(), 3u);
  EXPECT_EQ(label.runs()[1].text, "12.50");
  EXPECT_EQ(label.ColorOf(label.runs()[0]), Color::black);
  EXPECT_TRUE(ApproximatelyEqual(label.ColorOf(label.runs()[1]), Color::FromBytes(0, 128, 0)));

  label.SetSupportRichText(false);
  EXPECT_EQ(label.plainText(), "Total: <color=green>12.50</color> TL");
  EXPECT_THAT(label.runs(), ElementsAre(TextRun{label.text(), std::nullopt, false, false}));
  label.SetText("");
  EXPECT_TRUE(label.runs().empty());
}

}  // namespace
}  // namespace engine::uitest
