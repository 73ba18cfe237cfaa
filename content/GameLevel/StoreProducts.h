#pragma once

namespace engine {
class GameObject;
}

namespace content {

struct Product;

// A product item as it stands on a display shelf: the product itself.
void BuildDisplayItem(engine::GameObject& root, const Product& product);
// A product item on a box shelf: a carton with the product's colour band.
void BuildBoxedItem(engine::GameObject& root, const Product& product);
// The cargo box: on stock racks, at pick-up points and in the stock list alike.
void BuildCargoBox(engine::GameObject& root);

}  // namespace content
