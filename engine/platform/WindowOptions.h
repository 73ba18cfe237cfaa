#pragma once

#include <string>

namespace engine {

// How the game window opens. Sizes are in screen coordinates; the drawable may have more
// pixels on a high-density display.
struct WindowOptions {
  std::string title = "Dukkan";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;  // when the display offers it
};

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

}  // namespace engine
