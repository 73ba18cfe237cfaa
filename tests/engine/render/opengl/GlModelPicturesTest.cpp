/*
 * Checks that a template can be drawn into a small texture of its own: framed, lit and kept for
 * the next request. Each test passes the same box template and lit scene to `Picture` with a
 * different pose function, which switches off parts of the copy. The fixture's GL context must
 * work before the renderer is made, and the renderer before the pictures that use it. Results are
 * judged by reading texture pixels and the draw count.
 */
#include "engine/render/opengl/GlModelPictures.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/opengl/GlRenderer.h"
#include "tests/support/GlTestContext.h"
#include "tests/support/TestWorld.h"

namespace rendertest {
namespace {

using engine::Color;
using engine::GameObject;
using engine::GlModelPictures;
using engine::Rgba8;
using engine::Vec3;

constexpr int kWidth = GlModelPictures::kWidth;
constexpr int kHeight = GlModelPictures::kHeight;

// A red box with a second part the pose can hide, pictured in the light of a scene with a
// sun and a sky.
class GlModelPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion leaves SetUp at once, so no renderer is made without a context, and the
    // test body is skipped.
    ASSERT_TRUE(context_.ok()) << context_.error() << " (run under xvfb-run)";
    renderer_ = std::make_unique<engine::GlRenderer>();
    pictures_ = std::make_unique<GlModelPictures>(*renderer_);
    GameObject& eye = lit().CreateObject("Eye");
    eye.SetTag(engine::Camera::kMainCameraTag);
    // An opaque clear colour, so a picture that took over this camera's background would fail the
    // zero alpha checks.
    eye.AddComponent<engine::Camera>().clearColor = Color{0.3f, 0.5f, 0.8f, 1.0f};
    lit().CreateObject("Sun").AddComponent<engine::Light>().transform().SetEulerAngles(
        {50.0f, 330.0f, 0.0f});
  }
  void TearDown() override {
    // The pictures were built on `*renderer_`, so they go first, while the context still exists.
    pictures_.reset();
    renderer_.reset();
  }

  engine::Scene& lit() { return world_.scene(); }

  static void AddBox(GameObject& parent, const char* name, Vec3 position, Color color) {
    // Made in the parent's own scene, not `lit()`, so the parts land wherever the template's copy
    // is built.
    GameObject& part = parent.scene().CreateObject(name, &parent.transform());
    part.transform().SetLocalPosition(position);
    part.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::Box,
                                            std::make_shared<engine::Material>("Paint", color));
  }

  testsupport::GlTestContext context_{2 * kWidth + 16, 2 * kHeight + 16};
  testsupport::TestWorld world_;
  std::unique_ptr<engine::GlRenderer> renderer_;
  std::unique_ptr<GlModelPictures> pictures_;
  engine::Template box_{"Box", [](GameObject& root) {
                          AddBox(root, "Red", {0.0f, 0.5f, 0.0f}, Color::red);
                          AddBox(root, "Far", {30.0f, 0.5f, 0.0f}, Color::green);
                        }};
};

Rgba8 At(const engine::Texture& picture, int x, int y) {
  return picture.pixel(x, y);
}

// Posed without its far part, the box fills the middle of the picture over a clear background;
// a second call gives the same picture without drawing again.
TEST_F(GlModelPicturesTest, FramesThePosedCopyOnAClearBackgroundOnce) {
  const auto hideFar = [](GameObject& root) {
    // Child 1 is "Far", the second part added. Left showing 30 units off, it would widen the
    // framing and shrink the red box.
    root.transform().GetChild(1).gameObject().SetActive(false);
  };
  const engine::TextureRef picture = pictures_->Picture(box_, lit(), hideFar);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->width(), kWidth);
  ASSERT_EQ(picture->height(), kHeight);
  for (const auto& [x, y] :
       {std::pair{0, kHeight - 1}, {kWidth - 1, kHeight - 1}, {kWidth / 2, kHeight - 1}}) {
    EXPECT_EQ(At(*picture, x, y).a, 0) << x << " " << y;
  }
  const Rgba8 middle = At(*picture, kWidth / 2, kHeight / 2);
  EXPECT_EQ(middle.a, 255);
  // A ratio rather than an exact colour, since the light changes the shade: with green at 60, red
  // must be above 120.
  EXPECT_GT(middle.r, 2 * middle.g);
  EXPECT_GT(middle.r, 2 * middle.b);
  // Framed to fit: the box reaches most of the way up the picture's middle column.
  int shown = 0;
  for (int y = 0; y < kHeight; ++y) shown += At(*picture, kWidth / 2, y).a == 255 ? 1 : 0;
  EXPECT_GT(shown, kHeight * 2 / 3);

  // Compares the references, so an equal but newly made texture would fail.
  EXPECT_EQ(pictures_->Picture(box_, lit(), hideFar), picture);
  EXPECT_EQ(pictures_->drawCount(), 1);
}

TEST_F(GlModelPicturesTest, ACopyShowingNothingHasNoPicture) {
  const auto hideAll = [](GameObject& root) {
    for (std::size_t i = 0; i < root.transform().childCount(); ++i) {
      root.transform().GetChild(i).gameObject().SetActive(false);
    }
  };
  EXPECT_EQ(pictures_->Picture(box_, lit(), hideAll), nullptr);
  EXPECT_EQ(pictures_->drawCount(), 0);
}

}  // namespace
}  // namespace rendertest
