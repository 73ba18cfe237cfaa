#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/log/Log.h"
#include "engine/physics/Finite.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

constexpr float kSkin = 0.01f;  // gap kept between the capsule and what it touches
constexpr float kMinMove = 1e-5f;
constexpr int kMaxSlides = 5;
// Backing off along a grazing move would take ever longer; past this the skin is not kept.
constexpr float kMinApproach = 0.1f;
constexpr float kGroundProbe = 3.0f * kSkin;
constexpr float kCeilingNormalY = -0.05f;
constexpr float kLedgeProbe = 2.0f * kSkin;

// `motion` less what of it goes into the plane of `normal`.
Vec3 AlongPlane(Vec3 motion, Vec3 normal) {
  const float into = glm::dot(motion, normal);
  return into < 0.0f ? motion - normal * into : motion;
}

}  // namespace

DK_REFLECT(CharacterController) {
  DK_FIELD(radius);
  DK_FIELD(height);
  DK_FIELD(slopeLimit);
  DK_FIELD(stepOffset);
  DK_OP(Move);
  DK_OP(SimpleMove);
  DK_OP(isGrounded);
}

ColliderShape CharacterController::ScaledShape(Vec3 scale) const {
  return ColliderShape::Capsule(radius_, height_, scale);
}

bool CharacterController::IsWalkable(Vec3 normal) const {
  return normal.y >= std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f))) - 1e-4f;
}

std::optional<Vec3> CharacterController::StepUp(PhysicsWorld& physics, const ColliderShape& shape,
                                                Vec3 at, Vec3 motion, Vec3 touch) const {
  if (!(stepOffset > kSkin)) return std::nullopt;
  const float length = glm::length(motion);
  // The ledge's top just past where the capsule touched it must be walkable: this tells a
  // step's edge from the foot of a steep slope.
  const Vec3 aboveLedge = touch + motion * (kLedgeProbe / length) + kUp * stepOffset;
  const auto ledge =
      physics.CastCharacterRay(*this, aboveLedge, aboveLedge - kUp * (stepOffset + kSkin));
  if (!ledge || !IsWalkable(ledge->normal)) return std::nullopt;

  const auto ceiling = physics.SweepCharacter(*this, shape, at, at + kUp * stepOffset);
  const float rise = ceiling ? std::max(ceiling->distance - kSkin, 0.0f) : stepOffset;
  Vec3 raised = at + kUp * rise;
  const auto ahead = physics.SweepCharacter(*this, shape, raised, raised + motion);
  const float advance = ahead ? std::max(ahead->distance - kSkin, 0.0f) : length;
  if (advance <= 0.0f) return std::nullopt;  // as blocked up there as down here
  raised += motion * (advance / length);
  // Nothing to stand on within the rise: an overhang, not a ledge.
  const auto floor = physics.SweepCharacter(*this, shape, raised, raised - kUp * (rise + kSkin));
  if (!floor) return std::nullopt;
  const Vec3 landed = raised - kUp * std::max(floor->distance - kSkin, 0.0f);
  // The rounded bottom may rest on the ledge's edge at first; what counts is being higher.
  if (landed.y <= at.y + kMinMove) return std::nullopt;
  return landed;
}

CollisionFlags CharacterController::Move(Vec3 displacement) {
  PhysicsWorld* physics = world();
  if (!physics) {
    if (!warnedInactive_) {
      Log::Warning("Move on the character controller of '" + gameObject().name() +
                   "', which is not active, was ignored");
    }
    warnedInactive_ = true;  // once, not every frame a script keeps trying
    return CollisionFlags::None;
  }
  warnedInactive_ = false;
  if (!IsFinite(displacement)) {
    Log::Warning("Move of '" + gameObject().name() + "' by a displacement that is not a number " +
                 "was ignored");
    return CollisionFlags::None;
  }
  const ColliderShape shape = ScaledShape(transform().lossyScale());
  const Vec3 start = shapeCenter();
  // Something may have moved into the capsule since its last move.
  Vec3 at = physics->PushOutCharacter(*this, shape, start);

  CollisionFlags flags = CollisionFlags::None;
  Vec3 remaining = displacement;
  Vec3 lastNormal{0.0f};
  for (int slide = 0; slide < kMaxSlides; ++slide) {
    const float length = glm::length(remaining);
    if (length < kMinMove) break;
    const auto hit = physics->SweepCharacter(*this, shape, at, at + remaining);
    if (!hit) {
      at += remaining;
      break;
    }
    const Vec3 direction = remaining / length;
    const float approach = std::max(-glm::dot(direction, hit->normal), kMinApproach);
    const float travel = std::clamp(hit->distance - kSkin / approach, 0.0f, length);
    at += direction * travel;
    remaining -= direction * travel;

    Vec3 normal = hit->normal;
    Vec3 vertical{0.0f, remaining.y, 0.0f};
    Vec3 horizontal{remaining.x, 0.0f, remaining.z};
    if (IsWalkable(normal)) {
      flags |= CollisionFlags::Below;
      vertical.y = std::max(vertical.y, 0.0f);      // landed: the fall ends here
      horizontal = AlongPlane(horizontal, normal);  // walks up a slope it may climb
    } else if (normal.y < kCeilingNormalY) {
      flags |= CollisionFlags::Above;
      horizontal = AlongPlane(horizontal, normal);
      vertical = AlongPlane(vertical, normal);
    } else {
      flags |= CollisionFlags::Sides;
      // Touched low enough on the capsule, it is a ledge to step onto rather than a wall.
      const bool standing = grounded_ || HasAny(flags, CollisionFlags::Below);
      const float touchHeight = hit->point.y - (at.y - shape.height * 0.5f);
      if (standing && touchHeight <= stepOffset && glm::length(horizontal) > kMinMove) {
        if (const auto stepped = StepUp(*physics, shape, at, horizontal, hit->point)) {
          flags |= CollisionFlags::Below;  // on the ledge, even if only on its edge so far
          at = *stepped;
          remaining = Vec3(0.0f, std::max(vertical.y, 0.0f), 0.0f);
          lastNormal = kUp;
          continue;
        }
      }
      // Too steep to climb: walking only follows its wall, falling slides down it.
      const Vec3 wall{normal.x, 0.0f, normal.z};
      if (glm::length(wall) > 1e-4f) horizontal = AlongPlane(horizontal, glm::normalize(wall));
      vertical = AlongPlane(vertical, normal);
    }
    remaining = horizontal + vertical;
    // Between two surfaces (a corner, a wall on a floor) keep to the line they share.
    if (slide > 0 && glm::dot(remaining, lastNormal) < 0.0f) {
      const Vec3 crease = glm::cross(lastNormal, normal);
      const float creaseLength = glm::length(crease);
      remaining = creaseLength > 1e-4f
                      ? crease * (glm::dot(remaining, crease) / (creaseLength * creaseLength))
                      : Vec3(0.0f);
    }
    lastNormal = normal;
  }

  bool grounded = HasAny(flags, CollisionFlags::Below);
  if (!grounded) {
    const auto ground = physics->SweepCharacter(*this, shape, at, at - kUp * kGroundProbe);
    grounded = ground && IsWalkable(ground->normal);
  }
  transform().SetPosition(transform().position() + (at - start));
  const float dt = services().clock ? time().deltaTime() : 0.0f;
  velocity_ = dt > 0.0f ? (at - start) / dt : Vec3(0.0f);
  flags_ = flags;
  grounded_ = grounded;
  physics->CharacterMoved(*this);
  return flags;
}

bool CharacterController::SimpleMove(Vec3 velocity) {
  PhysicsWorld* physics = world();
  const float dt = services().clock ? time().deltaTime() : 0.0f;
  if (grounded_) fallSpeed_ = 0.0f;
  if (physics) fallSpeed_ += physics->gravity().y * dt;
  Move(Vec3(velocity.x, fallSpeed_, velocity.z) * dt);
  if (grounded_ || (HasAny(flags_, CollisionFlags::Above) && fallSpeed_ > 0.0f)) fallSpeed_ = 0.0f;
  return grounded_;
}

}  // namespace engine
