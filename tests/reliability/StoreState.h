#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace reliability {

// The products the harness hands out (any goods index would do; a few keep the checks short).
inline constexpr std::array<int, 5> kProducts{0, 5, 7, 20, 32};
inline constexpr int kFirstRunMoney = 15000;

struct ShelfItem {
  int product = 0;
  float x = 0.0f;  // along its section
};

struct PlacedObject {
  int type = 0;
  float x = 0.0f, y = 0.0f, z = 0.0f;            // world position
  std::vector<std::vector<ShelfItem>> sections;  // items in the order they were put on
};

// What the harness expects of the store at one moment, or what it found there. Found states
// leave paidIn and handedOut at zero: those are the harness's own books.
struct StoreState {
  int para = kFirstRunMoney;
  long long paidIn = kFirstRunMoney;  // first-run money, every "Para" set, less deleted objects
  std::array<int, kProducts.size()> stock{};  // "StokUrunN" by kProducts slot
  std::array<int, kProducts.size()> handedOut{};
  float capacity = 0.0f;  // "KutuUrunBolum"
  int onDisplay = 0;      // "AktifUrunAdet"
  std::vector<PlacedObject> objects;
};

bool SameLayout(const std::vector<PlacedObject>& a, const std::vector<PlacedObject>& b);
bool SameFloat(float a, float b);
std::string DescribeLayout(const std::vector<PlacedObject>& objects);
// What `found` lacks of `expected` and holds beyond it, e.g. "without SmallShelf_0 at -50 14
// {5 5||}; with BoxShelf_3 at -58 16".
std::string LayoutDifference(const std::vector<PlacedObject>& found,
                             const std::vector<PlacedObject>& expected);

int ItemsOf(const std::vector<PlacedObject>& objects, int product);
int ItemsOnShelves(const std::vector<PlacedObject>& objects);
// Para plus the price of every placed store object; prices by object type.
long long MoneyHeld(const StoreState& state, const std::vector<int>& prices);

// The state the found one would be if the harness had put in exactly what it holds: used to
// judge later kills on their own after a fault.
StoreState WithBooksFromContents(StoreState found, const std::vector<int>& prices);

// The index of the product in kProducts.
std::optional<std::size_t> ProductSlot(int product);

}  // namespace reliability
