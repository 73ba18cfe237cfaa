/*
 * Makes the body textures once and lends the same list to each caller. Wraps keeps what MakeWraps
 * returns in a function static, built on the first call. A wrap is known by its position, and the
 * showroom takes the last entry as the plain body, so a new wrap has to go in before that one.
 */
#include "content/Garage/GarageWraps.h"

#include "engine/render/ProceduralTextures.h"

namespace content::garage {

namespace {

using engine::Color;
using engine::StripeDirection;

// Side of the patterned textures; the plain one is 4 by 4, as a single colour has no detail to
// hold.
constexpr int kSize = 64;

std::vector<engine::TextureRef> MakeWraps() {
  // The palette is shared between wraps: a change to red, for instance, alters both the harlequin
  // and the fire.
  const Color black{0.06f, 0.06f, 0.07f, 1.0f};
  const Color white{0.96f, 0.96f, 0.94f, 1.0f};
  const Color red{0.85f, 0.12f, 0.10f, 1.0f};
  const Color yellow{0.98f, 0.80f, 0.12f, 1.0f};
  const Color blue{0.12f, 0.35f, 0.85f, 1.0f};
  const Color green{0.15f, 0.62f, 0.28f, 1.0f};
  const Color orange{0.98f, 0.50f, 0.08f, 1.0f};
  const Color purple{0.50f, 0.20f, 0.70f, 1.0f};
  const Color pink{0.95f, 0.45f, 0.70f, 1.0f};
  const Color teal{0.10f, 0.65f, 0.65f, 1.0f};
  const Color grey{0.45f, 0.47f, 0.50f, 1.0f};
  return {
      engine::MakeCheckerTexture("Wrap racing check", kSize, kSize, 8, black, white),
      engine::MakeStripesTexture("Wrap tiger", kSize, kSize, 6, orange, black,
                                 StripeDirection::Vertical),
      engine::MakeStripesTexture("Wrap police", kSize, kSize, 16, blue, white,
                                 StripeDirection::Horizontal),
      engine::MakeVerticalGradientTexture("Wrap sunset", kSize, kSize, purple, orange),
      engine::MakeNoiseTexture("Wrap camouflage", kSize, kSize, green, 0.6f, 7),
      engine::MakeCheckerTexture("Wrap harlequin", kSize, kSize, 16, red, yellow),
      engine::MakeStripesTexture("Wrap candy", kSize, kSize, 4, pink, white,
                                 StripeDirection::Vertical),
      engine::MakeVerticalGradientTexture("Wrap ocean", kSize, kSize, blue, teal),
      engine::MakeNoiseTexture("Wrap granite", kSize, kSize, grey, 0.5f, 11),
      engine::MakeStripesTexture("Wrap hazard", kSize, kSize, 10, yellow, black,
                                 StripeDirection::Horizontal),
      engine::MakeCheckerTexture("Wrap mint tiles", kSize, kSize, 4, teal, white),
      engine::MakeVerticalGradientTexture("Wrap fire", kSize, kSize, red, yellow),
      engine::MakeSolidTexture("Plain body", 4, 4, Color::white),
  };
}

}  // namespace

// The reference stays valid until the process exits. The showroom copies the vector into
// Kaplamalar, so adding to or reordering the manager's list leaves this one as it was.
const std::vector<engine::TextureRef>& Wraps() {
  static const std::vector<engine::TextureRef> wraps = MakeWraps();
  return wraps;
}

}  // namespace content::garage
