/*
 * Finds the parts of a store object by child index, checking childCount before each lookup so that
 * an object with fewer children goes without that part.
 */
#include "game/GameLevel/StoreObjectParts.h"

#include "engine/core/Scene.h"
#include "game/Checkout/KasaSiraAyarla.h"
#include "game/Common/StoreObjectChildren.h"

namespace game {

void ShowPlacementVisual(engine::GameObject& object, bool placing) {
  const engine::Transform& t = object.transform();
  // An index is valid only while it is below the count, so a missing child is skipped here.
  if (t.childCount() > children::PlacementVisual)
    object.child(children::PlacementVisual).SetActive(placing);
  for (std::size_t role : {children::NormalVisual, children::SecondVisual}) {
    if (t.childCount() > role) object.child(role).SetActive(!placing);
  }
}

engine::GameObject& PutShelfItem(const engine::Template& product, engine::Transform& section,
                                 float x) {
  // The section becomes the parent, so the position and yaw set next are measured from the section
  // and the item moves along with it.
  engine::GameObject& item = section.gameObject().scene().Instantiate(product, &section);
  item.transform().SetLocalPosition({x, 0.0f, 0.0f});
  item.transform().SetLocalEulerAngles({0.0f, kItemYaw, 0.0f});
  return item;
}

KasaSiraAyarla* CheckoutLineOf(const engine::GameObject& object) {
  // A count equal to the index already means the child is missing.
  if (object.transform().childCount() <= children::CustomerTarget) return nullptr;
  return object.child(children::CustomerTarget).GetComponent<KasaSiraAyarla>();
}

engine::Transform* EmployeePointOf(const engine::GameObject& object) {
  if (object.transform().childCount() <= children::EmployeePoint) return nullptr;
  return &object.child(children::EmployeePoint).transform();
}

}  // namespace game
