/*
 * Coarsens a mesh in two passes. The first sorts vertices by grid cube and facing, then averages
 * the attributes of each group; the second rewrites the triangles through the vertex-to-cluster
 * table and drops those that collapsed or turned over. The averages must be final before the
 * second pass, because its turning test reads them.
 */
#include "engine/render/opengl/MeshSimplifier.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace engine {

namespace {

// The 0.7 limit lies about 45 degrees from vertical; a missing normal, read as zero, counts as
// sideways.
int Facing(Vec3 normal) {
  if (normal.y > 0.7f) return 1;
  if (normal.y < -0.7f) return 2;
  return 0;
}

// Zero extents are skipped so a flat mesh still gets a usable grid: (4, 0, 2) gives 2. With no
// positive extent the result is 0, and SimplifyMesh returns its input unchanged.
float SmallestExtent(Vec3 size) {
  float smallest = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    if (size[axis] > 0.0f && (smallest == 0.0f || size[axis] < smallest)) smallest = size[axis];
  }
  return smallest;
}

}  // namespace

MeshData SimplifyMesh(const MeshData& mesh, float cellsAcross) {
  const Bounds bounds = mesh.bounds();
  const float cell = SmallestExtent(bounds.size()) / std::max(cellsAcross, 1.0f);
  if (cell <= 0.0f) return mesh;
  const auto normalAt = [&](std::size_t i) {
    return i < mesh.normals.size() ? mesh.normals[i] : Vec3(0.0f);
  };
  const auto uvAt = [&](std::size_t i) { return i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0.0f); };
  const auto occlusionAt = [&](std::size_t i) {
    return i < mesh.occlusion.size() ? mesh.occlusion[i] : 1.0f;
  };

  using Key = std::tuple<int, int, int, int>;
  std::map<Key, std::uint32_t> clusters;
  std::vector<std::uint32_t> clusterOf(mesh.positions.size());
  MeshData coarse;
  std::vector<float> members;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    // Cells are centred on the mesh, so a symmetric shape stays symmetric.
    const glm::ivec3 at(glm::floor((mesh.positions[i] - bounds.center) / cell + 0.5f));
    const Key key{at.x, at.y, at.z, Facing(normalAt(i))};
    // The candidate index is the next free slot and is used only for a new key; the arrays below
    // grow together, so one index fits them all.
    const auto [found, added] =
        clusters.try_emplace(key, static_cast<std::uint32_t>(members.size()));
    if (added) {
      coarse.positions.emplace_back(0.0f);
      coarse.normals.emplace_back(0.0f);
      coarse.uvs.emplace_back(0.0f);
      coarse.occlusion.push_back(0.0f);
      members.push_back(0.0f);
    }
    const std::uint32_t c = found->second;
    clusterOf[i] = c;
    coarse.positions[c] += mesh.positions[i];
    coarse.normals[c] += normalAt(i);
    coarse.uvs[c] += uvAt(i);
    coarse.occlusion[c] += occlusionAt(i);
    members[c] += 1.0f;
  }
  for (std::size_t c = 0; c < members.size(); ++c) {
    coarse.positions[c] /= members[c];
    coarse.uvs[c] /= members[c];
    coarse.occlusion[c] /= members[c];
    const float length = glm::length(coarse.normals[c]);
    // Opposite normals can cancel out; dividing by that zero length would give NaN.
    if (length > 0.0f) coarse.normals[c] /= length;
  }
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    std::uint32_t corner[3];
    bool valid = true;
    for (std::size_t k = 0; k < 3; ++k) {
      const std::uint32_t index = mesh.indices[t + k];
      // After one bad index the remaining corners read 0 without a lookup, and the triangle is
      // skipped below.
      valid = valid && index < clusterOf.size();
      corner[k] = valid ? clusterOf[index] : 0;
    }
    if (!valid || corner[0] == corner[1] || corner[1] == corner[2] || corner[0] == corner[2]) {
      continue;
    }
    // Merging can fold a triangle over its neighbours; turned inward it would only show as a
    // hole, so it goes.
    const Vec3 a = coarse.positions[corner[0]];
    const Vec3 face = glm::cross(coarse.positions[corner[1]] - a, coarse.positions[corner[2]] - a);
    const Vec3 outward =
        coarse.normals[corner[0]] + coarse.normals[corner[1]] + coarse.normals[corner[2]];
    if (glm::dot(face, outward) <= 0.0f) continue;
    coarse.indices.insert(coarse.indices.end(), {corner[0], corner[1], corner[2]});
  }
  return coarse;
}

}  // namespace engine
