/*
 * Checks that DrawDataSnapshot::Update returns true when a frame differs from the one it holds,
 * and false when it is equal. Each change case builds the same two-list frame twice, alters one
 * detail of the second, and passes it in twice. The remaining tests cover the starting state,
 * frames with no lists, and what Forget does to the held frame.
 */
#include "engine/render/painter/DrawDataSnapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/render/painter/logic/HandMadeDrawData.h"

namespace engine {
namespace {

using paintertest::HandMadeDrawData;

const ImVec4 kWholeView{0, 0, 640, 360};

// Two lists of two triangles each, as a small UI would give.
void Fill(HandMadeDrawData& ui) {
  // A list must exist before Triangle is called, because Triangle writes to the last one.
  ui.AddList();
  ui.Triangle({10, 10}, {50, 10}, {10, 50}, kWholeView);
  ui.Triangle({60, 10}, {90, 10}, {60, 40}, kWholeView, 0xff0000ffu);
  ui.AddList();
  ui.Triangle({100, 100}, {200, 100}, {100, 200}, {100, 100, 150, 150});
}

// Does nothing, as the callback case needs just a non-null address to store in a command.
void Rasterize(const ImDrawList*, const ImDrawCmd*) {}

struct ChangeCase {
  const char* name;
  std::function<void(HandMadeDrawData&)> change;
};

class DrawDataChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(DrawDataChangeTest, IsSeenOnceThenHeld) {
  HandMadeDrawData first({640, 360});
  Fill(first);
  DrawDataSnapshot snapshot;
  // A new snapshot holds no frame, so the first one counts as a change. If that failed, the checks
  // below would prove nothing.
  ASSERT_TRUE(snapshot.Update(first.data()));

  HandMadeDrawData next({640, 360});
  Fill(next);
  // The two frames live in separate buffers, so equality here has to come from their contents and
  // not from their addresses.
  ASSERT_FALSE(snapshot.Update(next.data())) << "an equal frame is no change";
  GetParam().change(next);
  EXPECT_TRUE(snapshot.Update(next.data()));
  // Reporting a change also stores the new frame, so the same data is no change the second time.
  EXPECT_FALSE(snapshot.Update(next.data()));
}

// List 0 holds vertices 0 to 5 and list 1 holds 0 to 2, so vertex 4 in the first case belongs to
// the second triangle.
INSTANTIATE_TEST_SUITE_P(
    Changes, DrawDataChangeTest,
    ::testing::Values(
        ChangeCase{"VertexColour", [](auto& ui) { ui.list(0).VtxBuffer[4].col = 0xff00ff00u; }},
        ChangeCase{"VertexMoved", [](auto& ui) { ui.list(1).VtxBuffer[2].pos.y += 0.5f; }},
        ChangeCase{"IndexOrder",
                   [](auto& ui) { std::swap(ui.list(0).IdxBuffer[0], ui.list(0).IdxBuffer[1]); }},
        ChangeCase{"ClipRect", [](auto& ui) { ui.list(1).CmdBuffer[0].ClipRect.z = 151; }},
        ChangeCase{
            "Texture",
            [](auto& ui) { ui.list(0).CmdBuffer[1].TextureId = reinterpret_cast<ImTextureID>(7); }},
        ChangeCase{"Callback", [](auto& ui) { ui.list(0).CmdBuffer[0].UserCallback = Rasterize; }},
        ChangeCase{"CallbackData",
                   [](auto& ui) { ui.list(1).CmdBuffer[0].UserCallbackData = &ui; }},
        ChangeCase{"TriangleAdded",
                   [](auto& ui) {
                     // Goes into the last list, so the number of lists stays at two while its
                     // vertices, indices and commands grow.
                     ui.Triangle({1, 1}, {2, 1}, {1, 2}, kWholeView);
                   }},
        ChangeCase{"ListAdded", [](auto& ui) { ui.AddList(); }},
        ChangeCase{"DisplaySize", [](auto& ui) { ui.data().DisplaySize.x = 641; }},
        ChangeCase{"DisplayOrigin", [](auto& ui) { ui.data().DisplayPos.y = 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawDataSnapshotTest, ForgetMakesTheNextFrameAChange) {
  HandMadeDrawData ui({640, 360});
  Fill(ui);
  DrawDataSnapshot snapshot;
  snapshot.Update(ui.data());
  snapshot.Forget();
  EXPECT_TRUE(snapshot.Update(ui.data()));
  EXPECT_FALSE(snapshot.Update(ui.data()));
}

TEST(DrawDataSnapshotTest, AnEmptyFrameIsHeldLikeAnyOther) {
  HandMadeDrawData empty({640, 360});
  DrawDataSnapshot snapshot;
  // Having no lists is still different from having seen no frame.
  EXPECT_TRUE(snapshot.Update(empty.data()));
  EXPECT_FALSE(snapshot.Update(empty.data()));
  HandMadeDrawData filled({640, 360});
  Fill(filled);
  EXPECT_TRUE(snapshot.Update(filled.data()));
}

}  // namespace
}  // namespace engine
