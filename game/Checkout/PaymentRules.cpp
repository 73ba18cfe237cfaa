/*
 * Prices a customer's bag, works out the cash handed over for it, and edits and checks the amount
 * typed at the card terminal. AmountDue sums ChargedPrice over the bag, and ChargedPrice leaves
 * the accept test to WithinTolerance. No state is kept: the entry functions take a string and
 * return the edited one, so a caller has to store the result.
 */
#include "game/Checkout/PaymentRules.h"

#include <cmath>

#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "game/Supply/CargoRules.h"

namespace game::checkout {

namespace {

constexpr float kOverpricedCharge = 5.0f;

}  // namespace

engine::Culture RegisterCulture() {
  return engine::Culture(std::string(kCardSeparator), "");
}

std::string FormatAmount(float amount) {
  return engine::Format00(amount, RegisterCulture());
}

bool WithinTolerance(float sale, float purchase, float tolerance) {
  return sale - purchase <= tolerance * purchase;
}

float ChargedPrice(float sale, float purchase, float tolerance) {
  // With purchase 10 and tolerance 0.5, a sale price of 14 is charged as 14, while 18 is charged
  // as 10 + 5 = 15.
  return WithinTolerance(sale, purchase, tolerance) ? sale : purchase + kOverpricedCharge;
}

float AmountDue(std::span<const int> bag, const PriceList& prices) {
  float due = 0.0f;
  for (const int product : bag) {
    // The two lists may differ in length, so the index has to fit both.
    if (product < 0 || static_cast<std::size_t>(product) >= prices.sale.size() ||
        static_cast<std::size_t>(product) >= prices.purchase.size()) {
      continue;
    }
    const auto i = static_cast<std::size_t>(product);
    due += ChargedPrice(prices.sale[i], static_cast<float>(prices.purchase[i]), prices.tolerance);
  }
  return due;
}

int BookedMoney(float amount) {
  return supply::OrderPrice(amount);  // the same whole-money rounding as an invoice
}

float CashHandedOver(float due, std::span<const int> denominations, int draw) {
  std::optional<int> taken;
  if (draw == 0) {
    for (const int d : denominations) {
      if (due > static_cast<float>(d)) {
        taken = d;
        break;
      }
    }
  } else if (draw == 1) {
    // The test runs before the decrement, so the body sees the last index down to 1, and a list of
    // one or none is skipped.
    for (std::size_t i = denominations.size(); i-- > 1;) {
      if (due > static_cast<float>(denominations[i])) {
        taken = denominations[i];
        break;
      }
    }
  }
  // No denomination lies below the amount, or the draw asks for exact payment. A zero one would
  // make the fmod below NaN.
  if (!taken || *taken <= 0) return due;
  const float d = static_cast<float>(*taken);
  // For 130 and a 50 note this gives 130 - 30 + 50 = 150; an exact 100 still becomes 150.
  return due - std::fmod(due, d) + d;
}

bool ChangeSettled(float remaining) {
  return std::fabs(remaining) < kChangeTolerance;
}

std::string WithDigit(std::string entry, int digit) {
  if (digit < 0 || digit > 9 || entry.size() >= kCardEntryLength) return entry;
  entry.push_back(static_cast<char>('0' + digit));
  return entry;
}

std::string WithSeparator(std::string entry, std::string_view key) {
  if (entry.empty() || entry.size() >= kCardEntryLength ||
      entry.find(kCardSeparator) != std::string::npos) {
    return entry;
  }
  entry.append(key);
  return entry;
}

std::string WithoutLast(std::string entry) {
  if (!entry.empty()) entry.pop_back();
  return entry;
}

std::optional<double> ParseCardEntry(std::string_view entry) {
  return engine::ParseDecimal(entry, RegisterCulture());
}

bool CardEntryPays(double entered, float due) {
  // Comparing whole cents hides float error: 12.3f widened to double is not 12.3, yet both round
  // to 1230.
  return std::llround(entered * 100.0) == std::llround(static_cast<double>(due) * 100.0);
}

}  // namespace game::checkout
