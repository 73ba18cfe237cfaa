#pragma once

#include <string_view>

// Scene tags the rules test on contact and in searches; content sets them on the same objects.
namespace game::tags {

inline constexpr std::string_view Player = "Player";              // the vehicle
inline constexpr std::string_view PlayerHuman = "PlayerHuman";    // the walking character
inline constexpr std::string_view HumanTrigger = "HumanTrigger";  // the character's trigger
inline constexpr std::string_view KayitNesne = "KayitNesne";      // a placed store object
inline constexpr std::string_view BuildObje = "BuildObje";  // a placed object's selection volume
inline constexpr std::string_view EngelArea = "EngelArea";  // obstacle volume for placement
inline constexpr std::string_view KargoKutu = "KargoKutu";  // a cargo box on a stock rack
inline constexpr std::string_view Musteri = "Musteri";      // a customer
inline constexpr std::string_view Waypoint = "Waypoint";
inline constexpr std::string_view Pedestrian = "Pedestrian";
// Objects being placed and boxes waiting at a pick-up point.
inline constexpr std::string_view Untagged = "Untagged";

}  // namespace game::tags
