#include "engine/render/PrimitiveMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace engine {

namespace {

constexpr int kSegments = 24;
constexpr int kSphereRings = 16;
constexpr int kCapsuleRingsPerCap = 8;
constexpr float kRadius = 0.5f;
constexpr float kPi = std::numbers::pi_v<float>;
// Light the bottom of a shape gets, next to what it stands on, and the rim of a floor tile
// where it meets the walls.
constexpr float kFootOcclusion = 0.68f;
constexpr float kRimOcclusion = 0.72f;

std::uint32_t NextIndex(const MeshData& mesh) {
  return static_cast<std::uint32_t>(mesh.positions.size());
}

void AddVertex(MeshData& mesh, Vec3 position, Vec3 normal, Vec2 uv) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uvs.push_back(uv);
}

void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A flat rectangle with `normal`, spanned by `right` and `up` as seen from its front; in this
// left-handed world cross(right, up) is -normal. `cells` subdivisions per side.
void AddFlatPatch(MeshData& mesh, Vec3 center, Vec3 normal, Vec3 right, Vec3 up, int cells) {
  const std::uint32_t base = NextIndex(mesh);
  const int row = cells + 1;
  for (int j = 0; j <= cells; ++j) {
    for (int i = 0; i <= cells; ++i) {
      const Vec2 uv{static_cast<float>(i) / static_cast<float>(cells),
                    static_cast<float>(j) / static_cast<float>(cells)};
      AddVertex(mesh, center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, uv);
    }
  }
  for (int j = 0; j < cells; ++j) {
    for (int i = 0; i < cells; ++i) {
      const auto at = [&](int di, int dj) {
        return base + static_cast<std::uint32_t>((j + dj) * row + (i + di));
      };
      AddTriangle(mesh, at(0, 0), at(1, 1), at(1, 0));
      AddTriangle(mesh, at(0, 0), at(0, 1), at(1, 1));
    }
  }
}

// One latitude row of a surface of revolution about Y: polar angle from +Y, a vertical offset
// (capsule halves, cylinder ends) and the row's v.
struct LatheRow {
  float theta;
  float yOffset;
  float v;
};

Vec3 LatheDirection(float theta, float phi) {
  // phi grows to the right of a viewer facing the surface, starting at +Z.
  return {-std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi)};
}

void AddLathe(MeshData& mesh, std::span<const LatheRow> rows) {
  const std::uint32_t base = NextIndex(mesh);
  const int columns = kSegments + 1;  // the seam column is doubled for its own uv
  for (const LatheRow& row : rows) {
    for (int j = 0; j <= kSegments; ++j) {
      const float u = static_cast<float>(j) / kSegments;
      const Vec3 normal = LatheDirection(row.theta, u * 2.0f * kPi);
      AddVertex(mesh, normal * kRadius + Vec3(0.0f, row.yOffset, 0.0f), normal, {u, row.v});
    }
  }
  const auto isPole = [](const LatheRow& row) { return std::abs(std::sin(row.theta)) < 1e-6f; };
  for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
    for (int j = 0; j < kSegments; ++j) {
      // a b: upper row; d c: lower row. Seen from outside, d-a-b and d-b-c are clockwise.
      const auto a = base + static_cast<std::uint32_t>(static_cast<int>(r) * columns + j);
      const std::uint32_t b = a + 1;
      const std::uint32_t c = b + columns;
      const std::uint32_t d = a + columns;
      if (!isPole(rows[r])) AddTriangle(mesh, d, a, b);
      if (!isPole(rows[r + 1])) AddTriangle(mesh, d, b, c);
    }
  }
}

void AddCap(MeshData& mesh, float y, bool top) {
  const Vec3 normal{0.0f, top ? 1.0f : -1.0f, 0.0f};
  const std::uint32_t center = NextIndex(mesh);
  AddVertex(mesh, {0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
  for (int j = 0; j <= kSegments; ++j) {
    const Vec3 rim = LatheDirection(kPi / 2.0f, static_cast<float>(j) / kSegments * 2.0f * kPi);
    AddVertex(mesh, rim * kRadius + Vec3(0.0f, y, 0.0f), normal,
              {rim.x * 0.5f + 0.5f, rim.z * 0.5f + 0.5f});
  }
  for (std::uint32_t j = 1; j <= static_cast<std::uint32_t>(kSegments); ++j) {
    // The rim runs counter-clockwise seen from above, clockwise seen from below.
    if (top) {
      AddTriangle(mesh, center, center + j + 1, center + j);
    } else {
      AddTriangle(mesh, center, center + j, center + j + 1);
    }
  }
}

// Open at the top, shut in towards the bottom; most of the darkening lies near the foot. A flat
// underside of its own is left open: it shows only where the shape hangs (a ceiling, an
// awning), and what stands hides it.
void BakeStandingOcclusion(MeshData& mesh) {
  const Bounds box = mesh.bounds();
  const float low = box.center.y - box.extents.y;
  const float height = 2.0f * box.extents.y;
  mesh.occlusion.clear();
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const float y = mesh.positions[i].y;
    const float up = height > 0.0f ? std::clamp((y - low) / height, 0.0f, 1.0f) : 1.0f;
    const bool underside = mesh.normals[i].y < -0.99f;
    mesh.occlusion.push_back(underside ? 1.0f
                                       : kFootOcclusion + (1.0f - kFootOcclusion) * std::sqrt(up));
  }
}

// Darker along the outer edge only.
void BakeRimOcclusion(MeshData& mesh) {
  const Bounds box = mesh.bounds();
  mesh.occlusion.clear();
  for (const Vec3& p : mesh.positions) {
    const Vec3 fromCentre = glm::abs(p - box.center);
    const bool rim = fromCentre.x >= box.extents.x - 1e-4f || fromCentre.z >= box.extents.z - 1e-4f;
    mesh.occlusion.push_back(rim ? kRimOcclusion : 1.0f);
  }
}

}  // namespace

std::string_view ToString(PrimitiveMesh mesh) {
  switch (mesh) {
    case PrimitiveMesh::Box:
      return "Box";
    case PrimitiveMesh::Cylinder:
      return "Cylinder";
    case PrimitiveMesh::Sphere:
      return "Sphere";
    case PrimitiveMesh::Capsule:
      return "Capsule";
    case PrimitiveMesh::Plane:
      return "Plane";
    case PrimitiveMesh::Quad:
      return "Quad";
  }
  return "Unknown";
}

MeshData MakeBoxMesh() {
  struct Face {
    Vec3 normal, right, up;
  };
  const Face faces[] = {
      {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
  };
  MeshData mesh;
  for (const Face& f : faces) AddFlatPatch(mesh, f.normal * 0.5f, f.normal, f.right, f.up, 1);
  BakeStandingOcclusion(mesh);
  return mesh;
}

MeshData MakeCylinderMesh() {
  const LatheRow side[] = {{kPi / 2.0f, 1.0f, 1.0f}, {kPi / 2.0f, -1.0f, 0.0f}};
  MeshData mesh;
  AddLathe(mesh, side);
  AddCap(mesh, 1.0f, true);
  AddCap(mesh, -1.0f, false);
  BakeStandingOcclusion(mesh);
  return mesh;
}

MeshData MakeSphereMesh() {
  std::vector<LatheRow> rows;
  for (int i = 0; i <= kSphereRings; ++i) {
    const float t = static_cast<float>(i) / kSphereRings;
    rows.push_back({t * kPi, 0.0f, 1.0f - t});
  }
  MeshData mesh;
  AddLathe(mesh, rows);
  BakeStandingOcclusion(mesh);
  return mesh;
}

MeshData MakeCapsuleMesh() {
  // Two hemispheres whose equators are pulled apart by 1: the band between is the body.
  std::vector<LatheRow> rows;
  for (int i = 0; i <= 2 * kCapsuleRingsPerCap; ++i) {
    const float theta = static_cast<float>(i) / (2 * kCapsuleRingsPerCap) * kPi;
    const auto addRow = [&](float yOffset) {
      const float y = std::cos(theta) * kRadius + yOffset;
      rows.push_back({theta, yOffset, (y + 1.0f) * 0.5f});
    };
    if (i <= kCapsuleRingsPerCap) addRow(0.5f);
    if (i >= kCapsuleRingsPerCap) addRow(-0.5f);
  }
  MeshData mesh;
  AddLathe(mesh, rows);
  BakeStandingOcclusion(mesh);
  return mesh;
}

MeshData MakePlaneMesh() {
  MeshData mesh;
  AddFlatPatch(mesh, Vec3(0.0f), kUp, kRight * 10.0f, kForward * 10.0f, 10);
  BakeRimOcclusion(mesh);
  return mesh;
}

MeshData MakeQuadMesh() {
  MeshData mesh;
  AddFlatPatch(mesh, Vec3(0.0f), -kForward, kRight, kUp, 1);
  mesh.occlusion.assign(mesh.positions.size(), 1.0f);
  return mesh;
}

MeshData MakePrimitiveMesh(PrimitiveMesh mesh) {
  switch (mesh) {
    case PrimitiveMesh::Box:
      return MakeBoxMesh();
    case PrimitiveMesh::Cylinder:
      return MakeCylinderMesh();
    case PrimitiveMesh::Sphere:
      return MakeSphereMesh();
    case PrimitiveMesh::Capsule:
      return MakeCapsuleMesh();
    case PrimitiveMesh::Plane:
      return MakePlaneMesh();
    case PrimitiveMesh::Quad:
      return MakeQuadMesh();
  }
  return MakeBoxMesh();  // an out-of-range value (a bad cast) still draws something
}

const MeshData& PrimitiveMeshData(PrimitiveMesh mesh) {
  static const std::array<MeshData, 6> meshes = {
      MakeBoxMesh(),     MakeCylinderMesh(), MakeSphereMesh(),
      MakeCapsuleMesh(), MakePlaneMesh(),    MakeQuadMesh(),
  };
  const auto index = static_cast<std::size_t>(mesh);
  return index < meshes.size() ? meshes[index] : meshes[0];
}

}  // namespace engine
