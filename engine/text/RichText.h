#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Colour channels in 0..1.
struct Rgba {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  bool operator==(const Rgba&) const = default;
};

// A stretch of label text drawn in one style.
struct TextRun {
  std::string text;
  std::optional<Rgba> color;  // nullopt: the label's own colour
  bool bold = false;
  bool italic = false;

  bool operator==(const TextRun&) const = default;
};

// Splits label markup into runs. Understood tags, which may nest:
//   <color=NAME> <color=#RRGGBB> <color=#RRGGBBAA> ... </color>   (NAME may be in quotes)
//   <b> ... </b>   <i> ... </i>   <size=N> ... </size> (the size is dropped)
// NAME is one of white, black, red, green, blue, yellow, orange, grey/gray, cyan, magenta.
// Tag and colour names ignore letter case. Anything else, including a closing tag with no
// matching opening tag, stays in the text as typed. Tags left open run to the end.
// Neighbouring runs of the same style are merged; no run is empty.
std::vector<TextRun> ParseRichText(std::string_view text);

// The text without any understood tags, as the player reads it.
std::string StripRichText(std::string_view text);

}  // namespace engine
