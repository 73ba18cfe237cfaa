/*
 * Turns engine textures into mipmapped, repeating GL textures and keeps one per live Texture. Get
 * looks the address up in entries_ and uploads when the entry is new or its weak reference has
 * expired. Holding only weak references, the cache does not keep a Texture alive; ReleaseUnused
 * drops the uploads of those that died, and the destructor deletes the rest.
 */
#include "engine/render/opengl/GlTextureCache.h"

#include <span>
#include <vector>

#include "engine/render/MipLevels.h"

namespace engine {

namespace {

GLuint UploadPixels(int width, int height, const Rgba8* pixels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // Mipmaps keep distant tiles and stripes from shimmering.
  const std::vector<MipLevel> levels = MipLevelsBelow(
      width, height,
      std::span(pixels, static_cast<std::size_t>(width) * static_cast<std::size_t>(height)));
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const MipLevel& level = levels[i];
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, level.width, level.height, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, level.pixels.data());
  }
  // Sampling must stop at the last level uploaded, or the texture would count as incomplete. With
  // two levels from MipLevelsBelow, they become levels 1 and 2 and the maximum is 2; with none it
  // is 0.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return id;
}

}  // namespace

GlTextureCache::GlTextureCache() {
  const Rgba8 white{255, 255, 255, 255};
  white_ = UploadPixels(1, 1, &white);
}

GlTextureCache::~GlTextureCache() {
  for (const auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.id);
  glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Get(const TextureRef& texture) {
  if (!texture) return white_;
  // A texture not seen before gets an entry with id 0 here, which fails the test below and which
  // glDeleteTextures ignores.
  Entry& entry = entries_[texture.get()];
  if (entry.id != 0 && !entry.source.expired()) return entry.id;
  glDeleteTextures(1, &entry.id);  // a dead texture's upload at a reused address
  entry = {texture, Upload(*texture)};
  return entry.id;
}

GLuint GlTextureCache::Upload(const Texture& texture) {
  ++uploads_;
  if (texture.width() == 0 || texture.height() == 0) {
    const Rgba8 pixel = texture.pixel(0, 0);  // an empty texture reads as one clear texel
    return UploadPixels(1, 1, &pixel);
  }
  // Row 0 is the bottom row in both, so the pixels go up as they are.
  return UploadPixels(texture.width(), texture.height(), texture.pixels().data());
}

void GlTextureCache::ReleaseUnused() {
  // The GL name is deleted inside the predicate, while the entry holding it still exists.
  std::erase_if(entries_, [](const auto& item) {
    if (!item.second.source.expired()) return false;
    glDeleteTextures(1, &item.second.id);
    return true;
  });
}

}  // namespace engine
