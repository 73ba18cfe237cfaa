// The README's gallery as a check of the look: the views of tests/screenshots/views.txt are
// played in a window at three quality levels and each frame is compared with its reference
// picture in docs/screenshots/. A change that alters the look on purpose renders new references
// with `make screenshots`; one that breaks it fails here, and the frames it drew are kept in
// the build folder (gallery-now/) to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/tools/windowplay/Pictures.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kViews[] = {"welcome",   "build-menu", "carrying-shelf",
                                  "arranging", "full-store", "checkout",
                                  "street",    "minimap",    "garage"};

// A channel off by more than this counts the pixel as changed; software rendering differs by a
// few steps between processors, and walkers a pixel or two.
constexpr int kChannelTolerance = 40;
constexpr double kMostChangedShare = 0.04;

std::string Filled(std::string text, const std::string& hole, const std::string& value) {
  for (auto at = text.find(hole); at != std::string::npos; at = text.find(hole, at)) {
    text.replace(at, hole.size(), value);
    at += value.size();
  }
  return text;
}

// The share of pixels that differ by more than the tolerance in any channel.
double ChangedShare(const windowplay::Picture& a, const windowplay::Picture& b) {
  std::size_t changed = 0;
  const std::size_t count = static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height);
  for (std::size_t i = 0; i < count * 3; i += 3) {
    for (std::size_t c = 0; c < 3; ++c) {
      if (std::abs(a.pixels.get()[i + c] - b.pixels.get()[i + c]) > kChannelTolerance) {
        ++changed;
        break;
      }
    }
  }
  return count ? static_cast<double>(changed) / static_cast<double>(count) : 1.0;
}

class GalleryTest : public ::testing::TestWithParam<int> {};

TEST_P(GalleryTest, EachViewLooksLikeItsReferencePicture) {
#ifdef DUKKAN_GALLERY_SKIP
  GTEST_SKIP() << "the gallery is checked in the release build";
#endif
  const std::string level = std::to_string(GetParam());
  const fs::path now = fs::path(DUKKAN_GALLERY_NOW) / ("q" + level);
  fs::create_directories(now);
  testsupport::TempDir folder;
  auto game = windowplay::OpenWindow();
  ASSERT_TRUE(game) << "no window: run under xvfb-run";
  auto console = windowplay::OpenConsole(*game, folder.path());
  std::istringstream script(
      Filled(Filled(testsupport::ReadFile(DUKKAN_GALLERY_VIEWS), "@LEVEL@", level), "@OUT@",
             now.string()));
  std::ostringstream out;
  ASSERT_EQ(game->RunScript(*console, script, out), 0) << out.str();

  for (const std::string view : kViews) {
    const std::string name = view + "-q" + level + ".png";
    SCOPED_TRACE(name);
    const windowplay::Picture drawn = windowplay::Load(now / name);
    const windowplay::Picture reference = windowplay::Load(fs::path(DUKKAN_GALLERY) / name);
    ASSERT_TRUE(drawn.pixels) << "the script took no picture " << (now / name);
    ASSERT_TRUE(reference.pixels) << "no reference picture: run make screenshots";
    ASSERT_EQ(drawn.width, reference.width);
    ASSERT_EQ(drawn.height, reference.height);
    EXPECT_LE(ChangedShare(drawn, reference), kMostChangedShare)
        << "compare " << (now / name) << " with " << (fs::path(DUKKAN_GALLERY) / name);
  }
}

INSTANTIATE_TEST_SUITE_P(QualityLevels, GalleryTest, ::testing::Values(0, 2, 5));

}  // namespace
