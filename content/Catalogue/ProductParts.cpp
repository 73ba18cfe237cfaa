/*
 * Turns a product into a body and, unless the accent is None, one accent piece. Each accent case
 * divides the product's size between the two so that together they reach its full height and stay
 * inside its extent. The body comes first in the list, so a painter that lets later parts cover
 * earlier ones shows the accent on top.
 */
#include "content/Catalogue/ProductParts.h"

#include <algorithm>

namespace content {

namespace {

using engine::PrimitiveMesh;
using engine::Vec3;

// The mesh of a band or lid that wraps a body of this shape.
PrimitiveMesh WrapMesh(PrimitiveMesh body) {
  return body == PrimitiveMesh::Box ? PrimitiveMesh::Box : PrimitiveMesh::Cylinder;
}

ProductPart Part(PrimitiveMesh mesh, Vec3 center, Vec3 extent, bool lying, engine::Color color) {
  return {mesh, center, extent, lying, color};
}

}  // namespace

std::vector<ProductPart> ProductParts(const Product& p) {
  const Vec3 s = p.size;
  const PrimitiveMesh body = p.shape;
  const engine::Color accent = p.accentColor;
  switch (p.accent) {
    case ProductAccent::None:
      return {Part(body, {0, s.y / 2, 0}, s, p.lying, p.color)};
    case ProductAccent::Cap: {
      const float bodyHeight = s.y * 0.82f;
      // The narrower side sets the width, which keeps the round cap within a flat body: orange
      // juice, 0.14 by 0.18, gets a cap 0.056 wide.
      const float capWidth = 0.4f * std::min(s.x, s.z);
      return {Part(body, {0, bodyHeight / 2, 0}, {s.x, bodyHeight, s.z}, false, p.color),
              Part(PrimitiveMesh::Cylinder, {0, bodyHeight + (s.y - bodyHeight) / 2, 0},
                   {capWidth, s.y - bodyHeight, capWidth}, false, accent)};
    }
    case ProductAccent::Lid: {
      // The body is 3% slimmer than the lid, so the lid's rim sticks out and their sides do not
      // share a plane.
      const float bodyHeight = s.y * 0.88f;
      return {Part(body, {0, bodyHeight / 2, 0}, {s.x * 0.97f, bodyHeight, s.z * 0.97f}, false,
                   p.color),
              Part(WrapMesh(body), {0, bodyHeight + (s.y - bodyHeight) / 2, 0},
                   {s.x, s.y - bodyHeight, s.z}, false, accent)};
    }
    case ProductAccent::Band: {
      // The label wraps the middle of the long axis: y when standing, z when lying.
      const Vec3 bodyExtent =
          p.lying ? Vec3{s.x * 0.96f, s.y * 0.96f, s.z} : Vec3{s.x * 0.96f, s.y, s.z * 0.96f};
      // The band keeps the full size across the long axis while the body shrinks by 4%; at equal
      // sizes their surfaces would coincide.
      const Vec3 bandExtent = p.lying ? Vec3{s.x, s.y, s.z * 0.3f} : Vec3{s.x, s.y * 0.3f, s.z};
      return {Part(body, {0, s.y / 2, 0}, bodyExtent, p.lying, p.color),
              Part(WrapMesh(body), {0, s.y / 2, 0}, bandExtent, p.lying, accent)};
    }
    case ProductAccent::Face:
      // Along x the body spans -0.5 to 0.4 of the depth and the panel 0.4 to 0.5, so they meet
      // without overlapping.
      return {Part(body, {-0.05f * s.x, s.y / 2, 0}, {s.x * 0.9f, s.y, s.z}, false, p.color),
              Part(PrimitiveMesh::Box, {0.45f * s.x, s.y * 0.55f, 0},
                   {s.x * 0.1f, s.y * 0.7f, s.z * 0.8f}, false, accent)};
    case ProductAccent::Stalk: {
      if (p.lying) {
        // A bunch lying down: the stalk at the +z end.
        const float bodyLength = s.z * 0.88f;
        return {Part(body, {0, s.y / 2, -(s.z - bodyLength) / 2}, {s.x, s.y, bodyLength}, true,
                     p.color),
                Part(PrimitiveMesh::Box, {0, s.y * 0.7f, bodyLength / 2},
                     {0.04f, 0.04f, s.z - bodyLength}, false, accent)};
      }
      const float bodyHeight = s.y * 0.85f;
      // The stalk starts 0.02 below the body's top and still ends at s.y, so no gap shows where a
      // round top curves away.
      return {Part(body, {0, bodyHeight / 2, 0}, {s.x, bodyHeight, s.z}, false, p.color),
              Part(PrimitiveMesh::Box, {0, bodyHeight + (s.y - bodyHeight) / 2 - 0.01f, 0},
                   {0.03f, s.y - bodyHeight + 0.02f, 0.06f}, false, accent)};
    }
    case ProductAccent::Tape: {
      const float bodyHeight = s.y - 0.01f;
      return {Part(body, {0, bodyHeight / 2, 0}, {s.x, bodyHeight, s.z}, false, p.color),
              Part(PrimitiveMesh::Box, {0, bodyHeight + 0.005f, 0}, {s.x * 0.3f, 0.01f, s.z}, false,
                   accent)};
    }
  }
  return {Part(body, {0, s.y / 2, 0}, s, p.lying, p.color)};
}

}  // namespace content
