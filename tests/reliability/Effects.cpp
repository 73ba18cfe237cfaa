#include "tests/reliability/Effects.h"

#include <algorithm>
#include <cmath>

#include "game/Supply/CargoRules.h"

namespace reliability {

namespace {

constexpr float kOrderWait = 10.0f;  // seconds from paying at the store to the boxes on its pad
// The game counts its seconds in whole frames, each second ending on the first frame past it,
// so its countdown runs up to a few frames behind the harness's clock, and a frame ahead where
// the harness's clock only says "one of these frames".
constexpr float kClockSlack = 0.3f;
constexpr float kItemSpacing = 0.5f;  // along a section, by the item's place in it

game::supply::BoxBooks BooksOf(const StoreState& s) {
  return {s.unitsInBoxes, s.cargoBoxes, s.boxesOnRacks, s.capacity, s.unitsSold, s.recompute};
}

void StoreBooks(StoreState& s, const game::supply::BoxBooks& books) {
  s.unitsInBoxes = books.unitsInBoxes;
  s.cargoBoxes = books.boxesInStock;
  s.boxesOnRacks = books.boxesPlaced;
  s.capacity = books.capacity;
  s.unitsSold = books.unitsSold;
  s.recompute = books.recompute;
}

// A box put on or taken off a rack, once it has left or reached the stock room.
void MoveBox(StoreState& s, int change) {
  game::supply::BoxBooks books = BooksOf(s);
  game::supply::PlaceBox(books, change);
  StoreBooks(s, books);
}

// The game uses up the newest box it finds on a rack.
void RemoveNewestBox(StoreState& s) {
  std::vector<ShelfItem>* newestSection = nullptr;
  std::size_t newest = 0;
  for (PlacedObject& object : s.objects) {
    for (auto& section : object.sections) {
      for (std::size_t i = 0; i < section.size(); ++i) {
        if (section[i].product != kCargoBox) continue;
        if (!newestSection || section[i].born > (*newestSection)[newest].born) {
          newestSection = &section;
          newest = i;
        }
      }
    }
  }
  if (newestSection) newestSection->erase(newestSection->begin() + static_cast<long>(newest));
}

void RankBoxes(StoreState& s) {
  s.lastBorn = 0;
  for (PlacedObject& object : s.objects) {
    for (auto& section : object.sections) {
      for (ShelfItem& item : section) {
        if (item.product == kCargoBox) item.born = ++s.lastBorn;
      }
    }
  }
}

}  // namespace

void PutOn(StoreState& s, std::size_t object, int section, int product, int perSection) {
  auto& items = s.objects[object].sections[static_cast<std::size_t>(section)];
  if (static_cast<int>(items.size()) >= perSection) return;
  const float x = kItemSpacing * static_cast<float>(items.size());
  if (product == kCargoBox) {
    --s.cargoBoxes;
    items.push_back({product, x, ++s.lastBorn});
    MoveBox(s, +1);
    return;
  }
  if (s.onDisplay >= static_cast<int>(s.capacity)) return;  // over display capacity
  const std::optional<std::size_t> slot = ProductSlot(product);
  if (!slot) return;
  --s.stock[*slot];
  items.push_back({product, x, 0});
  ++s.onDisplay;
}

void TakeBack(StoreState& s, std::size_t object, int section) {
  auto& items = s.objects[object].sections[static_cast<std::size_t>(section)];
  if (items.empty()) return;
  const int product = items.back().product;
  items.pop_back();
  if (product == kCargoBox) {
    ++s.cargoBoxes;
    MoveBox(s, -1);
    return;
  }
  s.onDisplay = std::max(0, s.onDisplay - 1);
  if (const std::optional<std::size_t> slot = ProductSlot(product)) ++s.stock[*slot];
}

void PlaceOrder(StoreState& s, const Invoice& invoice) {
  s.para -= invoice.price;
  s.spentOnOrders += invoice.price;
  for (std::size_t slot = 0; slot < kProducts.size(); ++slot)
    s.ordered[slot] += invoice.units[slot];
  OrderUnderWay order;
  order.units = invoice.units;
  order.boxes = game::supply::BoxCount(Units(invoice.units));
  order.point = invoice.point;
  // The wholesaler lays the boxes out on the next frame.
  const bool atOnce = invoice.point == kWholesalerPad;
  order.soonest = atOnce ? 0.0f : kOrderWait - kClockSlack;
  order.latest = atOnce ? kClockSlack : kOrderWait + kClockSlack;
  s.order = order;
}

void Collect(StoreState& s) {
  if (!s.order) return;
  for (std::size_t slot = 0; slot < kProducts.size(); ++slot) s.stock[slot] += s.order->units[slot];
  s.unitsInBoxes += Units(s.order->units);
  s.cargoBoxes += s.order->boxes;
  s.boxesIn += s.order->boxes;
  s.recompute = true;
  s.order.reset();
}

void BookSale(StoreState& s, int units) {
  s.unitsSold += units;
  s.onDisplay = std::max(0, s.onDisplay - units);
  game::supply::BoxBooks books = BooksOf(s);
  const int onRacks = game::supply::BoxUsedUp(books) ? RackBoxes(s.objects) : 0;
  const int inStockBefore = books.boxesInStock;
  const int usedOnRacks = game::supply::ChargeSales(books, onRacks);
  // Boxes that are gone: from the stock room and off the racks (a box counted on a rack but
  // not standing there goes from the count alone).
  s.boxesIn -= inStockBefore - books.boxesInStock + usedOnRacks;
  for (int n = 0; n < usedOnRacks; ++n) RemoveNewestBox(s);
  StoreBooks(s, books);
}

void Elapse(StoreState& s, float soonestBy, float latestBy) {
  if (!s.order) return;
  s.order->soonest = std::max(0.0f, s.order->soonest - soonestBy);
  s.order->latest = std::max(0.0f, s.order->latest - latestBy);
}

void Relaunch(StoreState& s) {
  RankBoxes(s);
  if (!s.order) return;
  OrderUnderWay& order = *s.order;
  if (order.point == kWholesalerPad || order.Arrived()) {
    order.soonest = order.latest = 0.0f;
    return;
  }
  // The saved whole seconds start again from the launch.
  order.soonest = std::max(0.0f, std::ceil(order.soonest) - kClockSlack);
  order.latest = std::ceil(order.latest) + kClockSlack;
}

StoreState Resumed(StoreState expected, const StoreState& found) {
  expected.objects = found.objects;
  expected.recompute = found.recompute;
  RankBoxes(expected);
  if (expected.order && found.order) {
    // The badge shows s from the moment s seconds are left until one second later.
    const float saved = found.order->soonest;
    expected.order->soonest = saved > 0.0f ? std::max(0.0f, saved - 1.0f - kClockSlack) : 0.0f;
    expected.order->latest = saved > 0.0f ? saved + kClockSlack : 0.0f;
  }
  return expected;
}

bool SavedSecondsFit(int saved, const OrderUnderWay& expected) {
  if (expected.point == kWholesalerPad) return saved == 0;
  return saved >= static_cast<int>(std::ceil(expected.soonest)) &&
         saved <= static_cast<int>(std::ceil(expected.latest));
}

}  // namespace reliability
