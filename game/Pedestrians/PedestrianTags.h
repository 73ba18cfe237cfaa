#pragma once

#include <string_view>

namespace game {

// Tags the walkers test on contact; content sets them on the same objects.
inline constexpr std::string_view kWaypointTag = "Waypoint";
inline constexpr std::string_view kPedestrianTag = "Pedestrian";

}  // namespace game
