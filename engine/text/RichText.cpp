/*
 * Turns label markup into styled runs in one left-to-right scan. ParseRichText gathers plain
 * characters in a pending buffer and passes each text between '<' and '>' to ApplyTag, which edits
 * the current Style. The buffer is flushed into a run before a tag can change that style, and a
 * refused tag falls back to ordinary characters. StripRichText joins the runs of the same scan, so
 * both agree on what counts as a tag.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgba;
};

// Packed as 0xRRGGBBAA, the order FromPacked unpacks: orange 0xFFA500FF gives red 255, green 165,
// blue 0, alpha 255, each then divided by 255.
constexpr NamedColor kNamedColors[] = {
    {"white", 0xFFFFFFFF}, {"black", 0x000000FF},  {"red", 0xFF0000FF},     {"green", 0x008000FF},
    {"blue", 0x0000FFFF},  {"yellow", 0xFFFF00FF}, {"orange", 0xFFA500FF},  {"grey", 0x808080FF},
    {"gray", 0x808080FF},  {"cyan", 0x00FFFFFF},   {"magenta", 0xFF00FFFF},
};

Rgba FromPacked(std::uint32_t rgba) {
  const auto channel = [rgba](int shift) {
    return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f;
  };
  return Rgba{channel(24), channel(16), channel(8), channel(0)};
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // tolower is undefined for negative values other than EOF, which a plain char can hold for
    // non-ASCII bytes, hence the cast.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// "color=red" -> "red" when the tag is named "color".
std::optional<std::string_view> Argument(std::string_view tag, std::string_view name) {
  // The length test comes first so that tag[name.size()] stays in range. It also refuses an empty
  // argument: "color=" has 6 characters, which is not more than 5 + 1.
  if (tag.size() <= name.size() + 1 || tag[name.size()] != '=') return std::nullopt;
  if (!EqualsIgnoringCase(tag.substr(0, name.size()), name)) return std::nullopt;
  return tag.substr(name.size() + 1);
}

std::optional<Rgba> ParseColor(std::string_view value) {
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  if (value.starts_with('#')) {
    const std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::uint32_t packed = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), packed, 16);
    // from_chars stops at the first character that is not a hex digit, so "12345G" succeeds with
    // end short of the end; comparing end rejects it. Eight digits at most always fit 32 bits.
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    // Six digits carry no alpha, so they move up a byte and get an opaque one: #FF8000 becomes
    // 0xFF8000FF.
    return FromPacked(hex.size() == 6 ? (packed << 8) | 0xFFu : packed);
  }
  for (const NamedColor& named : kNamedColors) {
    if (EqualsIgnoringCase(value, named.name)) return FromPacked(named.rgba);
  }
  return std::nullopt;
}

// "12" or "1.5".
bool IsSize(std::string_view value) {
  // Only the first point splits the value, so "1.2.3" fails on its second part "2.3". "1." and
  // ".5" fail because both sides need a digit.
  const std::size_t point = value.find('.');
  const auto allDigits = [](std::string_view digits) {
    return !digits.empty() &&
           std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
  };
  if (point == std::string_view::npos) return allDigits(value);
  return allDigits(value.substr(0, point)) && allDigits(value.substr(point + 1));
}

// What is open at the current position. Colours form a stack, since closing one must bring back
// the one outside it; the rest are nesting depths. size has no effect on the runs and is counted
// only to tell whether a closing tag has a partner.
struct Style {
  std::vector<Rgba> colors;
  int bold = 0;
  int italic = 0;
  int size = 0;
};

bool Open(int& depth) {
  ++depth;
  return true;
}

bool Close(int& depth) {
  if (depth == 0) return false;
  --depth;
  return true;
}

// Applies the tag found between '<' and '>'; false (style untouched) when it is not one we know.
bool ApplyTag(std::string_view tag, Style& style) {
  if (EqualsIgnoringCase(tag, "b")) return Open(style.bold);
  if (EqualsIgnoringCase(tag, "/b")) return Close(style.bold);
  if (EqualsIgnoringCase(tag, "i")) return Open(style.italic);
  if (EqualsIgnoringCase(tag, "/i")) return Close(style.italic);
  if (EqualsIgnoringCase(tag, "/size")) return Close(style.size);
  if (EqualsIgnoringCase(tag, "/color")) {
    if (style.colors.empty()) return false;
    style.colors.pop_back();
    return true;
  }
  if (const auto size = Argument(tag, "size")) {
    // IsSize is tested first, so a malformed size leaves the depth alone and its closing tag is
    // not swallowed either.
    return IsSize(*size) && Open(style.size);
  }
  if (const auto value = Argument(tag, "color")) {
    const std::optional<Rgba> color = ParseColor(*value);
    if (!color) return false;
    style.colors.push_back(*color);
    return true;
  }
  return false;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
  std::vector<TextRun> runs;
  Style style;
  std::string pending;
  // Turns the pending text into a run of the current style, or appends it to the last run if the
  // style is equal. "a<b></b>c" therefore gives one run "ac".
  const auto flush = [&] {
    if (pending.empty()) return;
    TextRun run{std::move(pending), std::nullopt, style.bold > 0, style.italic > 0};
    if (!style.colors.empty()) run.color = style.colors.back();
    // A moved-from string has an unspecified value, so it is emptied explicitly before reuse.
    pending.clear();
    TextRun* last = runs.empty() ? nullptr : &runs.back();
    if (last && last->color == run.color && last->bold == run.bold && last->italic == run.italic) {
      last->text += run.text;
    } else {
      runs.push_back(std::move(run));
    }
  };

  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      // A tag cannot hold '<', so a second one means the first is plain text.
      const std::size_t end = text.find_first_of("<>", i + 1);
      if (end != std::string_view::npos && text[end] == '>') {
        // Must come before ApplyTag, as the pending text belongs to the old style. If the tag is
        // then refused, the style is unchanged and the following text merges back into the same
        // run.
        flush();
        if (ApplyTag(text.substr(i + 1, end - i - 1), style)) {
          i = end + 1;
          continue;
        }
      }
    }
    // Only one character is consumed, so after a refused '<' the scan goes on right behind it: in
    // "<<b>" the first '<' is text and "<b>" still works.
    pending += text[i++];
  }
  flush();
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string plain;
  for (const TextRun& run : ParseRichText(text)) plain += run.text;
  return plain;
}

}  // namespace engine
