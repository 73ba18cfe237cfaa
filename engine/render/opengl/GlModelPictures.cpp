/*
 * Renders a template alone in a temporary scene, reads the pixels back and turns them into a small
 * texture with a transparent background. Picture looks in the cache first and calls Draw on a
 * miss. Draw instantiates and poses the copy, measures it, places a camera and a sun, renders at
 * double size, and has Shrink average the samples. The sky is recognised by its colour, so the
 * clear colour given to the camera must be the one handed to Shrink.
 */
#include "engine/render/opengl/GlModelPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/opengl/GlApi.h"
#include "engine/render/opengl/GlRenderer.h"

namespace engine {

namespace {

constexpr int kSamples = 2;  // drawn pixels across one picture pixel
constexpr int kWidth = GlModelPictures::kWidth;
constexpr int kHeight = GlModelPictures::kHeight;
constexpr int kDrawnWidth = kWidth * kSamples;
constexpr int kDrawnHeight = kHeight * kSamples;
constexpr float kFieldOfView = 30.0f;  // narrow, so near corners do not loom
constexpr float kYawDegrees = 35.0f;   // round from the front towards +X
constexpr float kPitchDegrees = 24.0f;
// Leaves about six percent of room round the box.
constexpr float kMargin = 1.06f;

QualityLevel PictureLevel() {
  QualityLevel level;
  level.name = "Picture";
  level.shadowMapSize = 1024;
  level.shadowDistance = 12.0f;
  level.antialiasing = false;
  return level;
}

// What the renderers show, in world space; false when nothing is drawn.
bool DrawnBounds(const Scene& stage, Bounds* drawn) {
  const auto* registry = stage.FindSystem<RenderRegistry>();
  if (!registry || registry->renderers().empty()) return false;
  // Starting from inverted infinities, the first box replaces both corners.
  Vec3 low(INFINITY);
  Vec3 high(-INFINITY);
  for (const MeshRenderer* renderer : registry->renderers()) {
    const Bounds box = renderer->bounds();
    low = glm::min(low, box.min());
    high = glm::max(high, box.max());
  }
  // An infinity or NaN in one component carries through the sum, so a single test covers all six;
  // such a box could not be framed.
  if (!std::isfinite(low.x + low.y + low.z + high.x + high.y + high.z)) return false;
  *drawn = Bounds::FromMinMax(low, high);
  return true;
}

// The camera on the fixed three-quarter line through the box's centre, as near as keeps every
// corner of the box in view.
void Frame(Transform& eye, const Bounds& box) {
  const float yaw = glm::radians(kYawDegrees);
  const float pitch = glm::radians(kPitchDegrees);
  // The unit direction from the box to the camera, about (0.52, 0.41, -0.75): above the model, on
  // its -Z side and towards +X.
  const Vec3 back{std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                  -std::cos(yaw) * std::cos(pitch)};
  const Quat look = LookRotation(-back);
  const Vec3 right = look * Vec3(1.0f, 0.0f, 0.0f);
  const Vec3 up = look * Vec3(0.0f, 1.0f, 0.0f);
  // The field of view is the vertical one. Half of it is 15 degrees, so tanHigh is about 0.268,
  // and the 160 by 88 shape makes tanWide about 0.487.
  const float tanHigh = std::tan(glm::radians(kFieldOfView) / 2.0f);
  const float tanWide = tanHigh * static_cast<float>(kWidth) / static_cast<float>(kHeight);
  float distance = 0.0f;
  // Each bit of the number picks the sign of one axis: corner 5 is (+, -, +).
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                    corner & 4 ? 1.0f : -1.0f};
    const Vec3 offset = sign * box.extents;
    // A corner fits when its sideways offset is at most its depth times the tangent. One lying 1
    // to the right and 0.5 towards the camera needs 1 / 0.487 * 1.06 + 0.5, about 2.68, from the
    // centre. The largest need of the eight corners wins.
    const float needed = std::max(std::abs(glm::dot(offset, right)) / tanWide,
                                  std::abs(glm::dot(offset, up)) / tanHigh);
    distance = std::max(distance, needed * kMargin + glm::dot(offset, back));
  }
  eye.SetPositionAndRotation(box.center + back * distance, look);
}

// The sun and the sky colour of the lit scene; a plain white sun from above without one.
void LightLike(Scene& stage, const Scene& litLike, Camera& camera) {
  GameObject& sun = stage.CreateObject("Sun");
  auto& light = sun.AddComponent<engine::Light>();
  if (const Camera* main = Camera::main(litLike)) camera.clearColor = main->clearColor;
  const auto* registry = litLike.FindSystem<RenderRegistry>();
  if (!registry) return;
  // The first directional light is copied and the rest are ignored; if there is none, the new
  // light keeps its defaults.
  for (const engine::Light* source : registry->lights()) {
    if (source->lightType != LightType::Directional) continue;
    sun.transform().SetRotation(source->transform().rotation());
    light.color = source->color;
    light.intensity = source->intensity;
    light.castShadows = source->castShadows;
    return;
  }
}

// How much of a drawn pixel covers the sky, as a colour over it: the sky itself is clear, the
// sky darkened evenly in every channel (the shadow under the copy) a black shade, anything else
// the copy, opaque.
struct Sample {
  Vec3 color{0.0f};
  float alpha = 0.0f;
};

Sample OverSky(Rgba8 drawn, Rgba8 sky) {
  const Vec3 pixel{drawn.r, drawn.g, drawn.b};
  // A black sky channel counts as 1 to avoid dividing by zero.
  const Vec3 clear{std::max<int>(sky.r, 1), std::max<int>(sky.g, 1), std::max<int>(sky.b, 1)};
  // Over a sky of (100, 150, 200), a pixel of (80, 120, 160) has the ratio 0.8 in every channel
  // and becomes black at alpha 0.2. A pixel of (80, 120, 100) has ratios from 0.5 to 0.8, too
  // uneven for a shadow, and stays opaque.
  const Vec3 ratio = pixel / clear;
  const float low = std::min({ratio.x, ratio.y, ratio.z});
  const float high = std::max({ratio.x, ratio.y, ratio.z});
  constexpr float kEven = 0.03f;
  if (high - low > kEven || high > 1.0f + kEven) return {pixel, 1.0f};
  const float shade = 1.0f - (low + high) / 2.0f;
  // A darkening below three percent is taken for rounding and counts as clear sky.
  return {Vec3(0.0f), shade < kEven ? 0.0f : std::min(shade, 1.0f)};
}

// Each picture pixel from its samples, averaged as colours over the sky.
std::vector<Rgba8> Shrink(const std::vector<Rgba8>& drawn, Rgba8 sky) {
  std::vector<Rgba8> picture(static_cast<std::size_t>(kWidth * kHeight), Rgba8{0, 0, 0, 0});
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Vec3 covered{0.0f};
      float alpha = 0.0f;
      for (int dy = 0; dy < kSamples; ++dy) {
        for (int dx = 0; dx < kSamples; ++dx) {
          const Sample s = OverSky(drawn[static_cast<std::size_t>(
                                       (y * kSamples + dy) * kDrawnWidth + x * kSamples + dx)],
                                   sky);
          // Weighting by alpha keeps the clear samples' black out of the edges. Two opaque samples
          // with red 200 and two clear ones give red 400 / 2 = 200 and alpha 255 * 2 / 4, rounded
          // to 128.
          covered += s.color * s.alpha;
          alpha += s.alpha;
        }
      }
      // With nothing covered the pixel stays fully transparent, and the division below is skipped.
      if (alpha <= 0.0f) continue;
      const Vec3 color = covered / alpha;
      const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
      };
      picture[static_cast<std::size_t>(y * kWidth + x)] = {
          byte(color.x), byte(color.y), byte(color.z),
          byte(255.0f * alpha / static_cast<float>(kSamples * kSamples))};
    }
  }
  return picture;
}

}  // namespace

GlModelPictures::GlModelPictures(GlRenderer& renderer)
    : renderer_(renderer), quality_(std::vector<QualityLevel>{PictureLevel()}) {}

TextureRef GlModelPictures::Picture(const Template& recipe, const Scene& litLike,
                                    const Pose& pose) {
  // The name alone is the key, so a later call with another pose or lit scene gets the first
  // picture.
  if (auto found = pictures_.find(recipe.name()); found != pictures_.end()) return found->second;
  TextureRef picture = Draw(recipe, litLike, pose);
  // A null result is stored too, so a failed picture is not attempted again.
  pictures_.emplace(recipe.name(), picture);
  return picture;
}

TextureRef GlModelPictures::Draw(const Template& recipe, const Scene& litLike, const Pose& pose) {
  // The viewport stands for the window's size here and must hold the 320 by 176 drawn pixels. It
  // is put back after the read.
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  if (viewport[2] < kDrawnWidth || viewport[3] < kDrawnHeight) {
    Log::Warning("Model pictures: the window is too small to draw " + recipe.name());
    return nullptr;
  }
  // Only this copy points at the picture quality; the lit scene's own services are unchanged.
  Services services = litLike.services();
  services.quality = &quality_;
  Scene stage(services, "ModelPicture");
  GameObject& copy = stage.Instantiate(recipe);
  // Posing can move parts, so it comes before the bounds are measured.
  if (pose) pose(copy);
  Bounds box;
  if (!DrawnBounds(stage, &box)) return nullptr;
  GameObject& eye = stage.CreateObject("Eye");
  eye.SetTag(Camera::kMainCameraTag);
  auto& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.nearClipPlane = 0.05f;
  camera.farClipPlane = 200.0f;
  Frame(eye.transform(), box);
  LightLike(stage, litLike, camera);

  renderer_.Draw(stage, kDrawnWidth, kDrawnHeight);
  std::vector<Rgba8> drawn(static_cast<std::size_t>(kDrawnWidth * kDrawnHeight));
  // The pixels are read from the window's own framebuffer, whatever was bound for reading before.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // Rows are packed without padding, as Shrink indexes them.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL's rows run bottom up, as a texture's do.
  glReadPixels(0, 0, kDrawnWidth, kDrawnHeight, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  ++draws_;
  return std::make_shared<const Texture>("Picture " + recipe.name(), kWidth, kHeight,
                                         Shrink(drawn, camera.clearColor.ToRgba8()));
}

}  // namespace engine
