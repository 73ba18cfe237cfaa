#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rgba8.h"
#include "engine/render/opengl/GlApi.h"
#include "engine/render/opengl/GlRenderer.h"
#include "engine/render/opengl/Screenshot.h"
#include "tests/support/GlTestContext.h"
#include "tests/support/TestWorld.h"

namespace rendertest {

using engine::Color;
using engine::Rgba8;
using engine::Vec3;

inline constexpr Color kSky{0.2f, 0.4f, 0.6f, 1.0f};

// A small hidden window, a scene with a camera at the origin looking along +Z and a light
// shining the same way (so faces turned to the camera are lit fully), and a renderer.
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;

  void SetUp() override {
    ASSERT_TRUE(context_.ok()) << context_.error() << " (run under xvfb-run)";
    renderer_ = std::make_unique<engine::GlRenderer>();
    engine::GameObject& eye = scene().CreateObject("Eye");
    eye.SetTag(engine::Camera::kMainCameraTag);
    camera_ = &eye.AddComponent<engine::Camera>();
    camera_->clearColor = kSky;
    camera_->farClipPlane = 100.0f;
    scene().CreateObject("Sun").AddComponent<engine::Light>();
  }
  void TearDown() override { renderer_.reset(); }

  engine::Scene& scene() { return world_.scene(); }
  engine::QualitySettings& quality() { return world_.app().quality(); }

  engine::MeshRenderer& AddMesh(engine::PrimitiveMesh mesh, Vec3 position, Vec3 scale, Color color,
                                engine::TextureRef texture = nullptr) {
    engine::GameObject& object = scene().CreateObject("Mesh");
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    return object.AddComponent<engine::MeshRenderer>(
        mesh, std::make_shared<engine::Material>("Paint", color, std::move(texture)));
  }

  // Fills the window with a colour no test expects, draws, and reads the window back.
  void Draw() { Draw(*renderer_); }
  void Draw(engine::GlRenderer& renderer) {
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer.Draw(scene(), kWidth, kHeight);
    pixels_ = engine::ReadFramebufferRgba(kWidth, kHeight);
  }
  // x from the left, y from the top, in window pixels.
  Rgba8 PixelAt(int x, int y) const {
    const auto at = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
  }
  Rgba8 Centre() const { return PixelAt(kWidth / 2, kHeight / 2); }
  std::vector<Rgba8> Corners() const {
    return {PixelAt(0, 0), PixelAt(kWidth - 1, 0), PixelAt(0, kHeight - 1),
            PixelAt(kWidth - 1, kHeight - 1)};
  }

  testsupport::GlTestContext context_{kWidth, kHeight};
  testsupport::TestWorld world_;
  std::unique_ptr<engine::GlRenderer> renderer_;
  engine::Camera* camera_ = nullptr;
  std::vector<std::uint8_t> pixels_;
};

// Channels within `tolerance` of the colour's bytes (alpha ignored).
inline ::testing::AssertionResult Near(Rgba8 actual, Color expected, int tolerance = 6) {
  const Rgba8 want = expected.ToRgba8();
  const auto close = [&](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
  if (close(actual.r, want.r) && close(actual.g, want.g) && close(actual.b, want.b)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "got " << int{actual.r} << " " << int{actual.g} << " " << int{actual.b} << ", want "
         << int{want.r} << " " << int{want.g} << " " << int{want.b};
}

// A plain colour (each channel 0 or 1) as a surface of it looks in full light: the tone curve
// takes some brightness off the full channels, the others stay dark.
inline ::testing::AssertionResult Shows(Rgba8 actual, Color plain) {
  const auto matches = [](int channel, float want) {
    return want > 0.5f ? channel >= 200 : channel <= 30;
  };
  if (matches(actual.r, plain.r) && matches(actual.g, plain.g) && matches(actual.b, plain.b)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "got " << int{actual.r} << " " << int{actual.g} << " " << int{actual.b}
         << ", want the look of " << plain.r << " " << plain.g << " " << plain.b;
}

}  // namespace rendertest
