#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The lines of the invoice and the stock list: the shown ones stack from the top in product
// order, and each keeps its quantity in the text of its child 0, "x" and the number.
inline constexpr float kFirstLineY = 2088.0f;
inline constexpr float kLineStep = 130.0f;

// Places the line as the k-th shown one (k from 0).
void PlaceListLine(engine::GameObject& line, int k);
// The number the line's quantity label spells with its digits; 0 without one.
int LineQuantity(const engine::GameObject& line);
void SetLineQuantity(engine::GameObject& line, int quantity);

}  // namespace game
