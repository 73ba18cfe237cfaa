#pragma once

#include <string_view>

namespace engine {
class SettingsStore;
}

namespace game {

// Settings come from a file that can be damaged or edited by hand, so their values are
// checked where they are used: an index outside its list reads as 0, counters and money
// saturate instead of wrapping round.

// The index under `key` when it is in 0..count-1, else 0; with `warn`, an index out of range is
// logged (once at start is enough: the value does not change by itself).
int IndexSetting(const engine::SettingsStore& settings, std::string_view key, int count,
                 bool warn = false);

// a + b, held inside the range of int.
int SaturatingAdd(int a, int b);

// The whole part of a float setting, 0 for NaN and held inside the range of int.
int WholePart(float value);

}  // namespace game
