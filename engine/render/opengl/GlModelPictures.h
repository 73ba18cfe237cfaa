#pragma once

#include <map>
#include <string>

#include "engine/render/ModelPictures.h"
#include "engine/render/QualitySettings.h"

namespace engine {

class GlRenderer;

// Draws each picture with the window's renderer into a corner of the window's back buffer,
// which the frame after paints over, and reads it back: no second set of shaders, and a
// few milliseconds a picture, once. The copy stands alone in a scene of its own, at twice the
// picture's size, so averaging four pixels into one smooths its edges; the sky behind it becomes
// transparent, and where the soft shadow under it darkens the sky, a see-through shade. Needs the
// renderer's context current for every call; the renderer must outlive this.
class GlModelPictures : public ModelPictures {
 public:
  // Pixels of a picture: wide, as most store fittings are.
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 88;

  explicit GlModelPictures(GlRenderer& renderer);

  TextureRef Picture(const Template& recipe, const Scene& litLike, const Pose& pose) override;

  // How many pictures have been drawn, for checking that each is drawn once.
  int drawCount() const { return draws_; }

 private:
  TextureRef Draw(const Template& recipe, const Scene& litLike, const Pose& pose);

  GlRenderer& renderer_;
  // Sharp shadows from a small map and no smoothing pass: the averaging does that.
  QualitySettings quality_;
  std::map<std::string, TextureRef, std::less<>> pictures_;
  int draws_ = 0;
};

}  // namespace engine
