/*
 * Builds the map box, its Minimap and a walker for the map tests, and reads back where a marker
 * was put.
 */
#include "tests/packages/minimap/MinimapFixture.h"

#include "engine/log/Log.h"
#include "tests/support/UiBoxes.h"

namespace minimap {

MinimapFixture::MinimapFixture() {
  engine::Log::SetEchoToStderr(false);
  // Drops messages left by earlier tests, which could otherwise satisfy a later log check.
  engine::Log::Clear();
  engine::Canvas& canvas = testsupport::MakeCanvas(scene, "Canvas", 0);
  box = &testsupport::Box(scene, "map", canvas.gameObject(), {100.0f, 100.0f}, kMapSize);
  map = &box->AddComponent<Minimap>();
  map->area = {{-100.0f, -50.0f}, {100.0f, 50.0f}};
  walker = &scene.CreateObject("Walker");
}

// The anchors alone give the centre only while they coincide, the pivot is central and the offset
// is zero, so those are checked first.
engine::Vec2 MinimapFixture::At(const engine::GameObject& object) {
  const auto* rect = object.GetComponent<engine::RectTransform>();
  EXPECT_NE(rect, nullptr) << object.name();
  if (!rect) return engine::Vec2(-1.0f);
  EXPECT_EQ(rect->anchorMin(), rect->anchorMax()) << object.name();
  EXPECT_EQ(rect->pivot(), engine::Vec2(0.5f)) << object.name();
  EXPECT_EQ(rect->anchoredPosition(), engine::Vec2(0.0f)) << object.name();
  return rect->anchorMin();
}

}  // namespace minimap
