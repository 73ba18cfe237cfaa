#include "content/GameLevel/StoreProducts.h"

#include <string>

#include "content/Catalogue/ProductParts.h"
#include "content/Catalogue/Products.h"
#include "content/GameLevel/StoreParts.h"
#include "engine/core/GameObject.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec3;

constexpr Color kCarton{0.80f, 0.66f, 0.46f, 1.0f};
constexpr Color kCartonTape{0.66f, 0.52f, 0.34f, 1.0f};
constexpr Vec3 kCartonSize{0.40f, 0.30f, 0.40f};
constexpr float kBandHeight = 0.08f;
constexpr float kBandOverhang = 0.005f;  // the band sits just proud of the carton

// Each part of the product as a child primitive; a lying part turns its long axis onto z.
void AddProductParts(engine::GameObject& root, const Product& product) {
  const std::string name(product.name);
  int index = 0;
  for (const ProductPart& part : ProductParts(product)) {
    const char* role = index++ == 0 ? " body" : " accent";
    PartPose pose{part.center, part.extent, Vec3(0.0f)};
    if (part.lying) {
      pose.size = {part.extent.x, part.extent.z, part.extent.y};
      pose.eulerDegrees = {90.0f, 0.0f, 0.0f};
    }
    AddPart(root, name + role, part.mesh, pose, SharedPaint(name + role, part.color));
  }
}

}  // namespace

void BuildDisplayItem(engine::GameObject& root, const Product& product) {
  AddProductParts(root, product);
}

void BuildBoxedItem(engine::GameObject& root, const Product& product) {
  const Vec3 s = kCartonSize;
  AddSlab(root, "Carton", {-s.x / 2, 0, -s.z / 2}, {s.x / 2, s.y, s.z / 2},
          SharedPaint("Carton", kCarton));
  const float o = kBandOverhang;
  AddSlab(root, "Band", {-s.x / 2 - o, (s.y - kBandHeight) / 2, -s.z / 2 - o},
          {s.x / 2 + o, (s.y + kBandHeight) / 2, s.z / 2 + o},
          SharedPaint(std::string(product.name) + " band", product.color));
  AddSlab(root, "Tape", {-0.05f, s.y - 0.002f, -s.z / 2}, {0.05f, s.y + 0.004f, s.z / 2},
          SharedPaint("Carton tape", kCartonTape));
}

void BuildCargoBox(engine::GameObject& root) {
  root.SetTag("KargoKutu");
  AddProductParts(root, ProductAt(kCargoBoxIndex));
}

}  // namespace content
