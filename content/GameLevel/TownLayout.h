#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

// The plan of the town block, which both the 3D town and the minimap are built from. World
// space in metres, Y up: the avenue runs along x with the four stores on its north side (+z)
// and the wholesaler on its south side.
namespace content::town {

// The ground reaches this far each way from the middle of the avenue.
inline constexpr float kHalfLength = 110.0f;
inline constexpr float kNorthEdge = 70.0f;
inline constexpr float kSouthEdge = -70.0f;

inline constexpr float kAvenueHalfWidth = 6.0f;
inline constexpr float kSidewalkWidth = 4.0f;
// The stores' shop fronts stand at the back of the north sidewalk.
inline constexpr float kStoreFrontZ = kAvenueHalfWidth + kSidewalkWidth;
inline constexpr std::array<float, 4> kStoreX{-54.0f, -18.0f, 18.0f, 54.0f};
// Side streets run north-south at these x; the middle one only north of the avenue.
inline constexpr std::array<float, 2> kSideStreetX{-36.0f, 36.0f};
inline constexpr float kMiddleStreetX = 0.0f;
inline constexpr float kSideStreetHalfWidth = 4.0f;
inline constexpr float kSideStreetSidewalk = 2.0f;
inline constexpr float kBackStreetZ = 33.0f;
inline constexpr float kBackStreetHalfWidth = 3.0f;
inline constexpr float kWholesalerFrontZ = -18.0f;
// Near each end of the town the walkers cross the avenue and the back street.
inline constexpr float kTownEnd = 104.0f;

// A rectangle of ground: x and z from `min` to `max`.
struct Footprint {
  engine::Vec2 min{0.0f};
  engine::Vec2 max{0.0f};
};

// A street as a whole: its centre line from `from` to `to` (x, z), along x or z, the half width
// of its asphalt and the width of the sidewalk on each side. Where streets cross, the one along
// x runs on across the other, sidewalks and all.
struct Street {
  engine::Vec2 from{0.0f};
  engine::Vec2 to{0.0f};
  float halfWidth = 0.0f;
  float sidewalk = 0.0f;
};

inline constexpr Street kAvenue{
    {-kHalfLength, 0.0f}, {kHalfLength, 0.0f}, kAvenueHalfWidth, kSidewalkWidth};
inline constexpr Street kBackStreet{{-kHalfLength, kBackStreetZ},
                                    {kHalfLength, kBackStreetZ},
                                    kBackStreetHalfWidth,
                                    kSidewalkWidth};
inline constexpr std::array<Street, 2> kSideStreets{{
    {{kSideStreetX[0], kSouthEdge},
     {kSideStreetX[0], kNorthEdge},
     kSideStreetHalfWidth,
     kSideStreetSidewalk},
    {{kSideStreetX[1], kSouthEdge},
     {kSideStreetX[1], kNorthEdge},
     kSideStreetHalfWidth,
     kSideStreetSidewalk},
}};
inline constexpr Street kMiddleStreet{{kMiddleStreetX, 0.0f},
                                      {kMiddleStreetX, kBackStreetZ},
                                      kSideStreetHalfWidth,
                                      kSideStreetSidewalk};
inline constexpr std::array<Street, 5> kStreets{kAvenue, kBackStreet, kSideStreets[0],
                                                kSideStreets[1], kMiddleStreet};

// A street's asphalt, grown by `margin` to each side (its sidewalks, say).
inline Footprint Asphalt(const Street& street, float margin = 0.0f) {
  const engine::Vec2 across =
      street.from.x == street.to.x ? engine::Vec2(1.0f, 0.0f) : engine::Vec2(0.0f, 1.0f);
  const engine::Vec2 half = across * (street.halfWidth + margin);
  return {glm::min(street.from, street.to) - half, glm::max(street.from, street.to) + half};
}

// The houses and blocks around the stores: corners of the solid box (y is the height) and the
// colour of the walls between the windows. Their heights are whole storeys of the window bays
// (3 m), so no row of windows is cut off at the top.
struct Neighbour {
  engine::Vec3 from, to;
  engine::Color wall;
};
inline constexpr std::array<Neighbour, 12> kNeighbours{{
    {{-100, 0, -42}, {-74, 12, -16}, {0.86f, 0.78f, 0.66f}},
    {{-70, 0, -42}, {-44, 9, -16}, {0.80f, 0.72f, 0.78f}},
    {{-30, 0, -34}, {-23, 6, -16}, {0.90f, 0.88f, 0.80f}},
    {{23, 0, -34}, {30, 6, -16}, {0.76f, 0.82f, 0.86f}},
    {{44, 0, -42}, {70, 9, -16}, {0.86f, 0.80f, 0.72f}},
    {{74, 0, -42}, {100, 15, -16}, {0.72f, 0.78f, 0.74f}},
    {{-88, 0, 42}, {-72, 6, 56}, {0.95f, 0.85f, 0.70f}},
    {{-64, 0, 42}, {-46, 9, 56}, {0.85f, 0.75f, 0.75f}},
    {{-26, 0, 42}, {-8, 6, 56}, {0.80f, 0.85f, 0.80f}},
    {{8, 0, 42}, {26, 9, 56}, {0.90f, 0.80f, 0.65f}},
    {{46, 0, 42}, {64, 6, 56}, {0.75f, 0.80f, 0.90f}},
    {{72, 0, 42}, {88, 9, 56}, {0.88f, 0.88f, 0.84f}},
}};

// The outer walls of store `index` (0..3; others are taken modulo 4), from TownStore.cpp.
Footprint StoreFootprint(int index);
// The wholesaler's warehouse and the yard in front of it, from TownWholesaler.cpp.
Footprint WarehouseFootprint();
Footprint WholesalerYardFootprint();
// The forecourt of fuel station `index` (0..kFuelStationCount - 1; others are taken modulo the
// count), from TownFuel.cpp.
inline constexpr int kFuelStationCount = 2;
Footprint FuelStationFootprint(int index);

}  // namespace content::town
