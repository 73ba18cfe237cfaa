/*
 * On its first update the component takes the visual's current colour, gathers the mesh parts
 * under the parent's two visual children, and recreates them under the visual with one shared
 * material. Parts on shelf sections are left out.
 */
#include "game/GameLevel/PlacementGhost.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/Common/StoreObjectChildren.h"
#include "game/GameLevel/RafKontrol.h"

namespace game {

DK_REFLECT(PlacementGhost) {
  DK_FIELD(alpha);
}

namespace {

// Whether `t` is one of the sections or lies on one: the goods are not part of the object.
bool OnASection(const engine::Transform& t, const RafKontrol* shelves) {
  // Without a RafKontrol there are no sections, so every part is copied.
  if (!shelves) return false;
  return std::any_of(shelves->Raflar.begin(), shelves->Raflar.end(), [&t](const auto& section) {
    return section && (&t == &section->transform() || t.IsChildOf(section->transform()));
  });
}

}  // namespace

void PlacementGhost::Update() {
  if (built_) return;
  // Set before the parent check, so a visual without a parent is not tried again.
  built_ = true;
  engine::Transform* root = transform().parent();
  if (!root) return;
  engine::GameObject& visual = gameObject();
  // The hue the free-spot test gave the visual's own parts (green before it has said anything).
  engine::Color tint = engine::Color::green;
  if (const auto* shown = visual.GetComponentInChildren<engine::MeshRenderer>(true)) {
    if (shown->sharedMaterial()) tint = shown->sharedMaterial()->color();
  }
  tint.a = alpha;
  auto material = std::make_shared<engine::Material>("Placement ghost", tint);

  const RafKontrol* shelves = root->gameObject().GetComponent<RafKontrol>();
  std::vector<const engine::MeshRenderer*> parts;
  for (std::size_t role : {children::NormalVisual, children::SecondVisual}) {
    // An object may lack a visual child; the count is checked before GetChild.
    if (root->childCount() <= role) continue;
    for (const auto* part :
         root->GetChild(role).gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
      if (!OnASection(part->transform(), shelves)) parts.push_back(part);
    }
  }
  for (const engine::MeshRenderer* part : parts) {
    const engine::Transform& from = part->transform();
    // Parented to the visual, the copies are also reached when NesneBuildKontrol recolours its
    // child renderers, which keeps their alpha.
    engine::GameObject& copy =
        scene().CreateObject("Ghost " + from.gameObject().name(), &visual.transform());
    copy.transform().SetPositionAndRotation(from.position(), from.rotation());
    // Dividing by the visual's scale cancels what the copy inherits: a part at 2 under a visual at
    // 0.5 gets local 4, and 4 * 0.5 = 2.
    copy.transform().SetLocalScale(from.lossyScale() / visual.transform().lossyScale());
    auto& renderer = copy.AddComponent<engine::MeshRenderer>(part->mesh, material);
    renderer.castShadows = false;
  }
}

}  // namespace game
