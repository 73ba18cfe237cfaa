#pragma once

#include "engine/render/MeshData.h"

namespace engine {

// A coarser copy of `mesh` for drawing it small, by vertex clustering: vertices in the same
// cube of a grid (side: the mesh's smallest non-zero extent / cellsAcross) merge into their
// average, and triangles that collapse are dropped. Vertices facing up, down or sideways are
// kept apart, so a cylinder keeps the hard rim between cap and side. Texture coordinates are
// averaged too, which smears a texture across a seam: meant for plain-coloured shapes.
MeshData SimplifyMesh(const MeshData& mesh, float cellsAcross);

}  // namespace engine
