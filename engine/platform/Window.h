#pragma once

#include <memory>

#include "engine/platform/WindowOptions.h"

struct SDL_Window;

namespace engine {

// The game's SDL window with its OpenGL 3.3 core context, current on the main thread from
// Open to destruction. Resizable; fullscreen fills the desktop at its own resolution.
class Window {
 public:
  // Nullptr, with the reason logged, when there is no display or no OpenGL 3.3 core context.
  // Sets Mesa's software rasterizer to SoftwareRasterizerThreads() unless LP_NUM_THREADS is
  // set already (other drivers ignore it).
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  // One drawing thread more than the cores the game may run on. By default the rasterizer
  // has one per core; measured on 2 cores, a third takes about 2 ms off the median frame and
  // 4 ms off the slowest, as the cores stay busy drawing while the game's own thread works.
  static int SoftwareRasterizerThreads();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // In screen coordinates, as mouse events report positions.
  PixelSize size() const;
  // In pixels, what the renderer draws and the input's screen size.
  PixelSize drawableSize() const;

  bool fullscreen() const { return fullscreen_; }
  // Whether swaps wait for the display; without it the driver paces the frames itself.
  bool vsync() const { return vsync_; }
  void SetFullscreen(bool fullscreen);

  void Swap();

 private:
  Window(SDL_Window* window, void* context, bool vsync);

  SDL_Window* window_;
  void* context_;  // SDL_GLContext
  bool vsync_;
  bool fullscreen_ = false;
};

}  // namespace engine
