#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Parses JSON text keeping object keys in file order. On a syntax error returns nullopt and,
// when `error` is not null, stores a message naming the line and column.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string* error);

// Pretty-printed text ending in a newline; invalid UTF-8 in strings is replaced, not thrown.
std::string DumpJsonIndented(const nlohmann::ordered_json& json, int indent = 4);

}  // namespace engine
