/*
 * Keeps the fixed product table and answers questions about it by index: the product itself, its
 * purchase price, its order group and its icon. The position in the table is the product's
 * identity, so reordering entries changes prices, groups and icons together, and the group starts
 * must follow. Icons are computed rather than loaded: ProductIcon creates a texture on the first
 * request and keeps it, and the texture's painter takes the parts from ProductParts and tests each
 * pixel against their side view.
 */
#include "content/Catalogue/Products.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "content/Catalogue/ProductParts.h"
#include "engine/log/Log.h"

namespace content {

namespace {

using engine::Color;
using engine::PrimitiveMesh;
using A = ProductAccent;

constexpr PrimitiveMesh kBox = PrimitiveMesh::Box;
constexpr PrimitiveMesh kCylinder = PrimitiveMesh::Cylinder;
constexpr PrimitiveMesh kSphere = PrimitiveMesh::Sphere;
constexpr PrimitiveMesh kCapsule = PrimitiveMesh::Capsule;
constexpr bool kLying = true;
constexpr bool kStanding = false;
// Fills the accent colour of products whose accent is None; ProductParts puts it into no part for
// them.
constexpr Color kNoAccent{};

// Prices run from pocket change to the one big-ticket item; goods of a kind cost alike.
// clang-format off
const std::array<Product, kProductCount> kProducts{{
    {"Water bottle", 2, kCylinder, {0.14f, 0.34f, 0.14f}, kStanding,
     {0.62f, 0.84f, 0.96f}, A::Cap, {0.12f, 0.32f, 0.82f}},
    {"Bread", 3, kCapsule, {0.20f, 0.16f, 0.40f}, kLying,
     {0.80f, 0.55f, 0.25f}, A::None, kNoAccent},
    {"Milk", 4, kBox, {0.15f, 0.30f, 0.15f}, kStanding,
     {0.97f, 0.97f, 0.95f}, A::Band, {0.20f, 0.45f, 0.85f}},
    {"Eggs", 5, kBox, {0.22f, 0.10f, 0.36f}, kStanding,
     {0.72f, 0.68f, 0.60f}, A::Lid, {0.58f, 0.52f, 0.44f}},
    {"Apples", 3, kSphere, {0.22f, 0.25f, 0.22f}, kStanding,
     {0.80f, 0.10f, 0.12f}, A::Stalk, {0.35f, 0.55f, 0.15f}},
    {"Bananas", 4, kCapsule, {0.16f, 0.14f, 0.38f}, kLying,
     {0.98f, 0.86f, 0.20f}, A::Stalk, {0.40f, 0.28f, 0.12f}},
    {"Orange juice", 6, kBox, {0.14f, 0.32f, 0.18f}, kStanding,
     {1.00f, 0.55f, 0.05f}, A::Cap, {0.20f, 0.62f, 0.22f}},
    {"Cola", 3, kCylinder, {0.12f, 0.22f, 0.12f}, kStanding,
     {0.62f, 0.04f, 0.10f}, A::Lid, {0.80f, 0.80f, 0.82f}},
    {"Tomato sauce", 5, kCylinder, {0.14f, 0.20f, 0.14f}, kStanding,
     {0.92f, 0.32f, 0.14f}, A::Lid, {0.15f, 0.45f, 0.15f}},
    {"Pasta", 4, kBox, {0.10f, 0.28f, 0.20f}, kStanding,
     {0.93f, 0.80f, 0.45f}, A::Face, {0.15f, 0.30f, 0.70f}},
    {"Rice", 7, kBox, {0.18f, 0.26f, 0.24f}, kStanding,
     {0.70f, 0.85f, 0.60f}, A::Band, {0.80f, 0.15f, 0.15f}},
    {"Flour", 6, kBox, {0.14f, 0.30f, 0.22f}, kStanding,
     {0.90f, 0.85f, 0.70f}, A::Band, {0.95f, 0.75f, 0.10f}},
    {"Sugar", 5, kBox, {0.12f, 0.20f, 0.18f}, kStanding,
     {0.70f, 0.85f, 1.00f}, A::Band, {1.00f, 1.00f, 1.00f}},
    {"Salt", 2, kCylinder, {0.10f, 0.18f, 0.10f}, kStanding,
     {0.96f, 0.96f, 0.96f}, A::Cap, {0.10f, 0.15f, 0.45f}},
    {"Tea", 9, kBox, {0.12f, 0.16f, 0.22f}, kStanding,
     {0.15f, 0.55f, 0.30f}, A::Face, {0.85f, 0.70f, 0.25f}},
    {"Coffee", 12, kCylinder, {0.16f, 0.22f, 0.16f}, kStanding,
     {0.30f, 0.18f, 0.10f}, A::Lid, {0.85f, 0.65f, 0.20f}},
    {"Chocolate", 4, kBox, {0.06f, 0.24f, 0.34f}, kStanding,
     {0.45f, 0.20f, 0.55f}, A::Band, {0.82f, 0.82f, 0.86f}},
    {"Biscuits", 3, kCylinder, {0.12f, 0.12f, 0.30f}, kLying,
     {0.85f, 0.65f, 0.40f}, A::Band, {0.80f, 0.20f, 0.20f}},
    {"Crisps", 3, kCapsule, {0.10f, 0.32f, 0.24f}, kStanding,
     {0.15f, 0.40f, 0.85f}, A::Band, {0.98f, 0.80f, 0.15f}},
    {"Cheese", 14, kCylinder, {0.30f, 0.12f, 0.30f}, kStanding,
     {0.96f, 0.78f, 0.30f}, A::Band, {0.80f, 0.10f, 0.10f}},
    {"Butter", 8, kBox, {0.12f, 0.07f, 0.20f}, kStanding,
     {0.98f, 0.96f, 0.60f}, A::Band, {0.20f, 0.50f, 0.25f}},
    {"Yoghurt", 4, kCylinder, {0.12f, 0.12f, 0.12f}, kStanding,
     {0.98f, 0.75f, 0.82f}, A::Lid, {0.85f, 0.30f, 0.50f}},
    {"Honey", 15, kCylinder, {0.12f, 0.16f, 0.12f}, kStanding,
     {0.90f, 0.60f, 0.10f}, A::Lid, {0.55f, 0.35f, 0.10f}},
    {"Olive oil", 25, kCylinder, {0.10f, 0.36f, 0.10f}, kStanding,
     {0.45f, 0.50f, 0.10f}, A::Cap, {0.80f, 0.70f, 0.30f}},
    {"Canned beans", 3, kCylinder, {0.12f, 0.16f, 0.12f}, kStanding,
     {0.55f, 0.62f, 0.55f}, A::Lid, {0.75f, 0.75f, 0.78f}},
    {"Soap", 3, kBox, {0.12f, 0.06f, 0.18f}, kStanding,
     {0.95f, 0.55f, 0.70f}, A::None, kNoAccent},
    {"Shampoo", 10, kCapsule, {0.10f, 0.32f, 0.16f}, kStanding,
     {0.10f, 0.65f, 0.65f}, A::Cap, {0.96f, 0.96f, 0.96f}},
    {"Toothpaste", 5, kCapsule, {0.08f, 0.06f, 0.30f}, kLying,
     {0.92f, 0.95f, 1.00f}, A::Band, {0.85f, 0.15f, 0.20f}},
    {"Detergent", 18, kBox, {0.16f, 0.34f, 0.26f}, kStanding,
     {0.10f, 0.45f, 0.90f}, A::Cap, {1.00f, 0.55f, 0.10f}},
    {"Toilet paper", 9, kCylinder, {0.30f, 0.28f, 0.30f}, kStanding,
     {0.78f, 0.70f, 0.92f}, A::Band, {0.96f, 0.96f, 0.98f}},
    {"Light bulbs", 7, kSphere, {0.12f, 0.18f, 0.12f}, kStanding,
     {1.00f, 0.97f, 0.70f}, A::Cap, {0.60f, 0.60f, 0.62f}},
    {"Headphones", 45, kBox, {0.12f, 0.24f, 0.22f}, kStanding,
     {0.80f, 0.12f, 0.16f}, A::Face, {0.10f, 0.10f, 0.12f}},
    {"Television", 250, kBox, {0.10f, 0.32f, 0.45f}, kStanding,
     {0.06f, 0.06f, 0.07f}, A::Face, {0.15f, 0.25f, 0.45f}},
    {"Cargo box", 0, kBox, {0.28f, 0.30f, 0.42f}, kStanding,
     {0.74f, 0.56f, 0.36f}, A::Tape, {0.90f, 0.80f, 0.58f}},
}};
// clang-format on

// The first good of each order group, in index order: food and drink up to the deli counter
// are open; then the deli and fine foods, household and care, electronics.
constexpr std::array<int, kOrderGroupCount> kOrderGroupStarts{18, 24, 30};

constexpr Color kIconGround{0.94f, 0.94f, 0.91f, 1.0f};
constexpr Color kIconFrame{0.78f, 0.78f, 0.75f, 1.0f};
constexpr int kIconFrameWidth = 2;
// In a 64 pixel icon this leaves 9 pixels on either side of the larger dimension, well clear of
// the 2 pixel frame.
constexpr float kIconFill = 46.0f;      // pixels the item's larger side spans
constexpr float kOutlinePixels = 1.5f;  // dark rim that keeps pale items readable
constexpr float kOutlineShade = 0.55f;

// A position or half size in icon pixels, fractions allowed. Here x follows the item's z axis and
// y grows with its height, so row 0 lies below the item.
struct Pixel {
  float x, y;
};

// Signed distance in pixels from p to a part's silhouette seen from the aisle (z across, y up):
// negative inside.
float SilhouetteDistance(const ProductPart& part, Pixel p, Pixel center, Pixel half) {
  const float dx = p.x - center.x;
  const float dy = p.y - center.y;
  switch (part.mesh) {
    case PrimitiveMesh::Sphere: {
      const float r = std::min(half.x, half.y);
      // Scaling by the smaller radius turns the unitless ellipse value into approximate pixels.
      // The sign is exact everywhere, the distance only for a circle, which is enough for the
      // inside test and a thin rim.
      return (std::hypot(dx / half.x, dy / half.y) - 1.0f) * r;
    }
    case PrimitiveMesh::Capsule: {
      // A rounded bar: the half length left after the round ends.
      const float r = std::min(half.x, half.y);
      // Measures from the bar's inner core and then subtracts the radius. With half sizes 20 and
      // 8, r is 8 and the core reaches 12 to each side; a point at dx 15, dy 6 gives qx 3, qy 6
      // and a distance of about -1.3, just inside.
      const float qx = std::max(std::abs(dx) - (half.x - r), 0.0f);
      const float qy = std::max(std::abs(dy) - (half.y - r), 0.0f);
      return std::hypot(qx, qy) - r;
    }
    // Boxes and cylinders both land here, since an upright cylinder, or one lying along z, looks
    // like a rectangle from the aisle.
    default: {
      const float qx = std::abs(dx) - half.x;
      const float qy = std::abs(dy) - half.y;
      const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
      // Outside, the second term is 0 and the first is the distance to the nearest edge or corner.
      // Inside, the first is 0 and the larger of qx and qy, the one closest to zero, gives the
      // nearest edge.
      return outside + std::min(std::max(qx, qy), 0.0f);
    }
  }
}

// Scales the brightness and leaves alpha alone. The clamp matters for factors above 1, which would
// push a pale colour past the valid range.
Color Shade(Color c, float factor) {
  return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
          std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

std::vector<engine::Rgba8> PaintIcon(const Product& product) {
  const std::vector<ProductPart> parts = ProductParts(product);
  // One scale for both axes keeps the proportions. The television, 0.45 by 0.32, gets about 102
  // pixels per metre, so it is about 33 pixels high and starts near y 15.6, centred vertically.
  const float scale = kIconFill / std::max(product.size.z, product.size.y);
  const float bottom = (kIconSize - product.size.y * scale) / 2.0f;
  const float middle = kIconSize / 2.0f;
  auto fill = [&](int x, int y) {
    if (x < kIconFrameWidth || y < kIconFrameWidth || x >= kIconSize - kIconFrameWidth ||
        y >= kIconSize - kIconFrameWidth) {
      return kIconFrame.ToRgba8();
    }
    // Samples at the pixel's centre, which keeps the two halves of a symmetric item alike.
    const Pixel p{x + 0.5f, y + 0.5f};
    Color color = kIconGround;
    for (const ProductPart& part : parts) {
      const Pixel half{part.extent.z * scale / 2.0f, part.extent.y * scale / 2.0f};
      const Pixel center{middle + part.center.z * scale, bottom + part.center.y * scale};
      const float d = SilhouetteDistance(part, p, center, half);
      // Parts that miss the pixel leave the colour as it was, and a later hit replaces an earlier
      // one, so the accent covers the body.
      if (d > 0.0f) continue;
      // Lit from the left: a gentle fall-off across the part, and a dark rim.
      const float across = (p.x - (center.x - half.x)) / std::max(2.0f * half.x, 1.0f);
      // The outermost 1.5 pixels inside the edge become the rim; further in, the factor falls from
      // 1.08 on the left to 0.83 on the right.
      color = d > -kOutlinePixels ? Shade(part.color, kOutlineShade)
                                  : Shade(part.color, 1.08f - 0.25f * across);
    }
    return color.ToRgba8();
  };
  std::vector<engine::Rgba8> pixels;
  pixels.reserve(static_cast<std::size_t>(kIconSize) * kIconSize);
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) pixels.push_back(fill(x, y));
  }
  return pixels;
}

// Products live in a static table, so the product outlives the texture that paints it later.
engine::TextureRef MakeIcon(const Product& product) {
  // The painter holds only a reference, so pass an entry of kProducts here, not a temporary or a
  // local copy.
  return engine::Texture::Deferred("Icon " + std::string(product.name), kIconSize, kIconSize,
                                   [&product] { return PaintIcon(product); });
}

}  // namespace

std::span<const Product> Products() {
  return kProducts;
}

const Product& ProductAt(int index) {
  // The fallback lets callers use the result without a check, but a bad index then shows up as a
  // cargo box and a log line.
  if (index < 0 || index >= kProductCount) {
    engine::Log::Warning("No product with index " + std::to_string(index));
    return kProducts[kCargoBoxIndex];
  }
  return kProducts[static_cast<std::size_t>(index)];
}

std::vector<int> PurchasePrices() {
  std::vector<int> prices;
  prices.reserve(kGoodsCount);
  // Stops before the cargo box, so its price of 0 does not enter the list and the positions match
  // the product indices.
  for (int i = 0; i < kGoodsCount; ++i) prices.push_back(kProducts[i].purchasePrice);
  return prices;
}

int OrderGroup(int index) {
  int group = kOpenToOrder;
  for (int g = 0; g < kOrderGroupCount; ++g) {
    // The last start not above the index wins, so the starts must stay in ascending order: 17
    // keeps kOpenToOrder, 18 gives group 0, 24 to 29 give 1 and 30 gives 2.
    if (index >= kOrderGroupStarts[static_cast<std::size_t>(g)]) group = g;
  }
  // The loop alone would put the cargo box, index 33, into group 2; this check takes it and other
  // indices outside the goods back out.
  return index >= 0 && index < kGoodsCount ? group : kOpenToOrder;
}

engine::TextureRef ProductIcon(int index) {
  if (index < 0 || index >= kProductCount) {
    engine::Log::Warning("No icon for product index " + std::to_string(index));
    return nullptr;
  }
  // Filled one slot at a time on demand. The array holds a reference to each icon until the
  // process ends, so later calls share the same texture.
  static std::array<engine::TextureRef, kProductCount> icons;
  engine::TextureRef& icon = icons[static_cast<std::size_t>(index)];
  if (!icon) icon = MakeIcon(kProducts[static_cast<std::size_t>(index)]);
  return icon;
}

}  // namespace content
