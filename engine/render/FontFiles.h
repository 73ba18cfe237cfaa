#pragma once

// The faces the game's text is set in (fonts-dejavu-core): the UI's labels and the signs
// painted on textures.
namespace engine {

inline constexpr const char* kRegularFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace engine
