#pragma once

#include <array>
#include <string_view>

// The four stores' names by store index: the garage lists them, the shop signs carry them.
namespace game {

inline constexpr std::array<std::string_view, 4> kMarketName{"Willow Street", "Cedar Lane",
                                                             "Aspen Road", "Birch Avenue"};

}  // namespace game
