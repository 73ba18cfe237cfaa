#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// What a renderer draws a mesh with: a colour that tints an optional main texture. A colour with
// alpha below 1 is see-through (glass, a placement preview): drawn after everything opaque,
// farthest first, without hiding what lies behind it. Renderers
// share a material through std::shared_ptr, so changing it changes every renderer using it
// (MeshRenderer::material() makes a renderer its own copy first).
class Material {
 public:
  explicit Material(std::string name = "Default", Color color = Color::white,
                    TextureRef mainTexture = nullptr)
      : name_(std::move(name)), color_(color), mainTexture_(std::move(mainTexture)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // May be null: the colour alone is drawn.
  const TextureRef& mainTexture() const { return mainTexture_; }
  void SetMainTexture(TextureRef texture) { mainTexture_ = std::move(texture); }
  bool transparent() const { return color_.a < 1.0f; }
  // How many metres along the surface one repeat of the main texture covers (u, v). Zero, the
  // default, stretches the texture once over each face as the mesh's uvs say; above zero the
  // texture keeps its size whatever the part's, and lines up across neighbouring parts (floors,
  // walls, roads laid out of many slabs).
  Vec2 tileSize() const { return tileSize_; }
  void SetTileSize(Vec2 metres) { tileSize_ = metres; }
  // 0 is matte; towards 1 a tighter, brighter highlight of the sun (varnish, metal, glass).
  float gloss() const { return gloss_; }
  void SetGloss(float gloss) { gloss_ = gloss; }
  // Light the surface gives off whatever lights it (a lamp's diffuser, a lit sign); black is
  // none.
  Color emission() const { return emission_; }
  void SetEmission(Color emission) { emission_ = emission; }

 private:
  std::string name_;
  Color color_;
  TextureRef mainTexture_;
  Vec2 tileSize_{0.0f};
  float gloss_ = 0.0f;
  Color emission_ = Color::black;
};

}  // namespace engine
