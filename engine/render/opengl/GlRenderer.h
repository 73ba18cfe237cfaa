#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/ScenePass.h"
#include "engine/render/opengl/DrawList.h"
#include "engine/render/opengl/GlApi.h"
#include "engine/render/opengl/GlEdgeSmoothing.h"
#include "engine/render/opengl/GlFramebuffer.h"
#include "engine/render/opengl/GlGroundShadowPass.h"
#include "engine/render/opengl/GlPicturePass.h"
#include "engine/render/opengl/GlSceneGeometry.h"
#include "engine/render/opengl/GlSceneShader.h"
#include "engine/render/opengl/GlShadowMap.h"
#include "engine/render/opengl/GlTextureCache.h"
#include "engine/render/opengl/MergedGeometry.h"
#include "engine/render/opengl/RenderQuality.h"
#include "engine/render/opengl/SceneMeshes.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class QualitySettings;
class Scene;

// What the last Draw did, for tests and the frame-time overlay.
struct RenderStats {
  int renderWidth = 0;  // the 3D view's own resolution before it is stretched to the window
  int renderHeight = 0;
  int samples = 0;
  int drawCalls = 0;
  int instances = 0;       // drawn
  int triangles = 0;       // sent to be drawn: those facing the camera
  int culled = 0;          // outside the view
  int occluded = 0;        // wholly behind big opaque boxes
  int shadowCasters = 0;   // drawn into the sun's shadow map
  int groundShadows = 0;   // soft patches under what stands on the ground
  bool drewScene = false;  // false when there was no camera to draw through
};

struct GlRendererOptions {
  // The quality to follow; null: the drawn scene's services().quality, and the top default
  // level when that is null too.
  const QualitySettings* quality = nullptr;
  // A software rasterizer spends more on multisampling than on the rest of the frame, so there
  // levels that ask for it get none unless this is set.
  bool multisampleInSoftware = false;
};

// Draws a scene's active mesh renderers through its main camera into the default framebuffer,
// lit by its first directional light (a fixed light from above when it has none), the sky and
// the ground, and the point lights nearest the camera. Construct after a GL 3.3 core context is
// current; destroy before the context goes.
//
// A frame: the draw list keeps what is in view and not hidden behind big boxes, picks mesh
// detail and sorts, and lists the sun's shadow casters and the ground shadows; the merged
// geometry copies it into one world-space stream without the faces turned away. When the level
// has a shadow map and the sun casts shadows, the casters are drawn into it first. Each run of
// one texture then draws in a single call into an offscreen picture (with the depth buffer the
// window does not have), the ground shadows darken the floor after the opaque runs and before
// the see-through ones, the edges are smoothed, and the picture is copied to the window,
// stretched when the quality level renders below its size.
//
// Every Draw clears and fills the whole viewport, then leaves framebuffer 0 bound with the full
// viewport and depth test, culling and blending off, ready for the UI to paint over it.
class GlRenderer {
 public:
  explicit GlRenderer(GlRendererOptions options = {});
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void Draw(Scene& scene, int viewportWidth, int viewportHeight);

  // Drawn after the meshes into the same picture, against their depth (world-space labels);
  // null for none. The pass must outlive its use here.
  void SetScenePass(ScenePass* pass) { scenePass_ = pass; }

  const RenderStats& lastFrame() const { return stats_; }
  // Shared so other drawing (the UI) uploads each texture once too.
  GlTextureCache& textures() { return textures_; }

 private:
  struct SceneContents {
    Camera* camera = nullptr;
    Light* light = nullptr;
  };
  // What Prepare leaves for the passes that draw the picture.
  struct Prepared {
    SceneLighting lighting;
    MergedGeometry::IndexRange groundShadows;
    bool shadowed = false;
  };
  SceneContents Collect(const Scene& scene);
  RenderQuality QualityFor(const Scene& scene) const;
  GLuint BeginTarget(const RenderQuality& quality, int width, int height);
  SceneView ViewFor(const Camera& camera, float aspect) const;
  // Lists, merges and uploads the frame's geometry and draws the shadow map.
  Prepared Prepare(const Camera& camera, const Light* light, const RenderQuality& quality,
                   const SceneView& view, float aspect);
  void DrawRuns(const Camera& camera, const RenderQuality& quality, const Prepared& prepared);
  const GlSceneShader& ShaderFor(FogDetail detail, bool textured, ShadowLookup shadows);
  void PresentTarget(GLuint target, const RenderQuality& quality, int width, int height);
  void RestoreState(int width, int height);

  const QualitySettings* quality_;
  ScenePass* scenePass_ = nullptr;
  int maxSamples_ = 0;
  bool warnedNoCamera_ = false;
  // By FogDetail, then untextured / textured, then ShadowLookup; each made when first used.
  std::array<std::array<std::array<std::unique_ptr<GlSceneShader>, 3>, 2>, 3> shaders_;
  GlTextureCache textures_;
  std::array<GLuint, 2> samplers_{};  // by TextureFilter
  GlFramebuffer offscreen_;
  GlFramebuffer resolved_;  // multisampled and scaled: resolve first, then stretch
  GlPicturePass picturePass_;
  GlShadowMap shadowMap_;
  GlGroundShadowPass groundShadowPass_;
  GlEdgeSmoothing edgeSmoothing_;
  std::vector<MeshRenderer*> renderers_;
  std::vector<const Light*> lamps_;  // point lights
  DrawList drawList_;
  SceneMeshes meshes_;
  MergedGeometry geometry_;
  GlSceneGeometry sceneGeometry_;
  RenderStats stats_;
};

}  // namespace engine
