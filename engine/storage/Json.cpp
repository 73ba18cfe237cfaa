/*
 * Turns nlohmann's parse exceptions into an empty optional and fixes the settings used for
 * dumping.
 */
#include "engine/storage/Json.h"

namespace engine {

std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string* error) {
  try {
    return nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::ordered_json::exception& e) {
    if (error != nullptr) *error = e.what();
    return std::nullopt;
  }
}

std::string DumpJsonIndented(const nlohmann::ordered_json& json, int indent) {
  // The `false` keeps non-ASCII characters as UTF-8 instead of escaping them.
  return json.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace engine
