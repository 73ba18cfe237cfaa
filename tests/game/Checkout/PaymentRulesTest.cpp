// The register's sums and the payment panels' entry rules.

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "game/Checkout/PaymentRules.h"

namespace game::checkout {
namespace {

// Checks the payment rules as plain functions of their arguments, with no world or panel around
// them. They follow the course of a payment: units are priced and summed, the sum is settled in
// cash with change or by an entry on the card terminal, and whole money is booked. Tables pair
// inputs with results and place cases on both sides of a limit, so a shifted comparison fails. The
// denominations below are the list that a cash draw chooses from.
const std::vector<int> kDenominations{50, 20, 10, 5};

// The tolerance is a share of the purchase price: a product bought at 10 may sell for up to 10 *
// (1 + 1) = 20, or up to 17.5 at a tolerance of 0.75.
struct PriceCase {
  const char* name;
  float sale, purchase, tolerance;
  float charged;
};

class ChargedPriceTest : public testing::TestWithParam<PriceCase> {};

TEST_P(ChargedPriceTest, SalePriceWithinToleranceElsePurchaseAndFive) {
  const PriceCase& c = GetParam();
  EXPECT_FLOAT_EQ(ChargedPrice(c.sale, c.purchase, c.tolerance), c.charged) << c.name;
}

// The limit itself still counts as within: 20 is charged as 20, while 20.5 falls back to 10 + 5 =
// 15. There is no lower bound, so a price below purchase, or one of 0, is charged as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChargedPriceTest,
    testing::Values(PriceCase{"below purchase", 8.0f, 10.0f, 1.0f, 8.0f},
                    PriceCase{"at the limit", 20.0f, 10.0f, 1.0f, 20.0f},
                    PriceCase{"just above the limit", 20.5f, 10.0f, 1.0f, 15.0f},
                    PriceCase{"tolerance 0.75", 17.5f, 10.0f, 0.75f, 17.5f},
                    PriceCase{"tolerance 0.75 exceeded", 17.6f, 10.0f, 0.75f, 15.0f},
                    PriceCase{"no sale price set", 0.0f, 10.0f, 1.0f, 0.0f}),
    [](const auto& info) {
      std::string name = info.param.name;
      // Test names allow neither spaces nor dots, so "tolerance 0.75" becomes tolerance_0_75. The
      // cast is needed because isalnum is undefined for negative char values.
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(AmountDueTest, SumsEveryUnitOfTheBagAndSkipsProductsWithoutPrice) {
  // The position in both lists is the product index, so only products 0 to 2 have a price.
  const std::vector<float> sale{12.5f, 3.0f, 40.0f};
  const std::vector<int> purchase{10, 2, 10};
  const PriceList prices{sale, purchase, 1.0f};
  struct Case {
    std::vector<int> bag;
    float due;
  };
  const std::vector<Case> cases{
      {{}, 0.0f},
      {{0, 0, 0, 1}, 3 * 12.5f + 3.0f},
      {{2}, 15.0f},         // overpriced: purchase + 5
      {{0, 7, -1}, 12.5f},  // no price for 7 or -1
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(AmountDue(c.bag, prices), c.due);
}

TEST(BookedMoneyTest, RoundsHalvesToEven) {
  // Only exact halves go to the even neighbour, 0.5 to 0 and 1.5 to 2. Other sums go to the
  // nearest whole number.
  const std::vector<std::pair<float, int>> cases{{12.5f, 12}, {13.5f, 14}, {37.4f, 37},
                                                 {0.5f, 0},   {1.5f, 2},   {99.99f, 100}};
  for (const auto& [amount, money] : cases) EXPECT_EQ(BookedMoney(amount), money) << amount;
}

struct CashCase {
  float due;
  int draw;
  float handed;
};

class CashHandedOverTest : public testing::TestWithParam<CashCase> {};

TEST_P(CashHandedOverTest, RoundsUpToTheDrawnDenominationOrPaysExactly) {
  const CashCase& c = GetParam();
  EXPECT_FLOAT_EQ(CashHandedOver(c.due, kDenominations, c.draw), c.handed)
      << c.due << " draw " << c.draw;
}

// Draws 0 and 1 round up to a multiple of a denomination and draw 2 pays exactly. A sum that is
// already a multiple still moves on to the next one: 40 becomes 60 or 45. A sum of 5 is paid
// exactly on each draw.
INSTANTIATE_TEST_SUITE_P(Draws, CashHandedOverTest,
                         testing::Values(CashCase{12.0f, 0, 20.0f}, CashCase{12.0f, 1, 15.0f},
                                         CashCase{12.0f, 2, 12.0f}, CashCase{40.0f, 0, 60.0f},
                                         CashCase{40.0f, 1, 45.0f}, CashCase{40.0f, 2, 40.0f},
                                         CashCase{5.0f, 0, 5.0f}, CashCase{5.0f, 1, 5.0f},
                                         CashCase{5.0f, 2, 5.0f}, CashCase{37.4f, 0, 40.0f},
                                         CashCase{37.4f, 1, 40.0f}, CashCase{60.0f, 0, 100.0f},
                                         CashCase{60.0f, 1, 65.0f}));

TEST(ChangeSettledTest, WithinHalfACentOfZeroIsExact) {
  // 2.60 of change given as 2, 0.5 and 0.1 leaves a float residue.
  const float residue = (40.0f - 37.4f) - 2.0f - 0.5f - 0.1f;
  // Too much change is as unsettled as too little: -0.1 fails just like 0.1.
  const std::vector<std::pair<float, bool>> cases{
      {0.0f, true},    {residue, true}, {0.0049f, true}, {-0.0049f, true},
      {0.006f, false}, {-0.1f, false},  {0.1f, false}};
  for (const auto& [remaining, settled] : cases) {
    EXPECT_EQ(ChangeSettled(remaining), settled) << remaining;
  }
}

// A key that would break a rule leaves the entry as it was. The separator counts towards the eight
// characters, so it still fits after seven digits but not after eight, and values outside 0 to 9
// are no digits.
TEST(CardEntryTest, KeysKeepAtMostEightCharactersAndOneSeparatorNeverFirst) {
  EXPECT_EQ(WithSeparator("", ","), "");
  EXPECT_EQ(WithSeparator("12", ","), "12,");
  EXPECT_EQ(WithSeparator("12,5", ","), "12,5");
  EXPECT_EQ(WithSeparator("1234567", ","), "1234567,");
  EXPECT_EQ(WithSeparator("12345678", ","), "12345678");
  EXPECT_EQ(WithDigit("1234567", 8), "12345678");
  EXPECT_EQ(WithDigit("12345678", 9), "12345678");
  EXPECT_EQ(WithDigit("1", 10), "1");
  EXPECT_EQ(WithDigit("1", -1), "1");
  EXPECT_EQ(WithoutLast("12,"), "12");
  EXPECT_EQ(WithoutLast(""), "");
}

TEST(CardEntryTest, PaysWhenItAgreesWithTheAmountDueToTheCent) {
  struct Case {
    const char* entry;
    float due;
    std::optional<bool> pays;  // none: not a number
  };
  // The separator is a comma, so "12.50" is no number, and neither is an entry that ends in the
  // comma. "12,505" is a number but half a cent off, so it is refused.
  const std::vector<Case> cases{
      {"12,50", 12.5f, true},    {"12,5", 12.5f, true},        {"12", 12.0f, true},
      {"37,4", 37.4f, true},     {"37,40", 37.4f, true},       {"0,3", 0.1f + 0.2f, true},
      {"12,51", 12.5f, false},   {"12,505", 12.5f, false},     {"125", 12.5f, false},
      {"", 12.5f, std::nullopt}, {"12,", 12.5f, std::nullopt}, {"12.50", 12.5f, std::nullopt}};
  for (const Case& c : cases) {
    const std::optional<double> entered = ParseCardEntry(c.entry);
    // Stops the test on a mismatch, because c.pays is dereferenced below whenever the entry
    // parsed.
    ASSERT_EQ(entered.has_value(), c.pays.has_value()) << c.entry;
    if (entered) {
      EXPECT_EQ(CardEntryPays(*entered, c.due), *c.pays) << c.entry;
    }
  }
}

TEST(FormatAmountTest, TwoDecimalsWithTheKeysSeparator) {
  EXPECT_EQ(FormatAmount(12.5f), "12,50");
  EXPECT_EQ(FormatAmount(2.6f), "2,60");
  EXPECT_EQ(FormatAmount(1234.0f), "1234,00");
  // A tiny negative residue must print without a minus sign.
  EXPECT_EQ(FormatAmount(-0.0000015f), "0,00");
  // What is displayed can be typed back in: the text for 37.4 parses and pays 37.4.
  ASSERT_TRUE(ParseCardEntry(FormatAmount(37.4f)));
  EXPECT_TRUE(CardEntryPays(*ParseCardEntry(FormatAmount(37.4f)), 37.4f));
}

}  // namespace
}  // namespace game::checkout
