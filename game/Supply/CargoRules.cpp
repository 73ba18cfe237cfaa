#include "game/Supply/CargoRules.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/text/Rounding.h"
#include "game/Progress/SettingChecks.h"

namespace game::supply {

namespace {

// A whole decimal number, digits only: an entry has no signs or blanks.
std::optional<int> Number(std::string_view text) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  int value = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || rest != text.data() + text.size()) return std::nullopt;
  return value;
}

// The average units per box when it is at least one whole unit, else 0: with no box there is
// nothing to average over, and an average below one unit would charge nothing per box.
float ChargeablePerBox(const BoxBooks& books) {
  const int boxes = SaturatingAdd(books.boxesInStock, books.boxesPlaced);
  if (boxes <= 0) return 0.0f;
  const float perBox = static_cast<float>(books.unitsInBoxes) / static_cast<float>(boxes);
  return perBox >= 1.0f ? perBox : 0.0f;
}

}  // namespace

std::string FormatEntry(const BoxEntry& entry) {
  return std::to_string(entry.box) + "," + std::to_string(entry.product) + "," +
         std::to_string(entry.quantity);
}

std::optional<BoxEntry> ParseEntry(std::string_view text) {
  const std::size_t first = text.find(',');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find(',', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto box = Number(text.substr(0, first));
  const auto product = Number(text.substr(first + 1, second - first - 1));
  const auto quantity = Number(text.substr(second + 1));
  if (!box || !product || !quantity) return std::nullopt;
  return BoxEntry{*box, *product, *quantity};
}

std::vector<BoxEntry> PackBoxes(std::span<const InvoiceLine> lines) {
  std::vector<BoxEntry> entries;
  int fill = 0;
  int box = 0;
  for (const InvoiceLine& line : lines) {
    if (fill + line.quantity <= kBoxCapacity) {
      entries.push_back({box, line.product, line.quantity});
      fill += line.quantity;
      continue;
    }
    const int fits = kBoxCapacity - fill;
    entries.push_back({box, line.product, fits});
    int rest = line.quantity - fits;
    while (rest > kBoxCapacity) {
      entries.push_back({++box, line.product, kBoxCapacity});
      rest -= kBoxCapacity;
    }
    entries.push_back({++box, line.product, rest});
    fill = rest;
  }
  return entries;
}

int BoxCount(int units) {
  if (units <= 0) return 0;
  return units / kBoxCapacity + (units % kBoxCapacity != 0 ? 1 : 0);
}

int OrderPrice(float total) {
  const long long whole = engine::RoundHalfToEven(static_cast<double>(total));
  return static_cast<int>(std::clamp<long long>(whole, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

void PlaceBox(BoxBooks& books, int change) {
  const int placed = std::max(0, SaturatingAdd(books.boxesPlaced, change));
  const int boxes = SaturatingAdd(books.boxesInStock, placed);
  float capacity = 0.0f;
  if (boxes > 0) {
    const float perBox = static_cast<float>(books.unitsInBoxes) / static_cast<float>(boxes);
    capacity = books.recompute ? perBox * static_cast<float>(placed)
                               : books.capacity + perBox * static_cast<float>(change);
  }
  books.recompute = false;
  books.boxesPlaced = placed;
  books.capacity = capacity;
}

bool BoxUsedUp(const BoxBooks& books) {
  const float perBox = ChargeablePerBox(books);
  return perBox > 0.0f && perBox <= static_cast<float>(books.unitsSold);
}

int ChargeSales(BoxBooks& books, int rackBoxesFound) {
  const float perBox = ChargeablePerBox(books);  // once: the loop uses up boxes of this size
  if (perBox <= 0.0f) return 0;
  const int whole = static_cast<int>(perBox);
  int usedOnRacks = 0;
  while (perBox <= static_cast<float>(books.unitsSold)) {
    books.unitsSold -= whole;
    books.unitsInBoxes = std::max(0, books.unitsInBoxes - whole);
    if (perBox > static_cast<float>(books.unitsSold)) {
      // The remainder comes out of the box contents at once.
      books.unitsInBoxes = std::max(0, books.unitsInBoxes - books.unitsSold);
      books.unitsSold = 0;
    }
    if (usedOnRacks < rackBoxesFound) {
      ++usedOnRacks;
      books.recompute = true;
      PlaceBox(books, -1);
    } else if (books.boxesInStock > 0) {
      --books.boxesInStock;
    } else if (books.boxesPlaced > 0) {
      // Counted on a rack but not found there: that count is what is used up.
      books.recompute = true;
      PlaceBox(books, -1);
    } else {
      break;  // no box left to use up
    }
  }
  return usedOnRacks;
}

}  // namespace game::supply
