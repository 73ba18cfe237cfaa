/*
 * Runs the life of a scene's objects and components, from creation through Awake, OnEnable, Start
 * and the update passes to OnDestroy and removal. Attached components join the lists the passes
 * walk, and Enable queues their Start for the next RunStarts. Destroy only marks and queues;
 * FlushDestroyed later calls the last callbacks and frees the memory, so raw pointers held during
 * a pass stay valid until then. The lists are appended to in creation order and erased by binary
 * search on instance ids, so they must stay sorted by id.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Template.h"

namespace engine {
namespace {

bool CreatedBefore(const Object* a, const Object* b) {
  return a->instanceId() < b->instanceId();
}

// Removes `doomed` (in creation order) from `list` (in creation order too, as every list of
// the scene is): binary searches find them, so only the entries after the first one found
// are moved, and none is read.
template <class List, class Doomed>
void EraseInCreationOrder(List& list, const std::vector<Doomed*>& doomed) {
  // With ids 1 2 3 4 5 and doomed 2 4, 3 moves into the place of 2, then 5 behind it, and the last
  // two slots are erased. Each search starts at next, past the entries already moved from, which
  // may be null pointers.
  const auto none = list.end();
  auto kept = none;  // where the next kept entry goes, once one was found
  auto next = list.begin();
  for (const Doomed* entry : doomed) {
    const std::uint64_t id = entry->instanceId();
    const auto at = std::lower_bound(
        next, list.end(), id, [](const auto& e, std::uint64_t v) { return e->instanceId() < v; });
    if (at == list.end() || (*at)->instanceId() != id) continue;
    kept = kept == none ? at : std::move(next, at, kept);
    next = at + 1;
  }
  if (kept != none) list.erase(std::move(next, list.end(), kept), list.end());
}

}  // namespace

Scene::Scene(const Services& services, std::string name, int buildIndex)
    : services_(services),
      name_(std::move(name)),
      buildIndex_(buildIndex),
      routines_(services.clock),
      invokes_(services.clock) {}

// Destroying the roots takes their subtrees along. The flush comes before the systems go, so
// OnDisable and OnDestroy can still use them.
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
  // Keeps the local pose, so a new child starts at its parent's origin.
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

GameObject& Scene::Instantiate(const Template& recipe, Transform* parent, Vec3 position,
                               Quat rotation) {
  // Declared first so that it ends last: components wake after the root has its final pose, and
  // that pose replaces whatever the recipe gave the root.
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
  // Only the outermost scope wakes components; a nested Instantiate leaves its own to the scope
  // around it.
  if (--scene_.buildDepth_ > 0) return;
  std::vector<Component*> waking;
  // Awake may open another BuildScope, so the queue is taken over and every flag cleared before
  // the first call; new entries then go into an empty list.
  waking.swap(scene_.pendingAwake_);
  for (Component* c : waking) c->awakeQueued_ = false;
  for (Component* c : waking) {
    // An Awake earlier in this loop may have destroyed this component or switched off its owner.
    if (!c->destroying_ && c->owner_->activeInHierarchy()) scene_.Activate(*c);
  }
}

void Scene::Destroy(GameObject& object) {
  if (object.destroying_) return;
  // Marks now so searches skip it; the components are collected at the flush, hence no list here.
  object.MarkDestroying(nullptr);
  destroyedObjects_.push_back(&object);
}

void Scene::Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  destroyedComponents_.push_back(&component);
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
  const FrameCallbacks callbacks = component.frameCallbacks_;
  if (Has(callbacks, FrameCallbacks::FixedUpdate)) fixedUpdaters_.push_back(&component);
  if (Has(callbacks, FrameCallbacks::Update)) updaters_.push_back(&component);
  if (Has(callbacks, FrameCallbacks::LateUpdate)) lateUpdaters_.push_back(&component);
  // Under an inactive owner the component is listed but does not wake yet.
  if (component.owner_->activeInHierarchy()) Activate(component);
}

void Scene::Activate(Component& c) {
  if (buildDepth_ > 0) {
    // A flag rather than a search: a build of thousands of components stays linear.
    if (!c.awakeQueued_) {
      c.awakeQueued_ = true;
      pendingAwake_.push_back(&c);
    }
    return;
  }
  if (!c.awoken_) {
    // Set before the call, so an Activate reached from inside Awake does not run it twice.
    c.awoken_ = true;
    c.Awake();
  }
  // Tested after Awake, which may itself have disabled or destroyed the component, or already
  // caused its OnEnable.
  if (c.enabled_ && !c.enabledCalled_ && !c.destroying_ && c.owner_->activeInHierarchy()) {
    Enable(c);
  }
}

// Routines stop here but pending invokes keep running; only Finalize cancels those.
void Scene::Deactivate(Component& c) {
  Disable(c);
  routines_.StopAllOf(c.handle());
}

void Scene::Enable(Component& c) {
  c.enabledCalled_ = true;
  // Enabling, disabling and enabling again before Start queues it twice; RunStarts drops the
  // second entry through started_.
  if (!c.started_) pendingStart_.push_back(Ref<Component>(c));
  c.OnEnable();
}

void Scene::Disable(Component& c) {
  // Keeps the calls paired: no OnDisable without an OnEnable before it.
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.OnDisable();
}

void Scene::RunStarts() {
  std::vector<Ref<Component>> batch;
  // Components enabled by a Start land in the emptied list and wait for the next pass.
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
void Scene::ForEachRunnable(const std::vector<Component*>& list, F&& call) {
  // Components added during the pass start next frame; removal waits for the frame's end.
  const std::size_t count = list.size();
  // Indexed because a callback may add components, and a growing vector would invalidate
  // iterators.
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    // Checked right before each call, so a component disabled by an earlier one is skipped in the
    // same pass.
    if (c->started_ && c->enabledCalled_ && !c->destroying_) call(*c);
  }
}

void Scene::RunFixedUpdates() {
  ForEachRunnable(fixedUpdaters_, [](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdates() {
  ForEachRunnable(updaters_, [](Component& c) { c.Update(); });
}

void Scene::RunLateUpdates() {
  ForEachRunnable(lateUpdaters_, [](Component& c) { c.LateUpdate(); });
}

void Scene::BroadcastApplicationQuit() {
  ForEachRunnable(components_, [](Component& c) { c.OnApplicationQuit(); });
}

void Scene::BroadcastApplicationPause(bool paused) {
  ForEachRunnable(components_, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::FlushDestroyed() {
  if (destroyedObjects_.empty() && destroyedComponents_.empty()) return;
  std::vector<GameObject*> roots;   // each destroyed object, with its subtree
  std::vector<GameObject*> owners;  // of components destroyed alone
  std::vector<Component*> finalized;
  std::vector<Component*> wave;
  // OnDestroy may destroy more, or add to a doomed object: each wave finalizes, in creation
  // order, what the last one left, until one finds nothing new.
  for (;;) {
    // Roots pile up over the waves and are all searched again, which finds components added to
    // them meanwhile. If A's OnDestroy destroys B, wave one finalizes A's components, wave two
    // B's, and wave three is empty.
    roots.insert(roots.end(), destroyedObjects_.begin(), destroyedObjects_.end());
    destroyedObjects_.clear();
    wave.clear();
    // Children added since Destroy go too.
    for (GameObject* root : roots) root->MarkDestroying(&wave);
    for (Component* c : destroyedComponents_) {
      wave.push_back(c);
      owners.push_back(c->owner_);
    }
    destroyedComponents_.clear();
    std::erase_if(wave, [](const Component* c) { return c->finalized_; });
    if (wave.empty()) break;
    std::sort(wave.begin(), wave.end(), CreatedBefore);
    // A component destroyed alone and also through its object appears twice; sorting has put the
    // two side by side.
    wave.erase(std::unique(wave.begin(), wave.end()), wave.end());
    for (Component* c : wave) Finalize(*c);
    finalized.insert(finalized.end(), wave.begin(), wave.end());
  }
  RemoveDestroyed(roots, finalized, owners);
}

void Scene::Finalize(Component& c) {
  // Set first: this flag keeps later waves from picking the component again, which is what ends
  // the flush loop.
  c.finalized_ = true;
  Disable(c);
  routines_.StopAllOf(c.handle());
  invokes_.Cancel(c.handle());
  // A component that never woke gets no OnDestroy.
  if (c.awoken_) c.OnDestroy();
}

void Scene::RemoveDestroyed(const std::vector<GameObject*>& roots,
                            std::vector<Component*>& components,
                            const std::vector<GameObject*>& owners) {
  // Each wave is sorted, but several joined together need not be, and the erasing relies on order.
  std::sort(components.begin(), components.end(), CreatedBefore);
  // These lists hold plain pointers, so they are cleared before the owners below free the
  // components.
  for (auto* list : {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_}) {
    EraseInCreationOrder(*list, components);
  }
  for (GameObject* owner : owners) {
    // A doomed owner takes its components with it; only a surviving one must drop them singly.
    if (!owner->destroying_) {
      std::erase_if(owner->components_, [](const auto& c) { return c->destroying_; });
    }
  }
  std::vector<GameObject*> doomed;
  for (GameObject* root : roots) {
    Transform* parent = root->transform().parent();
    // A surviving parent must not keep a pointer to a freed child. Links within a doomed tree
    // stay, as the walk below follows them.
    if (parent && !parent->gameObject().destroying_) root->transform().DetachFromParent();
    root->VisitSubtree(true, [&doomed](GameObject& o) {
      doomed.push_back(&o);
      return true;
    });
  }
  std::sort(doomed.begin(), doomed.end(), CreatedBefore);
  // An object destroyed both by itself and under a destroyed ancestor was visited twice.
  doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
  EraseInCreationOrder(objects_, doomed);
}

}  // namespace engine
