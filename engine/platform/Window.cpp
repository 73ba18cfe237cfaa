/*
 * Opens an SDL window together with its OpenGL context and hands both to one owner. Open goes step
 * by step through video subsystem, driver check, context attributes, window, context and swap
 * interval, and a failure undoes the steps before it. The destructor takes the same things down in
 * reverse. Fullscreen can be changed at any time afterwards, and the recorded flag follows only
 * changes that succeeded.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <sched.h>

#include <cstdlib>
#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {

void RequestCoreContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Everything with depth is drawn offscreen first; a window without a depth buffer lets a
  // software rasterizer copy and blend whole pictures onto it on its fast path.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// Adaptive sync first (a late frame tears instead of waiting a whole refresh), then plain.
bool TurnOnVsync() {
  // Zero means the interval was accepted; plain sync is tried only when the display or driver
  // refuses the adaptive one.
  return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

// Without a display SDL falls back to drivers that show nothing. A window nobody can see is
// no window, unless that driver was asked for by name.
bool ShowsNothingUnasked(const char* driver) {
  if (!driver || (SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0)) {
    return false;
  }
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // No hint means SDL chose the driver by itself. Case is ignored, so a hint of "Dummy" counts as
  // asking for "dummy".
  return !asked || SDL_strcasecmp(asked, driver) != 0;
}

}  // namespace

int Window::SoftwareRasterizerThreads() {
  cpu_set_t cores;
  // The affinity mask counts the cores this process may use: held to 2 cores of an 8-core machine,
  // the result is 3. The total core count serves only if the mask cannot be read.
  const int count =
      sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : SDL_GetCPUCount();
  return count + 1;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  // The last argument, 0, keeps a value already in the environment. This has to come before the
  // context is created, as Mesa reads the variable when its driver starts.
  setenv("LP_NUM_THREADS", std::to_string(SoftwareRasterizerThreads()).c_str(), 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("window: no display to open a window on (") + SDL_GetError() + ")");
    return nullptr;
  }
  if (const char* driver = SDL_GetCurrentVideoDriver(); ShowsNothingUnasked(driver)) {
    Log::Error(std::string("window: no display to open a window on (SDL found only its '") +
               driver + "' video driver)");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // SDL applies these attributes when it creates the window and context, so they must be set
  // before both.
  RequestCoreContext();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.width > 0 ? options.width : WindowOptions{}.width,
                       options.height > 0 ? options.height : WindowOptions{}.height, flags);
  if (!window) {
    Log::Error(std::string("window: cannot open an OpenGL window (") + SDL_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // This also makes the context current, which the swap interval calls below rely on.
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    Log::Error(std::string("window: no OpenGL 3.3 core context (") + SDL_GetError() + ")");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  bool vsync = false;
  if (!options.vsync) {
    SDL_GL_SetSwapInterval(0);
  } else if (!(vsync = TurnOnVsync())) {
    Log::Info("window: no vsync on this display");
  }
  // The constructor is private, so std::make_unique cannot be used here.
  std::unique_ptr<Window> opened(new Window(window, context, vsync));
  if (options.fullscreen) opened->SetFullscreen(true);
  return opened;
}

Window::Window(SDL_Window* window, void* context, bool vsync)
    : window_(window), context_(context), vsync_(vsync) {}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::size() const {
  PixelSize s;
  SDL_GetWindowSize(window_, &s.width, &s.height);
  return s;
}

PixelSize Window::drawableSize() const {
  PixelSize s;
  SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
  return s;
}

void Window::SetFullscreen(bool fullscreen) {
  // fullscreen_ is updated only after SDL agrees, so a failed change leaves it true to the window
  // and a later call tries again.
  if (fullscreen == fullscreen_) return;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("window: cannot change fullscreen (") + SDL_GetError() + ")");
    return;
  }
  fullscreen_ = fullscreen;
}

void Window::Swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace engine
