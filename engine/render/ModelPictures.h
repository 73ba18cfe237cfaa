#pragma once

#include <functional>

#include "engine/render/Texture.h"

namespace engine {

class GameObject;
class Scene;
class Template;

// Pictures of templates as the scene's renderer draws them, for menus that show what they sell.
// A service: only a run that draws has one.
class ModelPictures {
 public:
  // Readies the fresh copy before it is drawn (shows or hides its parts).
  using Pose = std::function<void(GameObject& root)>;

  virtual ~ModelPictures() = default;

  // The template's copy seen from above its front (-Z) and to the right of it, framed to fit,
  // lit by `litLike`'s sun and sky, on a transparent background. Drawn once per template name;
  // later calls give the same picture. Null when the copy shows nothing.
  virtual TextureRef Picture(const Template& recipe, const Scene& litLike, const Pose& pose) = 0;
};

}  // namespace engine
