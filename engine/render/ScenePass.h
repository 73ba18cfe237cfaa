#pragma once

#include "engine/core/Math.h"

namespace engine {

class Scene;

// How the camera sees the scene this frame, for drawing that joins the 3D picture after its
// meshes. Target pixels run from the top-left corner of the 3D picture, which may be smaller
// than the window (it is stretched to it).
struct SceneView {
  // Clip depth runs -1..1 from the near to the far clip plane; clip w is the distance ahead.
  Mat4 viewProjection{1.0f};
  // Pixels that one metre, one metre ahead of the camera, covers on the target.
  float pixelsPerMetreAtUnitDistance = 1.0f;
  float farClip = 1000.0f;  // where the fog is thickest
  Vec2 targetSize{0.0f};
};

// Drawing inside the 3D pass, depth-tested against the meshes drawn before it. The pass may
// change any GL state but the bound framebuffer and viewport; the renderer restores the rest.
class ScenePass {
 public:
  virtual ~ScenePass() = default;
  virtual void Draw(Scene& scene, const SceneView& view) = 0;
};

}  // namespace engine
