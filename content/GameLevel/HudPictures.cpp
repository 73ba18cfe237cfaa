#include "content/GameLevel/HudPictures.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "content/GameLevel/StoreFixtures.h"
#include "content/GameLevel/TutorialSketch.h"
#include "engine/log/Log.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec2;
using namespace sketch;

constexpr int kSide = 128;
constexpr float kFloorTop = 22.0f;
constexpr Color kWall{0.86f, 0.89f, 0.93f, 1.0f};
constexpr Color kFloor{0.66f, 0.69f, 0.74f, 1.0f};
constexpr Color kGlass{0.78f, 0.90f, 0.97f, 1.0f};
constexpr Color kScreenGreen{0.25f, 0.80f, 0.40f, 1.0f};

Color Goods(int i) {
  return kGoods[static_cast<std::size_t>(i) % std::size(kGoods)];
}

// What a rack's boards carry.
enum class Load { Goods, Boxes };

// Uprights with `bays` openings side by side and `levels` boards up each, loaded. Racks put a
// beam in the trim colour under each board, shelves a rail along its front.
void Rack(TutorialSketch& s, const FixtureType& f, int bays, int levels, Load load) {
  constexpr float kLeft = 14.0f;
  constexpr float kRight = 114.0f;
  constexpr float kTop = 112.0f;
  constexpr float kPost = 7.0f;
  const FixturePalette& p = f.palette;
  const float bayWidth = (kRight - kLeft - kPost) / static_cast<float>(bays);
  const float pitch = (kTop - kFloorTop - 6.0f) / static_cast<float>(levels);
  if (f.kind == FixtureKind::BoxShelf) {
    s.Rect(kLeft, kFloorTop, kRight - kLeft, kTop - kFloorTop, p.trim);  // the back panel
  }
  int item = 0;
  for (int level = 0; level < levels; ++level) {
    const float y = kFloorTop + 4.0f + pitch * static_cast<float>(level);
    s.Rect(kLeft, y, kRight - kLeft, 5.0f, p.board);
    s.Rect(kLeft, y - 3.0f, kRight - kLeft, 3.0f,
           f.kind == FixtureKind::StockRack ? p.trim : p.frame);
    const float room = pitch - 9.0f;
    for (int bay = 0; bay < bays; ++bay) {
      const float from = kLeft + kPost + bayWidth * static_cast<float>(bay) + 3.0f;
      const float to = from + bayWidth - kPost - 6.0f;
      if (load == Load::Boxes) {
        const float side = std::min(room, 20.0f);
        for (float x = from; x + side <= to; x += side + 3.0f) {
          s.Rect(x, y + 5.0f, side, side, kCardboard);
          s.Rect(x + side * 0.4f, y + 5.0f, side * 0.2f, side, kTape);
        }
      } else {
        for (float x = from; x + 8.0f <= to; x += 11.0f) {
          s.Rect(x, y + 5.0f, 8.0f, std::min(room, 18.0f), Goods(item++));
        }
      }
    }
  }
  for (int post = 0; post <= bays; ++post) {
    s.Rect(kLeft + bayWidth * static_cast<float>(post), kFloorTop, kPost, kTop - kFloorTop,
           p.frame);
  }
  if (f.kind == FixtureKind::DisplayShelf)
    s.Rect(kLeft, kTop - 8.0f, kRight - kLeft, 10.0f, p.trim);
}

// A tall cabinet with a glass front, goods on its shelves and a lit sign on top.
void ChilledDisplay(TutorialSketch& s, const FixtureType& f) {
  const FixturePalette& p = f.palette;
  s.Rect(26, kFloorTop, 76, 96, p.frame);
  s.Rect(34, kFloorTop + 8, 60, 70, kGlass);
  for (int level = 0; level < f.sections; ++level) {
    const float y = kFloorTop + 12.0f + 22.0f * static_cast<float>(level);
    s.Rect(34, y, 60, 3, p.board);
    for (int i = 0; i < 5; ++i)
      s.Rect(38.0f + 11.0f * static_cast<float>(i), y + 3, 7, 14, Goods(i + level));
  }
  s.Rect(26, kFloorTop + 82, 76, 14, p.trim);
  s.Rect(60, kFloorTop + 30, 3, 24, kInk);  // the door's handle
}

// A low chest, its sliding glass lid showing the goods inside.
void FreezerChest(TutorialSketch& s, const FixtureType& f) {
  const FixturePalette& p = f.palette;
  s.Rect(10, kFloorTop, 108, 50, p.frame);
  s.Rect(10, kFloorTop + 20, 108, 6, p.trim);
  s.Rect(14, kFloorTop + 50, 100, 18, p.board);
  for (int i = 0; i < 8; ++i)
    s.Rect(18.0f + 12.0f * static_cast<float>(i), kFloorTop + 54, 9, 10, Goods(i));
  s.Frame(10, kFloorTop + 48, 108, 22, 3, p.trim);
  s.Rect(62, kFloorTop + 48, 4, 22, p.trim);
}

// A counter with the till and its screen on a post.
void Register(TutorialSketch& s, const FixtureType& f) {
  const FixturePalette& p = f.palette;
  s.Rect(12, kFloorTop, 104, 44, p.frame);
  s.Rect(8, kFloorTop + 44, 112, 8, p.board);
  if (f.deluxe) s.Rect(12, kFloorTop + 18, 104, 8, p.trim);
  s.Rect(60, kFloorTop + 52, 40, 14, p.trim);
  s.Rect(76, kFloorTop + 66, 6, 12, p.trim);
  s.Rect(58, kFloorTop + 78, 42, 28, p.trim);
  s.Rect(62, kFloorTop + 82, 34, 20, kScreenGreen);
  s.Rect(18, kFloorTop + 52, 30, 6, kInk);  // the scanner's plate
}

// A pot of soil with leaves above it.
void Plant(TutorialSketch& s, const FixtureType& f) {
  const FixturePalette& p = f.palette;
  s.Triangle({40, 62}, {88, 62}, {64, 14}, p.frame);
  s.Rect(46, kFloorTop, 36, 40, p.frame);
  s.Rect(42, kFloorTop + 34, 44, 8, p.board);
  s.Circle({64, 84}, 22, p.trim);
  s.Circle({44, 76}, 16, p.trim);
  s.Circle({84, 76}, 16, p.trim);
  s.Circle({64, 106}, 14, p.trim);
}

// A basin with a column and a bowl, water falling back from the top.
void Fountain(TutorialSketch& s, const FixtureType& f) {
  const FixturePalette& p = f.palette;
  s.Rect(10, kFloorTop, 108, 26, p.frame);
  s.Rect(16, kFloorTop + 20, 96, 8, p.board);
  s.Rect(58, kFloorTop + 26, 12, 40, p.trim);
  s.Rect(38, kFloorTop + 64, 52, 8, p.frame);
  s.Line({52, 96}, {30, 50}, 4, p.board);
  s.Line({76, 96}, {98, 50}, 4, p.board);
  s.Line({64, 96}, {64, 112}, 5, p.board);
  s.Circle({64, 112}, 5, p.board);
}

engine::TextureRef Draw(const FixtureType& f) {
  TutorialSketch s(kSide, kSide, kWall);
  s.Rect(0, 0, kSide, kFloorTop, kFloor);
  switch (f.kind) {
    case FixtureKind::DisplayShelf:
      // Up to four boards high, then a second bay beside the first.
      Rack(s, f, f.sections > 4 ? 2 : 1, f.sections > 4 ? f.sections / 2 : f.sections, Load::Goods);
      break;
    case FixtureKind::BoxShelf:
      Rack(s, f, 1, f.sections, Load::Boxes);
      break;
    case FixtureKind::StockRack:
      // Racks grow wider, not taller: boxes are lifted from the floor.
      Rack(s, f, f.sections > 2 ? 2 : 1, 2, Load::Boxes);
      break;
    case FixtureKind::ChilledDisplay:
      ChilledDisplay(s, f);
      break;
    case FixtureKind::FreezerChest:
      FreezerChest(s, f);
      break;
    case FixtureKind::Register:
      Register(s, f);
      break;
    case FixtureKind::Plant:
      Plant(s, f);
      break;
    case FixtureKind::Fountain:
      Fountain(s, f);
      break;
  }
  return s.ToTexture("FixtureIcon" + std::to_string(f.type));
}

}  // namespace

engine::TextureRef FixtureIcon(int type) {
  static const std::array<engine::TextureRef, kFixtureTypeCount> icons = [] {
    std::array<engine::TextureRef, kFixtureTypeCount> drawn;
    for (const FixtureType& f : FixtureTypes()) drawn[static_cast<std::size_t>(f.type)] = Draw(f);
    return drawn;
  }();
  if (type < 0 || type >= kFixtureTypeCount) {
    engine::Log::Warning("No build menu picture for object type " + std::to_string(type));
    return nullptr;
  }
  return icons[static_cast<std::size_t>(type)];
}

engine::TextureRef PadlockIcon() {
  static const engine::TextureRef icon = [] {
    TutorialSketch s(kSide, kSide, Color{0.0f, 0.0f, 0.0f, 0.0f});
    s.Ring({64, 76}, 30, 11, kYellow);
    s.Rect(24, 14, 80, 62, kYellow);
    s.Frame(24, 14, 80, 62, 4, {0.80f, 0.60f, 0.10f, 1.0f});
    s.Circle({64, 52}, 9, kInk);
    s.Rect(60, 26, 8, 24, kInk);
    return s.ToTexture("Padlock");
  }();
  return icon;
}

}  // namespace content
