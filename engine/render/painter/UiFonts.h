#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace engine {

// The label faces, baked into an ImGui font atlas at a ladder of pixel sizes: text is drawn
// with the nearest size at or above its own and scaled down a little, which stays sharp. The
// bold face is the file beside the regular one with "-Bold" in its name. A missing or broken
// file is logged; text then falls back to the regular face, or to ImGui's built-in one.
class UiFonts {
 public:
  static constexpr std::array kBakedSizes{14.0f, 18.0f, 23.0f, 29.0f, 37.0f, 47.0f, 60.0f};

  UiFonts(ImFontAtlas& atlas, const std::filesystem::path& regularFile);
  UiFonts(const UiFonts&) = delete;
  UiFonts& operator=(const UiFonts&) = delete;

  ImFont& Pick(float pixelSize, bool bold) const;

  static std::filesystem::path BoldFileOf(const std::filesystem::path& regularFile);

 private:
  using Ladder = std::array<ImFont*, kBakedSizes.size()>;

  // Empty once `data` holds the font; else why it does not.
  static std::string Load(const std::filesystem::path& file, std::vector<unsigned char>& data);
  Ladder Bake(ImFontAtlas& atlas, std::vector<unsigned char>& data);

  // The atlas reads these when it builds, so they live as long as it may rebuild.
  std::vector<unsigned char> regularData_;
  std::vector<unsigned char> boldData_;
  Ladder regular_{};
  Ladder bold_{};
};

}  // namespace engine
