#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A node of the scene: name, tag, active flag, transform and components. Owned by its Scene;
// everything else holds a Ref.
class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  Scene& scene() const { return scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string_view tag) { tag_ = tag; }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activation changes run OnEnable/OnDisable (and a first Awake) at once, through the subtree.
  void SetActive(bool active);
  // True once Destroy has been called; the object still exists until the end of the frame.
  bool destroying() const { return destroying_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), FrameCallbacksOf<T>());
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = CastTo<T>(c.get()); t && !c->destroying()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* t = CastTo<T>(c.get()); t && !c->destroying()) found.push_back(t);
    }
    return found;
  }
  // Depth first, this object first; inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](GameObject& o) {
      if (!found) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> found;
    VisitSubtree(includeInactive, [&](GameObject& o) {
      for (T* t : o.GetComponents<T>()) found.push_back(t);
      return true;
    });
    return found;
  }
  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The callbacks any component attached so far overrides (removal does not narrow it), so a
  // message nobody on the object hears can be left out before looking at its components.
  FrameCallbacks componentCallbacks() const { return componentCallbacks_; }

  // The i-th child's game object.
  GameObject& child(std::size_t index) const { return transform_.GetChild(index).gameObject(); }
  // The first direct child with this name, or nullptr.
  GameObject* FindChild(std::string_view name) const;

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;

  // A final class is matched by its exact type, which is much cheaper than a dynamic_cast; the
  // UI looks up boxes this way for every row of every list, every frame.
  template <class T>
  static T* CastTo(Component* c) {
    if constexpr (std::is_final_v<T>) {
      return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else {
      return dynamic_cast<T*>(c);
    }
  }

  void Attach(std::unique_ptr<Component> component, FrameCallbacks callbacks);
  void OnParentChanged();
  void RefreshActiveInHierarchy();
  // Marks this object, its components and its subtree; collects the components whose
  // OnDestroy has not run yet.
  void MarkDestroying(std::vector<Component*>* unfinalized);
  // Calls visit(object) depth first while it returns true.
  template <class F>
  bool VisitSubtree(bool includeInactive, F&& visit) {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (Transform* child : transform_.children()) {
      if (!child->gameObject().VisitSubtree(includeInactive, visit)) return false;
    }
    return true;
  }

  Scene& scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  FrameCallbacks componentCallbacks_ = FrameCallbacks::None;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
};

}  // namespace engine
