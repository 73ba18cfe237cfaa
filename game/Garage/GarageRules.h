#pragma once

#include <array>
#include <string_view>

// The garage's numbers: what each vehicle and store costs, what buying it adds to the level
// progress, and how the progress reads as a level. Free of the scene, so they are tested alone.
namespace game::garage {

inline constexpr int kVehicleCount = 4;
inline constexpr int kStoreCount = 4;
inline constexpr int kWrapCount = 12;  // Kaplamalar 0..11; 12 is the plain body
inline constexpr int kPlainBody = 12;
inline constexpr int kPaintPrice = 1000;
inline constexpr int kWrapPrice = 5000;
inline constexpr int kStorePriceStep = 25000;
inline constexpr int kFirstMoney = 15000;

struct VehicleOffer {
  std::string_view name;
  int price;  // 0: owned from the start
  float levelGain;
};

inline constexpr std::array<VehicleOffer, kVehicleCount> kVehicles{{
    {"PickUp", 0, 0.0f},
    {"Van", 20000, 0.08f},
    {"PanelVan", 30000, 0.12f},
    {"Truck", 40000, 0.2f},
}};

inline constexpr std::array<std::string_view, kStoreCount> kStoreNames{
    "Willow Street", "Cedar Lane", "Aspen Road", "Birch Avenue"};

inline constexpr std::array<std::string_view, 6> kLevelNames{"1.Lvl", "2.Lvl", "3.Lvl",
                                                             "4.Lvl", "5.Lvl", "Max.Lvl"};

// A vehicle number 1..3 has a price and a key "Arac<n>"; 0 is always owned, others none.
bool IsBuyableVehicle(int vehicle);
int VehicleRating(int vehicle);    // 1..4
int VehicleCapacity(int vehicle);  // cargo boxes, 4 per step

int StorePrice(int store);
float StoreLevelGain(int store);

// ⌊levels × progress⌋ unlimited (what levelIndex keeps), and the name it shows, limited.
int LevelIndex(float progress);
std::string_view LevelName(float progress);
// The progress after a gain on a bar filled to `fill`: never beyond 1.
float AddLevel(float fill, float gain);

}  // namespace game::garage
