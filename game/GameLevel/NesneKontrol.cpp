#include "game/GameLevel/NesneKontrol.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/Common/Tags.h"
#include "game/GameLevel/FixtureReach.h"
#include "game/GameLevel/GameManager.h"

namespace game {

DK_REFLECT(NesneKontrol) {
  DK_FIELD(gameManager);
}

namespace {

engine::Vec2 Floor(engine::Vec3 v) {
  return {v.x, v.z};
}

// The distance in metres from `eye` looking along `heading` (level, unit length) to the
// volume, when it lies ahead within reach.
std::optional<float> Sight(const engine::Collider& volume, engine::Vec3 eye, engine::Vec3 heading) {
  if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&volume)) {
    // In the volume's own frame, so a turned fixture is measured along its own sides.
    const engine::Transform& t = volume.transform();
    const engine::Vec3 at = t.InverseTransformPoint(eye);
    const engine::Vec3 ahead = t.InverseTransformPoint(eye + heading) - at;
    const float perMetre = glm::length(Floor(ahead));
    if (!(perMetre > 1e-6f)) return std::nullopt;
    const FloorBox floor{Floor(box->center()), Floor(box->size()) * 0.5f};
    const std::optional<float> local =
        SightToBox(Floor(at), Floor(ahead), floor, kEditReach * perMetre);
    if (!local) return std::nullopt;
    return *local / perMetre;
  }
  const engine::Aabb bounds = volume.bounds();
  const FloorBox floor{Floor(bounds.center()), Floor(bounds.extents())};
  return SightToBox(Floor(eye), Floor(heading), floor);
}

// Placing and arranging own the selection until they end.
bool Busy(const GameManager& manager) {
  const ObjectRef& placing = manager.NesneBuildPanel;
  return (placing && placing->activeSelf()) || manager.StokSanalNesne;
}

}  // namespace

void NesneKontrol::FixedUpdate() {
  touching_.clear();
}

void NesneKontrol::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag(tags::BuildObje) && !other.transform().parent()) {
    engine::Log::Warning("Selection volume '" + other.gameObject().name() +
                         "' belongs to no store object");
  }
  Touch(other);
}

void NesneKontrol::OnTriggerStay(engine::Collider& other) {
  Touch(other);
}

void NesneKontrol::Touch(engine::Collider& volume) {
  if (!volume.gameObject().CompareTag(tags::BuildObje) || !volume.transform().parent()) return;
  const engine::Ref<engine::Collider> touched(volume);
  if (std::find(touching_.begin(), touching_.end(), touched) == touching_.end()) {
    touching_.push_back(touched);
  }
}

engine::GameObject* NesneKontrol::Faced() const {
  // The look pad pitches the whole player; its right, laid flat, still gives the heading.
  const engine::Vec3 right = transform().right();
  const engine::Vec3 level(right.x, 0.0f, right.z);
  if (!(glm::length(level) > 1e-6f)) return nullptr;
  const engine::Vec3 heading = glm::cross(glm::normalize(level), engine::kUp);
  const engine::Vec3 eye = transform().position();
  engine::GameObject* faced = nullptr;
  float nearest = std::numeric_limits<float>::infinity();
  for (const engine::Ref<engine::Collider>& volume : touching_) {
    if (!volume || !volume->isActiveAndEnabled() || !volume->transform().parent()) continue;
    const std::optional<float> distance = Sight(*volume, eye, heading);
    if (distance && *distance < nearest) {
      nearest = *distance;
      faced = &volume->transform().parent()->gameObject();
    }
  }
  return faced;
}

void NesneKontrol::Update() {
  GameManager* manager = gameManager.get();
  if (!manager) return;
  if (Busy(*manager)) {
    // Once it ends, what the player faces then is offered, or nothing is.
    afresh_ = true;
    return;
  }
  engine::GameObject* faced = Faced();
  if (!afresh_ && faced == offered_.get()) return;
  afresh_ = false;
  offered_ = engine::Ref<engine::GameObject>(faced);
  manager->SanalNesne = offered_;
  if (manager->NesneDuzenlemePanel) manager->NesneDuzenlemePanel->SetActive(faced != nullptr);
}

}  // namespace game
