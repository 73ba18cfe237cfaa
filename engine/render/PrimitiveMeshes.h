#pragma once

#include <cstddef>
#include <string_view>

#include "engine/render/MeshData.h"

// The built-in shapes a MeshRenderer draws, in object space, centred on the origin:
//   Box       1 x 1 x 1 cube.
//   Cylinder  radius 0.5, height 2 (y from -1 to 1), with caps.
//   Sphere    diameter 1.
//   Capsule   radius 0.5, height 2 overall (hemispheres centred at y = +-0.5).
//   Plane     10 x 10 ground tile on XZ facing +Y, 10 x 10 cells; uv (0,0) at (-5, 0, -5).
//   Quad      1 x 1 on XY facing -Z (towards a camera looking along +Z at it).
//   BevelledBox  1 x 1 x 1 cube whose edges and corners are cut off 0.06 deep along each axis
//             (so scaled long, its bevel grows along that axis too): edges that catch the light.
//   Cone      base diameter 1 at y = -0.5, tip at y = 0.5, with a base cap.
//   Icosphere diameter 1 in 80 flat facets (an icosahedron split once): low-poly foliage and
//             rocks at a tenth of the sphere's triangles.
// Round shapes have 24 segments around; uv u runs around from +Z, v from bottom (0) to top (1).
// Shapes are darker towards their bottom, where they stand on something; the plane is darker
// along its rim, where a floor meets the walls round it.
namespace engine {

enum class PrimitiveMesh {
  Box,
  Cylinder,
  Sphere,
  Capsule,
  Plane,
  Quad,
  BevelledBox,
  Cone,
  Icosphere,
};
inline constexpr std::size_t kPrimitiveMeshCount = 9;

std::string_view ToString(PrimitiveMesh mesh);

MeshData MakeBoxMesh();
MeshData MakeCylinderMesh();
MeshData MakeSphereMesh();
MeshData MakeCapsuleMesh();
MeshData MakePlaneMesh();
MeshData MakeQuadMesh();
MeshData MakeBevelledBoxMesh();
MeshData MakeConeMesh();
MeshData MakeIcosphereMesh();
MeshData MakePrimitiveMesh(PrimitiveMesh mesh);

// Built once per process and shared (renderers upload it, bounds read it).
const MeshData& PrimitiveMeshData(PrimitiveMesh mesh);

}  // namespace engine
