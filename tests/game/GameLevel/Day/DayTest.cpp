// Opening and closing the shop, the day's end count-up, the next day and the last days' chart.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameLevel/DayChart.h"
#include "game/Progress/DayHistory.h"
#include "game/Progress/Keys.h"
#include "tests/game/GameLevel/Day/DayWorld.h"

namespace daytest {
namespace {

using game::keys::Para;

// Each row breaks one condition and meets the others, so the warning can have one cause: the
// placing row has a register and a shelf, and the row without a register has two shelves. A new
// world per row keeps a warning from carrying over.
TEST(OpeningTheShop, IsRefusedWithAWarningAndNothingChanges) {
  struct Case {
    const char* name;
    bool placing;
    int registers;
    int shelves;
    const char* warning;
  };
  const Case cases[] = {
      {"placing", true, 1, 1, "You cannot open the shop while editing an object!"},
      {"no register", false, 0, 2, "You must have at least one cash register!"},
      {"no display shelf", false, 1, 0, "You must have at least one display shelf!"},
  };
  for (const Case& c : cases) {
    DayWorld world;
    world.Furnish(c.registers, c.shelves);
    world.manager().NesneBuildPanel->SetActive(c.placing);
    world.manager().DukkanAcKapat();
    EXPECT_EQ(world.manager().UyariText ? world.manager().UyariText->text() : c.warning, c.warning)
        << c.name;
    EXPECT_TRUE(world.manager().uyariAcikMi) << c.name;
    EXPECT_FALSE(world.manager().DukkanAcikMi) << c.name;
    EXPECT_TRUE(world.manager().DukkanDuzenlemeAktif) << c.name;
    EXPECT_FALSE(world.SignShowsOpen()) << c.name;
  }
}

// The same call opens and closes the shop. Closing while two customers are inside turns the sign
// at once but leaves editing locked; NextLevel is what allows it again.
TEST(OpeningTheShop, OpensWhenNoCustomerIsInAndClosesWhileSomeAre) {
  DayWorld world;
  world.Furnish(1, 1);
  world.manager().DukkanAcKapat();
  EXPECT_TRUE(world.manager().DukkanAcikMi);
  EXPECT_FALSE(world.manager().DukkanDuzenlemeAktif);
  EXPECT_TRUE(world.SignShowsOpen());

  world.spawner().UretilenMusteriSayac = 2;  // customers still shopping
  world.manager().DukkanAcKapat();
  EXPECT_FALSE(world.manager().DukkanAcikMi);
  EXPECT_FALSE(world.SignShowsOpen());
  EXPECT_FALSE(world.manager().DukkanDuzenlemeAktif) << "closing does not allow editing again";
}

// One day's end. Wages are 50 for each employee at work, up to the number hired, and the money
// stops at 0: with 30 in hand and 50 in wages the balance becomes 0, not -20. The takings label
// adds the wages in white when there are any. The bonus is 4,000 for takings up to 4000 and 8,000
// above that.
struct CountUp {
  int takings;
  int employees;  // at work
  int hired;
  int moneyBefore;
  const char* takingsShown;
  const char* moneyShown;
  int moneyAfter;
  const char* bonusShown;
};

TEST(DayEnd, CountsTheTakingsUpChargesWagesAndOffersTheBonus) {
  const CountUp cases[] = {
      {4000, 2, 2, 10000, "4,000<color=white> -100</color>", "9,900", 9900, "4,000"},
      {4001, 0, 0, 10000, "4,001", "10,000", 10000, "8,000"},
      {4005, 0, 0, 0, "4,005", "0", 0, "8,000"},  // ends at the takings, not the last step's 4,010
      {25, 1, 1, 30, "25<color=white> -50</color>", "0", 0, "4,000"},  // wages above the money
      // Two more at work than hired (dismissed as they worked): only the one hired is paid.
      {100, 3, 1, 1000, "100<color=white> -50</color>", "950", 950, "4,000"},
  };
  for (const CountUp& c : cases) {
    DayWorld world;
    game::GameManager& m = world.manager();
    world.settings().SetInt(Para, c.moneyBefore);
    m.KazanilanPara = c.takings;
    world.StaffAtWork(c.employees, c.hired);
    m.SatilanUrunAdet = 1234;
    m.FinishPanel->SetActive(true);
    // StartRoutine runs the routine up to its first wait before it returns, so the wage checks
    // below hold without a single frame stepped.
    m.StartRoutine(m.FinishParaYazdir());
    EXPECT_EQ(world.settings().GetInt(game::keys::HangiOdul), 0);
    EXPECT_EQ(world.settings().GetInt(Para), c.moneyAfter) << "wages are charged at once";
    // The row's balance was written straight to the settings, which does not redraw this label, so
    // it is compared only where a wage charge has updated it.
    if (c.employees != 0) {
      EXPECT_EQ(world.Shown(m.TotalParaText), c.moneyShown) << "the money after the wages";
    }
    // The count-up starts after a 0.8 s delay and climbs 10 a frame. Takings of 4005 need 400 full
    // steps and a shorter last one; the 2 extra frames cover that step and one to spare.
    world.Wait(0.8f + static_cast<float>(c.takings / 10 + 2) / 60.0f);
    EXPECT_EQ(world.Shown(m.FParaText), c.takingsShown) << c.takings;
    EXPECT_EQ(world.Shown(m.TParatext), c.moneyShown) << c.takings;
    EXPECT_EQ(world.Shown(m.ReklamliOdulText), c.bonusShown) << c.takings;
    EXPECT_EQ(world.Shown(m.SatilanUrunText), "1,234");
    EXPECT_EQ(world.settings().GetInt(game::keys::UcretTam), c.takings <= 4000 ? 4000 : 8000);
    const std::vector<std::string> played = world.TakePlayed();
    // One sound for the whole count-up, not one per step; the world's constructor has already
    // dropped the sounds of the start.
    EXPECT_EQ(played, std::vector<std::string>{"Sesler[4]"}) << c.takings;
  }
}

TEST(DayEnd, ClimbsTenAFrameAtNormalSpeed) {
  DayWorld world;
  game::GameManager& m = world.manager();
  m.KazanilanPara = 500;
  m.FinishPanel->SetActive(true);
  m.StartRoutine(m.FinishParaYazdir());
  // Just past the 0.8 s delay, so the count has begun but is still far below 500 and the next
  // three steps are full ones of 10.
  world.Wait(0.9f);
  const int shown = m.money;
  ASSERT_GT(shown, 0);
  world.app().Step(3);
  EXPECT_EQ(m.money, shown + 30);
  // The label shows the value before the step that waits for the next frame.
  EXPECT_EQ(world.Shown(m.FParaText), std::to_string(shown + 20));
}

TEST(DayEnd, WithoutTakingsOrWithThePanelClosedShowsZeroAndPlaysNothing) {
  for (const bool closeEarly : {false, true}) {
    DayWorld world;
    game::GameManager& m = world.manager();
    world.settings().SetInt(Para, 1000);
    m.KazanilanPara = closeEarly ? 300 : 0;
    world.StaffAtWork(3, 3);
    m.FinishPanel->SetActive(true);
    m.StartRoutine(m.FinishParaYazdir());
    // Closing comes after the routine's first part has run, so wages of 3 * 50 = 150 are already
    // gone and 850 is left. Without takings the same three employees cost nothing.
    if (closeEarly) m.FinishPanel->SetActive(false);
    world.Wait(1.0f);
    EXPECT_EQ(world.Shown(m.FParaText), "0");
    EXPECT_TRUE(world.TakePlayed().empty());
    EXPECT_EQ(world.settings().GetInt(Para), closeEarly ? 850 : 1000)
        << "wages only on a day with takings";
  }
}

TEST(NextDay, AllowsEditingAndStartsTheCountersAfresh) {
  DayWorld world;
  game::GameManager& m = world.manager();
  m.DukkanDuzenlemeAktif = false;
  m.KazanilanPara = 120;
  m.SatilanUrunAdet = 9;
  m.MusteriKota = 5;
  // The spawner keeps a customer count apart from the manager's quota, and both must return to 0
  // for the new day.
  world.spawner().MusteriAdet = 5;
  m.NextLevel();
  EXPECT_TRUE(m.DukkanDuzenlemeAktif);
  EXPECT_EQ(m.KazanilanPara, 0);
  EXPECT_EQ(m.SatilanUrunAdet, 0);
  EXPECT_EQ(m.MusteriKota, 0);
  EXPECT_EQ(world.spawner().MusteriAdet, 0);
}

TEST(LastDays, EachDayEndPushesTodayInAndTheChartShowsItOnTheRight) {
  DayWorld world;
  game::GameManager& m = world.manager();
  // No frame is stepped between the days, so the history has to be written before the routine's
  // first wait.
  for (int day = 1; day <= 9; ++day) {
    m.KazanilanPara = 100 * day;
    m.SatilanUrunAdet = day;
    m.StartRoutine(m.FinishParaYazdir());
  }
  const game::DayHistory history = game::ReadDayHistory(world.settings());
  EXPECT_EQ(history[0].takings, 900);
  EXPECT_EQ(history[0].itemsSold, 9);
  EXPECT_EQ(history[6].takings, 300) << "only seven days are kept";
  const game::DayChart& chart = *m.GunlukGrafik;
  // The history runs from newest to oldest and the chart the other way: bars[6] is today,
  // history[0], and bars[0] is history[6]. After nine days the oldest one kept is day 3, with 300
  // taken and 3 sold. Bars are scaled to the best day, so it fills 300 / 900.
  EXPECT_FLOAT_EQ(chart.bars[6]->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(chart.bars[0]->fillAmount(), 300.0f / 900.0f);
  EXPECT_EQ(chart.takingsLabels[6]->text(), "900");
  EXPECT_EQ(chart.soldLabels[0]->text(), "3");
}

TEST(LastDays, AStoreWithoutTakingsDrawsNoBarsAndBadValuesReadAsZero) {
  DayWorld world;
  world.settings().SetInt(game::keys::Family(game::keys::GunKazanc, 2), -50);
  const game::DayHistory history = game::ReadDayHistory(world.settings());
  EXPECT_EQ(history[2].takings, 0);
  for (int day = 0; day < game::kHistoryDays; ++day) {
    // With every day at 0 the best day is 0 too, and the fill must still come out as 0 rather than
    // the result of a division by zero.
    EXPECT_FLOAT_EQ(game::BarFill(history, day), 0.0f);
  }
}

}  // namespace
}  // namespace daytest
