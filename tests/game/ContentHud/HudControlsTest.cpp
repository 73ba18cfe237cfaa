// The HUD's buttons driven as a player would tap them, against the level's rules.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/QualitySettings.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/Progress/Keys.h"
#include "tests/game/ContentHud/HudFixture.h"

namespace hudtest {
namespace {

namespace keys = game::keys;
using game::GameManager;

// Taps the HUD's controls by name and checks what the level then shows, stores and carries.
// events().Click refuses a control that another one covers, so these tests also check the layering
// of panels, locks and buttons. Shown looks at the whole hierarchy: a control inside a closed
// panel counts as hidden even if it is active itself. Many controls need something open first,
// such as the tablet and the right tab, or an object from StoreObjectAtPlayer before arranging.
// Money, locks, stock and options are set and read through the settings.
class HudControlsTest : public HudFixture {
 protected:
  engine::SettingsStore& settings() { return app().settings(); }
  bool Shown(std::string_view name) { return Named(name).activeInHierarchy(); }

  // A placed store object the player stands at, with `sections` shelf sections and the
  // children the rules expect (marker 3, viewpoint 4).
  game::RafKontrol& StoreObjectAtPlayer(int sections) {
    engine::GameObject& object = scene().CreateObject("Object1");
    // These parts are made before the sections, so they keep child indices 0 to 6 and the sections
    // follow from 7.
    for (int c = 0; c < 7; ++c)
      scene().CreateObject("Part" + std::to_string(c), &object.transform());
    auto& shelves = object.AddComponent<game::RafKontrol>();
    shelves.rafSinir = 10;
    for (int s = 0; s < sections; ++s) {
      shelves.Raflar.emplace_back(scene().CreateObject("Section", &object.transform()));
    }
    // The reference and the open panel are set by hand, in place of the player walking up to the
    // object. A second call makes a new object and points the reference at that one.
    manager().SanalNesne = engine::Ref<engine::GameObject>(object);
    Named("NesneDuzenlemePanel").SetActive(true);
    return shelves;
  }
};

TEST_F(HudControlsTest, FirstStartWelcomesBehindTheFadeAndMarksTheStore) {
  app().Step();
  EXPECT_TRUE(Shown("SiyahEkran"));
  EXPECT_TRUE(Shown("KarsilamaPanel"));
  EXPECT_FALSE(events().Click(Named("TabletAcBtn")));  // the fade covers everything
  // After these steps the fade is gone, and only then can the welcome panel and the tablet button
  // be tapped.
  app().Step(61);
  EXPECT_FALSE(Shown("SiyahEkran"));
  Click("KarsilamaPanelKapatBtn");
  EXPECT_FALSE(Shown("KarsilamaPanel"));
  Click("TabletAcBtn");
  EXPECT_TRUE(Shown("TabletPanel"));
  // The chosen store is read from the settings, so the check holds for whichever one is set: its
  // map image is white and no other is.
  const int store = settings().GetInt(keys::SeciliMagaza);
  for (int s = 0; s < GameManager::kStoreCount; ++s) {
    EXPECT_EQ(manager().MarketMapimg[s]->color == engine::Color::white, s == store) << s;
  }
}

// Opening the tablet hides the minimap and the FPS panel together, and closing it must bring both
// back.
TEST_F(HudControlsTest, TabletOpensOverTheMinimapAndClosesBackToIt) {
  Click("TabletAcBtn");
  EXPECT_TRUE(Shown("TabletPanel"));
  EXPECT_FALSE(Shown("MapCanvas"));
  EXPECT_FALSE(Shown("FpsPanel"));
  Click("TabletKapatBtn");
  EXPECT_FALSE(Shown("TabletPanel"));
  EXPECT_TRUE(Shown("MapCanvas"));
  EXPECT_TRUE(Shown("FpsPanel"));
}

TEST_F(HudControlsTest, TabsShowOnePageAtATimeAndMarkIt) {
  // The page that the tablet opens on comes last, so each click, the first included, has to change
  // the page.
  const std::vector<std::pair<const char*, const char*>> tabs = {
      {"UrunSiparisBtn", "UrunSiparisPanel"}, {"SatisFiyatMenuBtn", "SatisFiyatPanelSayfa"},
      {"ReklamMenuBtn", "ReklamMenuPanel"},   {"AyarlarBtn", "AyarlarPanel"},
      {"CalisanMenuBtn", "CalisanPanel"},     {"NesneMenuBtn", "NesneMenuPanel"}};
  Click("TabletAcBtn");
  EXPECT_TRUE(Shown("NesneMenuPanel"));  // the page the tablet opens on
  for (const auto& [tab, page] : tabs) {
    Click(tab);
    // The shown page's tab takes the page's colour, the others stay buttons.
    const engine::Color marked = Named(page).GetComponent<engine::Image>()->color;
    for (const auto& [otherTab, other] : tabs) {
      // One side is wrapped in string_view to compare the text. A plain == on two char pointers
      // would compare addresses.
      EXPECT_EQ(Shown(other), std::string_view(other) == page) << tab << " shows " << other;
      // Must hold for the clicked tab alone. A tab still marked from the click before would match
      // the colour too and fail here.
      const bool same = Named(otherTab).GetComponent<engine::Image>()->color == marked;
      EXPECT_EQ(same, std::string_view(otherTab) == tab) << tab << " marks " << otherTab;
    }
  }
}

TEST_F(HudControlsTest, BuildButtonsCarryTheirOwnTypeAndBringTheMinimapBack) {
  manager().MarketMi = true;
  settings().SetInt(keys::Para, 1000000);
  // The locks lie over the cards and would take the taps, so they are hidden first. Together with
  // MarketMi and plenty of money this lets each type be chosen.
  for (const auto& lock : manager().BuildMarketKilitler) lock->SetActive(false);
  for (int type = 0; type < GameManager::kObjectTypeCount; ++type) {
    // A successful choice closes the tablet, so it has to be opened again for each type.
    Click("TabletAcBtn");
    Click("MagazaNesneUretBtn[" + std::to_string(type) + "]");
    EXPECT_EQ(manager().HangiNesne, type);
    EXPECT_TRUE(Shown("NesneBuildPanel")) << type;
    EXPECT_FALSE(Shown("TabletPanel")) << type;
    EXPECT_TRUE(Shown("MapCanvas")) << type;
    // Drops the carried object, so the next type starts without one and with the build panel
    // closed.
    Click("NesneYokEtBtn");
    EXPECT_FALSE(Shown("NesneBuildPanel")) << type;
  }
}

// A refusal must leave the screen as it was. If the tablet closed before the choice was accepted,
// the player would be left with neither the tablet nor the build panel.
TEST_F(HudControlsTest, ARefusedBuildChoiceKeepsTheTabletOpen) {
  manager().MarketMi = false;  // outside the store
  Click("TabletAcBtn");
  Click("MagazaNesneUretBtn[0]");
  EXPECT_TRUE(Shown("TabletPanel"));
  EXPECT_FALSE(Shown("MapCanvas"));
  EXPECT_FALSE(Shown("NesneBuildPanel"));
}

TEST_F(HudControlsTest, TurnButtonsTurnTheCarriedObjectAQuarterEachWay) {
  manager().MarketMi = true;
  settings().SetInt(keys::Para, 1000000);
  Click("TabletAcBtn");
  Click("MagazaNesneUretBtn[0]");
  // Stops here if nothing is carried, because the next line goes through the reference.
  ASSERT_TRUE(manager().SanalNesne);
  engine::Transform& carried = manager().SanalNesne->transform();
  Click("NesneDondurSagBtn");
  EXPECT_NEAR(carried.eulerAngles().y, 90.0f, 1e-3f);
  Click("NesneDondurSolBtn");
  // Two quarters back from 90 end at -90, which eulerAngles reports as 270.
  Click("NesneDondurSolBtn");
  EXPECT_NEAR(carried.eulerAngles().y, 270.0f, 1e-3f);
}

TEST_F(HudControlsTest, LocksBuyTheirOwnGroup) {
  settings().SetInt(keys::Para, 1000000);
  Click("TabletAcBtn");
  for (int group = 0; group < 5; ++group) {
    const std::string lock = "BuildMarketKilitler[" + std::to_string(group) + "]";
    // The tap on lock n must set the stored flag of group n and hide that lock. A lock tied to
    // another group would leave this flag at 0.
    Click(lock);
    EXPECT_EQ(settings().GetInt(keys::Family(keys::BuildKilit, group)), 1) << group;
    EXPECT_FALSE(Named(lock).activeSelf()) << group;
  }
  // The product locks are on another page of the tablet, so the tab has to be changed before they
  // can be tapped.
  Click("UrunSiparisBtn");
  for (int group = 0; group < 3; ++group) {
    const std::string lock = "UrunSiparisKilitler[" + std::to_string(group) + "]";
    Click(lock);
    EXPECT_EQ(settings().GetInt(keys::Family(keys::UrunSipKilit, group)), 1) << group;
    EXPECT_FALSE(Named(lock).activeSelf()) << group;
  }
}

// The lock over the second card of a group sells the group as the first one does.
TEST_F(HudControlsTest, TheLockOverAnyCardOfAGroupBuysTheWholeGroup) {
  settings().SetInt(keys::Para, 1000000);
  Click("TabletAcBtn");
  Click("BuildMarketKilitler[0]Kart1");
  EXPECT_EQ(settings().GetInt(keys::Family(keys::BuildKilit, 0)), 1);
  // The purchase must stay within its group: the neighbouring group remains locked.
  EXPECT_EQ(settings().GetInt(keys::Family(keys::BuildKilit, 1)), 0);
  for (const char* card : {"MagazaNesneUretBtn[5]", "MagazaNesneUretBtn[9]"}) {
    // HitAt finds the control that a tap at the card's place would reach. It is the card itself
    // only when no lock lies over it any more.
    EXPECT_EQ(HitAt(card), &Named(card)) << card;
  }
}

TEST_F(HudControlsTest, ALockWithoutTheMoneyOffersTheAdvertisementOverTheTablet) {
  // Too little for the lock, so the tap leads to the advertisement instead of a purchase.
  settings().SetInt(keys::Para, 10);
  Click("TabletAcBtn");
  Click("BuildMarketKilitler[0]");
  EXPECT_TRUE(Shown("ReklamPanel"));
  // Being shown is not enough while the tablet is open: the panel also has to be what a tap there
  // reaches.
  EXPECT_EQ(HitAt("ReklamPanel"), &Named("ReklamPanel"));
  Click("ReklamPanelKapatBtn");
  EXPECT_FALSE(Shown("ReklamPanel"));
}

TEST_F(HudControlsTest, StockLinesPutTheirOwnProductOnTheShelf) {
  game::RafKontrol& shelf = StoreObjectAtPlayer(1);
  settings().SetFloat(keys::KutuUrunBolum, 100.0f);
  // The indices are spread over the list, so a line tied to the wrong product would take from
  // another stock and leave this one at 2.
  const std::vector<int> stocked = {3, 7, 32};
  for (int product : stocked) settings().SetInt(keys::Family(keys::StokUrun, product), 2);
  Click("RafDuzenleBtn");
  ASSERT_TRUE(Shown("StokDepoPanel"));
  for (int product : stocked) {
    Click("RafNesneUretBtn[" + std::to_string(product) + "]");
    EXPECT_EQ(settings().GetInt(keys::Family(keys::StokUrun, product)), 1) << product;
  }
  // Each tap put one child into the first section, three in all, and took one unit from its
  // product's stock.
  EXPECT_EQ(shelf.Raflar[0]->transform().childCount(), stocked.size());
  Click("RafNesneKaldirBtn");
  // Removing gives back the product placed last, 32, whose stock goes from 1 to 2 again.
  EXPECT_EQ(settings().GetInt(keys::Family(keys::StokUrun, stocked.back())), 2);
}

TEST_F(HudControlsTest, SectionButtonsStepThroughTheSections) {
  StoreObjectAtPlayer(3);
  Click("RafDuzenleBtn");
  // The number shown counts from 1. One tap too many is made at each end, at 3 and at 1, and must
  // change nothing.
  const std::vector<std::pair<const char*, const char*>> steps = {
      {"rafYonetIleriBtn", "2"}, {"rafYonetIleriBtn", "3"}, {"rafYonetIleriBtn", "3"},
      {"rafYonetGeriBtn", "2"},  {"rafYonetGeriBtn", "1"},  {"rafYonetGeriBtn", "1"}};
  for (const auto& [button, shown] : steps) {
    Click(button);
    EXPECT_EQ(manager().RafSutunText->plainText(), shown) << button;
  }
  EXPECT_EQ(Named("RafSayisiText").GetComponent<engine::Text>()->plainText(), "/3")
      << "out of how many";
}

// Arranging opens the list with the object's controls; done closes them and offers the object
// again.
struct ArrangeCase {
  const char* what;
  // The trailing underscore is needed because register is a reserved word in C++.
  bool register_;
  const char* controls;
  const char* done;
};

TEST_F(HudControlsTest, ArrangingOpensTheListAndDoneClosesIt) {
  for (const ArrangeCase& c : {ArrangeCase{"shelf", false, "StokePanel", "StokeBitirBtn"},
                               ArrangeCase{"register", true, "KasaPanel", "KasaCloseBtn"}}) {
    // KasaMi chooses which controls open beside the list: the shelf's StokePanel or the register's
    // KasaPanel.
    StoreObjectAtPlayer(1).KasaMi = c.register_;
    Click("RafDuzenleBtn");
    EXPECT_TRUE(Shown("StokDepoPanel")) << c.what;
    EXPECT_TRUE(Shown(c.controls)) << c.what;
    EXPECT_FALSE(Shown("NesneDuzenlemePanel")) << c.what;
    EXPECT_FALSE(Shown("MapCanvas")) << c.what;
    Click(c.done);
    // The reference is set only while an object is being arranged, so an empty one means that
    // arranging has ended.
    EXPECT_FALSE(manager().StokSanalNesne) << c.what;
    // All three panels are checked for both kinds, so the other kind's controls cannot be left
    // open unnoticed.
    for (const char* panel : {"StokDepoPanel", "StokePanel", "KasaPanel"}) {
      EXPECT_FALSE(Shown(panel)) << c.what << " " << panel;
    }
    EXPECT_TRUE(Shown("NesneDuzenlemePanel")) << c.what;
    EXPECT_TRUE(Shown("MapCanvas")) << c.what;
  }
}

TEST_F(HudControlsTest, StaffPageHiresAndDismissesAndTheArrangingControlsPutStaffToWork) {
  settings().SetInt(keys::Para, 20000);
  Click("TabletAcBtn");
  Click("CalisanMenuBtn");
  EXPECT_EQ(manager().KasiyerAdetText->text(), "0/1");
  Click("CalisanAlBtn[0]");
  Click("CalisanAlBtn[1]");
  EXPECT_EQ(manager().KasiyerAdetText->text(), "1/1");
  EXPECT_EQ(manager().ReyoncuAdetText->text(), "1/1");
  // One cashier and one shelf worker cost 15000 together: 20000 - 15000 = 5000.
  EXPECT_EQ(settings().GetInt(keys::Para), 5000);
  Click("CalisanCikartBtn[0]");
  EXPECT_EQ(manager().KasiyerAdetText->text(), "0/1");
  // Hired again, because the register part further down puts a cashier to work.
  Click("CalisanAlBtn[0]");
  Click("TabletKapatBtn");

  StoreObjectAtPlayer(1);
  Click("RafDuzenleBtn");
  Click("ReyoncuEkleBtn");
  EXPECT_TRUE(manager().ReyoncuCalisan);
  EXPECT_TRUE(Shown("ReyoncuUrunEkletBtn"));
  settings().SetFloat(keys::KutuUrunBolum, 10.0f);
  // With no display shelf to walk to, the run is over at once and ends the arranging.
  Click("ReyoncuUrunEkletBtn");
  EXPECT_FALSE(manager().StokSanalNesne);
  for (const char* panel : {"StokDepoPanel", "StokePanel"}) EXPECT_FALSE(Shown(panel)) << panel;

  // A new object, this time a register, takes the shelf's place as the one the player stands at.
  StoreObjectAtPlayer(1).KasaMi = true;
  Click("RafDuzenleBtn");
  Click("KasiyerCalisanEkleBtn");
  EXPECT_EQ(manager().KasiyerCalisanAdet, 1);
  // Putting the cashier to work ends the arranging by itself. No tap on the close button is
  // needed.
  for (const char* panel : {"StokDepoPanel", "KasaPanel"}) EXPECT_FALSE(Shown(panel)) << panel;
  EXPECT_TRUE(Shown("NesneDuzenlemePanel"));
  EXPECT_TRUE(Shown("MapCanvas"));
}

// The card terminal's and the cash panel's keys carry the value on their caption.
TEST_F(HudControlsTest, PaymentKeysEnterTheAmountOnTheirCaption) {
  // The panels are opened directly instead of playing a whole payment up to them.
  Named("KasaPanel").SetActive(true);
  Named("OdemeYontemPanel[0]").SetActive(true);
  for (const char* key : {"KardRakamGirBtn[1]", "KardRakamGirBtn[7]", "KardNoktaGirBtn",
                          "KardRakamGirBtn[0]", "KardRakamGirBtn[9]", "KardRakamSilBtn"}) {
    Click(key);
  }
  // The taps enter 1, 7, the separator, 0 and 9, giving "17,09", and the delete key takes the 9
  // off.
  EXPECT_EQ(manager().KardParaText->text(), "17,0");
  Named("OdemeYontemPanel[0]").SetActive(false);
  Named("OdemeYontemPanel[1]").SetActive(true);
  manager().ParaUstuMiktar = manager().PUMiktarTutucu = 8.0f;
  // The captions stand for 5, 1, 0.5, 0.1 and 10, taken in turn from a change of 8: 3, 2, 1.5, 1.4
  // and then -8.6. The step below 0 comes last before the reset, because the keys do nothing from
  // there on. This local name hides the keys namespace until the end of the test.
  const std::vector<std::pair<const char*, std::string>> keys = {
      {"NakitParaGirBtn[3]", "3,00"},  {"NakitParaGirBtn[4]", "2,00"},
      {"NakitParaGirBtn[5]", "1,50"},  {"NakitParaGirBtn[6]", "1,40"},
      {"NakitParaGirBtn[2]", "-8,60"}, {"NakitParaSilBtn", "8,00"}};
  for (const auto& [key, change] : keys) {
    Click(key);
    EXPECT_EQ(manager().NakitParaText->text(), change) << key;
  }
}

TEST_F(HudControlsTest, AFixtureThatCannotBeArrangedOpensNoList) {
  // FashionMu makes this a fixture without arranging, so the tap must open nothing and leave the
  // object's own panel in place.
  StoreObjectAtPlayer(1).FashionMu = true;
  Click("RafDuzenleBtn");
  EXPECT_FALSE(Shown("StokDepoPanel"));
  EXPECT_FALSE(Shown("StokePanel"));
  EXPECT_TRUE(Shown("NesneDuzenlemePanel"));
}

TEST_F(HudControlsTest, TutorialOpensOnPageOneAndTurnsPages) {
  Click("TabletAcBtn");
  Click("AyarlarBtn");
  Click("TutoimgAcBtn");
  ASSERT_TRUE(Shown("TutoPanel"));
  const GameManager& m = manager();
  // Pages are indexed from 0 but labelled from 1, so index 1 reads "2/21". The tour goes up two
  // pages and back to the first, where the back button has to disappear.
  const std::vector<std::pair<const char*, int>> turns = {
      {"TutoSonrakiBtn", 1}, {"TutoSonrakiBtn", 2}, {"TutoOncekiBtn", 1}, {"TutoOncekiBtn", 0}};
  for (const auto& [button, page] : turns) {
    Click(button);
    EXPECT_EQ(m.TutoimgSayText->plainText(), std::to_string(page + 1) + "/21") << button;
    EXPECT_EQ(m.Tutoimg->sprite, m.TutoSprites[static_cast<std::size_t>(page)]) << button;
    EXPECT_EQ(Shown("TutoOncekiBtn"), page != 0) << button;
  }
  Click("TutoKapatBtn");
  EXPECT_FALSE(Shown("TutoPanel"));
}

// The finish button lies under the next button, so only the last page offers it.
TEST_F(HudControlsTest, TheFinishButtonEndsTheTourFromTheLastPageOnly) {
  Click("TabletAcBtn");
  Click("AyarlarBtn");
  Click("TutoimgAcBtn");
  for (int page : {0, 1, GameManager::kTutorialPages - 2}) {
    // Jumps to the page directly instead of tapping through the whole tour.
    manager().TutoimgAc(page);
    const engine::UiActionResult click = events().Click(Named("TutoBitirBtn"));
    EXPECT_FALSE(click) << page;
    // The reason is checked as well as the failure, so a button that could not be tapped for some
    // other cause does not pass as covered.
    EXPECT_NE(click.why.find("covered by 'TutoSonrakiBtn'"), std::string::npos) << click.why;
  }
  manager().TutoimgAc(GameManager::kTutorialPages - 1);
  Click("TutoBitirBtn");
  EXPECT_FALSE(Shown("TutoPanel"));
  // Ending the tour returns to the tablet, from which it was opened.
  EXPECT_TRUE(Shown("TabletPanel"));
}

TEST_F(HudControlsTest, WelcomeOpensTheTutorialOrCloses) {
  Named("KarsilamaPanel").SetActive(true);
  Click("KarsilamaTutoBtn");
  EXPECT_FALSE(Shown("KarsilamaPanel"));
  EXPECT_TRUE(Shown("TutoPanel"));
  EXPECT_EQ(manager().TutoimgSayText->plainText(), "1/21");

  // Opened again by hand, because the tutorial button has just closed it and the second way out
  // needs it shown.
  Named("KarsilamaPanel").SetActive(true);
  Click("KarsilamaPanelKapatBtn");
  EXPECT_FALSE(Shown("KarsilamaPanel"));
}

TEST_F(HudControlsTest, QualityButtonsStoreTheirIndexAndSetTheirLevel) {
  // The button index and the quality level are different numbers: button 1 sets level 2 and button
  // 2 sets level 5. Each is stored under its own key, and mixing them up would go unnoticed with
  // button 0 alone.
  const std::vector<std::pair<int, int>> buttons = {{0, 0}, {1, 2}, {2, 5}};
  Click("TabletAcBtn");
  Click("AyarlarBtn");
  for (const auto& [index, level] : buttons) {
    Click("KaliteBtn[" + std::to_string(index) + "]");
    EXPECT_EQ(settings().GetInt(keys::HamgiKalite), index);
    EXPECT_EQ(settings().GetInt(keys::qualityIndexPref), level);
    EXPECT_EQ(app().quality().currentLevel(), level);
    for (int i = 0; i < 3; ++i) {
      // Grey marks the two choices that are not in use, so the chosen one must not be grey.
      EXPECT_EQ(manager().KaliteText[i]->color == engine::Color::grey, i != index) << index;
    }
  }
}

TEST_F(HudControlsTest, VolumeSliderStoresItsValue) {
  Click("TabletAcBtn");
  Click("AyarlarBtn");
  engine::GameObject& slider = Named("SesSlider");
  // The lowest value is taken from the slider itself, so the test does not depend on it being 0.
  for (float value : {0.5f, 1.0f, manager().SesSlider->minValue()}) {
    // Stops if the slider refuses the value, since the stored setting would then still be the one
    // from before.
    ASSERT_TRUE(events().SetSlider(slider, value)) << value;
    EXPECT_NEAR(settings().GetFloat(keys::SesDuzeyi), value, 1e-3f);
  }
}

}  // namespace
}  // namespace hudtest
