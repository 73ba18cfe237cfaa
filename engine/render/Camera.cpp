/*
 * Turns a camera's fields and its object's transform into matrices, screen points and rays, and
 * picks the cameras of a scene that are in use. The projection and the rays both take their angle
 * and planes from SafePlanes, so they agree on the same corrected values. Enabling and disabling
 * go to RenderRegistry, while the two static queries search the scene itself.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

DK_REFLECT(Camera) {
  DK_FIELD(fieldOfView);
  DK_FIELD(nearClipPlane);
  DK_FIELD(farClipPlane);
  DK_FIELD(depth);
}

namespace {

// An empty, negative or NaN side gives 1, so there is no division by zero.
float AspectOf(Vec2 screenSize) {
  return screenSize.x > 0.0f && screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
}

}  // namespace

Camera* Camera::main(const Scene& scene) {
  for (GameObject* object : scene.FindGameObjectsWithTag(kMainCameraTag)) {
    for (Camera* camera : object->GetComponents<Camera>()) {
      if (camera->isActiveAndEnabled()) return camera;
    }
  }
  return nullptr;
}

std::vector<Camera*> Camera::InRenderOrder(const Scene& scene) {
  std::vector<Camera*> cameras = scene.FindObjectsOfType<Camera>();
  std::erase_if(cameras, [](const Camera* c) { return !c->isActiveAndEnabled(); });
  // Equal depths must keep the order the scene returned them in; a plain sort could swap them and
  // change which camera draws on top.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

Camera::Planes Camera::SafePlanes() const {
  // Values set from content or the console may be nonsense; the matrices must stay finite.
  const float fov = std::isfinite(fieldOfView) ? std::clamp(fieldOfView, 1.0f, 179.0f) : 60.0f;
  const float nearPlane = std::isfinite(nearClipPlane) ? std::max(nearClipPlane, 1e-4f) : 0.3f;
  // The projection divides by far minus near, so far must lie strictly beyond near: near 10 with
  // far 5 gives 10 * 1.001 + 0.001 = 10.011.
  const float farPlane = std::isfinite(farClipPlane) && farClipPlane > nearPlane * 1.001f
                             ? farClipPlane
                             : nearPlane * 1.001f + 1e-3f;
  return {glm::radians(fov), nearPlane, farPlane};
}

Mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  // The inverse of the object's pose without its scale: move the camera to the origin first, then
  // undo its rotation.
  return glm::mat4_cast(glm::inverse(t.rotation())) * glm::translate(Mat4(1.0f), -t.position());
}

Mat4 Camera::projectionMatrix(float aspect) const {
  const Planes planes = SafePlanes();
  const float safeAspect = std::isfinite(aspect) && aspect > 0.0f ? aspect : 1.0f;
  return glm::perspectiveLH_NO(planes.fovRadians, safeAspect, planes.nearPlane, planes.farPlane);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
  const Vec4 clip = projectionMatrix(AspectOf(screenSize)) * viewMatrix() * Vec4(world, 1.0f);
  // w is the distance ahead, so a point level with the camera has no projection; it reports the
  // screen centre at z 0.
  if (std::abs(clip.w) < 1e-6f) return {screenSize * 0.5f, 0.0f};
  const Vec2 ndc = Vec2(clip) / clip.w;
  // Shifts [-1, 1] to pixels: 0.5 on a screen 800 wide gives 1.5 * 0.5 * 800 = 600. Behind the
  // camera the negative w mirrors x and y, so check z before using them.
  return {(ndc + 1.0f) * 0.5f * screenSize, clip.w};
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const {
  const Planes planes = SafePlanes();
  const Vec2 size = glm::max(screenSize, Vec2(1.0f));
  const Vec2 ndc = screenPoint / size * 2.0f - 1.0f;
  const float halfHeight = std::tan(planes.fovRadians * 0.5f);
  // The point on the plane one unit ahead, in camera space.
  const Vec3 ahead{ndc.x * halfHeight * AspectOf(screenSize), ndc.y * halfHeight, 1.0f};
  const Transform& t = transform();
  const Quat rotation = t.rotation();
  // `ahead` has z = 1, so scaling it by the near distance lands exactly on the near plane;
  // normalising it first would put the origins on a sphere instead.
  return {t.position() + rotation * (ahead * planes.nearPlane), glm::normalize(rotation * ahead)};
}

void Camera::OnEnable() {
  RenderRegistry::Enabled(*this);
}

void Camera::OnDisable() {
  RenderRegistry::Disabled(*this);
}

}  // namespace engine
