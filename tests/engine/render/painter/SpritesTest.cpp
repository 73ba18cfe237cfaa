/*
 * Checks how sprites appear on image panels: upright, cut by a fill, tinted by the image colour,
 * and uploaded through a shared texture cache. A 2 x 2 texture with four different colours makes a
 * flip or mirror show up as a wrong colour at the centre of a quadrant.
 */
#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/opengl/GlTextureCache.h"
#include "tests/engine/render/painter/PainterFixture.h"

namespace engine::paintertest {
namespace {

// Red bottom-left, green bottom-right, blue top-left, white top-right.
TextureRef Quadrants() {
  // Texels run left to right with the bottom row first. Each call makes a separate texture object,
  // which the cache test uses to get equal pixels that still need a second upload.
  return std::make_shared<const Texture>(
      "quadrants", 2, 2,
      std::vector<Rgba8>{
          {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}});
}

TEST_F(PainterTest, SpriteIsDrawnUprightOverTheBox) {
  Image& image =
      Panel("Icon", MakeCanvas("Canvas").gameObject(), Vec2(400.0f), Vec2(800.0f), Color::white);
  image.sprite = Quadrants();
  Paint();
  EXPECT_TRUE(Near(At(Vec2(600.0f)), {255, 0, 0, 255}, 40));
  EXPECT_TRUE(Near(At(Vec2(1000.0f, 600.0f)), {0, 255, 0, 255}, 40));
  EXPECT_TRUE(Near(At(Vec2(600.0f, 1000.0f)), {0, 0, 255, 255}, 40));
  EXPECT_TRUE(Near(At(Vec2(1000.0f)), {255, 255, 255, 255}, 40));
}

TEST_F(PainterTest, FilledSpriteShowsTheMatchingPartOfTheImage) {
  Image& image =
      Panel("Icon", MakeCanvas("Canvas").gameObject(), Vec2(400.0f), Vec2(800.0f), Color::white);
  image.sprite = Quadrants();
  image.imageType = Image::ImageType::Filled;
  image.fillMethod = Image::FillMethod::Vertical;
  image.SetFillAmount(0.5f);
  Paint();
  // The image is cut, not squeezed: with the whole sprite pressed into the lower half, (600, 600)
  // would fall on the border between red and blue.
  EXPECT_TRUE(Near(At(Vec2(600.0f)), {255, 0, 0, 255}, 40));
  EXPECT_TRUE(Near(At(Vec2(1000.0f, 600.0f)), {0, 255, 0, 255}, 40));
  EXPECT_TRUE(IsBlack(At(Vec2(600.0f, 1000.0f))));
}

TEST_F(PainterTest, SpriteIsTintedByTheImageColour) {
  Image& image = Panel("Icon", MakeCanvas("Canvas").gameObject(), Vec2(400.0f), Vec2(800.0f),
                       Color{1.0f, 0.0f, 0.0f, 1.0f});
  image.sprite = Quadrants();
  Paint();
  // The tint multiplies per channel: white times red stays red, and the green quadrant times red
  // turns black.
  EXPECT_TRUE(Near(At(Vec2(1000.0f)), {255, 0, 0, 255}, 40));
  EXPECT_TRUE(IsBlack(At(Vec2(1000.0f, 600.0f))));
}

TEST_F(PainterTest, SpritesGoUpOncePerTextureThroughASharedCache) {
  // Declared before the painter that receives its address, so it is destroyed after that painter.
  GlTextureCache textures;
  UiPainter shared(UiPainter::kDefaultFontFile, &textures);
  GameObject& canvas = MakeCanvas("Canvas").gameObject();
  const TextureRef icon = Quadrants();
  Panel("First", canvas, Vec2(0.0f), Vec2(200.0f), Color::white).sprite = icon;
  Panel("Second", canvas, Vec2(400.0f), Vec2(200.0f), Color::white).sprite = icon;
  for (int frame = 0; frame < 3; ++frame) shared.Draw(scene, width, height);
  EXPECT_EQ(textures.uploadCount(), 1u);
  Panel("Other", canvas, Vec2(800.0f), Vec2(200.0f), Color::white).sprite = Quadrants();
  shared.Draw(scene, width, height);
  EXPECT_EQ(textures.uploadCount(), 2u);
}

}  // namespace
}  // namespace engine::paintertest
