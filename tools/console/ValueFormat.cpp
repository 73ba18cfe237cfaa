/*
 * Converts between the engine's values and the console's text in both directions. The printers
 * build on one another, with FormatValue choosing among them by the type a value holds. The
 * parsers accept a text only as a whole and give an empty optional otherwise, leaving the error
 * message to the caller.
 */
#include "tools/console/ValueFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace console {
namespace {

template <class T>
std::string Shortest(T value) {
  if (value == 0) return "0";  // also folds -0
  // The shortest form of a double needs at most 24 characters, so the conversion cannot run out of
  // room and its error code is not looked at.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (const char c : text) {
    // The backslash has to be escaped as well, or a text holding a backslash followed by "n" would
    // print just like a line break.
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\\') {
      line += "\\\\";
    } else {
      line += c;
    }
  }
  return line;
}

std::string FormatNumber(double value) {
  return Shortest(value);
}
std::string FormatNumber(float value) {
  return Shortest(value);
}

std::string FormatVector(engine::Vec3 v) {
  return FormatNumber(v.x) + " " + FormatNumber(v.y) + " " + FormatNumber(v.z);
}

std::string FormatObject(const engine::GameObject* object) {
  if (!object) return "none";
  return "#" + std::to_string(object->instanceId()) + " " + object->name();
}

std::string FormatValue(const engine::Value& value) {
  struct Printer {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(float v) const { return FormatNumber(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const engine::Ref<engine::GameObject>& v) const {
      return FormatObject(v.get());
    }
    std::string operator()(engine::Vec3 v) const { return FormatVector(v); }
  };
  // A value type that no Printer overload can take stops the build here.
  return std::visit(Printer{}, value);
}

std::optional<double> ParseNumber(std::string_view text) {
  // from_chars takes no leading plus sign, so "+2.5" is cut to "2.5" first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses empty text, leftovers as in "2.5x", and "inf" or "nan", which from_chars itself would
  // read.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> ParseInt(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // "1.5" is refused because parsing stops at the point, and a number too large for int because of
  // the error code.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> ParseBool(std::string_view text) {
  if (text == "true" || text == "1" || text == "on") return true;
  if (text == "false" || text == "0" || text == "off") return false;
  return std::nullopt;
}

}  // namespace console
