/*
 * Compares, describes and totals store states, both the expected ones and those read from the
 * game. Layouts are compared without regard to the order of the objects, but the order of items
 * within a section counts. The counting helpers build on one another and feed
 * WithBooksFromContents, which derives a fresh set of books from what a store holds. Functions
 * that sort or rewrite work on copies, so the caller's state is untouched.
 */
#include "tests/reliability/StoreState.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tests/reliability/Fixtures.h"

namespace reliability {

namespace {

bool Before(const PlacedObject& a, const PlacedObject& b) {
  if (a.type != b.type) return a.type < b.type;
  if (!SameFloat(a.x, b.x)) return a.x < b.x;
  return a.z < b.z;
}

// The born number is left out, as found items do not carry it. Checking the section count first
// keeps the indexing into b in range.
bool SameObject(const PlacedObject& a, const PlacedObject& b) {
  if (a.type != b.type || !SameFloat(a.x, b.x) || !SameFloat(a.y, b.y) || !SameFloat(a.z, b.z) ||
      a.sections.size() != b.sections.size()) {
    return false;
  }
  for (std::size_t s = 0; s < a.sections.size(); ++s) {
    const auto& left = a.sections[s];
    const auto& right = b.sections[s];
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
      if (left[i].product != right[i].product || !SameFloat(left[i].x, right[i].x)) return false;
    }
  }
  return true;
}

std::vector<PlacedObject> Sorted(std::vector<PlacedObject> objects) {
  std::sort(objects.begin(), objects.end(), Before);
  return objects;
}

}  // namespace

// The tolerance is absolute and inclusive: 2.0000 matches 2.0005 but not 2.002. NaN matches
// nothing, itself included.
bool SameFloat(float a, float b) {
  return std::fabs(a - b) <= 1e-3f;
}

bool SameLayout(const std::vector<PlacedObject>& a, const std::vector<PlacedObject>& b) {
  if (a.size() != b.size()) return false;
  const std::vector<PlacedObject> left = Sorted(a);
  const std::vector<PlacedObject> right = Sorted(b);
  for (std::size_t i = 0; i < left.size(); ++i) {
    if (!SameObject(left[i], right[i])) return false;
  }
  return true;
}

std::string DescribeLayout(const std::vector<PlacedObject>& objects) {
  if (objects.empty()) return "no store objects";
  std::ostringstream out;
  const char* separator = "";
  for (const PlacedObject& object : Sorted(objects)) {
    out << separator << Fixtures()[static_cast<std::size_t>(object.type)].name << " at " << object.x
        << " " << object.z;
    separator = ", ";
    // Objects with nothing on them get no braces; otherwise empty sections still show as bare
    // bars, so an item's section can be told.
    if (ItemsOnShelves({object}) == 0) continue;
    out << " {";
    for (std::size_t s = 0; s < object.sections.size(); ++s) {
      out << (s == 0 ? "" : "|");
      for (std::size_t i = 0; i < object.sections[s].size(); ++i) {
        out << (i == 0 ? "" : " ") << object.sections[s][i].product;
      }
    }
    out << "}";
  }
  return out.str();
}

std::string LayoutDifference(const std::vector<PlacedObject>& found,
                             const std::vector<PlacedObject>& expected) {
  // Each found object crosses out at most one expected object, so duplicates are counted: two
  // alike found where one was expected leaves one extra.
  std::vector<PlacedObject> missing = expected;
  std::vector<PlacedObject> extra;
  for (const PlacedObject& object : found) {
    const auto match = std::find_if(missing.begin(), missing.end(),
                                    [&](const PlacedObject& o) { return SameObject(o, object); });
    if (match != missing.end()) {
      missing.erase(match);
    } else {
      extra.push_back(object);
    }
  }
  std::string difference;
  if (!missing.empty()) difference = "without " + DescribeLayout(missing);
  if (!extra.empty())
    difference += (difference.empty() ? "with " : "; with ") + DescribeLayout(extra);
  return difference.empty() ? "the same" : difference;
}

std::string DescribeOrder(const std::optional<OrderUnderWay>& order) {
  if (!order) return "none";
  std::ostringstream out;
  for (std::size_t slot = 0; slot < kProducts.size(); ++slot) {
    if (order->units[slot] != 0) out << kProducts[slot] << "x" << order->units[slot] << " ";
  }
  out << "in " << order->boxes << (order->boxes == 1 ? " box" : " boxes") << " for TeslimKonumlar["
      << order->point << "], " << order->soonest;
  // A found order has equal ends and prints one number; an expected one may print a range such as
  // 5.5-6.
  if (!SameFloat(order->soonest, order->latest)) out << "-" << order->latest;
  out << " s";
  return out.str();
}

int ItemsOf(const std::vector<PlacedObject>& objects, int product) {
  int count = 0;
  for (const PlacedObject& object : objects) {
    for (const auto& section : object.sections) {
      count += static_cast<int>(
          std::count_if(section.begin(), section.end(),
                        [&](const ShelfItem& item) { return item.product == product; }));
    }
  }
  return count;
}

int ItemsOnShelves(const std::vector<PlacedObject>& objects) {
  int count = 0;
  for (const PlacedObject& object : objects) {
    for (const auto& section : object.sections) count += static_cast<int>(section.size());
  }
  return count;
}

// Boxes sit in the same sections as goods, so they are subtracted: 8 items of which 3 are boxes
// make 5 on display.
int DisplayItems(const std::vector<PlacedObject>& objects) {
  return ItemsOnShelves(objects) - RackBoxes(objects);
}

int RackBoxes(const std::vector<PlacedObject>& objects) {
  return ItemsOf(objects, kCargoBox);
}

int Units(const PerProduct& units) {
  int total = 0;
  for (int n : units) total += n;
  return total;
}

long long MoneyHeld(const StoreState& state, const Prices& prices) {
  long long money = state.para;
  for (const PlacedObject& object : state.objects) {
    // Throws std::out_of_range when the type has no price, so the prices must be read first.
    money += prices.objects.at(static_cast<std::size_t>(object.type));
  }
  return money;
}

// Past order spending is set to zero, so the money held now counts as all that was ever paid in.
// Units in an uncollected order still count as handed out: 4 in stock, 2 on shelves and 6 on order
// give 12. Boxes work alike: 3 in stock and 2 on racks give boxesIn 5.
StoreState WithBooksFromContents(StoreState found, const Prices& prices) {
  found.paidIn = MoneyHeld(found, prices);
  found.spentOnOrders = 0;
  found.ordered = {};
  for (std::size_t slot = 0; slot < kProducts.size(); ++slot) {
    found.handedOut[slot] = found.stock[slot] + ItemsOf(found.objects, kProducts[slot]) +
                            (found.order ? found.order->units[slot] : 0);
  }
  found.boxesIn = found.cargoBoxes + RackBoxes(found.objects);
  return found;
}

// Product 7 gives slot 2. A product outside the list gives nullopt, which callers must check
// before indexing a PerProduct.
std::optional<std::size_t> ProductSlot(int product) {
  const auto* at = std::find(kProducts.begin(), kProducts.end(), product);
  if (at == kProducts.end()) return std::nullopt;
  return static_cast<std::size_t>(at - kProducts.begin());
}

}  // namespace reliability
