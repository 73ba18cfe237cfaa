#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace reliability {

// The products the harness hands out (any goods index would do; a few keep the checks short).
inline constexpr std::array<int, 5> kProducts{0, 5, 7, 20, 32};
using PerProduct = std::array<int, kProducts.size()>;
inline constexpr int kFirstRunMoney = 15000;
// Goods from this index on are ordered only once their group is bought; the harness orders the
// others.
inline constexpr int kFirstLockedGood = 18;
inline constexpr int kCargoBox = 33;  // the cargo box's product index
// Pick-up points (TeslimKonumlar): the first store's, where its orders come, and the
// wholesaler's.
inline constexpr int kStorePad = 0;
inline constexpr int kWholesalerPad = 4;

struct ShelfItem {
  int product = 0;
  float x = 0.0f;  // along its section
  // Cargo boxes: when the game made it, as a number that grows. Sales use up the newest box.
  int born = 0;
};

struct PlacedObject {
  int type = 0;
  float x = 0.0f, y = 0.0f, z = 0.0f;            // world position
  std::vector<std::vector<ShelfItem>> sections;  // items in the order they were put on
};

// An order paid for and not collected yet. The game counts its wait in frames; the harness
// keeps the seconds left to the boxes' arrival as a range. Found states hold the saved
// "BekleyenKargoSure" as both ends.
struct OrderUnderWay {
  PerProduct units{};
  int boxes = 0;
  int point = kStorePad;
  float soonest = 0.0f;
  float latest = 0.0f;
  bool Arrived() const { return latest <= 0.0f; }   // the boxes wait on the pad
  bool OnItsWay() const { return soonest > 0.0f; }  // they are not there yet
};

// What the harness expects of the store at one moment, or what it found there. Found states
// leave the books (paidIn, handedOut, spentOnOrders, ordered, boxesIn) at zero.
struct StoreState {
  int para = kFirstRunMoney;
  long long paidIn = kFirstRunMoney;  // first-run money, every "Para" set, less deleted objects
  PerProduct stock{};                 // "StokUrunN" by kProducts slot
  PerProduct handedOut{};
  float capacity = 0.0f;  // "KutuUrunBolum"
  int onDisplay = 0;      // "AktifUrunAdet"
  std::vector<PlacedObject> objects;

  // The box accounting's settings.
  int cargoBoxes = 0;    // "StokUrun33": in the stock room
  int boxesOnRacks = 0;  // "AktifKutuAdet"
  int unitsInBoxes = 0;  // "KutuUrunAdeti"
  int unitsSold = 0;     // "SatilanUrunAdet"
  // GameManager.SonKutuUrunBool: the capacity is worked out afresh at the next box change; kept
  // in the settings with the box books.
  bool recompute = false;
  int lastBorn = 0;

  std::optional<OrderUnderWay> order;
  long long spentOnOrders = 0;
  PerProduct ordered{};  // units of every order placed, collected or not
  int boxesIn = 0;       // boxes collected less those sales used up
};

// What the game charges: store objects by type, and the purchase price of each kProducts slot.
struct Prices {
  std::vector<int> objects;
  PerProduct goods{};
};

bool SameLayout(const std::vector<PlacedObject>& a, const std::vector<PlacedObject>& b);
bool SameFloat(float a, float b);
std::string DescribeLayout(const std::vector<PlacedObject>& objects);
// What `found` lacks of `expected` and holds beyond it, e.g. "without SmallShelf_0 at -50 14
// {5 5||}; with BoxShelf_3 at -58 16".
std::string LayoutDifference(const std::vector<PlacedObject>& found,
                             const std::vector<PlacedObject>& expected);
// "none", or e.g. "5x12 7x3 in 1 box for TeslimKonumlar[0], 6 s" (a range for expected ones).
std::string DescribeOrder(const std::optional<OrderUnderWay>& order);

int ItemsOf(const std::vector<PlacedObject>& objects, int product);
int ItemsOnShelves(const std::vector<PlacedObject>& objects);
int DisplayItems(const std::vector<PlacedObject>& objects);  // goods, not cargo boxes
int RackBoxes(const std::vector<PlacedObject>& objects);
int Units(const PerProduct& units);
// Para plus the price of every placed store object.
long long MoneyHeld(const StoreState& state, const Prices& prices);

// The state the found one would be if the harness had put in exactly what it holds: used to
// judge later kills on their own after a fault.
StoreState WithBooksFromContents(StoreState found, const Prices& prices);

// The index of the product in kProducts.
std::optional<std::size_t> ProductSlot(int product);

}  // namespace reliability
