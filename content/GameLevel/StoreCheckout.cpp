/*
 * Turns a customer point into a checkout line. It adds the queue controller to the point, then
 * hangs a world-space canvas with one centred text below it, and finally gives the controller that
 * text to write prices into.
 */
#include "content/GameLevel/StoreCheckout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Checkout/KasaSiraAyarla.h"
#include "game/GameLevel/RafKontrol.h"

namespace content {

namespace {

// Divided by the units per metre, this is a board 0.6 m by 0.2 m.
constexpr engine::Vec2 kLabelSize{240.0f, 80.0f};  // canvas units
constexpr float kUnitsPerMetre = 400.0f;           // 0.6 m wide above the till
constexpr int kPriceFont = 56;

}  // namespace

void AddCheckoutLine(engine::GameObject& point, game::RafKontrol& rk) {
  auto& line = point.AddComponent<game::KasaSiraAyarla>();
  line.rafKontrol = engine::Ref<game::RafKontrol>(rk);

  engine::GameObject& board = point.scene().CreateObject("PriceCanvas", &point.transform());
  board.transform().SetLocalPosition(kPriceLabelOffset);
  // Shrinks the whole board, so sizes and the font below it can stay in canvas units.
  board.transform().SetLocalScale(engine::Vec3(1.0f / kUnitsPerMetre));
  auto& canvas = board.AddComponent<engine::Canvas>();
  canvas.worldSpace = true;
  canvas.rectTransform().SetSizeDelta(kLabelSize);

  engine::GameObject& labelObject = point.scene().CreateObject("PriceText", &board.transform());
  engine::RectTransform::Require(labelObject).SetSizeDelta(kLabelSize);
  auto& label = labelObject.AddComponent<engine::Text>();
  // Keeps the label from catching pointer rays.
  label.raycastTarget = false;
  label.fontSize = kPriceFont;
  label.alignment = engine::TextAlignment::MiddleCenter;
  line.PriceText = engine::Ref<engine::Text>(label);
}

}  // namespace content
