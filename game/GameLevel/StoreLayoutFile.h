#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameLevel/GameManager.h"

namespace game {

using StoreObjectData = GameManager::StoreObjectData;

// The layout file's text: one indented JSON array with a record per placed store object, its
// properties named and ordered as StoreObjectData's fields. Numbers are written as the
// shortest text that reads back to the same 32-bit float; one that is not finite as 0.
std::string WriteStoreLayout(const std::vector<StoreObjectData>& records);

// Far more than a store's floor can hold; a file beyond them was not written by the game, and
// building that many objects would keep the game from starting for minutes.
inline constexpr std::size_t kMaxStoreObjects = 2000;
inline constexpr std::size_t kMaxShelfItems = 50000;  // over all records

// The records of a layout file. nullopt, with the reason in `error` (may be null), when the
// text is not a JSON array or holds more than the limits above. An element that is not a
// complete record (a property missing, of the wrong type, or a number no 32-bit value can
// hold) is left out with a warning naming its position, so one damaged record does not cost
// the rest of the store; `skipped` (may be null) counts them.
std::optional<std::vector<StoreObjectData>> ReadStoreLayout(std::string_view text,
                                                            std::string* error,
                                                            int* skipped = nullptr);

}  // namespace game
