/*
 * Keeps each object's effective active state in step with its own flag and its ancestors, and
 * passes changes to the scene one component at a time. Switching an object or moving it to another
 * parent both end in the same refresh, which walks down the subtree.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() {
  // Moved out from under a destroyed object, it still goes at the frame's end.
  if (destroying_) scene_.destroyedObjects_.push_back(this);
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  // Reads the parent's cached result, so a parent must be settled before its children. An object
  // with its own flag set under an inactive parent gets false.
  const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  // Children depend on this object only through this flag, so an unchanged value ends the walk
  // here.
  if (now == activeInHierarchy_) return;
  // Stored before the callbacks run, so they and the children see the new state.
  activeInHierarchy_ = now;
  if (!destroying_) {
    // Index loop: a callback may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component& c = *components_[i];
      if (now) {
        scene_.Activate(c);
      } else {
        scene_.Deactivate(c);
      }
    }
  }
  // Copy: a callback may re-parent children.
  const std::vector<Transform*> children = transform_.children();
  for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component, FrameCallbacks callbacks) {
  component->owner_ = this;
  component->frameCallbacks_ = callbacks;
  componentCallbacks_ = componentCallbacks_ | callbacks;
  components_.push_back(std::move(component));
  // Comes last, so owner, callback mask and list entry are already in place if the scene calls
  // into the component.
  scene_.OnComponentAttached(*components_.back());
}

void GameObject::MarkDestroying(std::vector<Component*>* unfinalized) {
  destroying_ = true;
  for (auto& c : components_) {
    c->destroying_ = true;
    // A null list means mark only. Finalized components are left out because their OnDestroy has
    // already run.
    if (unfinalized && !c->finalized_) unfinalized->push_back(c.get());
  }
  for (Transform* child : transform_.children()) child->gameObject().MarkDestroying(unfinalized);
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (Transform* child : transform_.children()) {
    if (child->gameObject().name() == name) return &child->gameObject();
  }
  return nullptr;
}

}  // namespace engine
