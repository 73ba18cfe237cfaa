#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;

// The scene's enabled mesh renderers, cameras and lights, each in the order they were enabled,
// so a frame finds what to draw without a walk over every object. Each one is listed from its
// OnEnable to its OnDisable; one being destroyed stays listed until the frame's end.
class RenderRegistry : public SceneSystem {
 public:
  explicit RenderRegistry(Scene& /*scene*/) {}

  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Light*>& lights() const { return lights_; }

  void Add(MeshRenderer& renderer) { renderers_.push_back(&renderer); }
  void Add(Camera& camera) { cameras_.push_back(&camera); }
  void Add(Light& light) { lights_.push_back(&light); }
  void Remove(const MeshRenderer& renderer) { RemoveFrom(renderers_, &renderer); }
  void Remove(const Camera& camera) { RemoveFrom(cameras_, &camera); }
  void Remove(const Light& light) { RemoveFrom(lights_, &light); }

  // From the component's OnEnable and OnDisable.
  template <class T>
  static void Enabled(T& component) {
    component.scene().template System<RenderRegistry>().Add(component);
  }
  template <class T>
  static void Disabled(const T& component) {
    if (auto* registry = component.scene().template FindSystem<RenderRegistry>()) {
      registry->Remove(component);
    }
  }

 private:
  // Each is listed once. A scene is torn down in the order it was built, so the one to go is
  // found first and the rest is moved up in one block, instead of comparing every entry.
  template <class T>
  static void RemoveFrom(std::vector<T*>& list, const T* item) {
    if (const auto at = std::find(list.begin(), list.end(), item); at != list.end()) list.erase(at);
  }

  std::vector<MeshRenderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
};

}  // namespace engine
