/*
 * Builds the HUD's boxes, labels and buttons as scene objects. Group creates and places each
 * object; Panel and Label add a graphic to it, and Button, TextButton, Title and CloseButton build
 * on those two. The makers return references, so callers go on to recolour, resize or bind what
 * they get. Title and TextButton lay their label out again after making it, replacing the place
 * they passed in.
 */
#include "content/GameLevel/HudWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content {

std::string UiBuilder::Money(int amount) const {
  // A scene without a culture service formats in the invariant culture.
  const engine::Culture* culture = scene_.services().culture;
  return engine::FormatN0(amount, culture ? *culture : engine::Culture::Invariant());
}

engine::GameObject& UiBuilder::Group(engine::Transform& parent, std::string name,
                                     const HudPlace& place) {
  engine::GameObject& object = scene_.CreateObject(std::move(name), &parent);
  auto& rect = engine::RectTransform::Require(object);
  // With both anchors on one point the size delta is the box's own size, whatever the parent
  // measures. The pivot is that same point, so anchor (1, 1) with position (-20, -20) puts the
  // top-right corner 20 in from the parent's.
  rect.SetAnchors(place.anchor, place.anchor);
  rect.SetPivot(place.anchor);
  rect.SetAnchoredPosition(place.position);
  rect.SetSizeDelta(place.size);
  return object;
}

engine::Image& UiBuilder::Panel(engine::Transform& parent, std::string name, const HudPlace& place,
                                engine::Color color) {
  auto& image = Group(parent, std::move(name), place).AddComponent<engine::Image>();
  image.color = color;
  return image;
}

engine::Text& UiBuilder::Label(engine::Transform& parent, std::string name, const HudPlace& place,
                               std::string_view text, int fontSize,
                               engine::TextAlignment alignment) {
  auto& label = Group(parent, std::move(name), place).AddComponent<engine::Text>();
  label.raycastTarget = false;
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.SetText(text);
  return label;
}

engine::Button& UiBuilder::Button(engine::Transform& parent, std::string name,
                                  const HudPlace& place, engine::Color color) {
  // Image and button share one object, so the tablet can fetch a tab's image from its button to
  // recolour it.
  engine::Image& face = Panel(parent, std::move(name), place, color);
  return face.gameObject().AddComponent<engine::Button>();
}

engine::Button& UiBuilder::TextButton(engine::Transform& parent, std::string name,
                                      const HudPlace& place, std::string_view caption,
                                      engine::Color color, int fontSize) {
  // The name is copied here, not moved, because the caption's name is made from it next.
  engine::Button& button = Button(parent, name, place, color);
  engine::Text& label = Label(button.transform(), name + "Text",
                              {{0.5f, 0.5f}, {0.0f, 0.0f}, place.size}, caption, fontSize);
  StretchOverParent(label.gameObject(), 6.0f);
  return button;
}

engine::Text& UiBuilder::Title(engine::Transform& card, std::string name, std::string_view text,
                               engine::TextAlignment alignment) {
  using hud_style::kInset;
  engine::Text& title = Label(card, std::move(name), {}, text, hud_style::kTitleFont, alignment);
  title.color = hud_style::kTitle;
  // Across the card's top: kInset from the left, the close button's width and two insets
  // from the right (a centred title keeps the same room on the left).
  const float right = 2.0f * kInset + hud_style::kCloseSize.x;
  // With kInset 20 and a close button 84 wide, right is 124; left is 124 for a centred title,
  // otherwise 20.
  const float left = alignment == engine::TextAlignment::MiddleCenter ? right : kInset;
  auto& rect = engine::RectTransform::Require(title.gameObject());
  rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  // The pivot is mid-top, so uneven margins shift the centre by half their difference. A
  // left-aligned title on a card 1000 wide is 856 wide, shifted by -52, and spans 20 to 876.
  rect.SetAnchoredPosition({(left - right) / 2.0f, -kInset});
  rect.SetSizeDelta({-(left + right), hud_style::kTitleHeight});
  return title;
}

engine::Button& UiBuilder::CloseButton(engine::Transform& card, std::string name,
                                       engine::GameObject& closes) {
  engine::Button& close =
      TextButton(card, std::move(name),
                 {{1.0f, 1.0f}, {-hud_style::kInset, -hud_style::kInset}, hud_style::kCloseSize},
                 "X", hud_style::kDanger);
  SetActiveOnClick(close, closes, false);
  return close;
}

void StretchOverParent(engine::GameObject& object, float inset) {
  auto& rect = engine::RectTransform::Require(object);
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  // Between stretched anchors the size delta adds to the parent's size: an inset of 6 takes 12 off
  // each dimension.
  rect.SetSizeDelta({-2.0f * inset, -2.0f * inset});
}

void SetActiveOnClick(engine::Button& button, engine::GameObject& object, bool active) {
  // The listener outlives this call, so it holds a Ref it can test, not the reference passed in.
  button.onClick.AddListener([target = engine::Ref<engine::GameObject>(object), active] {
    if (target) target->SetActive(active);
  });
}

}  // namespace content
