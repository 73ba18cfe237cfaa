#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/opengl/GlApi.h"

namespace engine {

// GL textures for engine textures, uploaded on first use and found again by identity (the
// Texture's address, checked against a weak reference so a new texture at a freed address is
// uploaded afresh). Needs a current context for its whole life.
class GlTextureCache {
 public:
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // The GL texture to sample for `texture`; a null one gives a 1x1 white texture, so an
  // untextured material samples its plain colour.
  GLuint Get(const TextureRef& texture);
  // Frees the GL textures of engine textures that no longer exist.
  void ReleaseUnused();

  // How many uploads have been made, for checking that a texture is uploaded once.
  std::size_t uploadCount() const { return uploads_; }

 private:
  struct Entry {
    std::weak_ptr<const Texture> source;
    GLuint id = 0;
  };
  GLuint Upload(const Texture& texture);

  std::unordered_map<const Texture*, Entry> entries_;
  GLuint white_ = 0;
  std::size_t uploads_ = 0;
};

}  // namespace engine
