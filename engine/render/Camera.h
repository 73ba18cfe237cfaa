#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Color.h"
#include "engine/render/Ray.h"

namespace engine {

class Scene;

// A perspective view from its object's position along its forward (+Z) axis, up being its
// up axis; scale is ignored. Screen points are in pixels from the bottom-left corner.
class Camera : public Component {
  DK_COMPONENT(Camera, Component)
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float fieldOfView = 60.0f;  // vertical, degrees; used clamped to [1, 179]
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color clearColor{0.19f, 0.30f, 0.47f, 1.0f};
  // Render order: lower depths draw first, later cameras draw over them.
  float depth = 0.0f;

  // The first active and enabled camera, in creation order, on an object tagged "MainCamera".
  static Camera* main(const Scene& scene);
  // Active and enabled cameras by depth (ties in creation order): the order to draw them in.
  static std::vector<Camera*> InRenderOrder(const Scene& scene);

  Mat4 viewMatrix() const;
  // Maps the view frustum to clip space with depth in [-1, 1] and w = distance ahead.
  Mat4 projectionMatrix(float aspect) const;

  // x, y in pixels; z is the distance in front of the camera in world units (negative behind).
  Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
  // From the near plane through the screen point, into the scene.
  Ray ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Planes {
    float fovRadians, nearPlane, farPlane;
  };
  Planes SafePlanes() const;
};

}  // namespace engine
