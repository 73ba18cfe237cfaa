#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/render/Rgba8.h"
#include "engine/render/painter/UiPainter.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/support/GlTestContext.h"

namespace engine::paintertest {

// A colour framebuffer of its own, so read-backs do not depend on a hidden window's pixels.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  // Bottom row first, as GL reads them.
  std::vector<Rgba8> Read() const;

 private:
  int width_;
  int height_;
  unsigned int framebuffer_ = 0;
  unsigned int colour_ = 0;
};

// A scene with an Input whose screen is the viewport, a painter and a black framebuffer. At the
// default viewport (half the reference size) one pixel is two canvas units.
class PainterTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 540;

  PainterTest();
  void SetUp() override;

  // Screen size, framebuffer and canvas scale follow.
  void UseViewport(int width, int height);

  Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0);
  // A box `size` big whose bottom-left corner is `min` from its parent's (canvas units).
  GameObject& Box(const std::string& name, GameObject& parent, Vec2 min, Vec2 size);
  Image& Panel(const std::string& name, GameObject& parent, Vec2 min, Vec2 size, Color color);

  // Clears to the background, paints the scene and reads the pixels back.
  void Paint(Color background = Color::black);
  // The pixel under a canvas point of a reference-sized canvas.
  Rgba8 At(Vec2 canvasPoint) const;
  // The share of the pixels in a canvas box that pass the test.
  float Coverage(Vec2 min, Vec2 size, const std::function<bool(Rgba8)>& test) const;
  // Pixel columns and rows from the bottom-left, ends included.
  struct PixelBox {
    int minX = 0;
    int minY = 0;
    int maxX = -1;
    int maxY = -1;
    bool empty() const { return maxX < minX; }
  };
  // Where the pixels passing the test lie in the viewport; empty when none does.
  PixelBox BoundsOf(const std::function<bool(Rgba8)>& test) const;
  Vec2 pixelsPerUnit() const;

  UiEventSystem& events() { return scene.System<UiEventSystem>(); }

  testsupport::GlTestContext gl{kWidth, kHeight};
  Clock clock;
  Input input;
  Services services{&clock, nullptr, &input};
  Scene scene{services};
  std::unique_ptr<UiPainter> painter;
  std::unique_ptr<OffscreenTarget> target;
  std::vector<Rgba8> pixels;
  int width = kWidth;
  int height = kHeight;
};

bool Near(Rgba8 pixel, Rgba8 expected, int tolerance = 12);
bool IsBlack(Rgba8 pixel);

}  // namespace engine::paintertest
