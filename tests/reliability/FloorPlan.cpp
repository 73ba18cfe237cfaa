#include "tests/reliability/FloorPlan.h"

#include <array>
#include <sstream>

#include "tests/reliability/Fixtures.h"

namespace reliability {

namespace {

// The first store's front middle; its sales floor runs 9 m either side and 14.3 m in.
constexpr float kStoreX = -54.0f;
constexpr float kStoreZ = 10.0f;
constexpr float kPlayerY = 0.9f;        // the player's object sits at the capsule's centre
constexpr float kCarryDistance = 2.5f;  // the carried object stands this far ahead
constexpr float kFrontAisle = 1.3f;     // kept free in front of an object (-z side)
constexpr float kMargin = 0.35f;        // kept free at its sides and back
constexpr float kWalkUpGap = 0.6f;      // the player's centre to the object's front
constexpr float kGrid = 0.25f;
// The first store's pick-up pad lies outside its front, the wholesaler's across the avenue.
constexpr FloorSpot kOnStorePad{-49.7f, 7.8f};
constexpr FloorSpot kOnWholesalerPad{4.8f, -14.5f};
constexpr FloorSpot kInWholesalerYard{0.0f, -12.0f};
constexpr int kTries = 80;

struct Box {
  float x0, z0, x1, z1;  // store coordinates
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && z0 < o.z1 && o.z0 < z1; }
  bool Inside(const Box& o) const { return x0 >= o.x0 && z0 >= o.z0 && x1 <= o.x1 && z1 <= o.z1; }
};

// Inside the walls; and the floor the store's obstacle volumes leave to fixtures, a little in.
constexpr Box kWalls{-9.0f, 0.3f, 9.0f, 14.3f};
constexpr Box kFreeFloor{-8.55f, 0.75f, 8.55f, 13.85f};
// The entrance (also where the player goes to touch nothing) and the stock room with the
// space before its door.
constexpr std::array<Box, 3> kKeepOut{{
    {-2.55f, 0.3f, 2.55f, 2.85f},
    {4.05f, 9.85f, 9.0f, 14.3f},
    {5.65f, 8.75f, 7.75f, 12.0f},
}};

const Fixture& FixtureOf(int type) {
  return Fixtures()[static_cast<std::size_t>(type)];
}

Box Footprint(int type, float x, float z) {
  const Fixture& f = FixtureOf(type);
  return {x - f.length / 2, z - f.depth / 2, x + f.length / 2, z + f.depth / 2};
}

Box Reserved(int type, float x, float z) {
  const Box f = Footprint(type, x, z);
  return {f.x0 - kMargin, f.z0 - kFrontAisle, f.x1 + kMargin, f.z1 + kMargin};
}

// The player's capsule, where it stands to put an object down at x, z.
Box PlacingStand(float x, float z) {
  const float half = 0.4f;
  const float stand = z - kCarryDistance;
  return {x - half, stand - half, x + half, stand + half};
}

bool Fits(const std::vector<PlacedObject>& objects, int type, float x, float z,
          std::optional<std::size_t> ignored) {
  const Box footprint = Footprint(type, x, z);
  const Box reserved = Reserved(type, x, z);
  const Box stand = PlacingStand(x, z);
  if (!reserved.Inside(kWalls) || !footprint.Inside(kFreeFloor) || !stand.Inside(kFreeFloor)) {
    return false;
  }
  for (const Box& out : kKeepOut) {
    if (reserved.Overlaps(out)) return false;
  }
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (ignored && *ignored == i) continue;
    const PlacedObject& o = objects[i];
    const float ox = o.x - kStoreX;
    const float oz = o.z - kStoreZ;
    if (reserved.Overlaps(Reserved(o.type, ox, oz))) return false;
    if (stand.Overlaps(Footprint(o.type, ox, oz))) return false;
  }
  return true;
}

float OnGrid(Rng& rng, float low, float high) {
  const int steps = static_cast<int>((high - low) / kGrid);
  return low + kGrid * static_cast<float>(rng.Between(0, steps < 0 ? 0 : steps));
}

std::string Move(float x, float z, int yaw = 0) {
  std::ostringstream out;
  out << "move PlayerAktif[0] " << x << " " << kPlayerY << " " << z << " " << yaw;
  return out.str();
}

}  // namespace

std::optional<FloorSpot> FindFreeSpot(const std::vector<PlacedObject>& objects, int type,
                                      std::optional<std::size_t> ignored, Rng& rng) {
  const Fixture& f = FixtureOf(type);
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const float x =
        OnGrid(rng, kWalls.x0 + f.length / 2 + kMargin, kWalls.x1 - f.length / 2 - kMargin);
    const float z =
        OnGrid(rng, kWalls.z0 + f.depth / 2 + kFrontAisle, kWalls.z1 - f.depth / 2 - kMargin);
    if (Fits(objects, type, x, z, ignored)) return FloorSpot{x + kStoreX, z + kStoreZ};
  }
  return std::nullopt;
}

std::string StandToPlace(FloorSpot spot) {
  return Move(spot.x, spot.z - kCarryDistance);
}

std::string StandInFrontOf(const PlacedObject& object) {
  return Move(object.x, object.z - FixtureOf(object.type).depth / 2 - kWalkUpGap);
}

std::string StandInEntrance() {
  return Move(kStoreX, kStoreZ + 1.5f);
}

std::string StandInWholesalerYard() {
  return Move(kInWholesalerYard.x, kInWholesalerYard.z, 180);
}

std::string StandOnPad(int point) {
  const FloorSpot on = point == kWholesalerPad ? kOnWholesalerPad : kOnStorePad;
  return Move(on.x, on.z);
}

}  // namespace reliability
