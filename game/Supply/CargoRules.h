#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The supply chain's arithmetic, free of scenes and settings: how an invoice packs into cargo
// boxes, what an order costs, and the books of the boxes that give the display capacity.
namespace game::supply {

inline constexpr int kBoxCapacity = 20;  // units one cargo box holds

// One (box, product) part of a packed order; as text "box,product,quantity" ("0,12,20").
struct BoxEntry {
  int box = 0;
  int product = 0;
  int quantity = 0;
  bool operator==(const BoxEntry&) const = default;
};

std::string FormatEntry(const BoxEntry& entry);
// None for text that is not three decimal numbers separated by commas.
std::optional<BoxEntry> ParseEntry(std::string_view text);

// An invoice line: `quantity` units of `product`.
struct InvoiceLine {
  int product = 0;
  int quantity = 0;
};

// Fills boxes of kBoxCapacity units in the order of `lines`, splitting a line over as many boxes
// as it needs; the part that still fits the current box may be 0 units.
std::vector<BoxEntry> PackBoxes(std::span<const InvoiceLine> lines);

// Boxes an invoice of `units` needs: 0 for none, else the whole number of boxes that hold them.
int BoxCount(int units);

// What an invoice total costs in whole money: the nearest whole number, halves to the even
// neighbour (22.5 -> 22, 23.5 -> 24); held inside the range of int.
int OrderPrice(float total);

// The settings the box accounting keeps, read before and written after each change.
struct BoxBooks {
  int unitsInBoxes = 0;  // delivered in boxes and not yet charged off as sold
  int boxesInStock = 0;  // in the stock room
  int boxesPlaced = 0;   // standing on stock racks
  float capacity = 0.0f;
  int unitsSold = 0;  // sold and not yet charged against a box
  // The capacity is set from scratch at the next box change (after a delivery or a box used
  // up): the average per box times the boxes placed.
  bool recompute = false;
};

// A box was put on a stock rack (+1) or taken off one (-1), the caller having already moved it
// between stock room and rack or destroyed it: the average per box is added or taken away, or
// the capacity recomputed when due. With no box anywhere there is no capacity.
void PlaceBox(BoxBooks& books, int change);

// Whether the units sold reach an average box's worth, so that ChargeSales uses up a box.
bool BoxUsedUp(const BoxBooks& books);

// Charges sold units against boxes: every average box's worth sold uses up one box, taken from
// a stock rack while `rackBoxesFound` lasts (the count is lowered by one each), else from the
// stock room, else one counted on a rack that could not be found. Returns how many of the found
// rack boxes were used up. An average below one whole unit charges nothing and uses up no box,
// and no count goes below 0.
int ChargeSales(BoxBooks& books, int rackBoxesFound);

}  // namespace game::supply
