/*
 * Loads a regular and a bold font file and bakes each into an ImGui atlas at every size in
 * kBakedSizes, for Pick to choose from. The bytes are checked before the atlas sees them. If only
 * the bold file fails, the bold ladder repeats the regular fonts; if the regular one fails or the
 * atlas does not build, both hold ImGui's default font. Pick dereferences its entry without a
 * check, so each path through the constructor has to fill both ladders.
 */
#include "engine/render/painter/UiFonts.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "engine/log/Log.h"

namespace engine {

namespace {

// ASCII, Latin-1 and the rest of the Turkish alphabet (Ğ ğ İ ı Ş ş), dashes, ellipsis, euro and
// lira signs. Every glyph is baked at every size, so the list stays short.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x007E, 0x00A0, 0x00FF, 0x011E, 0x011F, 0x0130,
                                    0x0131, 0x015E, 0x015F, 0x2013, 0x2014, 0x2026, 0x2026,
                                    0x20AC, 0x20AC, 0x20BA, 0x20BA, 0};

// Looks only at the four-byte signature, highest byte first, so a file damaged further on still
// passes.
bool LooksLikeFont(const std::vector<unsigned char>& data) {
  if (data.size() < 12) return false;
  const std::uint32_t tag = (std::uint32_t{data[0]} << 24) | (std::uint32_t{data[1]} << 16) |
                            (std::uint32_t{data[2]} << 8) | std::uint32_t{data[3]};
  // TrueType, Apple TrueType, OpenType with CFF outlines.
  return tag == 0x00010000u || tag == 0x74727565u || tag == 0x4F54544Fu;
}

}  // namespace

// "ui/Label.ttf" becomes "ui/Label-Bold.ttf": the folder and the extension stay.
std::filesystem::path UiFonts::BoldFileOf(const std::filesystem::path& regularFile) {
  std::filesystem::path bold = regularFile;
  bold.replace_filename(regularFile.stem().string() + "-Bold" + regularFile.extension().string());
  return bold;
}

UiFonts::UiFonts(ImFontAtlas& atlas, const std::filesystem::path& regularFile) {
  atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
  const std::string regularFault = Load(regularFile, regularData_);
  if (regularFault.empty()) {
    regular_ = Bake(atlas, regularData_);
    const std::string boldFault = Load(BoldFileOf(regularFile), boldData_);
    if (!boldFault.empty()) {
      Log::Warning("ui painter: " + boldFault + "; bold text uses the regular face");
    }
    bold_ = boldFault.empty() ? Bake(atlas, boldData_) : regular_;
  }
  // The ladder is still all null if the regular file was refused, and the short circuit then skips
  // building an atlas without fonts.
  if (!regular_.front() || !atlas.Build()) {
    Log::Error(
        "ui painter: " + (regularFault.empty() ? "the font atlas did not build" : regularFault) +
        "; text uses the built-in face");
    // Frees the fonts added so far, so the pointers in both ladders dangle until the fills below
    // replace them.
    atlas.Clear();
    ImFont* fallback = atlas.AddFontDefault();
    atlas.Build();
    regular_.fill(fallback);
    bold_.fill(fallback);
  }
}

std::string UiFonts::Load(const std::filesystem::path& file, std::vector<unsigned char>& data) {
  // Opened at the end so that tellg gives the size; the read then needs the seek back to 0.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  data.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  if (size <= 0 || !in.seekg(0) || !in.read(reinterpret_cast<char*>(data.data()), size)) {
    data.clear();
    return "cannot read font '" + file.string() + "'";
  }
  if (!LooksLikeFont(data)) {
    data.clear();
    return "'" + file.string() + "' is not a TrueType or OpenType font";
  }
  return {};
}

UiFonts::Ladder UiFonts::Bake(ImFontAtlas& atlas, std::vector<unsigned char>& data) {
  Ladder ladder{};
  for (std::size_t i = 0; i < kBakedSizes.size(); ++i) {
    ImFontConfig config;
    // The bytes belong to a vector and serve every size, so the atlas must not free them.
    config.FontDataOwnedByAtlas = false;
    // Oversampling would multiply the atlas space taken by each glyph at each size.
    config.OversampleH = 1;
    config.OversampleV = 1;
    ladder[i] = atlas.AddFontFromMemoryTTF(data.data(), static_cast<int>(data.size()),
                                           kBakedSizes[i], &config, kGlyphRanges);
  }
  return ladder;
}

ImFont& UiFonts::Pick(float pixelSize, bool bold) const {
  const Ladder& ladder = bold ? bold_ : regular_;
  // Needs kBakedSizes in ascending order. A size of 16 picks 18, 18 picks itself, and 80 falls off
  // the end and gets 60, to be scaled up.
  const auto at = std::lower_bound(kBakedSizes.begin(), kBakedSizes.end(), pixelSize);
  const std::size_t index = at == kBakedSizes.end()
                                ? kBakedSizes.size() - 1
                                : static_cast<std::size_t>(at - kBakedSizes.begin());
  return *ladder[index];
}

}  // namespace engine
