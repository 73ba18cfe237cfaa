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
// shortest text that reads back to the same 32-bit float.
std::string WriteStoreLayout(const std::vector<StoreObjectData>& records);

// The records of a layout file. nullopt, with the reason in `error` (may be null), when the
// text is not a JSON array. An element that is not a complete record (a property missing, of
// the wrong type, or a number no 32-bit value can hold) is left out with a warning naming its
// position, so one damaged record does not cost the rest of the store.
std::optional<std::vector<StoreObjectData>> ReadStoreLayout(std::string_view text,
                                                            std::string* error);

}  // namespace game
