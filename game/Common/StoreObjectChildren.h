#pragma once

#include <cstddef>

// The fixed roles of a store object's children, by index; templates build them in this order.
namespace game::children {

inline constexpr std::size_t PlacementVisual = 0;
inline constexpr std::size_t NormalVisual = 1;
inline constexpr std::size_t SecondVisual = 2;
inline constexpr std::size_t SectionMarker = 3;
inline constexpr std::size_t ArrangingView = 4;
inline constexpr std::size_t CustomerTarget = 5;
inline constexpr std::size_t EmployeePoint = 6;
inline constexpr std::size_t Count = 7;

}  // namespace game::children
