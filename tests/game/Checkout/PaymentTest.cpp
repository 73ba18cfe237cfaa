// The register panel: scanning, showing the payment, the card terminal and the cash panel.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/Pedestrians/MoveStatePose.h"
#include "tests/game/Checkout/CheckoutWorld.h"

namespace checkouttest {
namespace {

using engine::GameObject;
using testing::ElementsAre;

// Serves one customer at a time through the register panel, from the scan to an accepted or
// refused payment. Served brings the customer in, scans its bag and waits until the payment is
// shown. HandOver then opens the card or cash panel, Type or GiveChange press its keys, and the
// test confirms. The customer's own choice of method and the cash it hands over are drawn at
// random, so tests that need a certain case set those values themselves. Results are read from the
// stored money, the panel's texts and colours and the sounds played.
constexpr int kStartMoney = 1000;
constexpr float kShowSeconds = 0.55f;  // the customer shows card or cash 0.5 s after the scan

// One customer with `bag` at the register being arranged, scanned; it now shows its payment.
struct Served {
  CheckoutWorld world;
  GameObject* customer = nullptr;

  // The sounds are emptied last, so a test's own TakeSounds returns only what the payment played.
  // An empty bag suits tests that set the amount due themselves.
  explicit Served(std::vector<int> bag) {
    world.app().settings().SetInt("Para", kStartMoney);
    world.Arrange(true);
    customer = &world.ArriveAndSettle(std::move(bag));
    world.manager().UrunleriKasadaOkut();
    world.Wait(kShowSeconds);
    world.TakeSounds();
  }
  game::GameManager& m() { return world.manager(); }
  std::string Text(const game::LabelRef& label) { return label->text(); }
  // The customer hands over what it showed, paying by `method` whatever it drew.
  void HandOver(int method) {
    world.line().HangiOdeme = method;
    // Method 0 is the card and 1 is cash. Only cash has a sum handed over, and with it change to
    // give, which has to be settled before the panel is used.
    if (method == 1) m().ParaUstuBelirle();
    m().KasadaOdemeAl();
  }
  // Sends each character through the terminal key it stands for. Use digits and commas only, since
  // key - '0' turns other characters into values outside 0 to 9.
  void Type(const std::string& keys) {
    for (const char key : keys) {
      if (key == ',') {
        m().KardNoktaGir(",");
      } else {
        m().KardRakamGir(key - '0');
      }
    }
  }
  // Gives `change` with the cash panel's keys, largest first.
  void GiveChange(float change) {
    for (const float key : {50.0f, 20.0f, 10.0f, 5.0f, 1.0f, 0.5f, 0.1f}) {
      // The margin absorbs float residue: when 0.0999999 is left, the 0.1 key is still pressed. A
      // change of 8 is given as 5, 1, 1 and 1.
      while (change >= key - 0.0001f) {
        m().NakitParaGir(key);
        change -= key;
      }
    }
  }
  bool Paid() { return customer->GetComponent<game::MusteriKontrol>()->OdediMi; }
};

TEST(PaymentTest, ScanClearsTheCounterAndTheCustomerShowsItsPayment) {
  Served s({0, 0, 1});
  EXPECT_TRUE(s.world.CounterProducts().empty());
  // The method is drawn, so the test accepts either one and uses 1 - method as the index of the
  // other, which must stay hidden.
  const int method = s.world.line().HangiOdeme;
  ASSERT_TRUE(method == 0 || method == 1);
  const auto& shown = s.customer->GetComponent<game::MusteriKontrol>()->OdemeYontem;
  EXPECT_TRUE(shown[static_cast<std::size_t>(method)]->activeSelf());
  EXPECT_FALSE(shown[static_cast<std::size_t>(1 - method)]->activeSelf());
  EXPECT_EQ(s.world.MoveStateOf(*s.customer), static_cast<int>(game::MoveState::ShowingPayment));
  EXPECT_FLOAT_EQ(s.m().MusteriAlincakTutar, 37.5f);
  EXPECT_EQ(s.world.line().PriceText->text(), "37,50");
  EXPECT_TRUE(s.m().OdemeAlBtn->activeSelf());

  // Taking the payment puts the held card or cash away and opens the panel with the same index.
  s.m().KasadaOdemeAl();
  EXPECT_FALSE(shown[static_cast<std::size_t>(method)]->activeSelf());
  EXPECT_TRUE(s.m().OdemeYontemPanel[static_cast<std::size_t>(method)]->activeSelf());
}

TEST(PaymentTest, TheCustomerShowsNothingBeforeHalfASecond) {
  CheckoutWorld world;
  world.Arrange(true);
  GameObject& customer = world.ArriveAndSettle({0});
  world.manager().UrunleriKasadaOkut();
  // Still short of the 0.5 s after which the customer shows its payment.
  world.Wait(0.4f);
  EXPECT_FALSE(world.manager().OdemeAlBtn->activeSelf());
  EXPECT_NE(world.MoveStateOf(customer), static_cast<int>(game::MoveState::ShowingPayment));
}

TEST(PaymentTest, ACustomerScannedAgainHoldsOutOnlyWhatItNowPaysWith) {
  // Over a few draws the second scan sometimes keeps the method and sometimes changes it.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Served s({0});
    // Seeded after the first scan, so the seed settles what the second scan draws and the run is
    // repeatable.
    s.world.app().random().Seed(seed);
    s.m().UrunleriKasadaOkut();
    s.world.Wait(kShowSeconds);
    const auto& held = s.customer->GetComponent<game::MusteriKontrol>()->OdemeYontem;
    const auto method = static_cast<std::size_t>(s.world.line().HangiOdeme);
    EXPECT_TRUE(held[method]->activeSelf()) << seed;
    // When the second draw changes the method, the item held since the first scan has to be put
    // away.
    EXPECT_FALSE(held[1 - method]->activeSelf()) << seed;
  }
}

struct CardCase {
  const char* name;
  std::vector<int> bag;
  std::string keys;
  bool accepted;
  int booked;
};

class CardPayment : public testing::TestWithParam<CardCase> {};

// Acceptance clears the entry and closes the panel. A refusal keeps both, so the player can
// correct the entry, and turns the text red for a while.
TEST_P(CardPayment, TheEntryMustBeTheAmountDue) {
  const CardCase& c = GetParam();
  Served s(c.bag);
  s.HandOver(0);
  s.Type(c.keys);
  s.m().KartOdemeOnayla();
  EXPECT_EQ(s.world.Money(), kStartMoney + c.booked);
  EXPECT_EQ(s.Paid(), c.accepted);
  EXPECT_EQ(s.m().OdemeYontemPanel[0]->activeSelf(), !c.accepted);
  if (c.accepted) {
    EXPECT_EQ(s.Text(s.m().KardParaText), "");
    EXPECT_THAT(s.world.TakeSounds(), ElementsAre("Sesler[4]"));
    EXPECT_EQ(s.m().KazanilanPara, c.booked);
  } else {
    EXPECT_EQ(s.Text(s.m().KardParaText), c.keys) << "kept for correction";
    EXPECT_EQ(s.m().KardParaText->color, engine::Color::red);
    EXPECT_THAT(s.world.TakeSounds(), ElementsAre("Sesler[5]"));
    s.world.Wait(1.05f);
    EXPECT_EQ(s.m().KardParaText->color, engine::Color::white);
  }
}

// 12.5 is booked as 12 by rounding halves to even. "125" has the right digits without the
// separator, so it is a different sum and is refused.
INSTANTIATE_TEST_SUITE_P(Entries, CardPayment,
                         testing::Values(CardCase{"TwoDecimals", {0}, "12,50", true, 12},
                                         CardCase{"OneDecimal", {0}, "12,5", true, 12},
                                         CardCase{"Wrong", {0}, "12,4", false, 0},
                                         CardCase{"WholeNumber", {0, 1}, "25", true, 25},
                                         CardCase{"WithoutSeparator", {0}, "125", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PaymentTest, CentsOffTheSumAreAcceptedAtTwoDecimals) {
  Served s({});
  // 0.1 + 0.2 in single precision is not the float nearest 0.3.
  s.world.SetSalePrice(5, 0.1f);
  s.world.SetSalePrice(6, 0.2f);
  // The scan ran before these prices were set, so the new sum has to be put into the panel by
  // hand.
  s.m().MusteriAlincakTutar = s.world.line().PosetHesapla({5, 6});
  s.HandOver(0);
  s.Type("0,3");
  s.m().KartOdemeOnayla();
  EXPECT_TRUE(s.Paid());
}

TEST(PaymentTest, CardKeysFollowTheEntryRules) {
  Served s({0});
  s.HandOver(0);
  s.m().KardNoktaGir(",");
  EXPECT_EQ(s.Text(s.m().KardParaText), "") << "never first";
  s.Type("1234567,,");
  // The first comma is the eighth character, so the second comma and the digits 8 and 9 change
  // nothing. The two deletes below take the comma and then the 7.
  EXPECT_EQ(s.Text(s.m().KardParaText), "1234567,");
  s.Type("89");
  EXPECT_EQ(s.Text(s.m().KardParaText), "1234567,");
  s.m().KardRakamSil();
  s.m().KardRakamSil();
  EXPECT_EQ(s.Text(s.m().KardParaText), "123456");
}

TEST(PaymentTest, AnEntryThatIsNoNumberIsIgnored) {
  Served s({0});
  s.HandOver(0);
  // An entry ending in the separator is not a wrong sum but no number at all. Unlike a refusal it
  // plays no sound and leaves the text white.
  s.Type("12,");
  s.m().KartOdemeOnayla();
  EXPECT_EQ(s.world.Money(), kStartMoney);
  EXPECT_EQ(s.m().KardParaText->color, engine::Color::white);
  EXPECT_TRUE(s.world.TakeSounds().empty());
  EXPECT_FALSE(s.Paid());
}

TEST(PaymentTest, CashGivenExactlyIsAcceptedAndBooksTheRoundedAmountDue) {
  Served s({0, 1, 2});  // 37.5
  s.HandOver(1);
  // The change depends on the cash drawn, so it is read from the panel. It may be 0, in which case
  // no key is pressed and confirming must still work.
  const float change = s.m().PUMiktarTutucu;
  s.GiveChange(change);
  s.m().NakitParaOnayla();
  EXPECT_TRUE(s.Paid());
  // The amount due is booked, not the cash handed over, and 37.5 rounds to the even 38.
  EXPECT_EQ(s.world.Money(), kStartMoney + 38);
  EXPECT_FALSE(s.m().OdemeYontemPanel[1]->activeSelf());
  EXPECT_EQ(s.Text(s.m().NakitParaText), "");
}

TEST(PaymentTest, ChangeInCoinsWithAFloatResidueCountsAsExact) {
  Served s({});
  s.m().MusteriAlincakTutar = 37.4f;
  s.HandOver(1);
  // ParaUstuMiktar is what is still to be given and PUMiktarTutucu keeps the full change for a
  // reset, so both are set together in place of the random draw.
  s.m().ParaUstuMiktar = s.m().PUMiktarTutucu = 40.0f - 37.4f;  // handed 40
  for (const float key : {1.0f, 1.0f, 0.5f, 0.1f}) s.m().NakitParaGir(key);
  EXPECT_EQ(s.Text(s.m().NakitParaText), "0,00");
  s.m().NakitParaOnayla();
  EXPECT_TRUE(s.Paid());
  EXPECT_EQ(s.world.Money(), kStartMoney + 37);
}

TEST(PaymentTest, OverGivenChangeIsRefusedUntilResetAndGivenRight) {
  Served s({});
  s.m().MusteriAlincakTutar = 12.0f;
  s.HandOver(1);
  s.m().ParaUstuMiktar = s.m().PUMiktarTutucu = 8.0f;  // handed 20
  // 8 - 10 = -2, so too much was given. From here the keys are ignored and confirming is refused
  // until NakitParaSil brings back the full 8.
  s.m().NakitParaGir(10.0f);
  EXPECT_EQ(s.Text(s.m().NakitParaText), "-2,00");
  s.m().NakitParaGir(1.0f);
  EXPECT_EQ(s.Text(s.m().NakitParaText), "-2,00") << "keys do nothing below 0";
  s.m().NakitParaOnayla();
  EXPECT_FALSE(s.Paid());
  EXPECT_EQ(s.m().NakitParaText->color, engine::Color::red);
  s.m().NakitParaSil();
  EXPECT_EQ(s.Text(s.m().NakitParaText), "8,00");
  EXPECT_FLOAT_EQ(s.m().ParaUstuMiktar, 8.0f);
  s.GiveChange(8.0f);
  s.m().NakitParaOnayla();
  EXPECT_TRUE(s.Paid());
  EXPECT_EQ(s.world.Money(), kStartMoney + 12);
}

TEST(PaymentTest, TheCustomerHandsOverOneOfTheThreeDrawnAmounts) {
  Served s({});
  struct Case {
    float due;
    std::vector<std::string> handed;
  };
  // 37.4 has two outcomes for three draws, because rounding up to either denomination gives 40. 5
  // has one, the exact sum.
  const std::vector<Case> cases{{12.0f, {"20,00", "15,00", "12,00"}},
                                {40.0f, {"60,00", "45,00", "40,00"}},
                                {5.0f, {"5,00"}},
                                {37.4f, {"40,00", "37,40"}}};
  for (const Case& c : cases) {
    // ParaUstuBelirle draws anew on each call, so repeating it lets different amounts come up.
    // Each has to be in the list, whichever it is.
    for (int draw = 0; draw < 12; ++draw) {
      s.m().MusteriAlincakTutar = c.due;
      s.m().ParaUstuBelirle();
      const std::string handed = s.Text(s.m().VerilenNakitText);
      EXPECT_THAT(c.handed, testing::Contains(handed)) << c.due;
      // After a draw nothing has been given yet, so the remaining change equals the full change.
      EXPECT_FLOAT_EQ(s.m().ParaUstuMiktar, s.m().PUMiktarTutucu);
    }
  }
}

TEST(PaymentTest, PanelResetHidesTheScanAndPaymentControls) {
  Served s({0});
  s.HandOver(0);
  // Switched on by hand, so that its hiding by the reset can be seen.
  s.m().UrunOkutBtn->SetActive(true);
  s.m().KasaPanelSifirla();
  for (const auto& control : {s.m().UrunOkutBtn, s.m().OdemeAlBtn, s.m().OdemeYontemPanel[0],
                              s.m().OdemeYontemPanel[1]}) {
    EXPECT_FALSE(control->activeSelf()) << control->name();
  }
}

TEST(PaymentTest, PanelKeysAwayFromARegisterChangeNothing) {
  Served s({0});
  s.HandOver(0);
  s.Type("12,5");
  // The entry matches the 12.5 due and would be accepted. Leaving the register is the one thing
  // that keeps it from being booked.
  s.world.Arrange(false);
  s.m().KartOdemeOnayla();
  s.m().UrunleriKasadaOkut();
  EXPECT_EQ(s.world.Money(), kStartMoney);
  EXPECT_FALSE(s.Paid());
}

}  // namespace
}  // namespace checkouttest
