/*
 * Checks the cargo rules as plain functions on values, without a scene: packing an invoice into
 * boxes, counting and pricing them, reading entries back from text and keeping the box books.
 * Tables feed the packing, placing and sales tests. The books cases copy a starting state, make
 * one call that changes the copy in place and compare every field with the expected state. PrintTo
 * and Describe only serve to make a failed comparison readable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/Supply/CargoRules.h"

namespace game::supply {

// GoogleTest finds this through the namespace of BoxEntry, so it has to stand outside the unnamed
// namespace below.
void PrintTo(const BoxEntry& e, std::ostream* out) {
  *out << FormatEntry(e);
}

namespace {

using ::testing::ElementsAreArray;

// A line is {product, quantity} and an entry is {box, product, units}. 45 units of product 7
// become 20 in box 0, 20 in box 1 and 5 in box 2.
struct PackCase {
  const char* name;
  std::vector<InvoiceLine> lines;
  std::vector<BoxEntry> entries;
};

class PackBoxesTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackBoxesTest, FillsBoxesOfTwentyInInvoiceOrder) {
  const PackCase& c = GetParam();
  const std::vector<BoxEntry> entries = PackBoxes(c.lines);
  // Compares order and length too, so a missing entry of 0 units fails as well.
  EXPECT_THAT(entries, ElementsAreArray(c.entries));
  // Ties packing to counting: 15 + 10 units end in box 1, so two boxes were used, and BoxCount(25)
  // must also give 2.
  int units = 0;
  for (const InvoiceLine& line : c.lines) units += line.quantity;
  // The last box number + 1 is the box count the order page showed.
  const int boxes = entries.empty() ? 0 : entries.back().box + 1;
  EXPECT_EQ(boxes, BoxCount(units));
}

INSTANTIATE_TEST_SUITE_P(
    Invoices, PackBoxesTest,
    ::testing::Values(
        PackCase{"OneProductOverThreeBoxes", {{7, 45}}, {{0, 7, 20}, {1, 7, 20}, {2, 7, 5}}},
        PackCase{"SecondProductSplitAcrossBoxes",
                 {{1, 15}, {2, 10}},
                 {{0, 1, 15}, {0, 2, 5}, {1, 2, 5}}},
        // The first box is full: the second product's part in it is 0 units.
        PackCase{"FullBoxLeavesAnEmptyPart", {{1, 20}, {2, 5}}, {{0, 1, 20}, {0, 2, 0}, {1, 2, 5}}},
        PackCase{"ExactlyTwoBoxesOfOneProduct", {{3, 40}}, {{0, 3, 20}, {1, 3, 20}}},
        PackCase{
            "SmallLinesShareABox", {{0, 3}, {4, 7}, {32, 10}}, {{0, 0, 3}, {0, 4, 7}, {0, 32, 10}}},
        PackCase{"NothingOrdered", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CargoRules, BoxCountIsTheWholeBoxesTheUnitsNeed) {
  // Counts around each multiple of 20 show the rounding up: 20 units fit in one box and 21 need
  // two. A negative count needs none.
  const std::vector<std::pair<int, int>> cases{{0, 0},  {1, 1},  {20, 1}, {21, 2},
                                               {40, 2}, {41, 3}, {81, 5}, {-3, 0}};
  for (const auto& [units, boxes] : cases) EXPECT_EQ(BoxCount(units), boxes) << units << " units";
}

TEST(CargoRules, OrderPriceRoundsHalvesToTheEvenNeighbour) {
  // These totals are exact in binary, so the halves are true halves: 22.5 goes down to 22 and 23.5
  // up to 24, both even.
  const std::vector<std::pair<float, int>> cases{{22.5f, 22},  {23.5f, 24}, {2.5f, 2},
                                                 {3.5f, 4},    {60.0f, 60}, {45.25f, 45},
                                                 {45.75f, 46}, {0.5f, 0},   {1.5f, 2}};
  for (const auto& [total, price] : cases) EXPECT_EQ(OrderPrice(total), price) << total;
  // Converting such a float straight to int is undefined in C++, so the limits are part of the
  // rule: too large gives the largest int, and not-a-number gives 0.
  EXPECT_EQ(OrderPrice(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(OrderPrice(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(CargoRules, EntriesReadBackAsWritten) {
  EXPECT_EQ(FormatEntry({0, 12, 20}), "0,12,20");
  EXPECT_EQ(ParseEntry("0,12,20"), (BoxEntry{0, 12, 20}));
  // Zero units must be readable, because PackBoxes writes such an entry when a product begins at a
  // full box.
  EXPECT_EQ(ParseEntry("3,0,0"), (BoxEntry{3, 0, 0}));
  // One wrong part rejects the whole text: a missing or extra field, a letter, a sign, a leading
  // space, an empty field, or a number too large for an int.
  for (const char* bad :
       {"", "1,2", "1,2,3,4", "a,2,3", "1,-2,3", " 1,2,3", "1,2,", "1,,3", "99999999999,1,1"}) {
    EXPECT_EQ(ParseEntry(bad), std::nullopt) << '"' << bad << '"';
  }
}

// The books before and after one change; each case is one line of the box accounting.
struct BooksCase {
  const char* name;
  BoxBooks before;
  int change;  // PlaceBox's argument
  BoxBooks after;
};

// Capacities are compared exactly, which works because the tables use whole numbers that a float
// holds without error.
bool SameBooks(const BoxBooks& a, const BoxBooks& b) {
  return a.unitsInBoxes == b.unitsInBoxes && a.boxesInStock == b.boxesInStock &&
         a.boxesPlaced == b.boxesPlaced && a.capacity == b.capacity && a.unitsSold == b.unitsSold &&
         a.recompute == b.recompute;
}

std::string Describe(const BoxBooks& b) {
  return "N=" + std::to_string(b.unitsInBoxes) + " stock=" + std::to_string(b.boxesInStock) +
         " placed=" + std::to_string(b.boxesPlaced) + " capacity=" + std::to_string(b.capacity) +
         " sold=" + std::to_string(b.unitsSold) + (b.recompute ? " recompute" : "");
}

class PlaceBoxTest : public ::testing::TestWithParam<BooksCase> {};

// The capacity follows the average content of all boxes, in stock and placed, counted after the
// change. For the first box that is 40 / (1 + 1) = 20 on the rack, and a second one at the same
// average brings 40. PlaceBox leaves the stock count as it is and clears the recompute mark.
TEST_P(PlaceBoxTest, BoxChangesOnRacksSetTheCapacity) {
  BoxBooks books = GetParam().before;
  PlaceBox(books, GetParam().change);
  EXPECT_TRUE(SameBooks(books, GetParam().after)) << Describe(books);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PlaceBoxTest,
    ::testing::Values(
        // Two boxes of 40 units collected, then put on a rack one after the other.
        BooksCase{
            "FirstBoxAfterDelivery", {40, 1, 0, 0.0f, 0, true}, +1, {40, 1, 1, 20.0f, 0, false}},
        BooksCase{"SecondBoxAddsTheAverage",
                  {40, 0, 1, 20.0f, 0, false},
                  +1,
                  {40, 0, 2, 40.0f, 0, false}},
        BooksCase{"TakingOneOffSubtractsIt",
                  {40, 1, 2, 40.0f, 0, false},
                  -1,
                  {40, 1, 1, 20.0f, 0, false}},
        BooksCase{"NoBoxLeftNoCapacity", {0, 0, 1, 20.0f, 0, true}, -1, {0, 0, 0, 0.0f, 0, false}},
        BooksCase{
            "PlacedNeverBelowZero", {10, 1, 0, 5.0f, 0, true}, -1, {10, 1, 0, 0.0f, 0, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// rackBoxesFound is what the caller really found on the racks, which may be less than the books'
// boxesPlaced. usedOnRacks is the expected return value and counts only boxes that were found.
struct ChargeCase {
  const char* name;
  BoxBooks before;
  int rackBoxesFound;
  BoxBooks after;
  int usedOnRacks;
};

class ChargeSalesTest : public ::testing::TestWithParam<ChargeCase> {};

// A box is used up once the sales reach the average content. With 40 units in 2 boxes that is 20:
// after 19 sales nothing changes and the sales stay on the books, while the twentieth takes one
// box and its 20 units and sets the sales back to 0.
TEST_P(ChargeSalesTest, SoldUnitsUseUpBoxes) {
  const ChargeCase& c = GetParam();
  BoxBooks books = c.before;
  EXPECT_EQ(ChargeSales(books, c.rackBoxesFound), c.usedOnRacks);
  EXPECT_TRUE(SameBooks(books, c.after)) << Describe(books);
}

// If no rack box was found, the stock room's count pays, and if that is 0 too, the placed count
// drops; both return 0. For 45 sales at an average of 20, two boxes take 40 units, and the other 5
// reduce the last box from 20 to 15, which also becomes the capacity. Where the average is below
// one unit, or there are no boxes, the books stay unchanged and the sales remain open.
INSTANTIATE_TEST_SUITE_P(
    Sales, ChargeSalesTest,
    ::testing::Values(
        ChargeCase{"NineteenOfTwentyUseUpNothing",
                   {40, 0, 2, 40.0f, 19, false},
                   2,
                   {40, 0, 2, 40.0f, 19, false},
                   0},
        ChargeCase{"TwentiethUsesUpAPlacedBox",
                   {40, 0, 2, 40.0f, 20, false},
                   2,
                   {20, 0, 1, 20.0f, 0, false},
                   1},
        ChargeCase{"WithoutRackBoxesTheStockRoomPays",
                   {40, 2, 0, 0.0f, 20, false},
                   0,
                   {20, 1, 0, 0.0f, 0, false},
                   0},
        // 45 sold against an average of 20: two boxes, the last 5 units out of the third's.
        ChargeCase{"RemainderComesOutOfTheContents",
                   {60, 0, 3, 60.0f, 45, false},
                   3,
                   {15, 0, 1, 15.0f, 0, false},
                   2},
        // Counted on a rack but not found there: the stock room's count pays instead.
        ChargeCase{"MissingRackBoxesChargeTheStockRoom",
                   {40, 1, 1, 20.0f, 20, false},
                   0,
                   {20, 0, 1, 20.0f, 0, false},
                   0},
        // Fault 1: no units left in two boxes; the loop used to run for ever.
        ChargeCase{
            "EmptyBoxesEndTheCharge", {0, 1, 1, 0.0f, 5, false}, 1, {0, 1, 1, 0.0f, 5, false}, 0},
        ChargeCase{"LessThanAUnitPerBoxEndsToo",
                   {1, 2, 0, 0.0f, 3, false},
                   0,
                   {1, 2, 0, 0.0f, 3, false},
                   0},
        // Fault 3: the stock room has no box left to give: it stays at 0.
        ChargeCase{"AnEmptyStockRoomStaysEmpty",
                   {100, 1, 0, 0.0f, 250, false},
                   0,
                   {0, 0, 0, 0.0f, 0, false},
                   0},
        ChargeCase{"ACountedBoxNotFoundIsUsedUp",
                   {40, 0, 2, 40.0f, 20, false},
                   0,
                   {20, 0, 1, 20.0f, 0, false},
                   0},
        ChargeCase{
            "NoBoxesNothingCharged", {0, 0, 0, 0.0f, 7, false}, 0, {0, 0, 0, 0.0f, 7, false}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::supply
