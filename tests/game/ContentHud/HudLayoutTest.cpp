// What the console and the rules rely on in the level's HUD: names, field references, what
// starts hidden, the stock list's lines and the lock covers.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Catalogue/Products.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Controls/Joystick.h"
#include "packages/touchstick/OnScreenStick.h"
#include "tests/game/ContentHud/HudFixture.h"

namespace hudtest {
namespace {

using Names = std::vector<std::string>;

// Spells array elements as the level names them: Indexed("KaliteText", 3) gives KaliteText[0],
// KaliteText[1] and KaliteText[2]. A count of 0 gives an empty list.
Names Indexed(const std::string& name, int count) {
  Names names;
  for (int i = 0; i < count; ++i) names.push_back(name + "[" + std::to_string(i) + "]");
  return names;
}

// Turns a component reference into the object carrying the component. An unset reference becomes
// nullptr instead of being dereferenced, so a test can assert on it and name the field.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
  return ref ? &ref->gameObject() : nullptr;
}
// A GameObject reference already is the object, so it is returned as it stands. Overload
// resolution prefers this non-template function to the template above, which lets mixed field
// types share one call.
engine::GameObject* ObjectOf(const engine::Ref<engine::GameObject>& ref) {
  return ref.get();
}

// GoogleTest constructs a new fixture, and so a newly loaded level, for every test. A panel shown
// or a lock hidden in one test does not carry over into the next.
class HudLayoutTest : public HudFixture {};

// Searches with Find rather than Named, so a missing name is reported without creating a
// substitute object. Inactive objects count as present.
TEST_F(HudLayoutTest, EveryObjectTheConsoleFindsByNameExists) {
  Names names = {"TotalParaText", "KarsilamaPanel", "UyariPanel", "UyariText", "NesneBuildPanel",
                 "NesneDuzenlemePanel", "StokDepoPanel", "StokePanel", "KasaPanel", "TabletPanel",
                 "ReklamPanel", "SiyahEkran", "MapCanvas", "FpsPanel", "RafSutunText",
                 "StokKapText", "KasaStokKapText", "TutoimgSayText", "Tutoimg", "TutoOncekiBtn",
                 "TutoSonrakiBtn", "SesSlider", "TotalEffectText", "UrunOkutBtn", "OdemeAlBtn",
                 "KardParaText", "NakitParaText", "VerilenNakitText", "ReyoncuEkleBtn",
                 "SesKaynagi", "joystick", "WalkJoystick", "UrunSiparisPanel", "TutoPanel",
                 // Buttons, named after the operation they call.
                 "TabletAcBtn", "TabletKapatBtn", "NesneMenuBtn", "UrunSiparisBtn", "ReklamMenuBtn",
                 "AyarlarBtn", "NesneUretimOnaylaBtn", "NesneDondurSolBtn", "NesneDondurSagBtn",
                 "NesneYokEtBtn", "NesneDuzenleBtn", "RafDuzenleBtn", "rafYonetGeriBtn",
                 "rafYonetIleriBtn", "RafNesneKaldirBtn", "StokeBitirBtn", "KasaCloseBtn",
                 "TutoimgAcBtn", "TutoKapatBtn", "KarsilamaPanelKapatBtn", "ReklamPanelKapatBtn",
                 "DukkanAcKapatBtn", "SahneGonderBtn", "KardNoktaGirBtn", "KardRakamSilBtn",
                 "KartOdemeOnaylaBtn", "NakitParaSilBtn", "NakitParaOnaylaBtn",
                 // The staff page and the buttons putting staff to work.
                 "CalisanPanel", "CalisanMenuBtn", "KasiyerAdetText", "ReyoncuAdetText",
                 "KasiyerCalisanEkleBtn", "ReyoncuUrunEkletBtn"};
  // Each pair is a name and a count, and the valid indices end at count - 1. RafNesneUretBtn
  // therefore runs up to and including index kGoodsCount.
  for (const auto& [name, count] : std::vector<std::pair<std::string, int>>{
           {"MarketKilitImg", 2},
           {"BuildMarketKilitler", 5},
           {"UrunSiparisKilitler", 3},
           {"KaliteText", 3},
           {"KaliteBtn", 3},
           {"MarketMapimg", 4},
           {"ReklamAlButonlar", 3},
           {"OdemeYontemPanel", 2},
           {"KardRakamGirBtn", 10},
           {"NakitParaGirBtn", 7},
           {"CalisanAlBtn", 2},
           {"CalisanCikartBtn", 2},
           {"MagazaNesneUretBtn", game::GameManager::kObjectTypeCount},
           {"RafNesneUretBtn", game::GameManager::kGoodsCount + 1}}) {
    // The range-for keeps the temporary list alive for the whole loop, so its strings can be moved
    // out rather than copied.
    for (std::string& indexed : Indexed(name, count)) names.push_back(std::move(indexed));
  }
  // EXPECT rather than ASSERT lets one run list all the missing names.
  for (const std::string& name : names) {
    EXPECT_NE(scene().Find(name, true), nullptr) << name;
  }
}

// Guards against a field wired to the wrong object: comparing names catches two swapped
// references, which a null check alone would let through.
TEST_F(HudLayoutTest, ManagerFieldsReferToTheObjectsNamedAfterThem) {
  game::GameManager& m = manager();
  const std::vector<std::pair<const char*, engine::GameObject*>> fields = {
      {"TotalParaText", ObjectOf(m.TotalParaText)},
      {"KarsilamaPanel", ObjectOf(m.KarsilamaPanel)},
      {"UyariPanel", ObjectOf(m.UyariPanel)},
      {"UyariText", ObjectOf(m.UyariText)},
      {"NesneBuildPanel", ObjectOf(m.NesneBuildPanel)},
      {"NesneDuzenlemePanel", ObjectOf(m.NesneDuzenlemePanel)},
      {"StokDepoPanel", ObjectOf(m.StokDepoPanel)},
      {"StokePanel", ObjectOf(m.StokePanel)},
      {"KasaPanel", ObjectOf(m.KasaPanel)},
      {"TabletPanel", ObjectOf(m.TabletPanel)},
      {"ReklamPanel", ObjectOf(m.ReklamPanel)},
      {"SiyahEkran", ObjectOf(m.SiyahEkran)},
      {"MapCanvas", ObjectOf(m.MapCanvas)},
      {"FpsPanel", ObjectOf(m.FpsPanel)},
      {"RafSutunText", ObjectOf(m.RafSutunText)},
      {"StokKapText", ObjectOf(m.StokKapText)},
      {"KasaStokKapText", ObjectOf(m.KasaStokKapText)},
      {"TutoimgSayText", ObjectOf(m.TutoimgSayText)},
      {"Tutoimg", ObjectOf(m.Tutoimg)},
      {"TutoOncekiBtn", ObjectOf(m.TutoOncekiBtn)},
      {"TutoSonrakiBtn", ObjectOf(m.TutoSonrakiBtn)},
      {"SesSlider", ObjectOf(m.SesSlider)},
      {"TotalEffectText", ObjectOf(m.TotalEffectText)},
      {"UrunOkutBtn", ObjectOf(m.UrunOkutBtn)},
      {"OdemeAlBtn", ObjectOf(m.OdemeAlBtn)},
      {"KasaCloseBtn", ObjectOf(m.KasaCloseBtn)},
      {"KardParaText", ObjectOf(m.KardParaText)},
      {"NakitParaText", ObjectOf(m.NakitParaText)},
      {"VerilenNakitText", ObjectOf(m.VerilenNakitText)},
      {"ReyoncuEkleBtn", ObjectOf(m.ReyoncuEkleBtn)},
      {"ReyoncuUrunEkletBtn", ObjectOf(m.ReyoncuUrunEkletBtn)},
      {"KasiyerAdetText", ObjectOf(m.KasiyerAdetText)},
      {"ReyoncuAdetText", ObjectOf(m.ReyoncuAdetText)},
      {"SesKaynagi", ObjectOf(m.SesKaynagi)},
      {"joystick", ObjectOf(m.joystick)},
  };
  for (const auto& [name, object] : fields) {
    // Stops here on an unset field, because the next line dereferences the pointer.
    ASSERT_NE(object, nullptr) << name;
    EXPECT_EQ(object->name(), name);
  }

  // The lambda is generic because the lists may hold different reference types; ObjectOf picks the
  // matching overload for each element. A failed ASSERT inside it returns from the lambda alone,
  // so the lists after it are still checked. Order matters too: element i must be the object named
  // field[i].
  auto expectElements = [](const char* field, const auto& list, std::size_t count) {
    // The size must be settled before the loop, which indexes the list up to count.
    ASSERT_EQ(list.size(), count) << field;
    for (std::size_t i = 0; i < count; ++i) {
      const engine::GameObject* object = ObjectOf(list[i]);
      ASSERT_NE(object, nullptr) << field << " " << i;
      EXPECT_EQ(object->name(), std::string(field) + "[" + std::to_string(i) + "]");
    }
  };
  expectElements("MarketKilitImg", m.MarketKilitImg, 2);
  expectElements("BuildMarketKilitler", m.BuildMarketKilitler, 5);
  expectElements("UrunSiparisKilitler", m.UrunSiparisKilitler, 3);
  expectElements("KaliteText", m.KaliteText, 3);
  expectElements("MarketMapimg", m.MarketMapimg, 4);
  expectElements("ReklamAlButonlar", m.ReklamAlButonlar, 3);
  expectElements("OdemeYontemPanel", m.OdemeYontemPanel, 2);
}

// A binding to an operation the controller does not register is refused with a log line.
TEST_F(HudLayoutTest, BuildingTheHudLogsNoWarning) {
  // The fixture has already loaded the level once, so the log is emptied first and the lines read
  // below come from the second load. manager_ is not looked up again after that load, and this
  // test reads nothing but the log.
  engine::Log::Clear();
  app().LoadScene(0);  // the level built again, from a clean log
  for (const engine::LogLine& line : engine::Log::Lines()) {
    // Any level other than Info fails, and the line's own text is printed as the reason.
    EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
  }
}

// activeSelf is the object's own flag and ignores its parents. BuildMarketKilitler[0] can
// therefore be expected active while TabletPanel is expected hidden.
TEST_F(HudLayoutTest, PanelsStartAsTheLevelExpects) {
  const std::vector<std::pair<const char*, bool>> shown = {
      {"TotalParaText", true},
      {"MapCanvas", true},
      {"FpsPanel", true},
      {"TabletAcBtn", true},
      {"joystick", true},
      {"WalkJoystick", true},
      {"MarketKilitImg[0]", true},
      {"MarketKilitImg[1]", false},
      {"UyariPanel", false},
      {"KarsilamaPanel", false},
      {"SiyahEkran", false},
      {"NesneBuildPanel", false},
      {"NesneDuzenlemePanel", false},
      {"StokDepoPanel", false},
      {"StokePanel", false},
      {"KasaPanel", false},
      {"TabletPanel", false},
      {"ReklamPanel", false},
      {"TutoPanel", false},
      {"UrunOkutBtn", false},
      {"OdemeAlBtn", false},
      {"OdemeYontemPanel[0]", false},
      {"OdemeYontemPanel[1]", false},
      {"ReyoncuEkleBtn", false},
      {"ReyoncuUrunEkletBtn", false},
      {"TutoOncekiBtn", false},
      {"TutoSonrakiBtn", true},
      {"BuildMarketKilitler[0]", true},
  };
  for (const auto& [name, active] : shown) {
    EXPECT_EQ(Named(name).activeSelf(), active) << name;
  }
  // Every store marker is grey until the level marks the selected one.
  for (const auto& marker : manager().MarketMapimg) {
    // Exact comparison works here because 0.5 and 1.0 have exact float representations. The extra
    // parentheses keep the macro from splitting the braced colour at its commas.
    EXPECT_EQ(marker->color, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
  }
}

// One index n ties three things together: the child's position in the list, the number in its name
// and the product number in the catalogue. Reordering the children or the catalogue alone breaks
// the match.
TEST_F(HudLayoutTest, StockListHoldsOneLineButtonPerProductInProductOrder) {
  engine::Transform& list = Named("StokDepoPanel").transform();
  // A wrong count ends the test before the loop compares lines with products.
  ASSERT_EQ(list.childCount(), 34u);
  for (std::size_t n = 0; n < list.childCount(); ++n) {
    engine::GameObject& line = list.GetChild(n).gameObject();
    EXPECT_EQ(line.name(), "RafNesneUretBtn[" + std::to_string(n) + "]");
    EXPECT_NE(line.GetComponent<engine::Button>(), nullptr) << n;
    // Lines start hidden, matching the quantity of x0 checked below.
    EXPECT_FALSE(line.activeSelf()) << n;
    // The line's children are found by position: child 0 holds the quantity and child 1 the
    // product name. Both must exist before they are read.
    ASSERT_GE(line.transform().childCount(), 2u) << n;
    const auto* quantity = line.child(0).GetComponent<engine::Text>();
    const auto* name = line.child(1).GetComponent<engine::Text>();
    ASSERT_NE(quantity, nullptr) << n;
    ASSERT_NE(name, nullptr) << n;
    EXPECT_EQ(quantity->plainText(), "x0");
    EXPECT_EQ(name->plainText(), content::ProductAt(static_cast<int>(n)).name);
  }
}

// Which build-menu types each lock covers.
struct LockCase {
  // The index into BuildMarketKilitler; the types below are indices into MagazaNesneUretBtn.
  int group;
  std::vector<int> types;
};
// Each entry's position equals its group, because the price test indexes this table by group.
// Types 5 to 12 each appear once, so types 0 to 4 are expected to have no lock. A type must stay
// below kObjectTypeCount, since it also indexes an unchecked vector.
const std::vector<LockCase> kLocks = {{0, {5, 9}}, {1, {6, 7}}, {2, {8}}, {3, {10, 11}}, {4, {12}}};

std::string BuildButton(int type) {
  return "MagazaNesneUretBtn[" + std::to_string(type) + "]";
}
std::string Lock(int group) {
  return "BuildMarketKilitler[" + std::to_string(group) + "]";
}

engine::UiRect BoxOf(engine::GameObject& object) {
  return engine::RectTransform::Require(object).worldRect();
}

// Compares the corner and the size with a small tolerance, because two boxes laid out through
// different parents can differ by float rounding.
void ExpectSameBox(const engine::UiRect& a, const engine::UiRect& b, const std::string& what) {
  EXPECT_NEAR(a.min.x, b.min.x, 1e-3f) << what;
  EXPECT_NEAR(a.min.y, b.min.y, 1e-3f) << what;
  EXPECT_NEAR(a.size.x, b.size.x, 1e-3f) << what;
  EXPECT_NEAR(a.size.y, b.size.y, 1e-3f) << what;
}

// Taps the centre of each locked card and examines what is hit instead: it must belong to the
// group's overlay, be a button, match the card's box and serve that card alone. Cards outside the
// table must be hit themselves.
TEST_F(HudLayoutTest, EachLockedCardLiesUnderALockOfItsOwnCoveringExactlyIt) {
  // TabletPanel starts hidden, so it is shown before its cards are hit-tested.
  Named("TabletPanel").SetActive(true);
  std::vector<bool> covered(game::GameManager::kObjectTypeCount, false);
  std::set<engine::GameObject*> locks;
  for (const LockCase& lock : kLocks) {
    engine::GameObject& overlay = Named(Lock(lock.group));
    for (int type : lock.types) {
      covered[type] = true;
      const std::string what = "type " + std::to_string(type);
      engine::GameObject* cover = HitAt(BuildButton(type));
      ASSERT_NE(cover, nullptr) << what;
      // The hit may be the overlay itself or something below it in the hierarchy. Group 0 needs
      // the second form, as it has to cover two cards, 5 and 9, with separate boxes.
      EXPECT_TRUE(cover == &overlay || cover->transform().IsChildOf(overlay.transform())) << what;
      EXPECT_NE(cover->GetComponent<engine::Button>(), nullptr) << what;
      ExpectSameBox(BoxOf(*cover), BoxOf(Named(BuildButton(type))), what);
      // insert reports false when the cover was seen before. The set spans all groups, so cards 5
      // and 9 must not share a cover, and neither may cards of different groups.
      EXPECT_TRUE(locks.insert(cover).second) << what << " shares its lock";
      // Calls the event system directly because a refusal is expected here; the fixture's Click
      // would record it as a test failure. The reason must mention "covered", so a click refused
      // on other grounds does not pass.
      const engine::UiActionResult click = events().Click(Named(BuildButton(type)));
      EXPECT_FALSE(click) << what;
      EXPECT_NE(click.why.find("covered"), std::string::npos) << click.why;
    }
  }
  // The reverse check: a card missing from kLocks must be hit directly, which catches a lock that
  // spills over onto a neighbour.
  for (int type = 0; type < game::GameManager::kObjectTypeCount; ++type) {
    if (!covered[type]) {
      EXPECT_EQ(HitAt(BuildButton(type)), &Named(BuildButton(type))) << type;
    }
  }
}

// Stands in for a purchase by hiding the group's overlay, without running the buying code. With
// overlay 0 hidden, cards 5 and 9 must receive the hit themselves, even while later groups are
// still locked.
TEST_F(HudLayoutTest, ABoughtGroupsButtonsTakeTapsAgain) {
  Named("TabletPanel").SetActive(true);
  for (const LockCase& lock : kLocks) {
    Named(Lock(lock.group)).SetActive(false);
    for (int type : lock.types) {
      EXPECT_EQ(HitAt(BuildButton(type)), &Named(BuildButton(type))) << "type " << type;
    }
  }
}

// Every card's lock shows what it unlocks (the card's name) and the group's price.
TEST_F(HudLayoutTest, LocksShowWhatTheyUnlockAndTheirPrices) {
  Named("TabletPanel").SetActive(true);
  // Prices are written as displayed, thousands separator included, because they are compared as
  // whole label texts.
  const std::vector<std::pair<int, std::string>> prices = {
      {0, "6,000"}, {1, "5,000"}, {2, "10,000"}, {3, "10,000"}, {4, "20,000"}};
  for (const auto& [group, price] : prices) {
    // Uses the group as a position in kLocks, so a table out of group order would pair prices with
    // the wrong cards.
    for (int type : kLocks[static_cast<std::size_t>(group)].types) {
      engine::GameObject* cover = HitAt(BuildButton(type));
      ASSERT_NE(cover, nullptr) << type;
      std::vector<std::string> texts;
      // Collects texts from the cover's direct children; children without a Text are skipped, and
      // labels nested deeper are not seen.
      for (std::size_t i = 0; i < cover->transform().childCount(); ++i) {
        if (const auto* label = cover->child(i).GetComponent<engine::Text>()) {
          texts.push_back(label->plainText());
        }
      }
      const auto shows = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
      };
      EXPECT_TRUE(shows(price)) << "type " << type << " shows no " << price;
      // The expected name is read from the card's own label, for example MagazaNesneUretBtn[5]Text
      // for type 5. Renaming a card therefore requires its lock to change with it, but not this
      // test.
      const std::string name =
          Named(BuildButton(type) + "Text").GetComponent<engine::Text>()->plainText();
      EXPECT_TRUE(shows(name)) << "type " << type << " does not say it unlocks " << name;
    }
  }
}

// Reaches the order page through its menu button, so the button's binding is exercised as well.
TEST_F(HudLayoutTest, OrderLocksCoverTheirRowsOfTheOrderPage) {
  Named("TabletPanel").SetActive(true);
  Click("UrunSiparisBtn");
  // activeInHierarchy also takes the parents into account, unlike activeSelf. Without a visible
  // page the hits below would say nothing about the locks.
  ASSERT_TRUE(Named("UrunSiparisPanel").activeInHierarchy());
  for (int group = 0; group < 3; ++group) {
    const std::string name = "UrunSiparisKilitler[" + std::to_string(group) + "]";
    // Here the lock itself must be the topmost object at its centre, not a child of it.
    EXPECT_EQ(HitAt(name), &Named(name));
  }
}

TEST_F(HudLayoutTest, TouchControlsAreSticksReadByTheirJoysticks) {
  // The flag is the expected KameraMode: true for the pad that looks around, false for the one
  // that walks.
  const std::vector<std::pair<const char*, bool>> sticks = {{"joystick", true},
                                                            {"WalkJoystick", false}};
  for (const auto& [name, lookPad] : sticks) {
    engine::GameObject& pad = Named(name);
    const auto* stick = pad.GetComponent<touchstick::OnScreenStick>();
    const auto* control = pad.GetComponent<game::Joystick>();
    ASSERT_NE(stick, nullptr) << name;
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->KameraMode, lookPad) << name;
    // The control must read the stick on its own object; crossing the two would make one pad drive
    // the other's action.
    EXPECT_EQ(control->ControlJoystick.get(), stick) << name;
    EXPECT_TRUE(stick->showOnlyForTouch) << name;
    // Element 0 is read on the next line, so an empty list has to stop the test first.
    ASSERT_FALSE(manager().PlayerAktif.empty());
    EXPECT_EQ(control->player, manager().PlayerAktif[0]) << name;
  }
  // The manager's single joystick field must hold the look pad, not WalkJoystick.
  EXPECT_EQ(manager().joystick.get(), Named("joystick").GetComponent<game::Joystick>());
}

// Each card's "X" sits inside it, in its top-right corner, and takes the taps there.
TEST_F(HudLayoutTest, CloseButtonsSitInTheTopRightCornersOfTheirCards) {
  const std::vector<std::pair<const char*, const char*>> cards = {
      {"TabletKapatBtn", "TabletPanel"},
      {"KarsilamaPanelKapatBtn", "KarsilamaPanel"},
      {"ReklamPanelKapatBtn", "ReklamPanel"},
      {"KargoPanelKapatBtn", "KargoPanel"},
      {"YardimKapatBtn", "YardimKart"},
      {"TutoKapatBtn", "TutoKart"},
      {"SiparisUyariKapatBtn", "SiparisUyariPanel"}};
  for (const auto& [close, card] : cards) {
    // The boxes are measured without showing the cards, most of which need not be open for their
    // layout to be read.
    const engine::UiRect box = BoxOf(Named(close));
    const engine::UiRect cardBox = BoxOf(Named(card));
    // Intersecting with the card returns the button's box unchanged just when the button lies
    // wholly inside.
    EXPECT_EQ(box.Intersect(cardBox), box) << close;
    // The gap to the card's right edge must stay under a tenth of its width: a card 800 wide
    // allows less than 80. The next line applies the same rule to the top edge, where y is
    // largest.
    EXPECT_LT(cardBox.max().x - box.max().x, 0.1f * cardBox.size.x) << close;
    EXPECT_LT(cardBox.max().y - box.max().y, 0.1f * cardBox.size.y) << close;
  }
  // TabletPanel is the one card opened for a real hit test; the others are checked by geometry
  // alone.
  Named("TabletPanel").SetActive(true);
  EXPECT_EQ(HitAt("TabletKapatBtn"), &Named("TabletKapatBtn"));
}

// What shows at the same time stays apart and whole on screen at the window sizes players use:
// the touch controls, the panels between them, the stock list beside the buttons down the left
// edge, the register's keypads above the look pad and the messages above both sticks.
TEST_F(HudLayoutTest, PanelsShownTogetherStayApartAndOnScreen) {
  using Group = std::vector<const char*>;
  const Group sticks = {"WalkJoystick", "joystick"};
  const Group stockList = {"StokDepoListe", "StokDepoKaydirma"};
  const Group leftEdge = {"MoneyBadge", "YardimAcBtn", "KargoSurePanel", "KargoGorevBtn"};
  const Group keypads = {"OdemeYontemPanel[0]", "OdemeYontemPanel[1]"};
  const Group popups = {"KarsilamaPanel", "ReklamPanel", "KargoPanel"};
  // KasaPanel is listed here and in betweenSticks, so these two groups must not be paired below:
  // the panel would be found overlapping itself.
  const Group rightEdge = {"TabletAcBtn", "MarketKilitImg[0]", "MarketKilitImg[1]", "KasaPanel"};
  const Group betweenSticks = {
      "NesneDuzenlemePanel",   "NesneBuildPanel",     "StokePanel",  "KasaPanel",
      "KasiyerCalisanEkleBtn", "ReyoncuUrunEkletBtn", "UrunOkutBtn", "OdemeAlBtn"};
  // Holds references to the groups above, which must outlive the list of pairs.
  struct Apart {
    const Group& these;
    const Group& those;
  };
  // Overlap is tested between the two groups of a pair, not within a group. The two keypads, for
  // instance, may occupy the same place.
  const std::vector<Apart> apart = {
      {stockList, sticks},     {stockList, leftEdge},      {keypads, sticks}, {keypads, rightEdge},
      {betweenSticks, sticks}, {stockList, betweenSticks}, {popups, sticks},  {popups, leftEdge}};
  struct Size {
    int width, height;
  };
  // The first three sizes are 16:9 and the last is 4:3, where the narrower width leaves less room
  // between the sticks.
  for (const Size size : {Size{1280, 720}, Size{1920, 1080}, Size{2560, 1440}, Size{1024, 768}}) {
    // The size is set before any box is read, and the lambda below looks each box up afresh, so no
    // rectangle from the previous size is reused.
    app().input().SetScreenSize(size.width, size.height);
    const auto box = [this](const char* name) {
      return engine::RectTransform::Require(Named(name)).worldRect();
    };
    const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height) + ": ";
    for (const Apart& pair : apart) {
      for (const char* one : pair.these) {
        for (const char* other : pair.those) {
          const engine::UiRect overlap = box(one).Intersect(box(other));
          // Two boxes overlap only when the intersection has both width and height. Boxes that
          // merely share an edge give a size of 0 on one axis and pass.
          EXPECT_TRUE(overlap.size.x <= 0.0f || overlap.size.y <= 0.0f)
              << at << one << " over " << other;
        }
      }
    }
    const engine::UiRect screen = box("HudCanvas");
    for (const Group* group : {&keypads, &stockList, &leftEdge, &popups}) {
      for (const char* name : *group) {
        // The same containment test as for the close buttons, with the canvas as the outer box: a
        // panel clipped at any edge no longer equals its intersection.
        EXPECT_EQ(screen.Intersect(box(name)), box(name)) << at << name << " reaches off screen";
      }
    }
  }
}

// Arranging: the list scrolls with a bar beside it, and the counters say what they count.
TEST_F(HudLayoutTest, ArrangingShowsAScrollBarAndCaptionedCounters) {
  const auto* scroll = Named("StokDepoListe").GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // Compares pointers, so the list must drive this very scroll bar and not merely have one.
  EXPECT_EQ(scroll->verticalScrollbar(),
            Named("StokDepoKaydirma").GetComponent<engine::Scrollbar>());
  // The lines' parent must sit under the scroll content, or dragging would leave the lines in
  // place.
  EXPECT_TRUE(Named("StokDepoPanel").transform().IsChildOf(scroll->content()->transform()));
  for (const auto& [caption, text] :
       std::vector<std::pair<const char*, const char*>>{{"RafSutunBaslik", "Section"},
                                                        {"StokKapTextBaslik", "On display"},
                                                        {"KasaStokKapTextBaslik", "On display"}}) {
    EXPECT_EQ(Named(caption).GetComponent<engine::Text>()->plainText(), text) << caption;
  }
}

TEST_F(HudLayoutTest, WarningBannerLetsTapsThrough) {
  // The banner starts hidden and must be shown first; otherwise the check would pass without
  // testing anything.
  Named("UyariPanel").SetActive(true);
  engine::GameObject* hit = HitAt("UyariPanel");
  // Hitting nothing is accepted too, since there may be no other target under the banner's centre.
  EXPECT_TRUE(hit == nullptr || hit->name() != "UyariPanel");
}

// Checks the slider's range rather than its current value, so the rule holds wherever the handle
// is dragged.
TEST_F(HudLayoutTest, VolumeSliderNeverReachesZero) {
  const engine::Slider& slider = *manager().SesSlider;
  EXPECT_GT(slider.minValue(), 0.0f);
  EXPECT_FLOAT_EQ(slider.maxValue(), 1.0f);
}

}  // namespace
}  // namespace hudtest
