#include "engine/render/opengl/GlRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/opengl/RenderFixture.h"

namespace rendertest {
namespace {

using engine::PrimitiveMesh;

using GlRendererTest = RenderFixture;

TEST_F(GlRendererTest, RedBoxFillsTheWindowAtEveryResolutionAndSampleCount) {
  using engine::FogDetail;
  engine::QualitySettings levels({
      {"Window", 1.0f, false, FogDetail::Simple, 0},
      {"Half", 0.5f, false, FogDetail::Off, 0},
      {"Uneven", 0.65f, false, FogDetail::Simple, 0},
      {"Half smoothed", 0.5f, true, FogDetail::Full, 4},
      {"Smoothed", 1.0f, true, FogDetail::Full, 4},
  });
  engine::GlRenderer renderer({.quality = &levels, .multisampleInSoftware = true});
  // Mirrored, so its faces wind the other way round and must still face the camera.
  AddMesh(PrimitiveMesh::Box, {0, 0, 5}, {-2, 2, 2}, Color::red);
  for (int level = 0; level < levels.levelCount(); ++level) {
    const engine::QualityLevel& wanted = levels.level(level);
    SCOPED_TRACE(wanted.name);
    levels.SetQualityLevel(level);
    Draw(renderer);
    EXPECT_EQ(renderer.lastFrame().renderWidth, std::lround(kWidth * wanted.resolutionScale));
    EXPECT_EQ(renderer.lastFrame().renderHeight, std::lround(kHeight * wanted.resolutionScale));
    EXPECT_EQ(renderer.lastFrame().samples, wanted.msaaSamples);
    // The face toward the camera and light is lit fully; the stretched view covers the window.
    EXPECT_TRUE(Shows(Centre(), Color::red));
    for (Rgba8 corner : Corners()) EXPECT_TRUE(Near(corner, kSky));
  }
  // The game's own lowest level draws fewer pixels than the window has, without multisampling.
  quality().SetQualityLevel(0);
  Draw();
  EXPECT_LT(renderer_->lastFrame().renderHeight, kHeight);
  EXPECT_EQ(renderer_->lastFrame().samples, 0);
  EXPECT_TRUE(Shows(Centre(), Color::red));
}

TEST_F(GlRendererTest, TexturedQuadShowsItsTextureUprightUploadedOnce) {
  // A different colour in each quarter, so any flip or turn shows.
  const Color quarters[2][2] = {{Color::red, Color::green}, {Color::blue, Color::yellow}};
  const auto texture = std::make_shared<const engine::Texture>(
      "Quarters", 64, 64, [&](int x, int y) { return quarters[y / 32][x / 32].ToRgba8(); });
  // Two halves of one picture, drawn together: the left one shows the texture.
  AddMesh(PrimitiveMesh::Quad, {-1.5f, 0, 4}, {3, 3, 1}, Color::white, texture);
  AddMesh(PrimitiveMesh::Quad, {1.5f, 0, 4}, {3, 3, 1}, Color::grey, texture);
  Draw();
  Draw();

  const int left = kWidth / 2 - 40;  // centre of the left quad, in window pixels
  const int quarter = 16;
  const Rgba8 red = PixelAt(left - quarter, kHeight / 2 + quarter);  // bottom left
  EXPECT_TRUE(Shows(red, Color::red));
  EXPECT_TRUE(Shows(PixelAt(left + quarter, kHeight / 2 + quarter), Color::green));
  EXPECT_TRUE(Shows(PixelAt(left - quarter, kHeight / 2 - quarter), Color::blue));  // top left
  EXPECT_TRUE(Shows(PixelAt(left + quarter, kHeight / 2 - quarter), Color::yellow));
  // The right one is tinted by its material colour: a darker red.
  const Rgba8 tinted = PixelAt(kWidth - left - quarter, kHeight / 2 + quarter);
  EXPECT_GT(tinted.r, 60);
  EXPECT_LE(std::max(tinted.g, tinted.b), 30);
  EXPECT_LT(tinted.r, red.r - 30);
  EXPECT_EQ(renderer_->textures().uploadCount(), 1u);
  EXPECT_EQ(renderer_->lastFrame().drawCalls, 1);
  EXPECT_EQ(renderer_->lastFrame().instances, 2);
}

TEST_F(GlRendererTest, EveryLevelBlendsMagnifiedTexels) {
  // Two texels, red and blue, magnified across most of the view.
  const auto texture = std::make_shared<const engine::Texture>(
      "Halves", 2, 1, std::vector<Rgba8>{Color::red.ToRgba8(), Color::blue.ToRgba8()});
  AddMesh(PrimitiveMesh::Quad, {0, 0, 2}, {3, 3, 1}, Color::white, texture);
  for (int level = 0; level < quality().levelCount(); ++level) {
    SCOPED_TRACE(quality().level(level).name);
    quality().SetQualityLevel(level);
    Draw();
    int blended = 0;
    for (int x = kWidth / 4; x < kWidth * 3 / 4; ++x) {
      const Rgba8 p = PixelAt(x, kHeight / 2);
      if (!Shows(p, Color::red) && !Shows(p, Color::blue)) ++blended;
    }
    EXPECT_GT(blended, 10);
  }
}

TEST_F(GlRendererTest, FogBlendsDistantObjectsToTheClearColourAndTheFarClipCutsThem) {
  struct Case {
    int level;
    bool fogged;
  };
  const Case cases[] = {{0, false}, {2, true}, {5, true}};  // Off, Simple, Full
  // Near box on the left, distant box on the right (its front face at depth 80 of 100), one
  // beyond the far clip straight ahead.
  AddMesh(PrimitiveMesh::Box, {-1.5f, 0, 5}, Vec3(1.0f), Color::white);
  AddMesh(PrimitiveMesh::Box, {38, 0, 90}, Vec3(20.0f), Color::white);
  AddMesh(PrimitiveMesh::Box, {0, 0, 120}, Vec3(30.0f), Color::white);
  const float fog = (80.0f - 40.0f) / (100.0f - 40.0f);  // fog from 40% of the far clip on
  for (const Case& c : cases) {
    SCOPED_TRACE(quality().level(c.level).name);
    quality().SetQualityLevel(c.level);
    Draw();
    // Both faces are lit alike: the far one shows the near one's colour blended into the fog.
    const Color near = Color::FromRgba8(PixelAt(kWidth / 2 - 40, kHeight / 2));
    EXPECT_TRUE(Shows(near.ToRgba8(), Color::white));
    EXPECT_TRUE(Near(PixelAt(kWidth / 2 + 50, kHeight / 2),
                     c.fogged ? Color::Lerp(near, kSky, fog) : near));
    EXPECT_TRUE(Near(Centre(), kSky));
    EXPECT_EQ(renderer_->lastFrame().culled, 1);
  }
}

TEST_F(GlRendererTest, SeeThroughPanesShowWhatIsBehindThemFarthestFirst) {
  struct Case {
    const char* name;
    std::vector<Color> panes;  // near to far, each a quad in front of a red one
    bool panesFirst;           // created before the box, so drawn first unless sorted
    Color seen;
  };
  const Color halfBlue{0.0f, 0.0f, 1.0f, 0.5f};
  const Color halfGreen{0.0f, 1.0f, 0.0f, 0.5f};
  // Every surface here faces the light fully: a full channel shows as bright as the red quad.
  engine::MeshRenderer& alone = AddMesh(PrimitiveMesh::Quad, {0, 0, 8}, Vec3(4.0f), Color::red);
  Draw();
  const float full = static_cast<float>(Centre().r) / 255.0f;
  scene().Destroy(alone.gameObject());
  scene().FlushDestroyed();
  const Case cases[] = {
      {"opaque pane", {Color::blue}, false, {0, 0, full, 1}},
      {"see-through pane", {halfBlue}, false, {full / 2, 0, full / 2, 1}},
      {"see-through pane made first", {halfBlue}, true, {full / 2, 0, full / 2, 1}},
      // Green over red first, then blue over that.
      {"two panes", {halfBlue, halfGreen}, true, {full / 4, full / 4, full / 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<engine::GameObject*> made;
    const auto addBack = [&] {
      made.push_back(&AddMesh(PrimitiveMesh::Quad, {0, 0, 8}, Vec3(4.0f), Color::red).gameObject());
    };
    if (!c.panesFirst) addBack();
    for (std::size_t i = 0; i < c.panes.size(); ++i) {
      const Vec3 at{0.0f, 0.0f, 3.0f + static_cast<float>(i)};
      made.push_back(&AddMesh(PrimitiveMesh::Quad, at, Vec3(1.0f), c.panes[i]).gameObject());
    }
    if (c.panesFirst) addBack();
    Draw();
    EXPECT_TRUE(Near(Centre(), c.seen));
    for (engine::GameObject* object : made) scene().Destroy(*object);
    scene().FlushDestroyed();
  }
}

TEST_F(GlRendererTest, EmissionGlowsInTheDarkAndGlossCatchesTheSun) {
  // The sun shines along +Z: the camera sees the boxes' lit faces; turned away from the
  // light, a box shows only what it gives off itself.
  const auto brightness = [](Rgba8 p) { return int{p.r} + int{p.g} + int{p.b}; };
  engine::MeshRenderer& matte = AddMesh(PrimitiveMesh::Box, {-1.5f, 0, 6}, Vec3(1.0f), Color::grey);
  engine::MeshRenderer& glossy = AddMesh(PrimitiveMesh::Box, {1.5f, 0, 6}, Vec3(1.0f), Color::grey);
  glossy.material().SetGloss(1.0f);
  const int left = kWidth / 2 - 30;
  const int right = kWidth / 2 + 30;
  for (int level : {0, 5}) {
    SCOPED_TRACE(level);
    quality().SetQualityLevel(level);
    Draw();
    EXPECT_GT(brightness(PixelAt(right, kHeight / 2)), brightness(PixelAt(left, kHeight / 2)) + 30);
  }
  matte.transform().SetEulerAngles({0, 180, 0});  // no change: a box looks the same turned
  scene().FindObjectOfType<engine::Light>()->transform().SetEulerAngles({0, 180, 0});
  matte.material().SetEmission(Color::yellow);
  for (int level : {0, 5}) {
    SCOPED_TRACE(level);
    quality().SetQualityLevel(level);
    Draw();
    const Rgba8 lamp = PixelAt(left, kHeight / 2);
    EXPECT_GT(lamp.r, 200);
    EXPECT_GT(lamp.g, 200);
    EXPECT_LT(lamp.b, 120);
    // Without emission the unlit side stays dark.
    EXPECT_LT(brightness(PixelAt(right, kHeight / 2)), brightness(lamp) / 2);
  }
}

TEST_F(GlRendererTest, HiddenObjectsAndDisabledRenderersAreNotDrawn) {
  enum class Hide { Self, Parent, Renderer };
  for (Hide hide : {Hide::Self, Hide::Parent, Hide::Renderer}) {
    engine::GameObject& holder = scene().CreateObject("Holder");
    engine::MeshRenderer& box = AddMesh(PrimitiveMesh::Box, {0, 0, 5}, Vec3(2.0f), Color::red);
    box.transform().SetParent(&holder.transform());
    if (hide == Hide::Self) box.gameObject().SetActive(false);
    if (hide == Hide::Parent) holder.SetActive(false);
    if (hide == Hide::Renderer) box.SetEnabled(false);
    Draw();
    EXPECT_TRUE(Near(Centre(), kSky));
    EXPECT_EQ(renderer_->lastFrame().instances, 0);
    scene().Destroy(holder);
    scene().FlushDestroyed();
  }
}

TEST_F(GlRendererTest, WithoutACameraTheWindowIsClearedAndAWarningLogged) {
  engine::Log::Clear();
  camera_->SetEnabled(false);
  AddMesh(PrimitiveMesh::Box, {0, 0, 5}, Vec3(2.0f), Color::red);
  Draw();
  EXPECT_FALSE(renderer_->lastFrame().drewScene);
  EXPECT_TRUE(Near(Centre(), Color::black));
  EXPECT_TRUE(engine::Log::Contains("no active camera"));
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

TEST_F(GlRendererTest, SunShadowsFromTheMiddleLevelUp) {
  // The sun shines past the camera onto a wall; a box between casts onto it right of the
  // middle, nearer the middle than the box itself looks. A see-through one casts nothing.
  scene().FindObjectOfType<engine::Light>()->castShadows = true;
  AddMesh(PrimitiveMesh::Box, {0, 0, 10}, {30, 30, 0.2f}, Color::white);
  AddMesh(PrimitiveMesh::Box, {3, 0, 5}, Vec3(1.0f), Color::white);
  AddMesh(PrimitiveMesh::Box, {-3, 0, 5}, Vec3(1.0f), {1, 1, 1, 0.3f});
  const int shadowX = 111;  // where (3, 0, 9.9) lands
  for (int level = 0; level < quality().levelCount(); ++level) {
    SCOPED_TRACE(quality().level(level).name);
    quality().SetQualityLevel(level);
    Draw();
    const int open = PixelAt(kWidth / 2, kHeight / 2).r;
    const int behindBox = PixelAt(shadowX, kHeight / 2).r;
    const int behindGlass = PixelAt(kWidth - shadowX, kHeight / 2 - 20).r;
    if (level < 2) {
      EXPECT_NEAR(behindBox, open, 4);
    } else {
      EXPECT_LT(behindBox, open * 3 / 4);
      EXPECT_GT(renderer_->lastFrame().shadowCasters, 0);
    }
    EXPECT_NEAR(behindGlass, open, 4);
  }
  // Without the light's leave, nothing is shadowed.
  scene().FindObjectOfType<engine::Light>()->castShadows = false;
  Draw();
  EXPECT_NEAR(PixelAt(shadowX, kHeight / 2).r, PixelAt(kWidth / 2, kHeight / 2).r, 4);
}

TEST_F(GlRendererTest, WithoutAShadowMapTheSunStaysOutFromUnderRoofs) {
  // Two walls side by side facing the camera and the sun (lit per vertex at these levels, each
  // wholly in or out); a roof above the left one, over the camera too.
  AddMesh(PrimitiveMesh::Box, {-8.25f, 0, 10}, {13.5f, 10, 0.2f}, Color::white);
  AddMesh(PrimitiveMesh::Box, {7.5f, 0, 10}, {15, 10, 0.2f}, Color::white);
  AddMesh(PrimitiveMesh::Box, {-8.25f, 6, 5}, {14.5f, 0.3f, 12}, Color::white);
  for (int level : {0, 1}) {
    SCOPED_TRACE(quality().level(level).name);
    quality().SetQualityLevel(level);
    Draw();
    const int indoors = PixelAt(kWidth / 2 - 30, kHeight / 2).r;
    const int outdoors = PixelAt(kWidth / 2 + 30, kHeight / 2).r;
    EXPECT_LT(indoors, outdoors * 3 / 4);
  }
}

TEST_F(GlRendererTest, ThingsStandingOnTheFloorDarkenItRoundTheirFoot) {
  // Looking down at a floor, the light from behind the eye: a post stands on it, a shelf board
  // floats over it.
  camera_->transform().SetPositionAndRotation({0, 4, -4}, engine::LookRotation({0, -1, 1}));
  scene().FindObjectOfType<engine::Light>()->transform().SetEulerAngles({45, 0, 0});
  AddMesh(PrimitiveMesh::Plane, {0, 0, 0}, Vec3(2.0f), Color::white);
  AddMesh(PrimitiveMesh::Box, {-1.5f, 0.5f, 0}, {0.3f, 1.0f, 0.3f}, Color::white);
  AddMesh(PrimitiveMesh::Box, {1.5f, 1.0f, 0}, {0.6f, 0.05f, 0.6f}, Color::white);
  for (int level : {0, 5}) {
    SCOPED_TRACE(level);
    quality().SetQualityLevel(level);
    Draw();
    EXPECT_EQ(renderer_->lastFrame().groundShadows, 1);
    // Beside the post's foot, and further in front of it.
    const int foot = PixelAt(46, 60).r;
    const int open = PixelAt(46, 76).r;
    EXPECT_LT(foot, open - 25);
  }
}

}  // namespace
}  // namespace rendertest
