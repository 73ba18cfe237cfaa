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
constexpr float kBevel = 0.06f;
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

// A flat convex polygon, its corners in order either way round, as a fan turned to face
// `normal`; uvs project the corners onto the box face `normal` is nearest to, as the box's own.
void AddPolygon(MeshData& mesh, std::span<const Vec3> corners, Vec3 normal) {
  struct Face {
    Vec3 normal, right, up;
  };
  static constexpr Face kFaces[] = {
      {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
  };
  const Face* nearest = &kFaces[0];
  for (const Face& face : kFaces) {
    if (glm::dot(face.normal, normal) > glm::dot(nearest->normal, normal)) nearest = &face;
  }
  const std::uint32_t base = NextIndex(mesh);
  for (const Vec3& corner : corners) {
    AddVertex(mesh, corner, normal,
              {glm::dot(corner, nearest->right) + 0.5f, glm::dot(corner, nearest->up) + 0.5f});
  }
  const Vec3 turn = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  const bool forward = glm::dot(turn, normal) > 0.0f;
  for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
    if (forward) {
      AddTriangle(mesh, base, base + i, base + i + 1);
    } else {
      AddTriangle(mesh, base, base + i + 1, base + i);
    }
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
    case PrimitiveMesh::BevelledBox:
      return "BevelledBox";
    case PrimitiveMesh::Cone:
      return "Cone";
    case PrimitiveMesh::Icosphere:
      return "Icosphere";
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

MeshData MakeBevelledBoxMesh() {
  constexpr float h = 0.5f;
  constexpr float in = h - kBevel;
  MeshData mesh;
  // The faces, inset by the bevel: axis k on side s.
  for (int k = 0; k < 3; ++k) {
    const int i = (k + 1) % 3;
    const int j = (k + 2) % 3;
    for (float s : {-1.0f, 1.0f}) {
      std::array<Vec3, 4> corners;
      const float square[4][2] = {{-in, -in}, {in, -in}, {in, in}, {-in, in}};
      for (int c = 0; c < 4; ++c) {
        corners[c][k] = s * h;
        corners[c][i] = square[c][0];
        corners[c][j] = square[c][1];
      }
      Vec3 normal(0.0f);
      normal[k] = s;
      AddPolygon(mesh, corners, normal);
    }
  }
  // The edges between faces i and j, running along axis l.
  for (int l = 0; l < 3; ++l) {
    const int i = (l + 1) % 3;
    const int j = (l + 2) % 3;
    for (float si : {-1.0f, 1.0f}) {
      for (float sj : {-1.0f, 1.0f}) {
        std::array<Vec3, 4> corners;
        const float along[4] = {-in, -in, in, in};
        const bool onFaceI[4] = {true, false, false, true};
        for (int c = 0; c < 4; ++c) {
          corners[c][l] = along[c];
          corners[c][i] = si * (onFaceI[c] ? h : in);
          corners[c][j] = sj * (onFaceI[c] ? in : h);
        }
        Vec3 normal(0.0f);
        normal[i] = si;
        normal[j] = sj;
        AddPolygon(mesh, corners, glm::normalize(normal));
      }
    }
  }
  // A triangle across each corner.
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      for (float sz : {-1.0f, 1.0f}) {
        const std::array<Vec3, 3> corners{Vec3{sx * h, sy * in, sz * in},
                                          Vec3{sx * in, sy * h, sz * in},
                                          Vec3{sx * in, sy * in, sz * h}};
        AddPolygon(mesh, corners, glm::normalize(Vec3{sx, sy, sz}));
      }
    }
  }
  BakeStandingOcclusion(mesh);
  return mesh;
}

MeshData MakeConeMesh() {
  constexpr float half = 0.5f;
  MeshData mesh;
  // The side's normal leans up by the slope: radius over height.
  const float lean = std::atan2(kRadius, 2.0f * half);
  const std::uint32_t base = NextIndex(mesh);
  for (int j = 0; j <= kSegments; ++j) {
    const float u = static_cast<float>(j) / kSegments;
    const Vec3 rim = LatheDirection(kPi / 2.0f, u * 2.0f * kPi);
    AddVertex(mesh, rim * kRadius + Vec3(0.0f, -half, 0.0f),
              LatheDirection(kPi / 2.0f - lean, u * 2.0f * kPi), {u, 0.0f});
    // The tip has a vertex for each face, leaning the face's middle way.
    if (j == kSegments) break;
    const float middle = (static_cast<float>(j) + 0.5f) / kSegments;
    AddVertex(mesh, {0.0f, half, 0.0f}, LatheDirection(kPi / 2.0f - lean, middle * 2.0f * kPi),
              {middle, 1.0f});
  }
  for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(kSegments); ++j) {
    const std::uint32_t rim = base + 2 * j;
    AddTriangle(mesh, rim, rim + 1, rim + 2);
  }
  AddCap(mesh, -half, false);
  BakeStandingOcclusion(mesh);
  return mesh;
}

MeshData MakeIcosphereMesh() {
  // The icosahedron's corners, then each face split in four, the new corners pushed out onto
  // the sphere: 80 flat faces.
  constexpr float phi = std::numbers::phi_v<float>;
  const std::array<Vec3, 12> corners{{{-1, phi, 0},
                                      {1, phi, 0},
                                      {-1, -phi, 0},
                                      {1, -phi, 0},
                                      {0, -1, phi},
                                      {0, 1, phi},
                                      {0, -1, -phi},
                                      {0, 1, -phi},
                                      {phi, 0, -1},
                                      {phi, 0, 1},
                                      {-phi, 0, -1},
                                      {-phi, 0, 1}}};
  constexpr std::array<std::array<int, 3>, 20> kFaces{
      {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
       {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
       {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}}};
  const auto onSphere = [](Vec3 v) { return glm::normalize(v) * kRadius; };
  MeshData mesh;
  const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) {
    const std::array<Vec3, 3> triangle{a, b, c};
    AddPolygon(mesh, triangle, glm::normalize(a + b + c));
  };
  for (const auto& face : kFaces) {
    const Vec3 a = onSphere(corners[face[0]]);
    const Vec3 b = onSphere(corners[face[1]]);
    const Vec3 c = onSphere(corners[face[2]]);
    const Vec3 ab = onSphere(a + b);
    const Vec3 bc = onSphere(b + c);
    const Vec3 ca = onSphere(c + a);
    facet(a, ab, ca);
    facet(b, bc, ab);
    facet(c, ca, bc);
    facet(ab, bc, ca);
  }
  BakeStandingOcclusion(mesh);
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
    case PrimitiveMesh::BevelledBox:
      return MakeBevelledBoxMesh();
    case PrimitiveMesh::Cone:
      return MakeConeMesh();
    case PrimitiveMesh::Icosphere:
      return MakeIcosphereMesh();
  }
  return MakeBoxMesh();  // an out-of-range value (a bad cast) still draws something
}

const MeshData& PrimitiveMeshData(PrimitiveMesh mesh) {
  static const std::array<MeshData, kPrimitiveMeshCount> meshes = [] {
    std::array<MeshData, kPrimitiveMeshCount> built;
    for (std::size_t i = 0; i < built.size(); ++i) {
      built[i] = MakePrimitiveMesh(static_cast<PrimitiveMesh>(i));
    }
    return built;
  }();
  const auto index = static_cast<std::size_t>(mesh);
  return index < meshes.size() ? meshes[index] : meshes[0];
}

}  // namespace engine
