#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Texture.h"

// What the store sells: every product by its index (0..32 the goods, 33 the cargo box), with
// the look of its item on a shelf and its icon.
namespace content {

inline constexpr int kGoodsCount = 33;
inline constexpr int kCargoBoxIndex = 33;
inline constexpr int kProductCount = 34;

// The small extra part that makes an item read as what it is.
enum class ProductAccent {
  None,
  Cap,    // a narrow cap on top (bottles)
  Lid,    // a lid as wide as the body (jars, cans, tubs)
  Band,   // a label around the middle
  Face,   // a panel on the side that faces the aisle (screens, printed fronts)
  Stalk,  // a small stalk or leaf on top (fruit)
  Tape,   // a strip of parcel tape over the top
};

struct Product {
  std::string_view name;  // as the lists show it
  int purchasePrice;      // whole currency units; 0 for the cargo box, which is not sold
  engine::PrimitiveMesh shape;
  // The whole item's extent in metres, accent included: x across the shelf (depth), y up, z
  // along the shelf. Items stand 0.5 apart, so x and z stay within kMaxItemWidth.
  engine::Vec3 size;
  bool lying;  // the body lies with its long axis along the shelf
  engine::Color color;
  ProductAccent accent;
  engine::Color accentColor;
};

// Items stand 0.5 apart on a section; this leaves a hand's gap between neighbours.
inline constexpr float kMaxItemWidth = 0.45f;

// Every product by index.
std::span<const Product> Products();
// The product at `index`, or the cargo box (with a warning) when the index is out of range.
const Product& ProductAt(int index);
// Purchase price of each good, by product index 0..32.
std::vector<int> PurchasePrices();
// The product's icon: its silhouette in its colours on a plain ground. Made once per process
// and shared; null (with a warning) for an index out of range.
engine::TextureRef ProductIcon(int index);

inline constexpr int kIconSize = 64;

// The order page's locked groups: the everyday goods are open from the first start, the rest
// are bought group by group. A good's group, or kOpenToOrder.
inline constexpr int kOrderGroupCount = 3;
inline constexpr int kOpenToOrder = -1;
int OrderGroup(int index);

}  // namespace content
