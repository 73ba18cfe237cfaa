#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/time/InvokeScheduler.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

class Template;

// A per-scene system (physics world, UI event system, walkers...), created on first use and
// destroyed after the scene's objects. The frame loop runs each hook for every system of the
// scene, in the order the systems were created, at the place engine/app/FrameLoop.h gives it;
// a system overrides only the hooks it needs.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;

  virtual void OnInput() {}           // step 1, the frame's input
  virtual void OnFixedStep(float) {}  // step 2, after FixedUpdate of each fixed step
  // Step 2's end, once a frame even without a fixed step: how far, in fixed steps (0..1), the
  // frame's time has gone past the last one. Moving bodies are drawn that far between steps.
  virtual void OnFixedStepsDone(float) {}
  virtual void OnUpdate() {}      // step 3, after Update
  virtual void OnLateUpdate() {}  // step 5, after LateUpdate
  virtual void OnEndOfFrame() {}  // step 7, before destroyed objects are removed
};

// Owns every game object of one loaded level, in creation order, and runs their callbacks
// for the frame loop (engine/app/FrameLoop.h). Tree changes made while a list is walked are
// safe: new components wait for the next Start pass, destruction waits for the frame's end.
class Scene {
 public:
  explicit Scene(const Services& services, std::string name = {}, int buildIndex = -1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  const Services& services() const { return services_; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // A fresh copy of a template; position and rotation are in world space.
  GameObject& Instantiate(const Template& recipe, Transform* parent, Vec3 position, Quat rotation);
  GameObject& Instantiate(const Template& recipe, Transform* parent = nullptr);

  // Takes effect at the end of the frame (FlushDestroyed); until then the object exists but
  // searches skip it.
  void Destroy(GameObject& object);
  void Destroy(Component& component);

  // While a BuildScope lives, Awake and OnEnable of new components wait until the scope ends,
  // so a whole tree is complete before any of its components wakes.
  class BuildScope {
   public:
    explicit BuildScope(Scene& scene);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Scene& scene_;
  };

  // Searches, in creation order, skipping objects being destroyed.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (!Searchable(*o, includeInactive)) continue;
      for (const auto& c : o->components()) {
        if (auto* t = GameObject::CastTo<T>(c.get()); t && !c->destroying()) return t;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& o : objects_) {
      if (!Searchable(*o, includeInactive)) continue;
      for (const auto& c : o->components()) {
        if (auto* t = GameObject::CastTo<T>(c.get()); t && !c->destroying()) found.push_back(t);
      }
    }
    return found;
  }
  GameObject* Find(std::string_view name, bool includeInactive = false) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // Frame phases, called by the frame loop.
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  // OnDisable and OnDestroy of everything destroyed since the last flush, in creation order
  // (what those destroy follows in a further round), then removal.
  void FlushDestroyed();
  // Something was destroyed since the last flush (and still exists, being destroyed).
  bool destroysPending() const {
    return !destroyedObjects_.empty() || !destroyedComponents_.empty();
  }
  // One hook of every system; a system created during the pass joins from the next one.
  template <class Hook>
  void RunSystems(Hook&& hook) {
    const std::size_t count = systems_.size();
    for (std::size_t i = 0; i < count; ++i) hook(*systems_[i].second);
  }
  void BroadcastApplicationQuit();
  void BroadcastApplicationPause(bool paused);

  RoutineScheduler& routines() { return routines_; }
  InvokeScheduler& invokes() { return invokes_; }

  template <class T>
  T& System() {
    if (T* found = FindSystem<T>()) return *found;
    systems_.emplace_back(std::type_index(typeid(T)), std::make_unique<T>(*this));
    return static_cast<T&>(*systems_.back().second);
  }
  template <class T>
  T* FindSystem() const {
    for (const auto& [type, system] : systems_) {
      if (type == std::type_index(typeid(T))) return static_cast<T*>(system.get());
    }
    return nullptr;
  }

 private:
  friend class GameObject;
  friend class Component;

  static bool Searchable(const GameObject& o, bool includeInactive) {
    return !o.destroying() && (includeInactive || o.activeInHierarchy());
  }
  void Register(GameObject& object);
  void OnComponentAttached(Component& component);
  void Activate(Component& component);
  void Deactivate(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  void Finalize(Component& component);
  void RemoveDestroyed(const std::vector<GameObject*>& roots, std::vector<Component*>& components,
                       const std::vector<GameObject*>& owners);
  template <class F>
  void ForEachRunnable(const std::vector<Component*>& list, F&& call);

  const Services& services_;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order, for quit and pause
  // The update passes, in creation order, each holding only the components whose class
  // overrides the callback.
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Component*> pendingAwake_;  // held back by a BuildScope
  int buildDepth_ = 0;
  // Marked by Destroy since the last FlushDestroyed, so a frame that destroys nothing ends
  // without looking at any object.
  std::vector<GameObject*> destroyedObjects_;
  std::vector<Component*> destroyedComponents_;
  RoutineScheduler routines_;
  InvokeScheduler invokes_;
  // Few systems per scene: a list in creation order, torn down in reverse.
  std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems_;
};

}  // namespace engine
