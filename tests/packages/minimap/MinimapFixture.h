#pragma once

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/ui/RectTransform.h"
#include "packages/minimap/Minimap.h"

namespace minimap {

// A 400 x 200 map box showing 200 x 100 m of ground, two units a metre, with the origin of the
// world in its middle.
class MinimapFixture : public ::testing::Test {
 protected:
  static constexpr engine::Vec2 kMapSize{400.0f, 200.0f};

  MinimapFixture();

  // The box's centre as a fraction of the map.
  static engine::Vec2 At(const engine::GameObject& object);

  engine::Services services{};
  engine::Scene scene{services};
  engine::GameObject* box = nullptr;
  Minimap* map = nullptr;
  engine::GameObject* walker = nullptr;  // the map's target once a test sets it
};

}  // namespace minimap
