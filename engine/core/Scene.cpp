#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Template.h"

namespace engine {

Scene::Scene(const Services& services, std::string name, int buildIndex)
    : services_(services),
      name_(std::move(name)),
      buildIndex_(buildIndex),
      routines_(services.clock),
      invokes_(services.clock) {}

Scene::~Scene() {
  for (const auto& o : objects_) {
    if (!o->transform().parent()) Destroy(*o);
  }
  FlushDestroyed();
  while (!systems_.empty()) systems_.pop_back();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

GameObject& Scene::Instantiate(const Template& recipe, Transform* parent, Vec3 position,
                               Quat rotation) {
  BuildScope scope(*this);
  GameObject& root = CreateObject(recipe.name(), parent);
  recipe.BuildInto(root);
  root.transform().SetPositionAndRotation(position, rotation);
  return root;
}

GameObject& Scene::Instantiate(const Template& recipe, Transform* parent) {
  BuildScope scope(*this);
  GameObject& root = CreateObject(recipe.name(), parent);
  recipe.BuildInto(root);
  return root;
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) {
  ++scene_.buildDepth_;
}

Scene::BuildScope::~BuildScope() {
  if (--scene_.buildDepth_ > 0) return;
  std::vector<Component*> waking;
  waking.swap(scene_.pendingAwake_);
  for (Component* c : waking) {
    if (!c->destroying_ && c->owner_->activeInHierarchy()) scene_.Activate(*c);
  }
}

void Scene::Destroy(GameObject& object) {
  if (object.destroying_) return;
  object.MarkDestroying();
  destroyQueued_ = true;
}

void Scene::Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  destroyQueued_ = true;
}

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
  for (const auto& o : objects_) {
    if (o->name() == name && Searchable(*o, includeInactive)) return o.get();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (o->tag() == tag && Searchable(*o, false)) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& o : objects_) {
    if (o->tag() == tag && Searchable(*o, false)) found.push_back(o.get());
  }
  return found;
}

void Scene::OnComponentAttached(Component& component) {
  components_.push_back(&component);
  if (component.owner_->activeInHierarchy()) Activate(component);
}

void Scene::Activate(Component& c) {
  if (buildDepth_ > 0) {
    if (std::find(pendingAwake_.begin(), pendingAwake_.end(), &c) == pendingAwake_.end()) {
      pendingAwake_.push_back(&c);
    }
    return;
  }
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.enabled_ && !c.enabledCalled_ && !c.destroying_ && c.owner_->activeInHierarchy()) {
    Enable(c);
  }
}

void Scene::Deactivate(Component& c) {
  Disable(c);
  routines_.StopAllOf(c.handle());
}

void Scene::Enable(Component& c) {
  c.enabledCalled_ = true;
  if (!c.started_) pendingStart_.push_back(Ref<Component>(c));
  c.OnEnable();
}

void Scene::Disable(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.OnDisable();
}

void Scene::RunStarts() {
  std::vector<Ref<Component>> batch;
  batch.swap(pendingStart_);
  for (const Ref<Component>& ref : batch) {
    Component* c = ref.get();
    // One disabled before its Start is queued again when it is enabled.
    if (!c || c->started_ || c->destroying_ || !c->enabledCalled_) continue;
    c->started_ = true;
    c->Start();
  }
}

template <class F>
void Scene::ForEachRunnable(F&& call) {
  // Components added during the pass start next frame; removal waits for the frame's end.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c->started_ && c->enabledCalled_ && !c->destroying_) call(*c);
  }
}

void Scene::RunFixedUpdates() {
  ForEachRunnable([](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdates() {
  ForEachRunnable([](Component& c) { c.Update(); });
}

void Scene::RunLateUpdates() {
  ForEachRunnable([](Component& c) { c.LateUpdate(); });
}

void Scene::BroadcastApplicationQuit() {
  ForEachRunnable([](Component& c) { c.OnApplicationQuit(); });
}

void Scene::BroadcastApplicationPause(bool paused) {
  ForEachRunnable([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::FlushDestroyed() {
  // OnDestroy may destroy more: repeat until nothing new is marked.
  while (destroyQueued_) {
    destroyQueued_ = false;
    for (const auto& o : objects_) {
      if (o->destroying_) o->MarkDestroying();  // children added since Destroy go too
    }
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component& c = *components_[i];
      if (!c.destroying_ || c.finalized_) continue;
      c.finalized_ = true;
      Disable(c);
      routines_.StopAllOf(c.handle());
      invokes_.Cancel(c.handle());
      if (c.awoken_) c.OnDestroy();
    }
  }
  const bool anyComponent = std::any_of(components_.begin(), components_.end(),
                                        [](const Component* c) { return c->destroying_; });
  const bool anyObject =
      std::any_of(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroying_; });
  if (!anyComponent && !anyObject) return;
  std::erase_if(components_, [](const Component* c) { return c->destroying_; });
  for (const auto& o : objects_) {
    if (o->destroying_) {
      Transform* parent = o->transform().parent();
      if (parent && !parent->gameObject().destroying_) o->transform().DetachFromParent();
    } else {
      std::erase_if(o->components_, [](const auto& c) { return c->destroying_; });
    }
  }
  std::erase_if(objects_, [](const auto& o) { return o->destroying_; });
}

}  // namespace engine
