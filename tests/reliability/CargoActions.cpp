/*
 * Plays the supply side of the store: ordering goods, waiting for them, collecting them and
 * selling. Each change sent to the game goes with the matching change to the session's expected
 * state, which later checks are measured against. OrderPage keeps its own copy of the stepper, the
 * invoice and the total, because OrderGoods must know units and price before it decides whether to
 * order. CollectOrder works from the expected order, and after an order or a collection the player
 * is back in the entrance.
 */
#include "tests/reliability/CargoActions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/Supply/CargoRules.h"
#include "tests/reliability/Answers.h"
#include "tests/reliability/Effects.h"
#include "tests/reliability/FloorPlan.h"

namespace reliability {

namespace {

constexpr double kWholesaleShare = 0.75;
constexpr int kLargestStep = 30;  // units a tap adds, at most, as the harness sets the stepper

std::string Indexed(const char* name, int index) {
  return std::string(name) + "[" + std::to_string(index) + "]";
}

// The order page, worked with its buttons (the tablet open) or with the operations behind
// them, and the invoice it holds.
class OrderPage {
 public:
  // The place is settled here for the page's whole life: it decides the pick-up point, the price
  // share and, by hand, the buttons that open the page. `prices` is held by reference and must
  // outlive the page.
  OrderPage(Session& s, const Prices& prices, bool byHand, bool atWholesaler)
      : s_(s), prices_(prices), byHand_(byHand), share_(atWholesaler ? kWholesaleShare : 1.0) {
    invoice_.point = atWholesaler ? kWholesalerPad : kStorePad;
  }

  bool byHand() const { return byHand_; }

  void Open() {
    if (!byHand_) {
      s_.Do("call GameManager.StoreUrunPanelAc");
    } else if (invoice_.point == kWholesalerPad) {
      s_.Do("click ToptanciBtn");
    } else {
      s_.Do("click TabletAcBtn");
      s_.Do("click UrunSiparisBtn");
    }
    // Stops here if the page did not open, before any tap meant for it is sent.
    Expect(s_, "get active KargoSiparisBtn", "true");
  }

  // The stepper to `units` a tap: -10, -1, +1, +10 taps, or one call with the difference.
  void SetStep(int units) {
    // The operation takes a difference, not a target: from 1 to 30 it is sent 29, and nothing is
    // sent when the step already fits.
    if (!byHand_) {
      if (units != step_)
        s_.Do("call GameManager.StoreUrunAdetBelirle " + std::to_string(units - step_));
      step_ = units;
      return;
    }
    // From 1 to 30 this taps +10 twice to reach 21, then +1 nine times. `units` must be at least
    // 1: step_ is held at 1 or more, so a lower target would never be reached.
    while (step_ != units) {
      const int gap = units - step_;
      const int change = gap >= 10 ? 10 : gap <= -10 ? -10 : gap > 0 ? 1 : -1;
      s_.Do(change == 10    ? "click UrunAdetArti10Btn"
            : change == -10 ? "click UrunAdetEksi10Btn"
            : change == 1   ? "click UrunAdetArtiBtn"
                            : "click UrunAdetEksiBtn");
      step_ = std::max(1, step_ + change);
    }
  }

  void Add(std::size_t slot) {
    const int product = kProducts[slot];
    s_.Do(byHand_ ? "click " + Indexed("StoreUrunBtn", product)
                  : "call GameManager.StoreUrunSiparisVer " + std::to_string(product));
    // Adding to the same slot again piles up: two taps at a step of 12 make 24 units.
    invoice_.units[slot] += step_;
    total_ += Cost(slot, step_);
  }

  // The chosen number taken off the line, or the whole line when it holds fewer.
  void Remove(std::size_t slot) {
    const int product = kProducts[slot];
    s_.Do(byHand_ ? "click " + Indexed("UrunuFaturadanSilBtn", product)
                  : "call GameManager.UrunuFaturadanSil " + std::to_string(product));
    // A line of 5 units with the step at 12 loses 5, and only those 5 come off the total.
    const int removed = std::min(invoice_.units[slot], step_);
    invoice_.units[slot] -= removed;
    // Adding and subtracting fractions can leave the sum a hair below zero.
    total_ = std::max(0.0, total_ - Cost(slot, removed));
  }

  Invoice Priced() const {
    Invoice priced = invoice_;
    // OrderPrice is applied once to the sum of all lines, not line by line.
    priced.price = game::supply::OrderPrice(static_cast<float>(total_));
    return priced;
  }

  std::string PlaceCommand() const {
    return byHand_ ? "click KargoSiparisBtn" : "call GameManager.KutulariHazirla";
  }

  void Close() {
    if (byHand_) s_.Do("click TabletKapatBtn");
  }

 private:
  double Cost(std::size_t slot, int units) const {
    // Ten units at 4 each cost 40 in the store and 30 at the wholesaler.
    return static_cast<double>(units) * prices_.goods[slot] * share_;
  }

  Session& s_;
  const Prices& prices_;
  bool byHand_;
  double share_;
  int step_ = 1;  // an opened page starts at 1
  Invoice invoice_;
  double total_ = 0.0;
};

// The kProducts slots whose goods can be ordered from the start.
std::vector<std::size_t> OrderableSlots() {
  std::vector<std::size_t> slots;
  for (std::size_t slot = 0; slot < kProducts.size(); ++slot) {
    if (kProducts[slot] < kFirstLockedGood) slots.push_back(slot);
  }
  return slots;
}

}  // namespace

bool OrderGoods(Session& s, Rng& rng, const Prices& prices) {
  if (s.expected().order) return false;
  const bool atWholesaler = rng.Percent(30);
  OrderPage page(s, prices, rng.Percent(60), atWholesaler);
  if (atWholesaler) {
    // The player must be in the yard before the page is opened, and the game must have noticed it,
    // which the check after the steps confirms.
    s.Do(StandInWholesalerYard());
    s.Step(3);
    Expect(s, "get field GameManager.ToptanciMi", "true");
  } else {
    s.Do(StandInEntrance());
    s.Step(2);
  }
  page.Open();
  const std::vector<std::size_t> slots = OrderableSlots();
  const int lines = rng.Between(1, 3);
  for (int line = 0; line < lines; ++line) {
    // Lines may draw the same slot again. Three lines of two taps at 30 give 180 units at most.
    const std::size_t slot =
        slots[static_cast<std::size_t>(rng.Below(static_cast<int>(slots.size())))];
    page.SetStep(rng.Between(1, kLargestStep));
    for (int tap = rng.Between(1, 2); tap > 0; --tap) page.Add(slot);
    if (rng.Percent(20)) page.Remove(slot);
  }
  const Invoice invoice = page.Priced();
  const int units = Units(invoice.units);
  // The game's own unit count must match the copy before the choices below are based on it.
  Expect(s, "get field GameManager.FTopUrunAdet", std::to_string(units));
  const int limit = AnswerInt(s.Ask("get field GameManager.KargoKutuSinir"), "the box limit");
  if (game::supply::BoxCount(units) > limit) {
    // Refused with a warning; only by hand, where the player can close it again.
    if (page.byHand()) {
      s.Do(page.PlaceCommand());
      Expect(s, "get shown SiparisUyariPanel", "true");
      Expect(s, "get field GameManager.BekleyenKargoVar", "false");
      s.Do("click SiparisUyariKapatBtn");
    }
    // No units are left when, say, a single tap of 7 was the only line and was then removed.
    page.Close();
  } else if (units == 0 || s.expected().para < invoice.price) {
    page.Close();
  } else {
    // Placing the order closes the tablet.
    s.Change(page.PlaceCommand(), [invoice](StoreState& state) { PlaceOrder(state, invoice); });
    s.Step();
    // CollectOrder walks back to the entrance itself, so returning here skips nothing.
    if (atWholesaler && rng.Percent(70)) return CollectOrder(s, rng);
  }
  s.Do(StandInEntrance());
  s.Step(2);
  return true;
}

bool CollectOrder(Session& s, Rng& rng) {
  if (!s.expected().order) return false;
  // Each wait must also run down the expected order's countdown, or the loop would not end.
  // Waiting goes by `latest`, the slower bound, plus a small margin; a piece of 1 to 4 seconds is
  // cut to what is left.
  while (!s.expected().order->Arrived()) {
    const float left = s.expected().order->latest + 0.05f;
    s.Wait(rng.Percent(50) ? left : std::min(left, static_cast<float>(rng.Between(1, 4))));
  }
  const OrderUnderWay order = *s.expected().order;
  s.Do(StandInEntrance());  // off any pad, so that stepping onto one is seen
  s.Step(2);
  s.Do(StandOnPad(order.point));
  s.Step(3);
  // The boxes are counted on the pad before the tap that collects them.
  Expect(s, "get children " + Indexed("TeslimKonumlar", order.point), std::to_string(order.boxes));
  Expect(s, "get shown KargoTeslimAlBtn", "true");
  s.Change(rng.Percent(70) ? "click KargoTeslimAlBtn" : "call GameManager.KargoTopla",
           [](StoreState& state) { Collect(state); });
  s.Step();
  s.Do(StandInEntrance());
  s.Step(2);
  return true;
}

void SellUnits(Session& s, Rng& rng) {
  // The number is drawn without a look at what the display holds.
  const int units = rng.Between(1, 30);
  s.Change("call GameManager.UrunSatildi " + std::to_string(units),
           [units](StoreState& state) { BookSale(state, units); });
  s.Step();
}

}  // namespace reliability
