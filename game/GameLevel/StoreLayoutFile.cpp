#include "game/GameLevel/StoreLayoutFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/log/Log.h"
#include "engine/storage/Json.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// The one list of the file's properties, in file order, for writing and reading alike.
template <class Record, class Visit>
void VisitFields(Record& record, Visit&& visit) {
  visit("Name", record.Name);
  visit("PosX", record.PosX);
  visit("PosY", record.PosY);
  visit("PosZ", record.PosZ);
  visit("RotX", record.RotX);
  visit("RotY", record.RotY);
  visit("RotZ", record.RotZ);
  visit("RotW", record.RotW);
  visit("HangiRaf", record.HangiRaf);
  visit("UrunName", record.UrunName);
  visit("UrunPosX", record.UrunPosX);
  visit("ToplamUrun", record.ToplamUrun);
}

// JSON numbers are doubles: going through the float's shortest text keeps 0.1f as 0.1 in the
// file instead of 0.10000000149011612, and it still reads back to the same float.
double Widen(float value) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  double wide = 0.0;
  std::from_chars(text, end, wide);
  return wide;
}

Json ToJson(const std::string& value) {
  return value;
}
Json ToJson(int value) {
  return value;
}
// JSON has no infinity or NaN; written as null they would make the record unreadable.
Json ToJson(float value) {
  return std::isfinite(value) ? Widen(value) : 0.0;
}
template <class T>
Json ToJson(const std::vector<T>& values) {
  Json array = Json::array();
  for (const T& value : values) array.push_back(ToJson(value));
  return array;
}

bool FromJson(const Json& json, std::string& out) {
  if (!json.is_string()) return false;
  out = json.get<std::string>();
  return true;
}

bool FromJson(const Json& json, int& out) {
  if (!json.is_number_integer()) return false;
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(value);
    return true;
  }
  const auto value = json.get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return false;
  }
  out = static_cast<int>(value);
  return true;
}

bool FromJson(const Json& json, float& out) {
  if (!json.is_number()) return false;
  // The largest float's shortest text reads as a double a little above it; anything up to
  // half a step above still rounds to it.
  constexpr double kLargest = std::numeric_limits<float>::max();
  const double limit = kLargest + std::ldexp(1.0, 103);
  const double value = json.get<double>();
  if (!std::isfinite(value) || std::fabs(value) >= limit) return false;
  out = static_cast<float>(std::clamp(value, -kLargest, kLargest));
  return true;
}

template <class T>
bool FromJson(const Json& json, std::vector<T>& out) {
  if (!json.is_array()) return false;
  out.resize(json.size());
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (!FromJson(json[i], out[i])) return false;
  }
  return true;
}

// The name of the first property that is missing or unreadable, or nullptr when the whole
// record was read.
const char* ReadRecord(const Json& json, StoreObjectData& record) {
  if (!json.is_object()) return "the entry itself";
  const char* bad = nullptr;
  VisitFields(record, [&](const char* key, auto& field) {
    if (bad) return;
    const auto found = json.find(key);
    if (found == json.end() || !FromJson(*found, field)) bad = key;
  });
  return bad;
}

}  // namespace

std::string WriteStoreLayout(const std::vector<StoreObjectData>& records) {
  Json file = Json::array();
  for (const StoreObjectData& record : records) {
    Json object = Json::object();
    VisitFields(record, [&](const char* key, const auto& field) { object[key] = ToJson(field); });
    file.push_back(std::move(object));
  }
  return engine::DumpJsonIndented(file);
}

std::optional<std::vector<StoreObjectData>> ReadStoreLayout(std::string_view text,
                                                            std::string* error, int* skipped) {
  const auto refuse = [error](std::string why) {
    if (error != nullptr) *error = std::move(why);
    return std::nullopt;
  };
  std::optional<Json> file = engine::ParseJson(text, error);
  if (!file) return std::nullopt;
  if (!file->is_array()) return refuse("the file holds no list of store objects");
  if (file->size() > kMaxStoreObjects) {
    return refuse("it holds " + std::to_string(file->size()) + " store objects, more than the " +
                  std::to_string(kMaxStoreObjects) + " a store can hold");
  }
  std::vector<StoreObjectData> records;
  records.reserve(file->size());
  std::size_t items = 0;
  for (std::size_t i = 0; i < file->size(); ++i) {
    StoreObjectData record;
    if (const char* bad = ReadRecord((*file)[i], record)) {
      engine::Log::Warning("Store data entry " + std::to_string(i) + " skipped: " + bad +
                           " is missing or invalid");
      if (skipped != nullptr) ++*skipped;
      continue;
    }
    items += record.UrunName.size();
    if (items > kMaxShelfItems) {
      return refuse("it holds more than the " + std::to_string(kMaxShelfItems) +
                    " product items a store can hold");
    }
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace game
