#pragma once

#include <vector>

#include "content/GameLevel/StoreFixtures.h"
#include "engine/core/Math.h"

namespace content {

// The measures of one kind of fixture that the common roles (selection, obstacle, points) are
// laid out from. Local space: x along the fixture, y up, the front (aisle side) towards -z.
struct FixtureLayout {
  engine::Vec3 footprint{0.0f};        // length, height, depth of the box it stands in, centred
  std::vector<engine::Vec3> sections;  // where each section's first slot is
  engine::Vec3 tillView{0.0f};         // registers: what the view from the till looks at
};

// Adds the visible parts of the fixture's kind: the structure to `body`, the accents to `trim`.
FixtureLayout BuildFixtureBody(const FixtureType& fixture, engine::GameObject& body,
                               engine::GameObject& trim);

}  // namespace content
