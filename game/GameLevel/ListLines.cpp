/*
 * Stacks list rows by index and uses each row's label text as the only store of its quantity, so
 * what SetLineQuantity writes, LineQuantity parses back.
 */
#include "game/GameLevel/ListLines.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/NameDigits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr std::size_t kQuantityLabel = 0;

engine::Text* QuantityLabel(const engine::GameObject& line) {
  if (line.transform().childCount() <= kQuantityLabel) return nullptr;
  return line.child(kQuantityLabel).GetComponent<engine::Text>();
}

}  // namespace

void PlaceListLine(engine::GameObject& line, int k) {
  // Y falls as k grows: k = 2 gives 2088 - 2 * 130 = 1828.
  engine::RectTransform::Require(line).SetAnchoredPosition(
      {0.0f, kFirstLineY - kLineStep * static_cast<float>(k)});
}

int LineQuantity(const engine::GameObject& line) {
  const engine::Text* label = QuantityLabel(line);
  // "x12" reads as 12; a label without digits counts as 0.
  return label ? engine::DigitsOfName(label->plainText()).value_or(0) : 0;
}

void SetLineQuantity(engine::GameObject& line, int quantity) {
  if (engine::Text* label = QuantityLabel(line)) label->SetText("x" + std::to_string(quantity));
}

}  // namespace game
