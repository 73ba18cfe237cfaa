#include "engine/render/opengl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/opengl/SunShadowView.h"

namespace engine {

namespace {

// Fog thickens linearly from this share of the far clip distance to the far clip itself, where
// it matches the clear colour, so nothing pops at the edge of the view.
constexpr float kFogStartShare = 0.4f;
// Used when the scene has no directional light: slanting down and away from a default view.
constexpr Vec3 kDefaultLightTravel{0.35f, -1.0f, 0.55f};
// Light from the sky (its colour paled towards white) on faces turned up, and bounced off the
// ground on faces turned down; linear.
constexpr float kSkyStrength = 0.5f;
constexpr float kSkyPaling = 0.45f;
constexpr Vec3 kGroundLight{0.4f, 0.37f, 0.33f};
constexpr float kExposure = 1.0f;
// Shadow look-ups start this many texels off the surface along its normal, against acne.
constexpr float kShadowOffsetTexels = 1.5f;
constexpr float kRoofMargin = 0.05f;

Vec3 Linear(Color color) {
  return Vec3(color.r * color.r, color.g * color.g, color.b * color.b);
}

bool IsSoftwareRasterizer(std::string_view name) {
  for (std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (name.find(software) != std::string_view::npos) return true;
  }
  return false;
}

GLuint MakeSampler(TextureFilter filter) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(
      sampler, GL_TEXTURE_MIN_FILTER,
      filter == TextureFilter::Bilinear ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return sampler;
}

void Blit(GLuint from, int fromWidth, int fromHeight, GLuint to, int toWidth, int toHeight) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, fromWidth, fromHeight, 0, 0, toWidth, toHeight, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

SceneLighting LightingFor(const Camera& camera, const Light* light, const SceneView& view) {
  const Transform& eye = camera.transform();
  SceneLighting lighting;
  lighting.viewProjection = view.viewProjection;
  lighting.cameraPosition = eye.position();
  lighting.cameraForward = eye.forward();
  if (light) {
    lighting.toLight = -light->transform().forward();
    lighting.lightColor = Linear(light->color) * light->intensity;
  } else {
    lighting.toLight = -glm::normalize(kDefaultLightTravel);
  }
  lighting.skyLight = glm::mix(Linear(camera.clearColor), Vec3(1.0f), kSkyPaling) * kSkyStrength;
  lighting.groundLight = kGroundLight;
  lighting.exposure = kExposure;
  lighting.fogColor = camera.clearColor;
  lighting.fogStart = view.farClip * kFogStartShare;
  lighting.fogEnd = view.farClip;
  return lighting;
}

// Puts `value` among the `count` nearest kept so far, nearest first, unless the set is full
// of nearer ones.
template <typename T, std::size_t N>
void KeepNearest(std::array<float, N>& distances, std::array<T, N>& kept, std::size_t& count,
                 float distance, const T& value) {
  std::size_t slot = count < N ? count++ : N;
  while (slot > 0 && distances[slot - 1] > distance) {
    if (slot < N) {
      distances[slot] = distances[slot - 1];
      kept[slot] = kept[slot - 1];
    }
    --slot;
  }
  if (slot >= N) return;
  distances[slot] = distance;
  kept[slot] = value;
}

// The lamps nearest the eye that reach anywhere near it, brightest first among equals.
void AddLamps(std::span<const Light* const> lights, Vec3 eye, SceneLighting& lighting) {
  std::array<float, SceneLighting::kLamps> distances{};
  std::size_t count = 0;
  for (const Light* light : lights) {
    const float range = light->range;
    if (!(range > 0.0f) || !std::isfinite(range) || !(light->intensity > 0.0f)) continue;
    const Vec3 at = light->transform().position();
    const float distance = glm::length(at - eye);
    // Beyond twice its range a lamp lights nothing the eye sees near by.
    if (!(distance < 2.0f * range)) continue;
    KeepNearest(distances, lighting.lamps, count, distance,
                PointLamp{at, range, Linear(light->color) * light->intensity});
  }
}

// The roofs nearest the eye along the ground, which are those whose insides it may see.
void AddRoofs(std::span<const Bounds> roofs, Vec3 eye, SceneLighting& lighting) {
  struct Roof {
    Vec4 area;
    float bottom;
  };
  std::array<float, SceneLighting::kRoofs> distances{};
  std::array<Roof, SceneLighting::kRoofs> nearest{};
  std::size_t count = 0;
  for (const Bounds& roof : roofs) {
    const Vec2 outside = glm::max(glm::abs(Vec2(eye.x - roof.center.x, eye.z - roof.center.z)) -
                                      Vec2(roof.extents.x, roof.extents.z),
                                  Vec2(0.0f));
    const Vec3 from = roof.min();
    const Vec3 to = roof.max();
    // A little above the underside, so the tops of the walls it rests on count as inside.
    KeepNearest(distances, nearest, count, glm::length(outside),
                Roof{Vec4(from.x, from.z, to.x, to.z), from.y + kRoofMargin});
  }
  for (std::size_t i = 0; i < count; ++i) {
    lighting.roofAreas[i] = nearest[i].area;
    lighting.roofBottoms[static_cast<int>(i)] = nearest[i].bottom;
  }
}

}  // namespace

GlRenderer::GlRenderer(GlRendererOptions options) : quality_(options.quality) {
  for (TextureFilter filter : {TextureFilter::Bilinear, TextureFilter::Trilinear}) {
    samplers_[static_cast<std::size_t>(filter)] = MakeSampler(filter);
  }
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (IsSoftwareRasterizer(name ? name : "") && !options.multisampleInSoftware) {
    maxSamples_ = 0;
    Log::Info(std::string("Renderer: no multisampling on the software rasterizer ") + name);
  }
}

GlRenderer::~GlRenderer() {
  glDeleteSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
}

void GlRenderer::Draw(Scene& scene, int viewportWidth, int viewportHeight) {
  stats_ = {};
  if (viewportWidth <= 0 || viewportHeight <= 0) return;
  textures_.ReleaseUnused();
  glDisable(GL_SCISSOR_TEST);  // a clear or blit must cover the whole view
  const SceneContents contents = Collect(scene);
  if (!contents.camera) {
    if (!warnedNoCamera_) Log::Warning("Renderer: no active camera in the scene; nothing drawn");
    warnedNoCamera_ = true;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, viewportWidth, viewportHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  warnedNoCamera_ = false;
  const RenderQuality quality = QualityFor(scene);
  // The view's size is known before its target is bound: the shadow map draws in between.
  stats_.renderWidth = quality.Scaled(viewportWidth);
  stats_.renderHeight = quality.Scaled(viewportHeight);
  const float aspect = static_cast<float>(viewportWidth) / static_cast<float>(viewportHeight);
  SceneView view = ViewFor(*contents.camera, aspect);
  const Prepared prepared = Prepare(*contents.camera, contents.light, quality, view, aspect);
  const GLuint target = BeginTarget(quality, viewportWidth, viewportHeight);
  view.targetSize =
      Vec2(static_cast<float>(stats_.renderWidth), static_cast<float>(stats_.renderHeight));
  DrawRuns(*contents.camera, quality, prepared);
  if (scenePass_) scenePass_->Draw(scene, view);
  PresentTarget(target, quality, viewportWidth, viewportHeight);
  RestoreState(viewportWidth, viewportHeight);
  stats_.drewScene = true;
}

GlRenderer::SceneContents GlRenderer::Collect(const Scene& scene) {
  renderers_.clear();
  lamps_.clear();
  SceneContents found;
  // Everything enabled is registered; without a registry nothing was ever enabled.
  const auto* registry = scene.FindSystem<RenderRegistry>();
  if (!registry) return found;
  const auto live = [](const Component& c) {
    return !c.destroying() && !c.gameObject().destroying();
  };
  for (MeshRenderer* renderer : registry->renderers()) {
    if (live(*renderer)) renderers_.push_back(renderer);
  }
  for (Camera* camera : registry->cameras()) {
    if (!live(*camera)) continue;
    if (!found.camera) found.camera = camera;
    if (camera->gameObject().CompareTag(Camera::kMainCameraTag)) {
      found.camera = camera;
      break;
    }
  }
  for (Light* light : registry->lights()) {
    if (!live(*light)) continue;
    if (light->lightType == LightType::Point) {
      lamps_.push_back(light);
    } else if (!found.light) {
      found.light = light;
    }
  }
  return found;
}

RenderQuality GlRenderer::QualityFor(const Scene& scene) const {
  static const QualityLevel kFallback = QualitySettings::DefaultLevels().back();
  const QualitySettings* settings = quality_ ? quality_ : scene.services().quality;
  return RenderQuality::For(settings ? settings->current() : kFallback, maxSamples_);
}

GLuint GlRenderer::BeginTarget(const RenderQuality& quality, int width, int height) {
  const int renderWidth = quality.Scaled(width);
  const int renderHeight = quality.Scaled(height);
  int samples = quality.samples;
  if (!offscreen_.Ensure(renderWidth, renderHeight, samples) && samples > 0) {
    maxSamples_ = 0;  // the driver refused: stop asking for multisampling
    samples = 0;
    offscreen_.Ensure(renderWidth, renderHeight, samples);
  }
  // Without an offscreen target (logged) the view goes straight to the window, which has no
  // depth buffer: better a wrongly layered view than none.
  const GLuint target = offscreen_.id();
  if (target == 0) {
    stats_.renderWidth = width;
    stats_.renderHeight = height;
  } else {
    stats_.renderWidth = renderWidth;
    stats_.renderHeight = renderHeight;
    stats_.samples = samples;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, stats_.renderWidth, stats_.renderHeight);
  return target;
}

SceneView GlRenderer::ViewFor(const Camera& camera, float aspect) const {
  SceneView view;
  const Mat4 projection = camera.projectionMatrix(aspect);
  view.viewProjection = projection * camera.viewMatrix();
  view.targetSize =
      Vec2(static_cast<float>(stats_.renderWidth), static_cast<float>(stats_.renderHeight));
  // Projection row 1 scales a unit at unit depth to half the view height.
  view.pixelsPerMetreAtUnitDistance = projection[1][1] * view.targetSize.y * 0.5f;
  view.farClip = std::isfinite(camera.farClipPlane) && camera.farClipPlane > 0.0f
                     ? camera.farClipPlane
                     : 1000.0f;
  return view;
}

GlRenderer::Prepared GlRenderer::Prepare(const Camera& camera, const Light* light,
                                         const RenderQuality& quality, const SceneView& view,
                                         float aspect) {
  Prepared prepared;
  SceneLighting& lighting = prepared.lighting;
  lighting = LightingFor(camera, light, view);
  AddLamps(lamps_, lighting.cameraPosition, lighting);
  prepared.shadowed = light && light->castShadows && quality.shadowMapSize > 0;
  SunShadowView sun;
  if (prepared.shadowed) {
    const ShadowedView shadowed{lighting.cameraPosition, lighting.cameraForward, camera.fieldOfView,
                                aspect, std::min(quality.shadowDistance, view.farClip)};
    sun = SunShadowView::Fit(shadowed, lighting.toLight, quality.shadowMapSize);
    lighting.worldToShadowMap = sun.toMap;
    lighting.shadowOffset = sun.texelSize * kShadowOffsetTexels;
    lighting.shadowTexel = 1.0f / static_cast<float>(quality.shadowMapSize);
  }
  drawList_.Build(renderers_,
                  {lighting.viewProjection, lighting.cameraPosition, lighting.cameraForward,
                   view.pixelsPerMetreAtUnitDistance,
                   prepared.shadowed ? &sun.viewProjection : nullptr, lighting.toLight,
                   // Multisampled, a triangle may cover samples and still miss every centre.
                   quality.samples > 0 ? Vec2(0.0f) : view.targetSize});
  geometry_.Build(drawList_, meshes_, lighting.cameraPosition);
  const MergedGeometry::IndexRange casters =
      prepared.shadowed ? geometry_.AddCasters(drawList_, meshes_, lighting.toLight)
                        : MergedGeometry::IndexRange{};
  prepared.groundShadows = geometry_.AddGroundShadows(drawList_);
  stats_.culled = static_cast<int>(drawList_.culled());
  stats_.occluded = static_cast<int>(drawList_.occluded());
  stats_.instances = static_cast<int>(drawList_.instances().size());
  stats_.shadowCasters = static_cast<int>(drawList_.casters().size());
  stats_.groundShadows = static_cast<int>(drawList_.groundShadows().size());
  sceneGeometry_.Upload(geometry_);
  if (prepared.shadowed) {
    prepared.shadowed =
        shadowMap_.Render(sceneGeometry_, casters, sun.viewProjection, quality.shadowMapSize);
  }
  if (!prepared.shadowed) AddRoofs(drawList_.roofs(), lighting.cameraPosition, lighting);
  return prepared;
}

const GlSceneShader& GlRenderer::ShaderFor(FogDetail detail, bool textured, ShadowLookup shadows) {
  auto& shader = shaders_[static_cast<std::size_t>(detail)][textured ? 1 : 0]
                         [static_cast<std::size_t>(shadows)];
  if (!shader) shader = std::make_unique<GlSceneShader>(detail, textured, shadows);
  return *shader;
}

void GlRenderer::DrawRuns(const Camera& camera, const RenderQuality& quality,
                          const Prepared& prepared) {
  const SceneLighting& lighting = prepared.lighting;
  glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Front faces wind clockwise on screen in this left-handed world (mirrored instances have
  // been turned around already).
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  if (prepared.shadowed) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
  }
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, samplers_[static_cast<std::size_t>(quality.textures)]);
  const ShadowLookup shadows = !prepared.shadowed    ? ShadowLookup::None
                               : quality.softShadows ? ShadowLookup::Soft
                                                     : ShadowLookup::Single;
  const GlSceneShader* current = nullptr;
  bool blending = false;
  const auto shadeGround = [&] {
    groundShadowPass_.Draw(sceneGeometry_, prepared.groundShadows, lighting.viewProjection,
                           lighting.cameraPosition, lighting.cameraForward,
                           {lighting.fogStart, lighting.fogEnd});
    current = nullptr;
  };
  const std::vector<DrawRun>& runs = drawList_.runs();
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const DrawRun& run = runs[i];
    if (run.transparent && !blending) {
      shadeGround();
      blending = true;
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);  // see-through surfaces do not hide what is drawn after them
      glEnable(GL_CULL_FACE);
    }
    const bool textured = *run.texture != nullptr;
    const GlSceneShader& shader = ShaderFor(quality.fog, textured, shadows);
    if (current != &shader) {
      current = &shader;
      current->Use(lighting);
    }
    if (textured) glBindTexture(GL_TEXTURE_2D, textures_.Get(*run.texture));
    const MergedGeometry::IndexRange range = geometry_.runs()[i];
    sceneGeometry_.Draw(range);
    stats_.triangles += static_cast<int>(range.count / 3);
    ++stats_.drawCalls;
  }
  if (!blending) shadeGround();
}

void GlRenderer::PresentTarget(GLuint target, const RenderQuality& quality, int width, int height) {
  if (target == 0) return;
  const GlFramebuffer* picture = &offscreen_;
  if (stats_.samples > 0) {
    const bool sameSize = offscreen_.width() == width && offscreen_.height() == height;
    // Multisampled pixels resolve only at their own size: into the window when it matches and
    // nothing follows, else into a texture that is then smoothed or stretched.
    if (sameSize && !quality.antialiasing) {
      Blit(target, width, height, 0, width, height);
      return;
    }
    if (!resolved_.Ensure(offscreen_.width(), offscreen_.height(), 0)) return;
    Blit(target, offscreen_.width(), offscreen_.height(), resolved_.id(), resolved_.width(),
         resolved_.height());
    picture = &resolved_;
  }
  const bool stretched = picture->width() != width || picture->height() != height;
  if (quality.antialiasing) {
    const GlFramebuffer* smoothed =
        edgeSmoothing_.Smooth(picture->colorTexture(), picture->width(), picture->height());
    if (smoothed) picture = smoothed;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Filtered, a stretched picture blends neighbouring pixels instead of repeating them.
  picturePass_.Draw(picture->colorTexture(), width, height, GlPicturePass::Blend::Replace,
                    quality.antialiasing && stretched ? GlPicturePass::Filter::Linear
                                                      : GlPicturePass::Filter::Nearest);
}

void GlRenderer::RestoreState(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
  glUseProgram(0);
  glBindSampler(0, 0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
