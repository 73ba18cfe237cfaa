#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// A line of text to paint across a texture, centred left to right.
struct TextLine {
  std::string text;     // UTF-8; bytes that are not are skipped
  float middle = 0.5f;  // where the line's middle sits: a share of the height from the bottom
  float height = 0.3f;  // the font's line height as a share of the texture's height
  Color color = Color::black;
};

// `background` with `lines` painted over it in the face in `fontFile`, smoothly edged. A line
// wider than the texture (less a margin each side) is set smaller until it fits. A font that
// cannot be read paints no text and says so in the log, once per file: the background stays.
// Painted when its pixels are first read (Texture::Deferred).
TextureRef PaintText(std::string name, TextureRef background, std::vector<TextLine> lines,
                     std::filesystem::path fontFile);

}  // namespace engine
