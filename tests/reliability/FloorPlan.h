#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tests/reliability/Rng.h"
#include "tests/reliability/StoreState.h"

namespace reliability {

// Where the harness puts store objects in the first store and where the player stands to do
// it. Every object keeps an aisle in front of it and a margin around it free of the others, so
// walking up to one never touches another's selection volume. Positions are world positions.
struct FloorSpot {
  float x = 0.0f;
  float z = 0.0f;
};

// A free spot for an object of `type`, ignoring the object at `ignored` (one being moved);
// nullopt when the floor has no room left for it.
std::optional<FloorSpot> FindFreeSpot(const std::vector<PlacedObject>& objects, int type,
                                      std::optional<std::size_t> ignored, Rng& rng);

// `move` arguments for the player: where the carried object lands on `spot`; right in front
// of a placed object; inside the entrance, touching no object; in the wholesaler's yard; and
// on a pick-up point (kStorePad or kWholesalerPad).
std::string StandToPlace(FloorSpot spot);
std::string StandInFrontOf(const PlacedObject& object);
std::string StandInEntrance();
std::string StandInWholesalerYard();
std::string StandOnPad(int point);

}  // namespace reliability
