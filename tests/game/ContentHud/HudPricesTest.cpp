// The tablet's price page as the rules and the player find it: one row per good in product
// order, the price tag, a list that scrolls to its last row, and tabs that fit the tablet.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Catalogue/Products.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/game/ContentHud/HudFixture.h"

namespace hudtest {
namespace {

using game::GameManager;

engine::UiRect BoxOf(engine::GameObject& object) {
  return engine::RectTransform::Require(object).worldRect();
}

// Cutting the inner box by the outer one changes nothing exactly when it already fits, so boxes
// that share an edge still count as inside.
bool Inside(const engine::UiRect& inner, const engine::UiRect& outer) {
  return inner.Intersect(outer) == inner;
}

// The shared area needs a positive width and height. Boxes spanning 0 to 10 and 10 to 20 share a
// width of 0 and do not overlap.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
  const engine::Vec2 both = a.Intersect(b).size;
  return both.x > 0.0f && both.y > 0.0f;
}

class HudPricesTest : public HudFixture {
 protected:
  // The tablet is switched on directly, but the page is opened through its tab, so that button's
  // wiring is tested as well. Call this before measuring or tapping anything on the page.
  void OpenPricePage() {
    Named("TabletPanel").SetActive(true);
    Click("SatisFiyatMenuBtn");
    ASSERT_TRUE(Named("SatisFiyatPanelSayfa").activeInHierarchy());
  }
};

TEST_F(HudPricesTest, RowsChooseTheirGoodAndCarryItsPriceNameAndIcon) {
  engine::GameObject& panel = Named("SatisFiyatPanel");
  EXPECT_EQ(manager().SatisFiyatPanel.get(), &panel);
  // The rows cover the goods only; the sprite list further down also covers the cargo box.
  ASSERT_EQ(panel.transform().childCount(), static_cast<std::size_t>(GameManager::kGoodsCount));
  for (int n = 0; n < GameManager::kGoodsCount; ++n) {
    engine::GameObject& row = panel.child(static_cast<std::size_t>(n));
    EXPECT_EQ(row.name(), "HangiUrunSFBelirleBtn[" + std::to_string(n) + "]");
    EXPECT_NE(row.GetComponent<engine::Button>(), nullptr) << n;
    // Children are read by position: 0 is a text, 1 the product's name and 2 its icon. The count
    // is asserted first so that the indexing below stays in range.
    ASSERT_GE(row.transform().childCount(), 3u) << n;
    ASSERT_NE(row.child(0).GetComponent<engine::Text>(), nullptr) << n;
    const auto* name = row.child(1).GetComponent<engine::Text>();
    ASSERT_NE(name, nullptr) << n;
    EXPECT_EQ(name->plainText(), content::ProductAt(n).name);
    const auto* icon = row.child(2).GetComponent<engine::Image>();
    ASSERT_NE(icon, nullptr) << n;
    EXPECT_EQ(icon->sprite, content::ProductIcon(n)) << n;
  }
  ASSERT_EQ(manager().UrunlerSprite.size(), static_cast<std::size_t>(GameManager::kProductCount));
  for (int n = 0; n < GameManager::kProductCount; ++n) {
    EXPECT_EQ(manager().UrunlerSprite[static_cast<std::size_t>(n)], content::ProductIcon(n)) << n;
  }
  ASSERT_EQ(manager().EtiketText.size(), 3u);
  for (std::size_t line = 0; line < 3; ++line) {
    ASSERT_TRUE(manager().EtiketText[line]) << line;
    EXPECT_EQ(manager().EtiketText[line]->gameObject().name(),
              "EtiketText[" + std::to_string(line) + "]");
  }
  ASSERT_TRUE(manager().EtiketUrunicon);
  EXPECT_EQ(manager().EtiketUrunicon->gameObject().name(), "EtiketUrunicon");
}

TEST_F(HudPricesTest, TheListScrollsToItsLastRowAndThePriceControlsTakeTaps) {
  OpenPricePage();
  engine::GameObject& window = Named("SatisFiyatListe");
  const std::string last =
      "HangiUrunSFBelirleBtn[" + std::to_string(GameManager::kGoodsCount - 1) + "]";
  // The last row must start outside the window, or the scroll below would prove nothing.
  EXPECT_FALSE(Inside(BoxOf(Named(last)), BoxOf(window)));
  // Position 0 is the bottom end of the list.
  window.GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0.0f);
  EXPECT_TRUE(Inside(BoxOf(Named(last)), BoxOf(window)));
  // Being visible is not enough: the tap must land on the row itself and not on something drawn
  // over it.
  EXPECT_EQ(HitAt(last), &Named(last));
  for (const char* control : {"FiyatGirisInput", "FiyatOnaylaBtn"}) {
    EXPECT_EQ(HitAt(control), &Named(control)) << control;
  }
}

// Every tab lies on the tablet, clear of the close button and of the other tabs.
TEST_F(HudPricesTest, EveryTabFitsTheTablet) {
  engine::Transform& tablet = Named("TabletPanel").transform();
  const engine::UiRect tabletBox = BoxOf(tablet.gameObject());
  const engine::UiRect closeBox = BoxOf(Named("TabletKapatBtn"));
  std::vector<engine::UiRect> tabs;
  for (std::size_t i = 0; i < tablet.childCount(); ++i) {
    engine::GameObject& child = tablet.gameObject().child(i);
    // Tabs are recognised by the ending of their names, so a new direct child ending in "Btn" is
    // held to the same layout rules.
    if (child.name().ends_with("Btn") && child.name() != "TabletKapatBtn") {
      tabs.push_back(BoxOf(child));
      EXPECT_TRUE(Inside(tabs.back(), tabletBox)) << child.name();
      EXPECT_FALSE(Overlap(tabs.back(), closeBox)) << child.name();
    }
  }
  // Guards the loops: with no tabs found, the layout checks would pass unseen.
  ASSERT_GE(tabs.size(), 5u);
  for (std::size_t i = 1; i < tabs.size(); ++i) {
    // Each tab is compared with the one before it in child order, so the order of the children
    // matters here.
    EXPECT_FALSE(Overlap(tabs[i], tabs[i - 1])) << i;
  }
}

}  // namespace
}  // namespace hudtest
