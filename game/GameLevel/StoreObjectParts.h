#pragma once

// What every store object and product item shares, whoever builds or restores them.

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace game {

class KasaSiraAyarla;

// Product items stand this far apart along their section, turned this far about the vertical.
inline constexpr float kItemSpacing = 0.5f;
inline constexpr float kItemYaw = 90.0f;

// Placement mode shows child 0 (the placement visual); placed shows children 1 and 2.
void ShowPlacementVisual(engine::GameObject& object, bool placing);

// A copy of a product template standing on a section at local x.
engine::GameObject& PutShelfItem(const engine::Template& product, engine::Transform& section,
                                 float x);

// A register's line, on its customer point; none for an object that has none.
KasaSiraAyarla* CheckoutLineOf(const engine::GameObject& object);
// Where employees stand at the object; none for an object without the point.
engine::Transform* EmployeePointOf(const engine::GameObject& object);

}  // namespace game
