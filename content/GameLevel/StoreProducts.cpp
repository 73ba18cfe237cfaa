#include "content/GameLevel/StoreProducts.h"

#include <algorithm>
#include <string>

#include "content/Catalogue/ProductParts.h"
#include "content/Catalogue/Products.h"
#include "content/GameLevel/StoreParts.h"
#include "content/GameLevel/Surfaces.h"
#include "engine/core/GameObject.h"
#include "engine/render/ProceduralTextures.h"
#include "game/Common/Tags.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec3;

constexpr Color kCarton{0.80f, 0.66f, 0.46f, 1.0f};
constexpr Color kCartonTape{0.66f, 0.52f, 0.34f, 1.0f};
constexpr Vec3 kCartonSize{0.40f, 0.30f, 0.40f};
constexpr float kBandHeight = 0.08f;
constexpr float kBandOverhang = 0.005f;  // the band sits just proud of the carton
constexpr float kCargoTapeDrop = 0.10f;  // how far the cargo tape reaches down the ends
constexpr Color kCourierRed{0.80f, 0.12f, 0.10f, 1.0f};

// Packaging shines a little: bottles, cans and jars most, cartons and paper least.
float GlossOf(engine::PrimitiveMesh mesh) {
  switch (mesh) {
    case engine::PrimitiveMesh::Cylinder:
    case engine::PrimitiveMesh::Capsule:
      return 0.5f;
    case engine::PrimitiveMesh::Sphere:
      return 0.35f;
    default:
      return 0.15f;
  }
}

// Each part of the product as a child primitive; a lying part turns its long axis onto z. The
// body is `body` when given (corrugated board for boxes), else the product's colour.
void AddProductParts(engine::GameObject& root, const Product& product,
                     const Finish* body = nullptr) {
  const std::string name(product.name);
  int index = 0;
  for (const ProductPart& part : ProductParts(product)) {
    const bool isBody = index++ == 0;
    const char* role = isBody ? " body" : " accent";
    PartPose pose{part.center, part.extent, Vec3(0.0f)};
    if (part.lying) {
      pose.size = {part.extent.x, part.extent.z, part.extent.y};
      pose.eulerDegrees = {90.0f, 0.0f, 0.0f};
    }
    const Finish finish = isBody && body
                              ? *body
                              : Finish(part.color, nullptr, engine::Vec2(0.0f), GlossOf(part.mesh));
    AddPart(root, name + role, part.mesh, pose, SharedPaint(name + role, finish));
  }
}

}  // namespace

void BuildDisplayItem(engine::GameObject& root, const Product& product) {
  AddProductParts(root, product);
}

void BuildBoxedItem(engine::GameObject& root, const Product& product) {
  const Vec3 s = kCartonSize;
  AddSlab(root, "Carton", {-s.x / 2, 0, -s.z / 2}, {s.x / 2, s.y, s.z / 2},
          SharedPaint("Carton", surfaces::Cardboard(kCarton)));
  const float o = kBandOverhang;
  AddSlab(root, "Band", {-s.x / 2 - o, (s.y - kBandHeight) / 2, -s.z / 2 - o},
          {s.x / 2 + o, (s.y + kBandHeight) / 2, s.z / 2 + o},
          SharedPaint(std::string(product.name) + " band", product.color));
  AddSlab(root, "Tape", {-0.05f, s.y - 0.002f, -s.z / 2}, {0.05f, s.y + 0.004f, s.z / 2},
          SharedPaint("Carton tape", kCartonTape));
}

void BuildCargoBox(engine::GameObject& root) {
  root.SetTag(game::tags::KargoKutu);
  const Product& box = ProductAt(kCargoBoxIndex);
  const Finish board = surfaces::Cardboard(box.color);
  AddProductParts(root, box, &board);
  const Vec3 h = box.size / 2.0f;
  const float top = box.size.y;
  // The tape over the top runs on down both ends.
  const float tape = box.size.x * 0.3f / 2.0f;
  const MaterialRef tapePaint = SharedPaint("Cargo tape", box.accentColor);
  for (float end : {-1.0f, 1.0f}) {
    AddSlab(root, "Tape end", {-tape, top - kCargoTapeDrop, end * h.z - kBandOverhang},
            {tape, top, end * h.z + kBandOverhang}, tapePaint);
  }
  // A shipping label on both long sides, so one faces the aisle, and one on the lid beside the
  // tape, which the player sees looking down at the boxes at a pick-up point: a white slip, a
  // courier stripe along its top and a bar code.
  static const MaterialRef slip = Paint("Shipping label", Color::white);
  static const MaterialRef stripe = Paint("Shipping label stripe", kCourierRed);
  static const MaterialRef barcode =
      Paint("Bar code", Color::white,
            engine::MakeStripesTexture("Bar code", 32, 4, 1, Color::black, Color::white,
                                       engine::StripeDirection::Vertical));
  for (float side : {-1.0f, 1.0f}) {
    const float x0 = side * h.x;
    const float x1 = side * (h.x + 0.004f);
    const float x2 = side * (h.x + 0.006f);
    AddSlab(root, "Label", {std::min(x0, x1), 0.10f, -0.16f}, {std::max(x0, x1), 0.24f, 0.02f},
            slip);
    AddSlab(root, "Label stripe", {std::min(x1, x2), 0.215f, -0.16f},
            {std::max(x1, x2), 0.24f, 0.02f}, stripe);
    AddSlab(root, "Bar code", {std::min(x1, x2), 0.12f, -0.14f}, {std::max(x1, x2), 0.16f, 0.0f},
            barcode);
  }
  const float lid = top + 0.004f;
  AddSlab(root, "Lid label", {tape + 0.01f, top, -0.16f}, {h.x - 0.015f, lid, 0.04f}, slip);
  AddSlab(root, "Lid label stripe", {tape + 0.01f, lid, 0.0f}, {h.x - 0.015f, lid + 0.002f, 0.04f},
          stripe);
  AddSlab(root, "Lid bar code", {tape + 0.02f, lid, -0.14f}, {h.x - 0.025f, lid + 0.002f, -0.06f},
          barcode);
}

}  // namespace content
