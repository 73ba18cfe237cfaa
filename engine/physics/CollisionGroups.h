#pragma once

namespace engine::collision {

// Broadphase groups. Pairs the game has no use for (static against static, kinematic against
// static or kinematic) are never formed, which keeps a scene full of fixtures cheap.
inline constexpr int kStaticSolid = 1 << 0;
inline constexpr int kStaticTrigger = 1 << 1;
inline constexpr int kDynamic = 1 << 2;
inline constexpr int kKinematic = 1 << 3;  // kinematic bodies, characters, what rides on them
inline constexpr int kMovingTrigger = 1 << 4;
inline constexpr int kAll = kStaticSolid | kStaticTrigger | kDynamic | kKinematic | kMovingTrigger;

inline constexpr int kTriggers = kStaticTrigger | kMovingTrigger;

// What never moves by itself: the broadphase keeps these apart from the rest.
inline constexpr int kFixtures = kStaticSolid | kStaticTrigger;

// Which groups a member of `group` meets; the relation is symmetric.
constexpr int MaskOf(int group) {
  switch (group) {
    case kStaticSolid:
      return kDynamic | kMovingTrigger;
    case kStaticTrigger:
      return kDynamic | kKinematic | kMovingTrigger;
    case kKinematic:
      return kDynamic | kStaticTrigger | kMovingTrigger;
    default:
      return kAll;
  }
}

// The broadphase never looks for pairs between two fixtures.
static_assert((MaskOf(kStaticSolid) & kFixtures) == 0 && (MaskOf(kStaticTrigger) & kFixtures) == 0);

}  // namespace engine::collision
