#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or a flat colour when there is none) stretched over the box. A Filled image shows
// only fillAmount of itself: a progress bar, or a radial countdown.
class Image final : public Graphic {
  DK_COMPONENT(Image, Graphic)
 public:
  enum class ImageType { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  TextureRef sprite;
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a non-number gives 0.
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
