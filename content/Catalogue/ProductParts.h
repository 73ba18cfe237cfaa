#pragma once

#include <vector>

#include "content/Catalogue/Products.h"

namespace content {

// One primitive of a product's item, in item space: origin at the bottom centre, x across the
// shelf, y up, z along the shelf.
struct ProductPart {
  engine::PrimitiveMesh mesh;
  engine::Vec3 center;
  engine::Vec3 extent;  // size along the item's axes
  bool lying;           // the primitive's long axis runs along z
  engine::Color color;
};

// The body and its accent, in drawing order. Both the shelf item and the icon are made from
// this, so they always agree.
std::vector<ProductPart> ProductParts(const Product& product);

}  // namespace content
