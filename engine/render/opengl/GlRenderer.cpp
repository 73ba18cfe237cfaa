#include "engine/render/opengl/GlRenderer.h"

#include <cmath>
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

namespace engine {

namespace {

// Fog thickens linearly from this share of the far clip distance to the far clip itself, where
// it matches the clear colour, so nothing pops at the edge of the view.
constexpr float kFogStartShare = 0.4f;
// Used when the scene has no directional light: slanting down and away from a default view.
constexpr Vec3 kDefaultLightTravel{0.35f, -1.0f, 0.55f};

bool IsSoftwareRasterizer(std::string_view name) {
  for (std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (name.find(software) != std::string_view::npos) return true;
  }
  return false;
}

GLuint MakeSampler(TextureFilter filter) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  const GLint minFilter = filter == TextureFilter::Nearest    ? GL_NEAREST_MIPMAP_NEAREST
                          : filter == TextureFilter::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                              : GL_LINEAR_MIPMAP_LINEAR;
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER,
                      filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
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
    lighting.lightColor = Vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
  } else {
    lighting.toLight = -glm::normalize(kDefaultLightTravel);
  }
  lighting.fogColor = camera.clearColor;
  lighting.fogStart = view.farClip * kFogStartShare;
  lighting.fogEnd = view.farClip;
  return lighting;
}

}  // namespace

GlRenderer::GlRenderer(GlRendererOptions options) : quality_(options.quality) {
  for (FogDetail detail : {FogDetail::Off, FogDetail::Simple, FogDetail::Full}) {
    for (bool textured : {false, true}) {
      shaders_[static_cast<std::size_t>(detail)][textured] =
          std::make_unique<GlSceneShader>(detail, textured);
    }
  }
  for (TextureFilter filter :
       {TextureFilter::Nearest, TextureFilter::Bilinear, TextureFilter::Trilinear}) {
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
  const GLuint target = BeginTarget(quality, viewportWidth, viewportHeight);
  const float aspect = static_cast<float>(viewportWidth) / static_cast<float>(viewportHeight);
  const SceneView view = ViewFor(*contents.camera, aspect);
  DrawRuns(*contents.camera, contents.light, quality, view);
  if (scenePass_) scenePass_->Draw(scene, view);
  PresentTarget(target, viewportWidth, viewportHeight);
  RestoreState(viewportWidth, viewportHeight);
  stats_.drewScene = true;
}

GlRenderer::SceneContents GlRenderer::Collect(const Scene& scene) {
  renderers_.clear();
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
    if (live(*light) && light->lightType == LightType::Directional) {
      found.light = light;
      break;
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

void GlRenderer::DrawRuns(const Camera& camera, const Light* light, const RenderQuality& quality,
                          const SceneView& view) {
  const SceneLighting lighting = LightingFor(camera, light, view);
  drawList_.Build(renderers_, {lighting.viewProjection, lighting.cameraPosition,
                               lighting.cameraForward, view.pixelsPerMetreAtUnitDistance});
  geometry_.Build(drawList_, meshes_, lighting.cameraPosition);
  stats_.culled = static_cast<int>(drawList_.culled());
  stats_.occluded = static_cast<int>(drawList_.occluded());
  stats_.instances = static_cast<int>(drawList_.instances().size());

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
  sceneGeometry_.Upload(geometry_);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, samplers_[static_cast<std::size_t>(quality.textures)]);
  const auto& shaders = shaders_[static_cast<std::size_t>(quality.fog)];
  const GlSceneShader* current = nullptr;
  bool blending = false;
  const std::vector<DrawRun>& runs = drawList_.runs();
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const DrawRun& run = runs[i];
    const bool textured = *run.texture != nullptr;
    if (current != shaders[textured].get()) {
      current = shaders[textured].get();
      current->Use(lighting);
    }
    if (run.transparent && !blending) {
      blending = true;
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);  // see-through surfaces do not hide what is drawn after them
    }
    if (textured) glBindTexture(GL_TEXTURE_2D, textures_.Get(*run.texture));
    const MergedGeometry::IndexRange range = geometry_.runs()[i];
    sceneGeometry_.Draw(range);
    stats_.triangles += static_cast<int>(range.count / 3);
    ++stats_.drawCalls;
  }
}

void GlRenderer::PresentTarget(GLuint target, int width, int height) {
  if (target == 0) return;
  const GlFramebuffer* picture = &offscreen_;
  if (stats_.samples > 0) {
    const bool sameSize = offscreen_.width() == width && offscreen_.height() == height;
    // Multisampled pixels resolve only at their own size: into the window when it matches,
    // else into a texture that is then stretched.
    if (sameSize) {
      Blit(target, width, height, 0, width, height);
      return;
    }
    if (!resolved_.Ensure(offscreen_.width(), offscreen_.height(), 0)) return;
    Blit(target, offscreen_.width(), offscreen_.height(), resolved_.id(), resolved_.width(),
         resolved_.height());
    picture = &resolved_;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  picturePass_.Draw(picture->colorTexture(), width, height);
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
}

}  // namespace engine
