#include "content/GameLevel/StoreFixtureBodies.h"

#include <algorithm>
#include <cmath>

#include "content/GameLevel/StoreParts.h"
#include "engine/core/GameObject.h"
#include "game/GameLevel/StoreObjectParts.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec3;

constexpr Color kRubber{0.12f, 0.12f, 0.13f, 1.0f};
constexpr Color kSteel{0.70f, 0.72f, 0.74f, 1.0f};
constexpr Color kScreen{0.20f, 0.45f, 0.70f, 1.0f};
constexpr Color kCoolLight{0.88f, 0.96f, 1.00f, 1.0f};
constexpr Color kBark{0.40f, 0.27f, 0.15f, 1.0f};
constexpr Color kLeafDark{0.13f, 0.42f, 0.18f, 1.0f};
constexpr Color kSpray{0.75f, 0.88f, 0.98f, 1.0f};
constexpr float kGoodsRoom = 0.45f;  // above a freezer's floor, for the tallest goods

// The materials of one fixture type, shared by all its instances.
struct Materials {
  MaterialRef frame, board, trim;
  explicit Materials(const FixtureType& s)
      : frame(SharedPaint(std::string(s.templateName) + " frame", s.palette.frame)),
        board(SharedPaint(std::string(s.templateName) + " board", s.palette.board)),
        trim(SharedPaint(std::string(s.templateName) + " trim", s.palette.trim)) {}
};

void Round(GameObject& parent, const char* name, PrimitiveMesh mesh, Vec3 center, Vec3 size,
           const MaterialRef& material) {
  AddPart(parent, name, mesh, {center, size, Vec3(0.0f)}, material);
}

// A fixture holding `slots` items per section is this long: the slots plus room for its ends.
float LengthFor(int slots) {
  return game::kItemSpacing * static_cast<float>(slots) + 0.3f;
}
// x of the first slot, so that the row of items is centred on the fixture.
float FirstSlotX(int slots) {
  return -game::kItemSpacing * 0.5f * static_cast<float>(slots - 1);
}
float LevelY(const FixtureType& s, int level) {
  return s.firstLevel + s.levelPitch * static_cast<float>(level);
}
float TopLevelY(const FixtureType& s) {
  return LevelY(s, s.sections - 1);
}

// Four upright posts at the corners of a length x depth rectangle.
void Posts(GameObject& body, float length, float depth, float height, float thickness,
           const MaterialRef& material) {
  for (float sx : {-1.0f, 1.0f}) {
    for (float sz : {-1.0f, 1.0f}) {
      const Vec3 outer{sx * length / 2, 0.0f, sz * depth / 2};
      const Vec3 inner{sx * (length / 2 - thickness), height, sz * (depth / 2 - thickness)};
      AddSlab(body, "Post", outer, inner, material);
    }
  }
}

// Display shelves and the open chilled display: stacked boards in a cabinet with a back.
FixtureLayout DisplayShelf(const FixtureType& s, GameObject& body, GameObject& trim) {
  const Materials m(s);
  const bool chilled = s.kind == FixtureKind::ChilledDisplay;
  const float length = LengthFor(s.rafSinir);
  const float depth = chilled ? 0.75f : 0.55f;
  const float top = TopLevelY(s) + 0.42f;
  const float x = length / 2;
  const float z = depth / 2;
  AddSlab(body, "Base", {-x, 0, -z}, {x, s.firstLevel - 0.03f, z}, m.frame);
  AddSlab(body, "Back", {-x, 0, z - 0.03f}, {x, top, z}, chilled ? m.board : m.frame);
  AddSlab(body, "Left side", {-x, 0, -z}, {-x + 0.05f, top, z}, m.frame);
  AddSlab(body, "Right side", {x - 0.05f, 0, -z}, {x, top, z}, m.frame);
  AddSlab(body, "Top", {-x, top - 0.03f, -z}, {x, top, z}, m.frame);

  FixtureLayout layout;
  for (int level = 0; level < s.sections; ++level) {
    const float y = LevelY(s, level);
    AddSlab(body, "Board", {-x + 0.05f, y - 0.03f, -z}, {x - 0.05f, y, z - 0.03f}, m.board);
    AddSlab(trim, "Price rail", {-x + 0.05f, y - 0.08f, -z - 0.015f}, {x - 0.05f, y - 0.01f, -z},
            m.trim);
    layout.sections.push_back({FirstSlotX(s.rafSinir), y, -0.015f});
  }
  float height = top;
  if (chilled) {
    // A canopy with a cold light over the open front, the cooling grille at the foot.
    height += 0.22f;
    AddSlab(trim, "Canopy", {-x, top, -z}, {x, height, z}, m.trim);
    AddSlab(trim, "Light", {-x + 0.05f, top - 0.06f, -z}, {x - 0.05f, top - 0.03f, -z + 0.05f},
            SharedPaint("Cool light", kCoolLight));
    AddSlab(trim, "Grille", {-x + 0.05f, 0.05f, -z - 0.01f}, {x - 0.05f, s.firstLevel - 0.1f, -z},
            SharedPaint("Rubber", kRubber));
  } else {
    height += 0.25f;
    AddSlab(trim, "Header sign", {-x, top, -z + 0.04f}, {x, height, -z + 0.09f}, m.trim);
  }
  layout.footprint = {length, height, depth};
  return layout;
}

// An open chest freezer: the sections are rows lying side by side inside it.
FixtureLayout FreezerChest(const FixtureType& s, GameObject& body, GameObject& trim) {
  const Materials m(s);
  const float length = LengthFor(s.rafSinir);
  const float depth = 1.1f;
  const float height = 0.85f;
  const float wall = 0.06f;
  const float floor = s.firstLevel;
  const float x = length / 2;
  const float z = depth / 2;
  AddSlab(body, "Front wall", {-x, 0, -z}, {x, height, -z + wall}, m.frame);
  AddSlab(body, "Back wall", {-x, 0, z - wall}, {x, height, z}, m.frame);
  AddSlab(body, "Left wall", {-x, 0, -z}, {-x + wall, height, z}, m.frame);
  AddSlab(body, "Right wall", {x - wall, 0, -z}, {x, height, z}, m.frame);
  AddSlab(body, "Inner floor", {-x + wall, 0, -z + wall}, {x - wall, floor, z - wall}, m.board);

  const float rim = height + 0.04f;
  AddSlab(trim, "Front rim", {-x, height, -z}, {x, rim, -z + wall + 0.02f}, m.trim);
  AddSlab(trim, "Back rim", {-x, height, z - wall - 0.02f}, {x, rim, z}, m.trim);
  AddSlab(trim, "Left rim", {-x, height, -z}, {-x + wall + 0.02f, rim, z}, m.trim);
  AddSlab(trim, "Right rim", {x - wall - 0.02f, height, -z}, {x, rim, z}, m.trim);
  AddSlab(trim, "Kick plate", {-x + 0.02f, 0, -z - 0.01f}, {x - 0.02f, 0.1f, -z},
          SharedPaint("Rubber", kRubber));

  FixtureLayout layout;
  const float inner = depth - 2 * wall;
  const float rowDepth = inner / static_cast<float>(s.sections);
  for (int row = 0; row < s.sections; ++row) {
    // Front row first: it is the one the player reaches first.
    const float rowZ = -inner / 2 + rowDepth * (static_cast<float>(row) + 0.5f);
    layout.sections.push_back({FirstSlotX(s.rafSinir), floor, rowZ});
    if (row > 0) {
      AddSlab(trim, "Divider", {-x + wall, floor, rowZ - rowDepth / 2 - 0.01f},
              {x - wall, floor + 0.18f, rowZ - rowDepth / 2 + 0.01f}, m.trim);
    }
  }
  // The goods lie on a raised floor, showing over the rim, so the box it stands in holds them.
  layout.footprint = {length, std::max(rim, floor + kGoodsRoom), depth};
  return layout;
}

// Sturdy open shelving for goods in their boxes: the sections stack straight above each other.
FixtureLayout BoxShelf(const FixtureType& s, GameObject& body, GameObject& trim) {
  const Materials m(s);
  const float length = LengthFor(s.rafSinir);
  const float depth = 0.55f;
  const float top = TopLevelY(s) + 0.45f;
  const float x = length / 2;
  const float z = depth / 2;
  Posts(body, length, depth, top, 0.06f, m.frame);
  FixtureLayout layout;
  for (int level = 0; level < s.sections; ++level) {
    const float y = LevelY(s, level);
    AddSlab(body, "Board", {-x, y - 0.04f, -z}, {x, y, z}, m.board);
    const float tagX = FirstSlotX(s.rafSinir);
    AddSlab(trim, "Tag", {tagX - 0.12f, y - 0.035f, -z - 0.01f}, {tagX + 0.12f, y - 0.005f, -z},
            m.trim);
    layout.sections.push_back({FirstSlotX(s.rafSinir), y, 0.0f});
  }
  AddSlab(body, "Top board", {-x, top - 0.04f, -z}, {x, top, z}, m.board);
  // Crossed braces across the open back keep it from racking.
  const float rise = top - LevelY(s, 0);
  const float braceLength = std::hypot(length, rise);
  const float angle = glm::degrees(std::atan2(rise, length));
  for (float sign : {-1.0f, 1.0f}) {
    AddPart(trim, "Brace", PrimitiveMesh::Box,
            {{0.0f, LevelY(s, 0) + rise / 2, z - 0.01f},
             {braceLength, 0.03f, 0.02f},
             {0.0f, 0.0f, sign * angle}},
            m.frame);
  }
  layout.footprint = {length, top, depth};
  return layout;
}

// Pallet racking for the stock room: uprights, beams and wire decks for cargo boxes.
FixtureLayout StockRack(const FixtureType& s, GameObject& body, GameObject& trim) {
  const Materials m(s);
  const float length = LengthFor(s.rafSinir);
  const float depth = 0.65f;
  const float top = TopLevelY(s) + 0.5f;
  const float x = length / 2;
  const float z = depth / 2;
  Posts(body, length, depth, top, 0.08f, m.frame);
  FixtureLayout layout;
  for (int level = 0; level < s.sections; ++level) {
    const float y = LevelY(s, level);
    AddSlab(body, "Deck", {-x + 0.04f, y - 0.03f, -z + 0.02f}, {x - 0.04f, y, z - 0.02f}, m.board);
    AddSlab(trim, "Front beam", {-x + 0.04f, y - 0.12f, -z}, {x - 0.04f, y - 0.03f, -z + 0.05f},
            m.trim);
    AddSlab(trim, "Back beam", {-x + 0.04f, y - 0.12f, z - 0.05f}, {x - 0.04f, y - 0.03f, z},
            m.trim);
    layout.sections.push_back({FirstSlotX(s.rafSinir), y, 0.0f});
  }
  for (float sx : {-1.0f, 1.0f}) {
    AddSlab(body, "Side tie", {sx * x - 0.02f, top - 0.1f, -z}, {sx * x + 0.02f, top - 0.05f, z},
            m.frame);
  }
  layout.footprint = {length, top, depth};
  return layout;
}

// A checkout counter: the belt is the section; the till sits at the +x end, served from +z.
FixtureLayout Register(const FixtureType& s, GameObject& body, GameObject& trim) {
  const Materials m(s);
  const float length = LengthFor(s.rafSinir) + 0.6f;
  const float depth = 0.8f;
  const float counter = 0.88f;
  const float belt = 0.935f;
  const float x = length / 2;
  const float z = depth / 2;
  const float firstSlot = -x + 0.35f;
  const float beltEnd = firstSlot + game::kItemSpacing * static_cast<float>(s.rafSinir - 1) + 0.3f;
  AddSlab(body, "Cabinet", {-x, 0, -z + 0.05f}, {x, counter, z}, m.frame);
  AddSlab(body, "Counter top", {-x, counter, -z}, {x, counter + 0.04f, z}, m.board);
  AddSlab(body, "Belt", {-x + 0.08f, counter + 0.04f, -0.28f}, {beltEnd, belt, 0.22f},
          SharedPaint("Rubber", kRubber));

  const float tillX = beltEnd + 0.1f;
  const float tillTop = counter + 0.17f;
  AddSlab(trim, "Till", {tillX, counter + 0.04f, -0.05f}, {x - 0.05f, tillTop, 0.33f}, m.trim);
  AddSlab(trim, "Screen stand", {tillX + 0.2f, tillTop, 0.18f},
          {tillX + 0.28f, tillTop + 0.2f, 0.24f}, m.trim);
  AddSlab(trim, "Screen", {tillX + 0.02f, tillTop + 0.2f, 0.24f},
          {x - 0.07f, tillTop + 0.5f, 0.28f}, m.trim);
  AddSlab(trim, "Display", {tillX + 0.05f, tillTop + 0.23f, 0.28f},
          {x - 0.1f, tillTop + 0.47f, 0.29f}, SharedPaint("Till display", kScreen));
  AddSlab(trim, "Card reader", {tillX + 0.1f, counter + 0.04f, -0.38f},
          {tillX + 0.26f, counter + 0.11f, -0.28f}, SharedPaint("Rubber", kRubber));
  float height = tillTop + 0.5f;
  if (s.deluxe) {
    // The dearer counter has a lane light the queue can see from the aisles.
    height = 2.45f;
    AddSlab(trim, "Lane pole", {x - 0.12f, counter + 0.04f, 0.30f}, {x - 0.06f, 2.2f, 0.36f},
            SharedPaint("Lane pole", kSteel));
    AddSlab(trim, "Lane light", {x - 0.36f, 2.2f, 0.14f}, {x, height, z}, m.trim);
  }
  FixtureLayout layout;
  layout.sections.push_back({firstSlot, belt, -0.03f});
  layout.footprint = {length, height, depth};
  // The till's view looks along the counter past the customer paying at the card reader, so
  // the stock list at the screen's left edge leaves it in sight.
  layout.tillView = {x - 1.3f, belt, -1.1f};
  return layout;
}

// A potted indoor tree: decoration only.
FixtureLayout Plant(const FixtureType& s, GameObject& body, GameObject& trim) {
  const Materials m(s);
  Round(body, "Pot", PrimitiveMesh::Cylinder, {0, 0.25f, 0}, {0.6f, 0.5f, 0.6f}, m.frame);
  Round(body, "Rim", PrimitiveMesh::Cylinder, {0, 0.5f, 0}, {0.66f, 0.06f, 0.66f}, m.frame);
  Round(body, "Soil", PrimitiveMesh::Cylinder, {0, 0.52f, 0}, {0.54f, 0.02f, 0.54f}, m.board);
  Round(trim, "Trunk", PrimitiveMesh::Cylinder, {0, 0.85f, 0}, {0.06f, 0.7f, 0.06f},
        SharedPaint("Bark", kBark));
  Round(trim, "Crown", PrimitiveMesh::Sphere, {0, 1.3f, 0}, {0.7f, 0.7f, 0.7f}, m.trim);
  Round(trim, "Upper leaves", PrimitiveMesh::Sphere, {0.12f, 1.55f, 0.08f}, {0.42f, 0.4f, 0.42f},
        SharedPaint("Dark leaves", kLeafDark));
  Round(trim, "Lower leaves", PrimitiveMesh::Sphere, {-0.15f, 1.1f, -0.1f}, {0.4f, 0.36f, 0.4f},
        SharedPaint("Dark leaves", kLeafDark));
  FixtureLayout layout;
  layout.footprint = {0.75f, 1.8f, 0.75f};
  return layout;
}

// A round stone fountain with an upper bowl: decoration only.
FixtureLayout Fountain(const FixtureType& s, GameObject& body, GameObject& trim) {
  const Materials m(s);
  Round(body, "Basin", PrimitiveMesh::Cylinder, {0, 0.25f, 0}, {2.4f, 0.5f, 2.4f}, m.frame);
  Round(body, "Pool", PrimitiveMesh::Cylinder, {0, 0.48f, 0}, {2.2f, 0.04f, 2.2f}, m.board);
  Round(trim, "Column", PrimitiveMesh::Cylinder, {0, 1.0f, 0}, {0.3f, 1.0f, 0.3f}, m.trim);
  Round(trim, "Bowl", PrimitiveMesh::Cylinder, {0, 1.55f, 0}, {1.0f, 0.15f, 1.0f}, m.trim);
  Round(trim, "Bowl water", PrimitiveMesh::Cylinder, {0, 1.63f, 0}, {0.9f, 0.02f, 0.9f}, m.board);
  Round(trim, "Spout", PrimitiveMesh::Capsule, {0, 1.8f, 0}, {0.12f, 0.4f, 0.12f},
        SharedPaint("Spray", kSpray));
  FixtureLayout layout;
  layout.footprint = {2.4f, 2.0f, 2.4f};
  return layout;
}

}  // namespace

FixtureLayout BuildFixtureBody(const FixtureType& fixture, GameObject& body, GameObject& trim) {
  switch (fixture.kind) {
    case FixtureKind::DisplayShelf:
    case FixtureKind::ChilledDisplay:
      return DisplayShelf(fixture, body, trim);
    case FixtureKind::FreezerChest:
      return FreezerChest(fixture, body, trim);
    case FixtureKind::BoxShelf:
      return BoxShelf(fixture, body, trim);
    case FixtureKind::StockRack:
      return StockRack(fixture, body, trim);
    case FixtureKind::Register:
      return Register(fixture, body, trim);
    case FixtureKind::Plant:
      return Plant(fixture, body, trim);
    case FixtureKind::Fountain:
      return Fountain(fixture, body, trim);
  }
  return {};
}

}  // namespace content
