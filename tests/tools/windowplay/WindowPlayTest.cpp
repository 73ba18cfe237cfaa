// The windowed game as a person sees it: a script walks into the store, opens the build menu
// and places a shelf, and the screenshots must show the town, the money and the new shelf.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "tests/support/TempDir.h"
#include "tests/tools/windowplay/Pictures.h"

namespace {

using Image = windowplay::Picture;
using windowplay::Load;

// Looks at every second pixel of every second row, a quarter of the picture, which is enough to
// tell a scene from a flat frame. The three channels are packed into one int so that the set
// compares whole colours.
std::size_t DistinctColours(const Image& image) {
  std::set<int> colours;
  for (int y = 0; y < image.height; y += 2) {
    for (int x = 0; x < image.width; x += 2) {
      const unsigned char* p = image.At(x, y);
      colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
  }
  return colours.size();
}

// Pixels within `half` of a screen point whose colour is near `rgb` (0..1 channels).
int PixelsNear(const Image& image, engine::Vec2 centre, engine::Vec2 half, engine::Color rgb) {
  int found = 0;
  for (int y = static_cast<int>(centre.y - half.y); y < centre.y + half.y; ++y) {
    for (int x = static_cast<int>(centre.x - half.x); x < centre.x + half.x; ++x) {
      // Points outside the picture are skipped, so a box that hangs over an edge counts only its
      // visible part.
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
      const unsigned char* p = image.At(x, y);
      // The three channel differences are added up, so the limit of 0.25 is shared: 0.08 off in
      // each makes 0.24 and still counts, 0.09 in each does not.
      const float d = std::abs(p[0] / 255.0f - rgb.r) + std::abs(p[1] / 255.0f - rgb.g) +
                      std::abs(p[2] / 255.0f - rgb.b);
      if (d < 0.25f) ++found;
    }
  }
  return found;
}

// The share of pixels around a screen point that differ between two frames.
double ChangedShare(const Image& a, const Image& b, engine::Vec2 centre, int half) {
  // Both pictures must have the same size, as only the bounds of the first are checked.
  int changed = 0;
  int total = 0;
  for (int y = static_cast<int>(centre.y) - half; y < centre.y + half; ++y) {
    for (int x = static_cast<int>(centre.x) - half; x < centre.x + half; ++x) {
      if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
      const unsigned char* p = a.At(x, y);
      const unsigned char* q = b.At(x, y);
      ++total;
      // The summed difference has to pass 30 of 765, so 10 steps in each channel still count as
      // the same and 11 as changed.
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30) ++changed;
    }
  }
  // With no pixel inside the picture the share is 0, so a point off the screen fails a check for
  // change instead of passing it.
  return total ? static_cast<double>(changed) / total : 0.0;
}

TEST(WindowPlay, WalkingInAndPlacingAShelfShowsOnScreen) {
  testsupport::TempDir folder;
  auto game = windowplay::OpenWindow();
  ASSERT_TRUE(game) << "no window: run under xvfb-run";
  auto console = windowplay::OpenConsole(*game, folder.path());

  const std::string before = (folder.path() / "before.png").string();
  const std::string after = (folder.path() / "after.png").string();
  // The first screenshot is taken after the last move, so both show the store from the same spot
  // and the shelf is the main thing between them. The expect lines check the state on the way:
  // outside, then inside after walking, then the money and the one saved object.
  std::istringstream script(
      "wait 1.2\n"
      "click KarsilamaPanelKapatBtn\n"
      "move PlayerAktif[0] -54 0.9 4 0\n"
      "step 3\n"
      "expect get field GameManager.MarketMi == false\n"
      "key w down\n"
      "wait 5\n"
      "key w up\n"
      "step 2\n"
      "expect get field GameManager.MarketMi == true\n"
      "move PlayerAktif[0] -54 0.9 14 0\n"
      "step 3\n"
      "screenshot " +
      before +
      "\n"
      "click TabletAcBtn\n"
      "click MagazaNesneUretBtn[0]\n"
      "step 5\n"
      "click NesneUretimOnaylaBtn\n"
      "expect pref get Para == 14000\n"
      "expect get count KayitNesne == 1\n"
      "step 2\n"
      "screenshot " +
      after + "\n");
  std::ostringstream out;
  // Not fatal, so the pictures are still compared when a script line fails, and the console's
  // output is shown with it.
  EXPECT_EQ(game->RunScript(*console, script, out), 0) << out.str();

  const Image shot = Load(after);
  const Image empty = Load(before);
  // A picture that could not be read has null pixels, and the counting below would read through
  // them.
  ASSERT_TRUE(shot.pixels && empty.pixels) << out.str();
  EXPECT_GT(DistinctColours(shot), 200u) << "a drawn town, not a blank or flat frame";

  engine::Scene& scene = *console->app().scene();
  auto& ui = scene.System<engine::UiEventSystem>();
  engine::GameObject& money = *scene.Find("TotalParaText");
  const engine::Vec2 label = ui.ScreenCenterOf(money);
  const engine::Color ink = money.GetComponent<engine::Text>()->color;
  // The box is 120 by 28 pixels, and a little over 30 of them in the label's own colour are
  // enough, since letters cover only part of it.
  EXPECT_GT(PixelsNear(shot, label, {60.0f, 14.0f}, ink), 30) << "the money label's text";

  const engine::Camera* camera = engine::Camera::main(scene);
  ASSERT_NE(camera, nullptr);
  // The script has made sure that there is exactly one such object, so this is the shelf just
  // placed.
  const engine::Vec3 shelf = scene.FindWithTag("KayitNesne")->transform().position();
  // Aims 0.8 above the shelf's position, so the compared patch is centred higher than the point
  // where it was placed.
  const engine::Vec3 onScreen =
      camera->WorldToScreenPoint(shelf + engine::Vec3(0.0f, 0.8f, 0.0f),
                                 {static_cast<float>(shot.width), static_cast<float>(shot.height)});
  // A point behind the camera could also come out with screen coordinates, so the depth is checked
  // before x and y are used.
  ASSERT_GT(onScreen.z, 0.0f) << "the shelf stands in front of the camera";
  // The patch is about 50 by 50 pixels, and more than half of its roughly 2500 must have changed.
  EXPECT_GT(ChangedShare(empty, shot, {onScreen.x, onScreen.y}, 25), 0.5)
      << "the placed shelf is drawn where it stands";
}

}  // namespace
