/*
 * Gives painter tests an offscreen framebuffer and helpers to build UI, paint it and measure the
 * result. Paint clears, draws and copies the framebuffer into a pixel list, and the sampling
 * helpers read only that list. UseViewport keeps input, framebuffer and scale in step. The target
 * stays bound from its construction on, and both drawing and reading depend on that.
 */
#include "tests/engine/render/painter/PainterFixture.h"

#include <algorithm>
#include <cstdlib>

#include "engine/render/opengl/GlApi.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiBoxes.h"

namespace engine::paintertest {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  // A fatal assertion cannot be used in a constructor, so an incomplete framebuffer is reported
  // and the test goes on.
  EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum{GL_FRAMEBUFFER_COMPLETE});
  glViewport(0, 0, width, height);
}

OffscreenTarget::~OffscreenTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colour_);
}

std::vector<Rgba8> OffscreenTarget::Read() const {
  std::vector<Rgba8> read(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  // A row of four-byte pixels is a multiple of 4 long at any width, so this alignment adds no
  // padding and the rows fit the list exactly.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
  return read;
}

PainterTest::PainterTest() {
  input.SetScreenSize(kWidth, kHeight);
}

void PainterTest::SetUp() {
  // The painter needs a working context, so a failure here ends the set-up before it is made.
  ASSERT_TRUE(gl.ok()) << gl.error();
  painter = std::make_unique<UiPainter>();
  ASSERT_TRUE(painter->ready());
  UseViewport(kWidth, kHeight);
}

void PainterTest::UseViewport(int w, int h) {
  width = w;
  height = h;
  input.SetScreenSize(w, h);
  // The old target must go first. Its destructor binds framebuffer 0, and if it ran after the new
  // one was built, drawing would go to the window.
  target.reset();
  target = std::make_unique<OffscreenTarget>(w, h);
}

Canvas& PainterTest::MakeCanvas(const std::string& name, int sortingOrder) {
  return testsupport::MakeCanvas(scene, name, sortingOrder);
}

GameObject& PainterTest::Box(const std::string& name, GameObject& parent, Vec2 min, Vec2 size) {
  return testsupport::Box(scene, name, parent, min, size);
}

Image& PainterTest::Panel(const std::string& name, GameObject& parent, Vec2 min, Vec2 size,
                          Color color) {
  Image& image = Box(name, parent, min, size).AddComponent<Image>();
  image.color = color;
  return image;
}

void PainterTest::Paint(Color background) {
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  painter->Draw(scene, width, height);
  pixels = target->Read();
  // Catches GL errors raised anywhere in the frame, including the read-back.
  ASSERT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

Vec2 PainterTest::pixelsPerUnit() const {
  return Vec2(static_cast<float>(width), static_cast<float>(height)) / Canvas::kReferenceResolution;
}

Rgba8 PainterTest::At(Vec2 canvasPoint) const {
  const Vec2 p = canvasPoint * pixelsPerUnit();
  // The far edge would fall one past the last pixel: x 1920 gives 960 and is held to 959. Canvas
  // point (700, 500) reads pixel (350, 250).
  const int x = std::clamp(static_cast<int>(p.x), 0, width - 1);
  const int y = std::clamp(static_cast<int>(p.y), 0, height - 1);
  return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)];
}

float PainterTest::Coverage(Vec2 min, Vec2 size, const std::function<bool(Rgba8)>& test) const {
  // The low edge is included and the high one is not: 420 to 580 covers columns 210 to 289.
  // Nothing is clamped as in At, so the box must lie within the viewport.
  const Vec2 low = min * pixelsPerUnit();
  const Vec2 high = (min + size) * pixelsPerUnit();
  int passed = 0;
  int total = 0;
  for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
    for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
      ++total;
      if (test(pixels[static_cast<std::size_t>(y * width + x)])) ++passed;
    }
  }
  // A box too small to hold a pixel gives 0 instead of a division by zero.
  return total ? static_cast<float>(passed) / static_cast<float>(total) : 0.0f;
}

PainterTest::PixelBox PainterTest::BoundsOf(const std::function<bool(Rgba8)>& test) const {
  // Starts inside out, so the first passing pixel sets all four sides. If none passes, maxX stays
  // at -1, below minX, and the box counts as empty.
  PixelBox box{width, height, -1, -1};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!test(pixels[static_cast<std::size_t>(y * width + x)])) continue;
      box.minX = std::min(box.minX, x);
      box.minY = std::min(box.minY, y);
      box.maxX = std::max(box.maxX, x);
      box.maxY = std::max(box.maxY, y);
    }
  }
  return box;
}

// Compares each colour channel by itself and leaves alpha out.
bool Near(Rgba8 pixel, Rgba8 expected, int tolerance) {
  return std::abs(pixel.r - expected.r) <= tolerance &&
         std::abs(pixel.g - expected.g) <= tolerance && std::abs(pixel.b - expected.b) <= tolerance;
}

bool IsBlack(Rgba8 pixel) {
  return pixel.r < 8 && pixel.g < 8 && pixel.b < 8;
}

}  // namespace engine::paintertest
