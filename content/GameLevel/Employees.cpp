// The employee figures: two of the town's people in the store's teal shirt and dark trousers,
// with an apron and a name badge, so a player tells staff from customers at a glance.

#include "content/GameLevel/Employees.h"

#include <array>
#include <string>

#include "content/GameLevel/People.h"
#include "content/GameLevel/StoreParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/GameLevel/GameManager.h"
#include "game/Pedestrians/MoveStateAnimator.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;

constexpr Color kShirt{0.08f, 0.56f, 0.52f, 1.0f};
constexpr Color kTrousers{0.14f, 0.15f, 0.18f, 1.0f};
constexpr Color kShoes{0.08f, 0.08f, 0.08f, 1.0f};
constexpr Color kApron{0.10f, 0.22f, 0.40f, 1.0f};
constexpr Color kBadge{0.97f, 0.97f, 0.95f, 1.0f};
// Whose faces and hair the two figures wear, from the town's looks.
constexpr std::array<std::size_t, 2> kFaces{5, 4};

void BuildEmployee(GameObject& root, std::size_t face) {
  people::PersonLook look = people::Looks()[face];
  look.top = kShirt;
  look.trousers = kTrousers;
  look.shoes = kShoes;
  people::BuildPerson(root, look);
  // Over the front of the torso and the hips (the torso is 0.24 deep at 1.21 m).
  GameObject& body = *root.GetComponent<game::MoveStateAnimator>()->body;
  AddPart(body, "Apron", engine::PrimitiveMesh::Box,
          {{0.0f, 1.06f, 0.125f}, {0.32f, 0.6f, 0.02f}, engine::Vec3(0.0f)},
          SharedPaint("Employee apron", kApron));
  AddPart(body, "Badge", engine::PrimitiveMesh::Box,
          {{0.09f, 1.3f, 0.14f}, {0.07f, 0.035f, 0.01f}, engine::Vec3(0.0f)},
          SharedPaint("Employee badge", kBadge));
}

const engine::TemplateLibrary& EmployeeTemplates() {
  static const engine::TemplateLibrary library = [] {
    engine::TemplateLibrary built;
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
      built.Add("Calisan" + std::to_string(i),
                [face = kFaces[i]](GameObject& root) { BuildEmployee(root, face); });
    }
    return built;
  }();
  return library;
}

}  // namespace

void AssignEmployeeTemplates(game::GameManager& manager) {
  const engine::TemplateLibrary& library = EmployeeTemplates();
  manager.CalisanKarakter.clear();
  for (std::size_t i = 0; i < kFaces.size(); ++i) {
    manager.CalisanKarakter.push_back(library.Find("Calisan" + std::to_string(i)));
  }
}

}  // namespace content
