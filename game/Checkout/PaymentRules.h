#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"

// The register's sums and the payment panels' entry rules, free of the scene.
namespace game::checkout {

// The card terminal's separator key and the register's amounts use this culture, whatever
// the device's, so the key the player presses is the separator the entry is read with.
inline constexpr std::string_view kCardSeparator = ",";
engine::Culture RegisterCulture();
// Amounts at the register: two decimals with kCardSeparator ("12,50").
std::string FormatAmount(float amount);

// A sale price the customer accepts: no more than `tolerance` times the purchase price above it.
bool WithinTolerance(float sale, float purchase, float tolerance);
// What one unit costs at the register: its sale price when the customer accepts it, else the
// purchase price and 5.
float ChargedPrice(float sale, float purchase, float tolerance);

// The catalogue a bag is charged from, by product index.
struct PriceList {
  std::span<const float> sale;
  std::span<const int> purchase;
  float tolerance = 0.0f;
};
// The bag's amount due, summed in single precision in bag order. A product the list has no
// price for is left out of the sum.
float AmountDue(std::span<const int> bag, const PriceList& prices);

// A decimal amount booked to whole money: nearest whole number, halves to the even neighbour.
int BookedMoney(float amount);

// The cash a customer hands over for `due`: draw 0 rounds up past the first denomination
// (largest first) the amount is above, draw 1 past the first from the smallest up (leaving the
// largest out), any other draw pays exactly. Rounding up goes to the next multiple strictly above.
float CashHandedOver(float due, std::span<const int> denominations, int draw);
// Change this close to 0 counts as given exactly: coin keys leave float residues behind.
inline constexpr float kChangeTolerance = 0.005f;
bool ChangeSettled(float remaining);

// Card terminal entry: at most 8 characters, one separator, never first.
inline constexpr std::size_t kCardEntryLength = 8;
std::string WithDigit(std::string entry, int digit);  // digits 0..9 only
std::string WithSeparator(std::string entry, std::string_view key);
std::string WithoutLast(std::string entry);
// The entry as a number; none for text that is not one ("", "12,").
std::optional<double> ParseCardEntry(std::string_view entry);
// The entry pays `due` when both agree to the cent (the amount is shown with two decimals).
bool CardEntryPays(double entered, float due);

}  // namespace game::checkout
