#include "content/GameLevel/StoreFixtureBodies.h"

#include <algorithm>
#include <cmath>

#include "content/GameLevel/StoreParts.h"
#include "content/GameLevel/Surfaces.h"
#include "engine/core/GameObject.h"
#include "game/GameLevel/StoreObjectParts.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Vec3;
namespace look = surfaces;

constexpr Color kPlinth{0.16f, 0.16f, 0.17f, 1.0f};
constexpr Color kSteel{0.70f, 0.72f, 0.74f, 1.0f};
constexpr Color kScreen{0.20f, 0.45f, 0.70f, 1.0f};
constexpr Color kCoolLight{0.88f, 0.96f, 1.00f, 1.0f};
constexpr Color kLaneLight{1.0f, 0.92f, 0.70f, 1.0f};
constexpr Color kHeaderPanel{0.97f, 0.97f, 0.95f, 1.0f};
constexpr Color kScannerGlass{0.10f, 0.14f, 0.16f, 1.0f};
constexpr Color kKeys{0.86f, 0.86f, 0.84f, 1.0f};
constexpr Color kInnerWhite{0.93f, 0.95f, 0.97f, 1.0f};
constexpr Color kLeafDark{0.13f, 0.42f, 0.18f, 1.0f};
constexpr Color kSpray{0.80f, 0.90f, 1.00f, 0.55f};
constexpr float kWaterOpacity = 0.8f;
constexpr float kGoodsRoom = 0.45f;  // above a freezer's floor, for the tallest goods

Finish FinishOf(Surface surface, Color color) {
  switch (surface) {
    case Surface::Wood:
      return look::Wood(color);
    case Surface::Steel:
      return look::BrushedSteel(color);
    case Surface::Stone:
      return look::Concrete(color);
    case Surface::Painted:
      break;
  }
  return look::PaintedMetal(color);
}

// The materials of one fixture type, shared by all its instances.
struct Materials {
  MaterialRef frame, board, trim;
  explicit Materials(const FixtureType& s)
      : frame(SharedPaint(std::string(s.templateName) + " frame",
                          FinishOf(s.palette.frameSurface, s.palette.frame))),
        board(SharedPaint(std::string(s.templateName) + " board",
                          FinishOf(s.palette.boardSurface, s.palette.board))),
        trim(SharedPaint(std::string(s.templateName) + " trim", look::Plastic(s.palette.trim))) {}
};

const MaterialRef& Plinth() {
  static const MaterialRef paint = SharedPaint("Plinth", look::Rubber(kPlinth));
  return paint;
}
const MaterialRef& Rubber() {
  static const MaterialRef paint = SharedPaint("Rubber", look::Rubber());
  return paint;
}
const MaterialRef& Steel() {
  static const MaterialRef paint = SharedPaint("Steel", look::BrushedSteel(kSteel));
  return paint;
}

void Round(GameObject& parent, const char* name, PrimitiveMesh mesh, Vec3 center, Vec3 size,
           const MaterialRef& material, Vec3 eulerDegrees = Vec3(0.0f)) {
  AddPart(parent, name, mesh, {center, size, eulerDegrees}, material);
}

// A bevelled box from one corner to the other: panels and housings whose edges catch the light.
void AddBevelled(GameObject& parent, const char* name, Vec3 from, Vec3 to,
                 const MaterialRef& material) {
  PartPose pose = Span(from, to);
  AddPart(parent, name, PrimitiveMesh::BevelledBox, pose, material);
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

// Display shelves and the open chilled display: a gondola of stacked boards on a plinth, with
// a perforated back between bevelled end panels and a header sign.
FixtureLayout DisplayShelf(const FixtureType& s, GameObject& body, GameObject& trim) {
  const Materials m(s);
  const bool chilled = s.kind == FixtureKind::ChilledDisplay;
  const float length = LengthFor(s.rafSinir);
  const float depth = chilled ? 0.75f : 0.55f;
  const float top = TopLevelY(s) + 0.42f;
  const float x = length / 2;
  const float z = depth / 2;
  const float inside = x - 0.05f;
  AddSlab(body, "Plinth", {-inside, 0, -z + 0.04f}, {inside, s.firstLevel - 0.03f, z - 0.03f},
          Plinth());
  // The back is the biggest thing in view along an aisle: plain paint, cheap to fill.
  const MaterialRef back =
      chilled ? SharedPaint(std::string(s.templateName) + " lining", look::Plastic(s.palette.board))
              : m.frame;
  AddSlab(body, "Back", {-inside, 0, z - 0.03f}, {inside, top, z}, back);
  AddBevelled(body, "Left side", {-x, 0, -z}, {-inside, top, z}, m.frame);
  AddBevelled(body, "Right side", {inside, 0, -z}, {x, top, z}, m.frame);
  AddSlab(body, "Top", {-inside, top - 0.03f, -z + 0.02f}, {inside, top, z}, m.frame);

  FixtureLayout layout;
  for (int level = 0; level < s.sections; ++level) {
    const float y = LevelY(s, level);
    AddSlab(body, "Board", {-inside, y - 0.03f, -z + 0.01f}, {inside, y, z - 0.03f}, m.board);
    // A plain rail: shelves stand close to the eye, where every textured pixel costs.
    AddSlab(trim, "Price rail", {-inside, y - 0.07f, -z - 0.002f}, {inside, y, -z + 0.02f}, m.trim);
    layout.sections.push_back({FirstSlotX(s.rafSinir), y, -0.015f});
  }
  float height = top;
  if (chilled) {
    // A canopy with a cold light over the open front, the cooling grille at the foot.
    height += 0.22f;
    AddBevelled(trim, "Canopy", {-x, top, -z}, {x, height, z}, m.trim);
    AddSlab(trim, "Light", {-inside, top - 0.06f, -z + 0.01f}, {inside, top - 0.03f, -z + 0.06f},
            SharedPaint("Cool light", look::Glow(kCoolLight)));
    AddSlab(trim, "Grille", {-inside, 0.05f, -z + 0.03f}, {inside, s.firstLevel - 0.1f, -z + 0.04f},
            SharedPaint("Grille", look::Pegboard(kPlinth)));
  } else {
    height += 0.25f;
    AddBevelled(trim, "Header sign", {-x, top, -z + 0.03f}, {x, height, -z + 0.1f}, m.trim);
    AddSlab(trim, "Header panel", {-x + 0.12f, top + 0.05f, -z + 0.025f},
            {x - 0.12f, height - 0.05f, -z + 0.03f}, SharedPaint("Header panel", kHeaderPanel));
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
  AddSlab(body, "Inner floor", {-x + wall, 0, -z + wall}, {x - wall, floor, z - wall},
          SharedPaint("Freezer lining", look::Plastic(kInnerWhite)));

  const float rim = height + 0.04f;
  AddSlab(trim, "Front rim", {-x, height, -z}, {x, rim, -z + wall + 0.02f}, Steel());
  AddSlab(trim, "Back rim", {-x, height, z - wall - 0.02f}, {x, rim, z}, Steel());
  AddSlab(trim, "Left rim", {-x, height, -z}, {-x + wall + 0.02f, rim, z}, Steel());
  AddSlab(trim, "Right rim", {x - wall - 0.02f, height, -z}, {x, rim, z}, Steel());
  AddSlab(trim, "Band", {-x + 0.02f, height - 0.2f, -z - 0.01f}, {x - 0.02f, height - 0.12f, -z},
          SharedPaint(std::string(s.templateName) + " band", look::Plastic(s.palette.board)));
  AddSlab(trim, "Kick plate", {-x + 0.02f, 0, -z - 0.01f}, {x - 0.02f, 0.1f, -z}, Plinth());

  FixtureLayout layout;
  const float inner = depth - 2 * wall;
  const float rowDepth = inner / static_cast<float>(s.sections);
  for (int row = 0; row < s.sections; ++row) {
    // Front row first: it is the one the player reaches first.
    const float rowZ = -inner / 2 + rowDepth * (static_cast<float>(row) + 0.5f);
    layout.sections.push_back({FirstSlotX(s.rafSinir), floor, rowZ});
    if (row > 0) {
      AddSlab(trim, "Divider", {-x + wall, floor, rowZ - rowDepth / 2 - 0.01f},
              {x - wall, floor + 0.18f, rowZ - rowDepth / 2 + 0.01f}, Steel());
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
    // An apron under the front edge stiffens the board and carries the tag.
    AddSlab(trim, "Apron", {-x + 0.06f, y - 0.09f, -z}, {x - 0.06f, y - 0.04f, -z + 0.02f},
            m.frame);
    const float tagX = FirstSlotX(s.rafSinir);
    AddSlab(trim, "Tag", {tagX - 0.12f, y - 0.085f, -z - 0.01f}, {tagX + 0.12f, y - 0.045f, -z},
            m.trim);
    layout.sections.push_back({FirstSlotX(s.rafSinir), y, 0.0f});
  }
  AddSlab(body, "Top board", {-x, top - 0.04f, -z}, {x, top, z}, m.board);
  // Crossed braces across the open back keep it from racking.
  const float rise = top - LevelY(s, 0);
  const float braceLength = std::hypot(length, rise);
  const float angle = glm::degrees(std::atan2(rise, length));
  const MaterialRef brace = SharedPaint("Brace", look::PaintedMetal(kPlinth));
  for (float sign : {-1.0f, 1.0f}) {
    AddPart(trim, "Brace", PrimitiveMesh::Box,
            {{0.0f, LevelY(s, 0) + rise / 2, z - 0.01f},
             {braceLength, 0.03f, 0.02f},
             {0.0f, 0.0f, sign * angle}},
            brace);
  }
  layout.footprint = {length, top, depth};
  return layout;
}

// Pallet racking for the stock room: perforated uprights on base plates, braced side frames,
// coloured beams and wire decks for cargo boxes.
FixtureLayout StockRack(const FixtureType& s, GameObject& body, GameObject& trim) {
  const Materials m(s);
  const float length = LengthFor(s.rafSinir);
  const float depth = 0.65f;
  const float top = TopLevelY(s) + 0.5f;
  const float x = length / 2;
  const float z = depth / 2;
  const float post = 0.08f;
  Posts(body, length, depth, top, post,
        SharedPaint(std::string(s.templateName) + " upright", look::Pegboard(s.palette.frame)));
  const MaterialRef deck =
      SharedPaint(std::string(s.templateName) + " deck", look::WireDeck(s.palette.board));
  FixtureLayout layout;
  for (int level = 0; level < s.sections; ++level) {
    const float y = LevelY(s, level);
    AddSlab(body, "Deck", {-x + 0.04f, y - 0.03f, -z + 0.02f}, {x - 0.04f, y, z - 0.02f}, deck);
    AddSlab(trim, "Front beam", {-x + 0.04f, y - 0.12f, -z}, {x - 0.04f, y - 0.03f, -z + 0.05f},
            m.trim);
    AddSlab(trim, "Back beam", {-x + 0.04f, y - 0.12f, z - 0.05f}, {x - 0.04f, y - 0.03f, z},
            m.trim);
    layout.sections.push_back({FirstSlotX(s.rafSinir), y, 0.0f});
  }
  const float span = depth - 2 * post;
  const float rise = top - 0.25f;
  const float braceLength = std::hypot(span, rise / 2);
  const float angle = glm::degrees(std::atan2(rise / 2, span));
  for (float sx : {-1.0f, 1.0f}) {
    const float sideX = sx * (x - post / 2);
    AddSlab(body, "Side tie", {sx * x - 0.02f, top - 0.1f, -z}, {sx * x + 0.02f, top - 0.05f, z},
            m.frame);
    // A zigzag of two braces between the front and back uprights.
    for (float half : {0.0f, 1.0f}) {
      const float sign = half == 0.0f ? 1.0f : -1.0f;
      AddPart(trim, "Side brace", PrimitiveMesh::Box,
              {{sideX, 0.125f + rise * (0.25f + 0.5f * half), 0.0f},
               {0.02f, 0.03f, braceLength},
               {sign * angle, 0.0f, 0.0f}},
              m.frame);
    }
    for (float sz : {-1.0f, 1.0f}) {
      AddSlab(trim, "Base plate", {sx * x - sx * 0.12f, 0, sz * z - sz * 0.12f},
              {sx * x, 0.015f, sz * z}, Steel());
    }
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
  AddBevelled(body, "Cabinet", {-x, 0.08f, -z + 0.05f}, {x, counter, z}, m.frame);
  // With the trim: the body's parts stay the cabinet, counter top and belt before the section.
  AddSlab(trim, "Plinth", {-x + 0.03f, 0, -z + 0.08f}, {x - 0.03f, 0.08f, z - 0.03f}, Plinth());
  AddSlab(trim, "Front panel", {-x + 0.1f, 0.2f, -z + 0.04f},
          {x - 0.1f, counter - 0.1f, -z + 0.05f}, m.board);
  AddSlab(body, "Counter top", {-x, counter, -z}, {x, counter + 0.04f, z},
          SharedPaint(std::string(s.templateName) + " counter", look::Plastic(s.palette.board)));
  AddSlab(trim, "Counter edge", {-x, counter, -z - 0.01f}, {x, counter + 0.04f, -z}, Steel());
  AddSlab(body, "Belt", {-x + 0.08f, counter + 0.04f, -0.28f}, {beltEnd, belt, 0.22f},
          SharedPaint("Belt", look::Belt()));
  for (float end : {-x + 0.08f, beltEnd}) {
    Round(trim, "Belt roller", PrimitiveMesh::Cylinder, {end, belt - 0.03f, -0.03f},
          {0.06f, 0.5f, 0.06f}, Steel(), {90.0f, 0.0f, 0.0f});
  }
  AddSlab(trim, "Belt guard", {-x + 0.08f, counter + 0.04f, -0.32f},
          {beltEnd, belt + 0.02f, -0.28f}, Steel());
  AddSlab(trim, "Belt guard", {-x + 0.08f, counter + 0.04f, 0.22f}, {beltEnd, belt + 0.02f, 0.26f},
          Steel());

  const float tillX = beltEnd + 0.1f;
  const float tillTop = counter + 0.17f;
  AddSlab(trim, "Scanner", {tillX - 0.02f, counter + 0.04f, -0.3f},
          {tillX + 0.3f, counter + 0.05f, -0.06f},
          SharedPaint("Scanner glass", look::Plastic(kScannerGlass)));
  AddBevelled(trim, "Till", {tillX, counter + 0.04f, -0.05f}, {x - 0.05f, tillTop, 0.33f}, m.trim);
  AddSlab(trim, "Keypad", {tillX + 0.04f, tillTop, -0.02f}, {tillX + 0.22f, tillTop + 0.01f, 0.14f},
          SharedPaint("Keypad", look::Plastic(kKeys)));
  AddSlab(trim, "Screen stand", {tillX + 0.2f, tillTop, 0.18f},
          {tillX + 0.28f, tillTop + 0.2f, 0.24f}, m.trim);
  AddBevelled(trim, "Screen", {tillX + 0.02f, tillTop + 0.2f, 0.24f},
              {x - 0.07f, tillTop + 0.5f, 0.28f}, m.trim);
  AddSlab(trim, "Display", {tillX + 0.05f, tillTop + 0.23f, 0.28f},
          {x - 0.1f, tillTop + 0.47f, 0.29f}, SharedPaint("Till display", look::Glow(kScreen)));
  AddBevelled(trim, "Card reader", {tillX + 0.1f, counter + 0.04f, -0.38f},
              {tillX + 0.26f, counter + 0.11f, -0.28f}, Rubber());
  float height = tillTop + 0.5f;
  if (s.deluxe) {
    // The dearer counter has a lane light the queue can see from the aisles.
    height = 2.45f;
    AddSlab(trim, "Lane pole", {x - 0.12f, counter + 0.04f, 0.30f}, {x - 0.06f, 2.2f, 0.36f},
            Steel());
    AddBevelled(trim, "Lane light", {x - 0.36f, 2.2f, 0.14f}, {x, height, z}, m.trim);
    AddSlab(trim, "Lane lamp", {x - 0.33f, 2.23f, 0.13f}, {x - 0.03f, height - 0.03f, 0.14f},
            SharedPaint("Lane lamp", look::Glow(kLaneLight)));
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
  const MaterialRef pot = SharedPaint("Glazed pot", look::Plastic(s.palette.frame));
  Round(body, "Pot", PrimitiveMesh::Cylinder, {0, 0.25f, 0}, {0.6f, 0.5f, 0.6f}, pot);
  Round(body, "Rim", PrimitiveMesh::Cylinder, {0, 0.5f, 0}, {0.66f, 0.06f, 0.66f}, pot);
  Round(body, "Soil", PrimitiveMesh::Cylinder, {0, 0.52f, 0}, {0.54f, 0.02f, 0.54f},
        SharedPaint("Soil", look::Concrete(s.palette.board)));
  Round(trim, "Trunk", PrimitiveMesh::Cylinder, {0, 0.85f, 0}, {0.06f, 0.7f, 0.06f},
        SharedPaint("Bark", look::Bark()));
  const MaterialRef leaves = SharedPaint("Potted leaves", look::Leaves(s.palette.trim));
  const MaterialRef dark = SharedPaint("Dark leaves", look::Leaves(kLeafDark));
  Round(trim, "Crown", PrimitiveMesh::Icosphere, {0, 1.3f, 0}, {0.7f, 0.7f, 0.7f}, leaves);
  Round(trim, "Upper leaves", PrimitiveMesh::Icosphere, {0.12f, 1.55f, 0.08f}, {0.42f, 0.4f, 0.42f},
        dark);
  Round(trim, "Lower leaves", PrimitiveMesh::Icosphere, {-0.15f, 1.1f, -0.1f}, {0.4f, 0.36f, 0.4f},
        dark);
  FixtureLayout layout;
  layout.footprint = {0.75f, 1.8f, 0.75f};
  return layout;
}

// A round stone fountain with an upper bowl: decoration only.
FixtureLayout Fountain(const FixtureType& s, GameObject& body, GameObject& trim) {
  const Materials m(s);
  const MaterialRef water =
      SharedPaint("Fountain water", look::Glass(s.palette.board, kWaterOpacity));
  const MaterialRef stone = SharedPaint("Fountain stone", look::Concrete(s.palette.trim));
  Round(body, "Basin", PrimitiveMesh::Cylinder, {0, 0.25f, 0}, {2.4f, 0.5f, 2.4f}, m.frame);
  Round(body, "Pool", PrimitiveMesh::Cylinder, {0, 0.48f, 0}, {2.2f, 0.04f, 2.2f}, water);
  Round(trim, "Column", PrimitiveMesh::Cylinder, {0, 1.0f, 0}, {0.3f, 1.0f, 0.3f}, stone);
  Round(trim, "Bowl", PrimitiveMesh::Cylinder, {0, 1.55f, 0}, {1.0f, 0.15f, 1.0f}, stone);
  Round(trim, "Bowl water", PrimitiveMesh::Cylinder, {0, 1.63f, 0}, {0.9f, 0.02f, 0.9f}, water);
  Round(trim, "Spout", PrimitiveMesh::Capsule, {0, 1.8f, 0}, {0.12f, 0.4f, 0.12f},
        SharedPaint("Spray", look::Glass(kSpray, kSpray.a)));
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
