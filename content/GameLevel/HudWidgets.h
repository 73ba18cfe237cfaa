#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Transform;
}  // namespace engine

namespace game {
class GameManager;
}

namespace content {

// Where a box sits in its parent. `anchor` is a point of the parent, as fractions of its size,
// and also the point of the box that sits there, so (0, 1) pins the box's top-left corner to
// the parent's; `position` moves it from there and `size` is in canvas units.
struct HudPlace {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 position{0.0f, 0.0f};
  engine::Vec2 size{100.0f, 100.0f};
};

// A box whose centre sits `offset` from the parent's point `anchor` (markers on a map, cells
// of a grid), whatever corner that anchor is near.
inline HudPlace CenteredAt(engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
  return {anchor, offset + (anchor - engine::Vec2(0.5f)) * size, size};
}

// Cells of `cellSize` laid out from the parent's top-left corner, `gap` apart, the first cell's
// corner at `origin` (x right, y down from the top edge).
struct HudGrid {
  engine::Vec2 origin{0.0f, 0.0f};
  engine::Vec2 cellSize{100.0f, 100.0f};
  engine::Vec2 gap{0.0f, 0.0f};

  HudPlace Cell(int column, int row) const { return Span(column, row, 1); }
  // `columns` cells side by side on one row, as one box (a cover over several cells).
  HudPlace Span(int column, int row, int columns) const {
    const engine::Vec2 step = cellSize + gap;
    return {{0.0f, 1.0f},
            {origin.x + static_cast<float>(column) * step.x,
             -origin.y - static_cast<float>(row) * step.y},
            {static_cast<float>(columns) * step.x - gap.x, cellSize.y}};
  }
};

// The HUD's palette, type sizes and card geometry, shared so the panels look like one game.
// Panels and cards are opaque: nothing of the HUD or the world shows through them.
namespace hud_style {
inline constexpr engine::Color kPanel{0.09f, 0.11f, 0.15f, 1.0f};
inline constexpr engine::Color kCard{0.17f, 0.20f, 0.26f, 1.0f};
inline constexpr engine::Color kButton{0.20f, 0.45f, 0.78f, 1.0f};
inline constexpr engine::Color kConfirm{0.20f, 0.62f, 0.30f, 1.0f};
inline constexpr engine::Color kDanger{0.78f, 0.22f, 0.20f, 1.0f};
inline constexpr engine::Color kWarning{0.55f, 0.12f, 0.10f, 1.0f};
inline constexpr engine::Color kLock{0.07f, 0.08f, 0.11f, 1.0f};
inline constexpr engine::Color kMoney{0.98f, 0.80f, 0.20f, 1.0f};
inline constexpr engine::Color kTitle = kMoney;
inline constexpr engine::Color kQuiet{0.66f, 0.70f, 0.78f, 1.0f};  // secondary text
// Behind a card that stops the game: the screen dimmed, the card's money badge still read.
inline constexpr engine::Color kDimmer{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr engine::Color kMarkerIdle{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr int kTitleFont = 44;
inline constexpr int kBodyFont = 32;
inline constexpr int kSmallFont = 26;
// A card's title row and its close button sit kInset in from its top; its body starts at
// kBodyTop, kInset in from the sides.
inline constexpr float kInset = 20.0f;
inline constexpr float kTitleHeight = 60.0f;
inline constexpr float kBodyTop = 90.0f;
inline constexpr engine::Vec2 kCloseSize{84.0f, 60.0f};
}  // namespace hud_style

// Builds UI objects under a parent transform, each with its box. Every maker names the object
// as asked: objects a controller field refers to carry the field's name.
class UiBuilder {
 public:
  explicit UiBuilder(engine::Scene& scene) : scene_(scene) {}

  engine::Scene& scene() const { return scene_; }
  // An amount as the player reads money ("N0" in the scene's culture).
  std::string Money(int amount) const;

  // A box with no graphic: groups others and catches no pointers.
  engine::GameObject& Group(engine::Transform& parent, std::string name, const HudPlace& place);
  // A flat colour (or a sprite set later) that catches pointers, so nothing below it is hit.
  engine::Image& Panel(engine::Transform& parent, std::string name, const HudPlace& place,
                       engine::Color color = hud_style::kPanel);
  // A label; labels never catch pointers, so a tap on a caption reaches its button.
  engine::Text& Label(engine::Transform& parent, std::string name, const HudPlace& place,
                      std::string_view text, int fontSize = hud_style::kBodyFont,
                      engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
  // A button with no caption (rows that carry their own labels).
  engine::Button& Button(engine::Transform& parent, std::string name, const HudPlace& place,
                         engine::Color color = hud_style::kButton);
  // A button whose only child is its centred caption.
  engine::Button& TextButton(engine::Transform& parent, std::string name, const HudPlace& place,
                             std::string_view caption, engine::Color color = hud_style::kButton,
                             int fontSize = hud_style::kBodyFont);
  // The card's title along its top, clear of a close button in the top-right corner.
  engine::Text& Title(engine::Transform& card, std::string name, std::string_view text,
                      engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
  // The "X" in the card's top-right corner; a click hides `closes` (the card or what holds it).
  engine::Button& CloseButton(engine::Transform& card, std::string name,
                              engine::GameObject& closes);

 private:
  engine::Scene& scene_;
};

// The game level's builder: binds buttons to the level's controller.
class HudBuilder : public UiBuilder {
 public:
  HudBuilder(engine::Scene& scene, game::GameManager& manager)
      : UiBuilder(scene), manager_(manager) {}

  game::GameManager& manager() const { return manager_; }

  // The tutorial viewer, built before the panels whose buttons open it; null until then.
  engine::GameObject* tutorialViewer() const { return tutorialViewer_; }
  void SetTutorialViewer(engine::GameObject& viewer) { tutorialViewer_ = &viewer; }

 private:
  game::GameManager& manager_;
  engine::GameObject* tutorialViewer_ = nullptr;
};

// Stretches the object's box over its parent's, `inset` canvas units in from each edge.
void StretchOverParent(engine::GameObject& object, float inset = 0.0f);

// A click on the button shows (or hides) the object; a destroyed object is left alone.
void SetActiveOnClick(engine::Button& button, engine::GameObject& object, bool active);

}  // namespace content
