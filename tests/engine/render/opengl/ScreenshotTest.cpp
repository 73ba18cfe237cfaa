/*
 * Draws a red box, saves the window as a PNG and loads the file back to compare size, orientation
 * and opacity, then checks that a save into a folder that does not exist fails with a message.
 */
#include "engine/render/opengl/Screenshot.h"

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "tests/engine/render/opengl/RenderFixture.h"
#include "tests/support/TempDir.h"

namespace rendertest {
namespace {

using ScreenshotTest = RenderFixture;

TEST_F(ScreenshotTest, SavesTheWindowAsAnUprightPng) {
  // The box sits in the top half, so a file stored upside down shows sky at the top.
  AddMesh(engine::PrimitiveMesh::Box, {0, 1.2f, 5}, Vec3(2.0f), Color::red);
  Draw();
  testsupport::TempDir folder;
  const auto file = folder.path() / "shot.png";
  std::string why;
  ASSERT_TRUE(engine::SaveFramebufferPng(file, kWidth, kHeight, &why)) << why;

  int width = 0, height = 0, channels = 0;
  // The final 4 makes the loader give four bytes per pixel whatever the file holds, which the
  // pixel lookup below relies on.
  stbi_uc* image = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(width, kWidth);
  EXPECT_EQ(height, kHeight);
  const auto pixel = [&](int x, int y) {
    const stbi_uc* p = image + (y * width + x) * 4;
    return Rgba8{p[0], p[1], p[2], p[3]};
  };
  EXPECT_TRUE(Shows(pixel(kWidth / 2, kHeight / 3), Color::red));
  EXPECT_TRUE(Near(pixel(kWidth / 2, kHeight - 2), kSky));
  EXPECT_EQ(pixel(0, 0).a, 255);
  stbi_image_free(image);

  EXPECT_FALSE(
      engine::SaveFramebufferPng(folder.path() / "missing" / "shot.png", kWidth, kHeight, &why));
  // The message has to name the path, so the folder's name appears in it.
  EXPECT_NE(why.find("missing"), std::string::npos);
}

}  // namespace
}  // namespace rendertest
