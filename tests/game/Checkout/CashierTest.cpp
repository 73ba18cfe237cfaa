// A cashier at the register: it scans and takes the payment by itself on its own timing,
// books it as the player's confirmation does, and leaves the customer to the player when it
// goes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/Pedestrians/MoveStatePose.h"
#include "tests/game/Checkout/CheckoutWorld.h"

namespace checkouttest {
namespace {

using engine::GameObject;

constexpr int kStartMoney = 1000;
constexpr int kDue = 25;  // products 0 and 1 at 12.5

bool HoldsPayment(const GameObject& customer) {
  const auto& held = customer.GetComponent<game::MusteriKontrol>()->OdemeYontem;
  return held[0]->activeSelf() || held[1]->activeSelf();
}

bool Paid(const GameObject& customer) {
  return customer.GetComponent<game::MusteriKontrol>()->OdediMi;
}

int PoseOf(GameObject* figure) {
  return figure ? figure->GetComponent<engine::Animator>()->GetInteger(game::kMoveStateParameter)
                : -1;
}

class CashierTest : public ::testing::Test {
 protected:
  CashierTest() { world.app().settings().SetInt("Para", kStartMoney); }
  int Booked() { return world.Money() - kStartMoney; }
  // The player at the register serves the customer at the counter, as the panel does.
  void PlayerServes() {
    m.UrunleriKasadaOkut();
    world.Wait(0.55f);
    m.KasadaOdemeAl();
    if (world.line().HangiOdeme == 0) {
      m.KardParaText->SetText(std::to_string(kDue));
      m.KartOdemeOnayla();
    } else {
      m.NakitParaGir(m.ParaUstuMiktar);
      m.NakitParaOnayla();
    }
  }

  CheckoutWorld world;
  game::GameManager& m = world.manager();
};

TEST_F(CashierTest, ServesTheCustomerAtTheCounterInFourSecondsWithoutThePanel) {
  world.PutCashierToWork();
  ASSERT_NE(world.Cashier(), nullptr);
  // What the player's panel holds for a customer at another register.
  m.MusteriAlincakTutar = 99.0f;
  m.ParaUstuMiktar = 7.0f;
  GameObject& customer = world.ArriveAndSettle({0, 1});

  struct Moment {
    float at;  // seconds since the customer reached the counter
    std::size_t counter;
    game::MoveState customerState;
    bool holdsPayment;
    game::MoveState cashierPose;
    int booked;
  };
  using S = game::MoveState;
  const Moment moments[] = {
      {0.9f, 2, S::Walking, false, S{0}, 0},  // products on the counter (as it came)
      {1.1f, 0, S::Walking, false, S{0}, 0},  // scanned
      {1.6f, 0, S::ShowingPayment, true, S::TakingProducts, 0},   // card or cash held out
      {2.6f, 0, S::ShowingPayment, false, S::TakingProducts, 0},  // the cashier has it
      {3.6f, 0, S::Standing, false, S::Standing, kDue},           // booked
      {4.1f, 0, S::Walking, false, S::Standing, kDue},            // the customer walks off
  };
  float now = 0.1f;
  for (const Moment& moment : moments) {
    world.Wait(moment.at - now);
    now = moment.at;
    EXPECT_EQ(world.CounterProducts().size(), moment.counter) << moment.at;
    EXPECT_EQ(world.MoveStateOf(customer), static_cast<int>(moment.customerState)) << moment.at;
    EXPECT_EQ(HoldsPayment(customer), moment.holdsPayment) << moment.at;
    EXPECT_EQ(PoseOf(world.Cashier()), static_cast<int>(moment.cashierPose)) << moment.at;
    EXPECT_EQ(Booked(), moment.booked) << moment.at;
    EXPECT_EQ(m.KazanilanPara, moment.booked) << moment.at;
  }
  EXPECT_TRUE(Paid(customer));
  EXPECT_FLOAT_EQ(m.MusteriAlincakTutar, 99.0f) << "the player's amount due is left alone";
  EXPECT_FLOAT_EQ(m.ParaUstuMiktar, 7.0f);
  EXPECT_FALSE(m.OdemeAlBtn->activeSelf());
  EXPECT_FALSE(m.KasaCloseBtn->activeSelf());
  EXPECT_EQ(m.TotalParaText->text(), "1,025");
}

struct TakeOverCase {
  const char* name;
  int stage;     // 0 the scan button shows, 1 the take-payment button, 2 the card terminal
  float booked;  // seconds after the cashier came
};

void PrintTo(const TakeOverCase& c, std::ostream* out) {
  *out << c.name;
}

class CashierTakesOver : public CashierTest, public ::testing::WithParamInterface<TakeOverCase> {};

TEST_P(CashierTakesOver, TheCustomerThePlayerWasServingAndEndsTheArranging) {
  const TakeOverCase& c = GetParam();
  world.Arrange(true);
  world.ArriveAndSettle({0, 1});
  ASSERT_TRUE(m.UrunOkutBtn->activeSelf());
  if (c.stage >= 1) {
    m.UrunleriKasadaOkut();
    m.UrunOkutBtn->SetActive(false);  // as the button hides itself
    world.Wait(0.55f);
    ASSERT_TRUE(m.OdemeAlBtn->activeSelf());
  }
  if (c.stage >= 2) {
    world.line().HangiOdeme = 0;
    m.KasadaOdemeAl();
  }

  world.PutCashierToWork();
  EXPECT_FALSE(m.StokSanalNesne);
  for (const auto& control :
       {m.UrunOkutBtn, m.OdemeAlBtn, m.OdemeYontemPanel[0], m.OdemeYontemPanel[1]}) {
    EXPECT_FALSE(control->activeSelf()) << c.name << ": " << control->name();
  }
  world.Wait(c.booked - 0.1f);
  EXPECT_EQ(Booked(), 0) << c.name;
  world.Wait(0.2f);
  EXPECT_EQ(Booked(), kDue) << c.name;
  world.Wait(3.0f);
  EXPECT_EQ(Booked(), kDue) << c.name << ": booked once";
}

INSTANTIATE_TEST_SUITE_P(Stages, CashierTakesOver,
                         ::testing::Values(TakeOverCase{"AtTheScan", 0, 2.5f},
                                           TakeOverCase{"AtTheTakePaymentButton", 1, 2.0f},
                                           TakeOverCase{"AtTheCardTerminal", 2, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LeaveCase {
  const char* name;
  float at;        // seconds after the first customer reached the counter
  bool dismissed;  // from the tablet, the player away; else the player arranges the register
  // What the customer is left with: its products still on the counter (to be scanned), or
  // its payment held out (shown just as the cashier went).
  std::size_t counter;
  bool holdsPayment;
};

void PrintTo(const LeaveCase& c, std::ostream* out) {
  *out << c.name;
}

class CashierLeaves : public CashierTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(CashierLeaves, MidPaymentTheCustomerWaitsForThePlayerAndPaysOnce) {
  const LeaveCase& c = GetParam();
  world.PutCashierToWork();
  GameObject& first = world.ArriveAndSettle({0, 1});
  GameObject& second = world.ArriveAndSettle({2});
  world.Wait(c.at - 0.2f);
  if (c.dismissed) {
    m.CalisanCikart(0);
  } else {
    m.SanalNesne = game::ObjectRef(world.register_());
    m.RafDuzenle(false);
  }
  EXPECT_FALSE(world.rafKontrol().KasiyerVarMi) << c.name;
  EXPECT_EQ(world.Cashier(), nullptr) << c.name;

  world.Wait(3.0f);
  EXPECT_EQ(Booked(), 0) << c.name << ": the cashier that left takes nothing";
  EXPECT_FALSE(Paid(first)) << c.name;
  EXPECT_FALSE(m.OdemeAlBtn->activeSelf()) << c.name;
  EXPECT_FLOAT_EQ(m.MusteriAlincakTutar, 0.0f) << c.name;
  EXPECT_EQ(world.CounterProducts().size(), c.counter) << c.name;
  EXPECT_EQ(HoldsPayment(first), c.holdsPayment) << c.name;

  if (c.dismissed) {
    m.SanalNesne = game::ObjectRef(world.register_());
    m.RafDuzenle(false);
  }
  ASSERT_TRUE(m.UrunOkutBtn->activeSelf()) << c.name;
  PlayerServes();
  EXPECT_EQ(Booked(), kDue) << c.name;
  EXPECT_TRUE(Paid(first)) << c.name;
  EXPECT_FALSE(HoldsPayment(first)) << c.name << ": handed over";
  world.Wait(3.0f);
  EXPECT_FALSE(Paid(second)) << c.name << ": the next customer waits to be served";
  EXPECT_EQ(world.SlotOf(second), 0) << c.name;
  EXPECT_EQ(Booked(), kDue) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CashierLeaves,
    ::testing::Values(LeaveCase{"PlayerTakesOverWhileItTakesThePayment", 2.0f, false, 0, false},
                      LeaveCase{"DismissedAsTheCustomerIsAboutToPay", 1.2f, true, 0, true},
                      LeaveCase{"DismissedBeforeTheScan", 0.5f, true, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace checkouttest
