#pragma once

#include <string>

struct SDL_Window;

namespace testsupport {

// A hidden SDL window of the given size with a current OpenGL 3.3 core context, for tests that
// draw and read pixels back. Check ok() first: without a display (no xvfb-run) it fails and
// error() says why.
class GlTestContext {
 public:
  GlTestContext(int width, int height);
  ~GlTestContext();
  GlTestContext(const GlTestContext&) = delete;
  GlTestContext& operator=(const GlTestContext&) = delete;

  bool ok() const { return context_ != nullptr; }
  const std::string& error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Window* window() const { return window_; }

 private:
  int width_;
  int height_;
  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  std::string error_;
};

}  // namespace testsupport
