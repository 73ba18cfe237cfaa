#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Value.h"

namespace console {

// How the console prints values: numbers in their shortest round-trip form with "." as the
// decimal point, booleans true/false, vectors "x y z", objects "#ID name" or "none".
// OneLine keeps an answer on its line: a line break prints as `\n`, a carriage return as `\r`
// and a backslash as `\\`, the escapes the console reads back in its arguments.
std::string OneLine(std::string_view text);
std::string FormatNumber(double value);
std::string FormatNumber(float value);
std::string FormatVector(engine::Vec3 v);
std::string FormatObject(const engine::GameObject* object);
std::string FormatValue(const engine::Value& value);

std::optional<double> ParseNumber(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

}  // namespace console
