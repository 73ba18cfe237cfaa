// Employees: hiring within the store's limits, putting cashiers and the stocker to work at the
// object being arranged and taking them off, and the wages of those still at work.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/Text.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/Progress/Keys.h"
#include "tests/game/GameLevel/Construction/ConstructionWorld.h"
#include "tests/game/GameLevel/Construction/TestCases.h"

namespace constructiontest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace keys = game::keys;

// CalisanAl and CalisanCikart take this number as the kind of employee: 0 is the cashier, and the
// limit test below expects 7 to be treated as a stocker.
constexpr int kCashier = 0;
constexpr int kStocker = 1;
constexpr const char* kNoEmployees = "You don't have enough employees!";

class EmployeesTest : public ::testing::Test {
 protected:
  // Writes the hired counts straight into the settings, so no fee is charged and no store limit
  // applies. Tests can thus start from a staff CalisanAl would refuse, such as two cashiers in the
  // store whose label reads "0/1".
  void Hire(int cashiers, int stockers) {
    world.settings().SetInt(keys::KasiyerCalisan, cashiers);
    world.settings().SetInt(keys::ReyoncuCalisan, stockers);
  }
  // Placed where the player stands at `x` across the store, the player left beside it.
  engine::GameObject& PlaceAt(int type, float x) {
    // The shift along x keeps the objects of one test apart, so that a later one finds its spot
    // free.
    world.WalkTo(kInside + engine::Vec3(x, 0.0f, 0.0f));
    return world.Place(type);
  }
  // RafDuzenle works on SanalNesne, so setting it here spares the test from walking the player up
  // to the object and facing it.
  void Arrange(engine::GameObject& object) {
    m.SanalNesne = game::ObjectRef(object);
    m.RafDuzenle(false);
  }
  // Arranges the register and presses its cashier button.
  void PutCashierAt(engine::GameObject& register_) {
    Arrange(register_);
    m.KasiyerCalisanEkle();
  }
  // The stocker's button is a toggle: with the stocker already at work, the same call takes it
  // off. It also leaves the arranging open, so callers end that themselves.
  void PutStockerAt(engine::GameObject& shelf) {
    Arrange(shelf);
    m.ReyoncuCalisanEkle();
  }
  // A cashier hired and at work at each of `registers`, and the stocker at `shelf`.
  void PutToWork(const std::vector<engine::GameObject*>& registers, engine::GameObject& shelf) {
    // The counts come first, because putting someone to work is refused while no hired employee is
    // free.
    Hire(static_cast<int>(registers.size()), 1);
    for (engine::GameObject* register_ : registers) PutCashierAt(*register_);
    PutStockerAt(shelf);
    // A cashier going to work ends the arranging by itself; the stocker's button does not, so it
    // is ended here.
    m.rafDuzenlemeBitir();
    // AktifCalisan counts cashiers and the stocker together: two registers and a shelf give 3. A
    // failed ASSERT returns from this helper, while the calling test runs on.
    ASSERT_EQ(m.AktifCalisan, static_cast<int>(registers.size()) + 1);
  }
  // The component is dereferenced directly, so the object has to carry a RafKontrol.
  bool HasCashier(const engine::GameObject& register_) {
    return register_.GetComponent<game::RafKontrol>()->KasiyerVarMi;
  }
  // The day ends with `takings`: the wages it charged.
  int WagesOfADay(int takings) {
    // The money is read again with no frame stepped in between, so the result holds what the
    // routine charges as it starts.
    const int before = world.Money();
    m.KazanilanPara = takings;
    m.StartRoutine(m.FinishParaYazdir());
    return before - world.Money();
  }

  // Must stay above `m`: members are initialised in the order they are declared, and `m` refers to
  // this world's manager.
  ConstructionWorld world;
  game::GameManager& m = world.manager();
};

TEST_F(EmployeesTest, EachStoreHiresOneCashierMoreThanTheLastAndOneStockerAtMost) {
  // A new world for each store keeps counts and money from carrying over. For index 1 the formula
  // below gives 100000 - 5000 * 2 - 10000 = 80000.
  for (int store = 0; store < game::GameManager::kStoreCount; ++store) {
    ConstructionWorld w;
    game::GameManager& gm = w.manager();
    w.settings().SetInt(keys::SeciliMagaza, store);
    for (int hired = 0; hired <= store; ++hired) gm.CalisanAl(kCashier);
    gm.CalisanAl(kStocker);
    EXPECT_EQ(w.Money(), kPlentyOfMoney - 5000 * (store + 1) - 10000) << "store " << store;
    // Empties the sound log, so that the check below sees the three refusals and not the hires
    // before them.
    w.TakeSounds();

    // Past the limit: nothing hired, nothing paid, the count flashes red for a second.
    for (const int kind : {kCashier, kStocker, 7}) gm.CalisanAl(kind);
    EXPECT_EQ(w.settings().GetInt(keys::KasiyerCalisan), store + 1) << "store " << store;
    EXPECT_EQ(w.settings().GetInt(keys::ReyoncuCalisan), 1) << "any kind but 0 is the stocker";
    EXPECT_EQ(w.Money(), kPlentyOfMoney - 5000 * (store + 1) - 10000);
    EXPECT_EQ(gm.KasiyerAdetText->color, engine::Color::red);
    EXPECT_EQ(gm.ReyoncuAdetText->color, engine::Color::red);
    EXPECT_THAT(w.TakeSounds(), ElementsAre("Sesler[5]", "Sesler[5]", "Sesler[5]"));
    // Slightly longer than the flash, so that the frame which restores the colour has run.
    w.Wait(1.05f);
    EXPECT_EQ(gm.KasiyerAdetText->color, engine::Color::white);
    const std::string limit = std::to_string(store + 1);
    // The label reads hired/limit, so a full staff at index 1 shows "2/2".
    EXPECT_EQ(w.TextOf("KasiyerAdetText"), limit + "/" + limit);
    EXPECT_EQ(w.TextOf("ReyoncuAdetText"), "1/1");
  }
}

// `hired` and `moneyAfter` are the values expected after one hire; `offersMoney` marks a refusal,
// which opens ReklamPanel.
struct FeeCase : NamedCase {
  int kind;
  int money;
  int hired;
  int moneyAfter;
  bool offersMoney;
};

// EmployeesTest is already a ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class HiringFeeTest : public EmployeesTest, public ::testing::WithParamInterface<FeeCase> {};

TEST_P(HiringFeeTest, HiresOnlyWithTheWholeFee) {
  const FeeCase& c = GetParam();
  world.SetMoney(c.money);
  world.TakeSounds();
  m.CalisanAl(c.kind);
  EXPECT_EQ(
      world.settings().GetInt(c.kind == kCashier ? keys::KasiyerCalisan : keys::ReyoncuCalisan),
      c.hired);
  EXPECT_EQ(world.Money(), c.moneyAfter);
  EXPECT_EQ(m.ReklamPanel->activeSelf(), c.offersMoney);
  // Each case that pays holds exactly the fee, so its money label must end at "0".
  if (c.offersMoney) {
    EXPECT_THAT(world.TakeSounds(), ElementsAre("Sesler[1]"));
  } else {
    EXPECT_EQ(world.TextOf("TotalParaText"), "0");
  }
}

// Each fee is tried one short and exact, which pins the comparison: 4999 buys no cashier, 5000
// buys one and leaves 0.
INSTANTIATE_TEST_SUITE_P(Fees, HiringFeeTest,
                         ::testing::Values(FeeCase{{"CashierShort"}, kCashier, 4999, 0, 4999, true},
                                           FeeCase{{"CashierExact"}, kCashier, 5000, 1, 0, false},
                                           FeeCase{{"StockerShort"}, kStocker, 9999, 0, 9999, true},
                                           FeeCase{{"StockerExact"}, kStocker, 10000, 1, 0, false}),
                         CaseName<FeeCase>);

TEST_F(EmployeesTest, DismissingLowersTheCountWithoutARefundAndNeverBelowNone) {
  Hire(1, 0);
  const int money = world.Money();
  m.CalisanCikart(kCashier);
  // Nobody is left to dismiss in this call or the next, so both counts have to stay at 0.
  m.CalisanCikart(kCashier);
  m.CalisanCikart(kStocker);
  EXPECT_EQ(world.settings().GetInt(keys::KasiyerCalisan), 0);
  EXPECT_EQ(world.settings().GetInt(keys::ReyoncuCalisan), 0);
  EXPECT_EQ(world.Money(), money);
  EXPECT_EQ(world.TextOf("KasiyerAdetText"), "0/1");

  // A count below none (a settings file edited by hand) hires from none, not for nothing.
  Hire(-3, 0);
  m.CalisanAl(kCashier);
  // Counting on from -3 would give -2. The count is taken as 0 instead, so one hire makes 1 and
  // costs a single fee.
  EXPECT_EQ(world.settings().GetInt(keys::KasiyerCalisan), 1);
  EXPECT_EQ(world.Money(), money - 5000);
}

TEST_F(EmployeesTest, CashiersGoToWorkWhileHiredOnesAreFree) {
  // Two hired cashiers for three registers: the third has to be refused until one of the others is
  // freed.
  Hire(2, 0);
  engine::GameObject& first = PlaceAt(kRegister, -6.0f);
  engine::GameObject& second = PlaceAt(kRegister, 0.0f);
  engine::GameObject& third = PlaceAt(kRegister, 6.0f);
  // The last PlaceAt left the player at the third register. It walks back, and its position is
  // noted to check that arranging leaves it where it stood.
  world.WalkTo(kInside + engine::Vec3(-6.0f, 0.0f, 0.0f));
  const engine::Vec3 standing = world.player().transform().position();
  world.TakeSounds();

  PutCashierAt(first);
  EXPECT_TRUE(HasCashier(first));
  EXPECT_EQ(world.FiguresAt(first), 1);
  EXPECT_EQ(m.KasiyerCalisanAdet, 1);
  EXPECT_EQ(m.AktifCalisan, 1);
  EXPECT_FALSE(m.StokSanalNesne) << "arranging ends";
  EXPECT_FALSE(m.KasaPanel->activeSelf());
  EXPECT_FALSE(m.StokDepoPanel->activeSelf());
  EXPECT_TRUE(m.MapCanvas->activeSelf());
  EXPECT_EQ(world.player().transform().position(), standing);
  EXPECT_THAT(world.TakeSounds(), ElementsAre("Sesler[5]"));

  PutCashierAt(second);
  EXPECT_EQ(world.FiguresAt(second), 1);
  EXPECT_EQ(m.AktifCalisan, 2);

  PutCashierAt(third);
  EXPECT_FALSE(HasCashier(third));
  EXPECT_EQ(world.FiguresAt(third), 0);
  EXPECT_EQ(world.Warning(), kNoEmployees);
  EXPECT_EQ(m.AktifCalisan, 2);
  // Ended explicitly, as the test counts on the arranging closing by itself only when a cashier
  // goes to work.
  m.rafDuzenlemeBitir();

  // The player arranging a register takes over from its cashier, who is free again.
  Arrange(first);
  EXPECT_FALSE(HasCashier(first));
  EXPECT_EQ(world.FiguresAt(first), 0);
  EXPECT_EQ(m.AktifCalisan, 1);
  m.rafDuzenlemeBitir();
  // Two are hired and one is at work now, so the request refused above succeeds.
  PutCashierAt(third);
  EXPECT_TRUE(HasCashier(third));
}

TEST_F(EmployeesTest, TheStockerGoesToWorkAtTheShelfAndTheSameButtonTakesItOff) {
  engine::GameObject& shelf = PlaceAt(kDisplayShelf, -6.0f);
  PlaceAt(kDisplayShelf, 6.0f);
  PutStockerAt(shelf);
  EXPECT_EQ(world.Warning(), kNoEmployees);
  EXPECT_FALSE(m.ReyoncuCalisan);

  Hire(0, 1);
  // The refusal left the arranging open, so the button is pressed again without a new Arrange.
  m.ReyoncuCalisanEkle();
  ASSERT_TRUE(m.ReyoncuCalisan);
  EXPECT_EQ(world.FiguresAt(shelf), 1);
  EXPECT_EQ(m.ReyoncuCalisanRaf.get(), &shelf) << "the run starts at the first display shelf";
  EXPECT_TRUE(m.ReyoncuUrunEkletBtn->activeSelf());
  EXPECT_EQ(m.AktifCalisan, 1);
  EXPECT_EQ(m.StokSanalNesne.get(), &shelf) << "the player goes on arranging";

  // The same call again undoes the effects checked above: figure, button and count.
  m.ReyoncuCalisanEkle();
  EXPECT_FALSE(m.ReyoncuCalisan);
  EXPECT_EQ(world.FiguresAt(shelf), 0);
  EXPECT_FALSE(m.ReyoncuUrunEkletBtn->activeSelf());
  EXPECT_EQ(m.AktifCalisan, 0);
}

TEST_F(EmployeesTest, DismissingBelowThoseAtWorkTakesTheRestOffAndTheirWagesStop) {
  engine::GameObject& busy = PlaceAt(kRegister, -6.0f);
  engine::GameObject& idle = PlaceAt(kRegister, 0.0f);
  engine::GameObject& shelf = PlaceAt(kDisplayShelf, 6.0f);
  PutToWork({&busy, &idle}, shelf);
  // Set by hand on one of two staffed registers. The dismissal lowers the hired count from 2 to 1
  // while two cashiers work, so one must go, and this flag decides which.
  busy.GetComponent<game::RafKontrol>()->KasadaMusteriVarMi = true;

  m.CalisanCikart(kCashier);
  EXPECT_TRUE(HasCashier(busy)) << "the cashier with a customer in line stays";
  EXPECT_FALSE(HasCashier(idle));
  EXPECT_EQ(world.FiguresAt(idle), 0);
  EXPECT_EQ(m.KasiyerCalisanAdet, 1);
  // One cashier and the stocker remain of the three.
  EXPECT_EQ(m.AktifCalisan, 2);

  m.CalisanCikart(kStocker);
  EXPECT_FALSE(m.ReyoncuCalisan);
  EXPECT_EQ(world.FiguresAt(shelf), 0);
  EXPECT_FALSE(m.ReyoncuUrunEkletBtn->activeSelf());
  EXPECT_EQ(m.AktifCalisan, 1);

  // The same cashier is at work on both days; what differs is the takings, so the charge falls
  // from 50 to 0.
  EXPECT_EQ(WagesOfADay(100), 50) << "only the cashier still hired and at work is paid";
  EXPECT_EQ(WagesOfADay(0), 0) << "a day without takings costs nothing";
}

TEST_F(EmployeesTest, AnEmployeeDeletedWithItsObjectIsPaidNoMoreAndFreeToWorkAgain) {
  engine::GameObject& register_ = PlaceAt(kRegister, -6.0f);
  engine::GameObject& shelf = PlaceAt(kDisplayShelf, 0.0f);
  engine::GameObject& other = PlaceAt(kRegister, 6.0f);
  PutToWork({&register_}, shelf);

  for (engine::GameObject* object : {&register_, &shelf}) {
    // NesneYokEt deletes whatever SanalNesne refers to, so each object is selected first.
    m.SanalNesne = game::ObjectRef(*object);
    m.NesneYokEt();
  }
  world.Step();

  EXPECT_EQ(WagesOfADay(100), 0);
  EXPECT_FALSE(m.ReyoncuUrunEkletBtn->activeSelf());
  // Deleting the register dismissed nobody: the settings still count one hired cashier, who can
  // take this register. The count of 1 below shows that both deleted posts were subtracted.
  PutCashierAt(other);
  EXPECT_TRUE(HasCashier(other));
  EXPECT_EQ(m.AktifCalisan, 1);
}

}  // namespace
}  // namespace constructiontest
