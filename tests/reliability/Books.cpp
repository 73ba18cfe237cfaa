/*
 * Audits a store against the harness's books and a running game against its own saved settings,
 * giving one line of text for each mismatch and an empty list when all agree. Imbalances works
 * with sums that stay the same while money, goods and boxes move about, so it finds loss and
 * duplication alike. Both functions carry on past a mismatch and change nothing they are given.
 */
#include "tests/reliability/Books.h"

namespace reliability {

namespace {

std::string N(long long value) {
  return std::to_string(value);
}

// Boxes the saved order has waiting on `point`.
int Waiting(const std::optional<OrderUnderWay>& order, int point) {
  // Until `soonest` has run down to 0 the pad is expected to be empty.
  return order && order->point == point && order->soonest <= 0.0f ? order->boxes : 0;
}

}  // namespace

std::vector<std::string> Imbalances(const StoreState& books, const StoreState& found,
                                    const Prices& prices) {
  std::vector<std::string> out;
  // With 1000 put in, buying an object for 300 leaves Para at 700 and the money held at 1000. An
  // order for 200 then lowers the held money to 800 and raises spentOnOrders to 200, so the sum is
  // still 1000.
  const long long held = MoneyHeld(found, prices);
  if (held + books.spentOnOrders != books.paidIn) {
    out.push_back("Para " + N(found.para) + " + store objects " + N(held - found.para) +
                  " + orders " + N(books.spentOnOrders) + " = " + N(held + books.spentOnOrders) +
                  ", but the harness put in " + N(books.paidIn));
  }
  for (std::size_t slot = 0; slot < kProducts.size(); ++slot) {
    const int onShelves = ItemsOf(found.objects, kProducts[slot]);
    const int onItsWay = found.order ? found.order->units[slot] : 0;
    const int units = found.stock[slot] + onShelves + onItsWay;
    // With 5 handed out and 10 ordered, 3 in stock, 2 on shelves and 10 on their way balance at
    // 15. handedOut sums differences, so setting the stock from 12 to 4 adds -8.
    if (units == books.handedOut[slot] + books.ordered[slot]) continue;
    out.push_back("product " + N(kProducts[slot]) + ": " + N(found.stock[slot]) + " in stock + " +
                  N(onShelves) + " on shelves + " + N(onItsWay) + " on their way = " + N(units) +
                  ", but the harness handed out " + N(books.handedOut[slot]) + " and ordered " +
                  N(books.ordered[slot]));
  }
  const int onRacks = RackBoxes(found.objects);
  if (found.cargoBoxes + onRacks != books.boxesIn) {
    out.push_back("cargo boxes: " + N(found.cargoBoxes) + " in the stock room + " + N(onRacks) +
                  " on racks, but " + N(books.boxesIn) + " were collected and not used up");
  }
  // The counts go with the shelves, by an offset sales (or an earlier fault) left.
  const int displayGap = found.onDisplay - DisplayItems(found.objects);
  // The gaps are compared, not the counts: if the books show 18 counted with 20 on shelves, a
  // found 13 with 15 has the same gap of -2 and passes.
  const int expectedDisplayGap = books.onDisplay - DisplayItems(books.objects);
  if (displayGap != expectedDisplayGap) {
    out.push_back("AktifUrunAdet is " + N(found.onDisplay) + " with " +
                  N(DisplayItems(found.objects)) + " goods on shelves, expected a difference of " +
                  N(expectedDisplayGap));
  }
  const int rackGap = found.boxesOnRacks - onRacks;
  const int expectedRackGap = books.boxesOnRacks - RackBoxes(books.objects);
  if (rackGap != expectedRackGap) {
    out.push_back("AktifKutuAdet is " + N(found.boxesOnRacks) + " with " + N(onRacks) +
                  " boxes on racks, expected a difference of " + N(expectedRackGap));
  }
  return out;
}

std::vector<std::string> SignsDiffer(const GameView& view, int rackBoxes) {
  std::vector<std::string> out;
  const std::optional<OrderUnderWay>& order = view.state.order;
  const CargoSigns& signs = view.signs;
  if (signs.underWay != order.has_value()) {
    out.push_back(std::string("GameManager.BekleyenKargoVar is ") +
                  (signs.underWay ? "true" : "false") + " while the saved order is " +
                  DescribeOrder(order));
  }
  const struct {
    int point;
    int boxes;
  } pads[] = {{kStorePad, signs.storePadBoxes}, {kWholesalerPad, signs.wholesalerPadBoxes}};
  // Both pads are checked, so boxes on the wrong one give two entries: one for the pad that should
  // hold them and one for the pad that should not.
  for (const auto& pad : pads) {
    if (pad.boxes == Waiting(order, pad.point)) continue;
    out.push_back("TeslimKonumlar[" + N(pad.point) + "] holds " + N(pad.boxes) +
                  " boxes while the saved order is " + DescribeOrder(order));
  }
  // With no order under way the saved unit count is not looked at.
  if (order && signs.savedUnits != Units(order->units)) {
    out.push_back("BekleyenKargoUrunAdet is " + N(signs.savedUnits) + ", but its entries hold " +
                  N(Units(order->units)) + " units");
  }
  if (signs.taggedBoxes != rackBoxes) {
    out.push_back("the game counts " + N(signs.taggedBoxes) + " cargo boxes on racks, expected " +
                  N(rackBoxes));
  }
  return out;
}

}  // namespace reliability
