#pragma once

// What every store object and product item shares, whoever builds or restores them.

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace game {

// Product items stand this far apart along their section, turned this far about the vertical.
inline constexpr float kItemSpacing = 0.5f;
inline constexpr float kItemYaw = 90.0f;

// Placement mode shows child 0 (the placement visual); placed shows children 1 and 2.
void ShowPlacementVisual(engine::GameObject& object, bool placing);

// A copy of a product template standing on a section at local x.
engine::GameObject& PutShelfItem(const engine::Template& product, engine::Transform& section,
                                 float x);

}  // namespace game
