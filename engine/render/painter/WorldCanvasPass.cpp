/*
 * Turns world canvases into depth-tested labels in two steps: each canvas is laid out on the CPU
 * into one scratch draw list, and only when that list's hash differs from the stored one is it
 * rasterized into a slot of a shared sheet texture. Draw then builds one textured quad per picture
 * and draws them all in a single call. Both steps share one program, one vertex array and its
 * buffers, so every upload replaces the previous one. The scratch list must be filled before it is
 * hashed or repainted, and the caller's framebuffer must be bound again before the quads are
 * drawn.
 */
#include "engine/render/painter/WorldCanvasPass.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/render/painter/UiFonts.h"

namespace engine {

namespace {

// Pixels from the top-left corner of the target, moved by uOffset, to clip space at the
// vertex's depth.
constexpr const char* kVertex = R"(#version 330 core
uniform vec2 uTargetSize;
uniform vec2 uOffset;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aDepth;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  vec2 ndc = (aPosition + uOffset) / uTargetSize * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, -ndc.y, aDepth, 1.0);
}
)";

// Serves both steps: glyphs and sprites take their tint from the vertex colour, while the sheet's
// quads are white and so pass its premultiplied texels through unchanged.
constexpr const char* kFragment = R"(#version 330 core
uniform sampler2D uPicture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uPicture, vUv);
}
)";

// ImGui's own defaults for curves and circles (rounded panel corners).
constexpr float kCurveTolerance = 1.25f;
constexpr float kCircleMaxError = 0.30f;
// Doubles as the "no clipping" bound of the scratch list and as the starting value for Repaint's
// search for the lowest and highest vertex.
constexpr float kFarOff = 1.0e5f;
// Where the canvas's origin sits while it is painted: room on every side.
constexpr Vec2 kScratchSize{WorldCanvasPass::kLargestLabelWidth,
                            WorldCanvasPass::kLargestLabelHeight};
// A repainted label that grew a little keeps its room in the sheet.
constexpr int kSlackShare = 8;
constexpr int kSlackPixels = 4;

// The backend keeps the GL texture name in ImGui's pointer-sized id, so it goes through an integer
// of that size before it is narrowed.
GLuint GlNameOf(ImTextureID id) {
  return static_cast<GLuint>(reinterpret_cast<std::intptr_t>(id));
}

// Covers vertex positions, UVs and colours, the indices, and each command's texture and length.
// Positions include the origin's fraction of a pixel, so a label that shifts by part of a pixel
// hashes differently as well.
std::size_t HashOf(const ImDrawList& list) {
  const std::hash<std::string_view> bytes;
  // The result depends on the order of the values, so the same commands in another order give
  // another hash.
  auto mix = [](std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
  };
  std::size_t hash =
      bytes(std::string_view(reinterpret_cast<const char*>(list.VtxBuffer.Data),
                             static_cast<std::size_t>(list.VtxBuffer.size_in_bytes())));
  hash =
      mix(hash, bytes(std::string_view(reinterpret_cast<const char*>(list.IdxBuffer.Data),
                                       static_cast<std::size_t>(list.IdxBuffer.size_in_bytes()))));
  for (const ImDrawCmd& command : list.CmdBuffer) {
    hash = mix(hash, reinterpret_cast<std::uintptr_t>(command.TextureId));
    hash = mix(hash, command.ElemCount);
  }
  return hash;
}

// Scissor rows run from the bottom of the target.
void Scissor(const FramebufferRect& rect, int targetHeight) {
  // In a target 2048 high, a rectangle at y 100 with height 50 starts at GL row 2048 - 100 - 50 =
  // 1898.
  glScissor(rect.x, targetHeight - rect.y - rect.height, rect.width, rect.height);
}

}  // namespace

// The scratch list keeps a pointer to the shared data, so shared_ has to be built before scratch_
// and outlive it; likewise the uniforms can only be looked up once program_ exists. The member
// order in the class provides both.
WorldCanvasPass::WorldCanvasPass(const UiFonts& fonts, GlTextureCache& textures,
                                 const ImFontAtlas& atlas)
    : atlas_(atlas),
      painter_(fonts, textures),
      shared_(std::make_unique<ImDrawListSharedData>()),
      scratch_(std::make_unique<ImDrawList>(shared_.get())),
      packer_(kSheetSize, kSheetSize),
      program_("world canvas", kVertex, kFragment),
      targetSize_(program_.Uniform("uTargetSize")),
      offset_(program_.Uniform("uOffset")),
      picture_(program_.Uniform("uPicture")) {
  // The list is filled outside any ImGui frame, so it gets the settings a frame would give.
  shared_->Font = &fonts.Pick(UiFonts::kBakedSizes.front(), false);
  shared_->FontSize = UiFonts::kBakedSizes.front();
  shared_->CurveTessellationTol = kCurveTolerance;
  shared_->SetCircleTessellationMaxError(kCircleMaxError);
  shared_->ClipRectFullscreen = ImVec4(-kFarOff, -kFarOff, kFarOff, kFarOff);
  // AllowVtxOffset lets a list outgrow 16-bit indices by giving commands a VtxOffset, which
  // Repaint hands to GL as the base vertex.
  shared_->InitialFlags = ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedFill |
                          ImDrawListFlags_AllowVtxOffset;
  if (!(atlas.Flags & ImFontAtlasFlags_NoBakedLines)) {
    shared_->InitialFlags |= ImDrawListFlags_AntiAliasedLinesUseTex;
  }

  // A picture drawn at its painted size lands texel on pixel, where linear filtering is exact;
  // a stretched one stays smooth.
  glGenSamplers(1, &sampler_);
  glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &depthBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  constexpr auto kStride = static_cast<GLsizei>(sizeof(ImDrawVert));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                        reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
  // ImDrawVert has no depth, so depth comes from a second buffer that must hold one float for each
  // vertex uploaded.
  glBindBuffer(GL_ARRAY_BUFFER, depthBuffer_);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
  // The vertex array records this binding. Upload relies on that: it writes the index data without
  // binding the buffer, so the vertex array must be bound by then.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBindVertexArray(0);
}

WorldCanvasPass::~WorldCanvasPass() {
  glDeleteSamplers(1, &sampler_);
  glDeleteVertexArrays(1, &vertexArray_);
  const GLuint buffers[] = {vertexBuffer_, depthBuffer_, indexBuffer_};
  glDeleteBuffers(3, buffers);
}

void WorldCanvasPass::Draw(Scene& scene, const SceneView& view) {
  stats_ = {};
  // Counting starts at 1, which leaves 0 free to mean "no picture yet" in looks_.
  ++frame_;
  WorldCanvasesInDrawOrder(scene, view, canvases_);
  stats_.canvases = static_cast<int>(canvases_.size());
  if (canvases_.empty()) {
    pictures_.clear();
    return;
  }
  // Copied every frame, so the scratch list follows the atlas if its white pixel or line UVs
  // change.
  shared_->TexUvWhitePixel = atlas_.TexUvWhitePixel;
  shared_->TexUvLines = atlas_.TexUvLines;
  // When the sheet fills up it is emptied and every label painted again at once.
  if (!UpdatePictures(false)) UpdatePictures(true);
  // UpdatePictures marks every canvas in view as seen, so this drops the pictures of those that
  // left or were destroyed. Their room in the sheet is not handed back here; it returns only when
  // the packer is reset.
  std::erase_if(pictures_, [&](const auto& entry) { return entry.second.seen != frame_; });
  // Set only if a label was repainted this frame; otherwise the caller's framebuffer is still
  // bound and there is nothing to put back.
  if (paintingSheet_) {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target_));
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glDisable(GL_SCISSOR_TEST);
    paintingSheet_ = false;
  }

  quadVertices_.clear();
  quadIndices_.clear();
  quadDepths_.clear();
  for (const PlacedCanvas& placed : canvases_) {
    const auto found = pictures_.find(placed.canvas);
    // A canvas that painted no vertices has no entry here.
    if (found != pictures_.end()) AddQuad(found->second, placed.placement);
  }
  if (quadIndices_.empty()) return;
  UseProgram();
  Upload(quadVertices_.data(), static_cast<int>(quadVertices_.size()), quadDepths_.data(),
         quadIndices_.data(), static_cast<int>(quadIndices_.size()));
  glEnable(GL_DEPTH_TEST);
  // Tests against the depth the scene has already drawn, so nearer geometry hides the label.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // the sheet is premultiplied
  glUniform2f(targetSize_, view.targetSize.x, view.targetSize.y);
  glUniform2f(offset_, 0.0f, 0.0f);
  glBindSampler(0, sampler_);
  glBindTexture(GL_TEXTURE_2D, sheet_.colorTexture());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadIndices_.size()),
                 sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, nullptr);
  ++stats_.drawCalls;
  glDisable(GL_BLEND);
  // The mask also governs depth clears, so leaving it off would stop a later glClear from
  // resetting the depth buffer.
  glDepthMask(GL_TRUE);
  // A bound sampler overrides the filtering of whatever texture sits on unit 0, so it must not
  // stay for later drawing.
  glBindSampler(0, 0);
}

// Called from BeginSheet and again before the quads, since on a frame without repaints BeginSheet
// never runs. The vertex array must be bound before Upload, and the program before any glUniform
// call.
void WorldCanvasPass::UseProgram() {
  glBindVertexArray(vertexArray_);
  glUseProgram(program_.id());
  glUniform1i(picture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_CULL_FACE);
}

bool WorldCanvasPass::BeginSheet() {
  // Later repaints in the same frame reuse the setup, and the saved target is not overwritten with
  // the sheet itself. Draw clears the flag.
  if (paintingSheet_) return true;
  // Before the sheet is made, which binds it.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target_);
  glGetIntegerv(GL_VIEWPORT, viewport_);
  if (sheet_.width() != kSheetSize &&
      !sheet_.Ensure(kSheetSize, kSheetSize, 0, GlFramebuffer::Depth::None)) {
    // The viewport has not been touched yet and paintingSheet_ stays false, so the binding is all
    // there is to undo.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target_));
    return false;
  }
  paintingSheet_ = true;
  UseProgram();
  glBindFramebuffer(GL_FRAMEBUFFER, sheet_.id());
  glViewport(0, 0, kSheetSize, kSheetSize);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  // Colour by source alpha and alpha by one: the pictures come out premultiplied.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindSampler(0, 0);  // the font atlas and sprites filter as they are set up
  glUniform2f(targetSize_, static_cast<float>(kSheetSize), static_cast<float>(kSheetSize));
  // Used by the clear of each slot in Repaint: transparent black is the empty value for
  // premultiplied colour.
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  return true;
}

// Returns false only on the first pass, when the packer has no room; the second pass then finds no
// pictures and so looks at every label.
bool WorldCanvasPass::UpdatePictures(bool afterEmptying) {
  // Labels without a picture are looked at now; of the others, those looked at longest ago,
  // as many as a frame allows.
  looks_.clear();
  for (std::size_t i = 0; i < canvases_.size(); ++i) {
    const auto found = pictures_.find(canvases_[i].canvas);
    if (found == pictures_.end()) {
      looks_.push_back({0, i});
    } else {
      found->second.seen = frame_;
      looks_.push_back({found->second.lookedAt, i});
    }
  }
  const auto due = looks_.begin() + std::min<std::ptrdiff_t>(kLooksPerFrame, looks_.size());
  std::partial_sort(looks_.begin(), due, looks_.end());
  for (auto look = looks_.begin(); look != looks_.end(); ++look) {
    // New labels carry 0, sort first and are exempt from the limit: 25 new ones are all painted in
    // this frame. Thirty known labels are instead looked at ten a frame, each about every third
    // frame.
    if (look >= due && look->first != 0) continue;
    const PlacedCanvas& placed = canvases_[look->second];
    const WorldCanvasPlacement& at = placed.placement;
    // Painted with the origin's own fraction of a pixel, so the picture lands texel on pixel.
    const Vec2 origin = kScratchSize * 0.5f + (at.origin - glm::floor(at.origin));
    PaintScratch(placed, origin);
    // With its entry erased, an empty canvas counts as new and is looked at every frame, so text
    // that appears in it shows at once.
    if (scratch_->VtxBuffer.Size == 0) {
      pictures_.erase(placed.canvas);
      continue;
    }
    stats_.vertices += scratch_->VtxBuffer.Size;
    const std::size_t hash = HashOf(*scratch_);
    Picture& picture = pictures_[placed.canvas];
    picture.seen = frame_;
    picture.lookedAt = frame_;
    // pixelsPerUnit stays 0 until a picture has really been painted, so a fresh entry is never
    // taken for up to date by its initial hash.
    if (picture.pixelsPerUnit > 0.0f && picture.paintedHash == hash) continue;
    if (!Repaint(picture, origin, at.pixelsPerUnit, hash)) {
      if (afterEmptying) continue;  // no room even in an empty sheet: not shown
      // Slots and packer must be emptied together, or old pictures would point at room given to
      // other labels.
      packer_.Reset();
      pictures_.clear();
      return false;
    }
    ++stats_.repaints;
  }
  return true;
}

// Resetting keeps the list's memory for the next canvas and empties its stacks, so the texture and
// clip pushed here need no matching pops.
void WorldCanvasPass::PaintScratch(const PlacedCanvas& placed, Vec2 origin) {
  ImDrawList& list = *scratch_;
  list._ResetForNewFrame();
  list.PushTextureID(atlas_.TexID);
  list.PushClipRectFullScreen();
  const CanvasPainter::Frame frame{&list, atlas_.TexID, atlas_.TexUvWhitePixel, nullptr, false};
  painter_.Paint(*placed.canvas,
                 CanvasViewport::Placed(origin, placed.placement.pixelsPerUnit, kScratchSize),
                 frame);
}

// Returns false only when the packer has no room.
bool WorldCanvasPass::Repaint(Picture& picture, Vec2 origin, float pixelsPerUnit,
                              std::size_t hash) {
  const ImDrawList& list = *scratch_;
  ImVec2 low(kFarOff, kFarOff);
  ImVec2 high(-kFarOff, -kFarOff);
  for (const ImDrawVert& vertex : list.VtxBuffer) {
    low = ImMin(low, vertex.pos);
    high = ImMax(high, vertex.pos);
  }
  // Whole pixels around the vertices, cut to the scratch area: x from 1000.4 to 1080.2 gives 1000
  // to 1081, a width of 81.
  const Vec2 min = glm::max(glm::floor(Vec2(low.x, low.y)), Vec2(0.0f));
  const Vec2 max = glm::min(glm::ceil(Vec2(high.x, high.y)), kScratchSize);
  const int width = static_cast<int>(max.x - min.x);
  const int height = static_cast<int>(max.y - min.y);
  if (width <= 0 || height <= 0) return true;
  const bool fits = picture.slot.width >= width && picture.slot.height >= height;
  if (!fits) {
    // A picture 80 wide asks for 80 + 10 + 4 = 94, so it can grow to 94 before it needs another
    // slot.
    const auto slot = packer_.Allocate(width + width / kSlackShare + kSlackPixels,
                                       height + height / kSlackShare + kSlackPixels);
    if (!slot) return false;
    picture.slot = *slot;
  }
  if (!BeginSheet()) return true;  // logged by the framebuffer; the label is not shown
  picture.used = FramebufferRect{picture.slot.x, picture.slot.y, width, height};
  picture.origin = origin;
  picture.paintedMin = min;
  picture.pixelsPerUnit = pixelsPerUnit;
  picture.paintedHash = hash;

  // The clear obeys the scissor, so it wipes the whole slot, including leftovers of a larger
  // earlier picture, and leaves the neighbours alone.
  Scissor(picture.slot, kSheetSize);
  glClear(GL_COLOR_BUFFER_BIT);
  const Vec2 offset =
      Vec2(static_cast<float>(picture.slot.x), static_cast<float>(picture.slot.y)) - min;
  // With min.x 1000 and the slot at x 100 the offset is -900, so a vertex at 1000.25 lands on
  // 100.25. Both are whole numbers, which keeps the fraction of a pixel intact.
  glUniform2f(offset_, offset.x, offset.y);
  // The depth test is off while the sheet is painted, so the value does not matter, but the
  // attribute still reads one float per vertex.
  depths_.assign(static_cast<std::size_t>(list.VtxBuffer.Size), 0.0f);
  Upload(list.VtxBuffer.Data, list.VtxBuffer.Size, depths_.data(), list.IdxBuffer.Data,
         list.IdxBuffer.Size);
  for (const ImDrawCmd& command : list.CmdBuffer) {
    if (command.ElemCount == 0) continue;
    const ImVec4& clip = command.ClipRect;
    // Limits the command's clip rectangle to this picture, rounding outwards; an unclipped command
    // ends up with exactly the used rectangle.
    const int x0 = std::max(picture.used.x, static_cast<int>(clip.x + offset.x));
    const int y0 = std::max(picture.used.y, static_cast<int>(clip.y + offset.y));
    const int x1 = std::min(picture.used.x + width, static_cast<int>(std::ceil(clip.z + offset.x)));
    const int y1 =
        std::min(picture.used.y + height, static_cast<int>(std::ceil(clip.w + offset.y)));
    // Besides saving a draw, this keeps negative sizes from glScissor, which rejects them.
    if (x1 <= x0 || y1 <= y0) continue;
    Scissor(FramebufferRect{x0, y0, x1 - x0, y1 - y0}, kSheetSize);
    glBindTexture(GL_TEXTURE_2D, GlNameOf(command.TextureId));
    glDrawElementsBaseVertex(
        GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
        sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(command.IdxOffset * sizeof(ImDrawIdx))),
        static_cast<GLint>(command.VtxOffset));
    ++stats_.drawCalls;
  }
  return true;
}

// Each call replaces the whole contents of all three buffers, so a list must be drawn before the
// next upload.
void WorldCanvasPass::Upload(const ImDrawVert* vertices, int count, const float* depths,
                             const ImDrawIdx* indices, int indexCount) {
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(ImDrawVert)), vertices,
               GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, depthBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(float)), depths,
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(ImDrawIdx)),
               indices, GL_STREAM_DRAW);
}

void WorldCanvasPass::AddQuad(const Picture& picture, const WorldCanvasPlacement& at) {
  // Covers a label that got no room or no sheet. Repaint sets used and pixelsPerUnit together, so
  // this also keeps the initial 0 out of the division below.
  if (picture.used.width <= 0) return;
  // Painted at another size when the label has moved since: stretched about its origin.
  const float stretch = at.pixelsPerUnit / picture.pixelsPerUnit;
  const Vec2 size(static_cast<float>(picture.used.width), static_cast<float>(picture.used.height));
  // Painted at 100 pixels per unit and now shown at 150, the stretch is 1.5, and a left edge 40
  // pixels from the origin moves to 60.
  Vec2 topLeft = at.origin + (picture.paintedMin - picture.origin) * stretch;
  // The label may have moved by part of a pixel since it was painted: an edge at 276.35 goes back
  // to 276, so texels still match pixels.
  if (stretch == 1.0f) topLeft = glm::round(topLeft);
  const Vec2 bottomRight = topLeft + size * stretch;
  const float sheet = static_cast<float>(kSheetSize);
  // Sheet rows were written from the top; texture rows run from the bottom.
  const float u0 = static_cast<float>(picture.used.x) / sheet;
  const float u1 = static_cast<float>(picture.used.x + picture.used.width) / sheet;
  // A picture that starts at sheet row 512 of 2048 has its top at v = 0.75, and v falls towards
  // its bottom.
  const float v0 = 1.0f - static_cast<float>(picture.used.y) / sheet;
  const float v1 = 1.0f - static_cast<float>(picture.used.y + picture.used.height) / sheet;
  const auto first = static_cast<ImDrawIdx>(quadVertices_.size());
  constexpr ImU32 kWhite = IM_COL32_WHITE;
  quadVertices_.push_back({ImVec2(topLeft.x, topLeft.y), ImVec2(u0, v0), kWhite});
  quadVertices_.push_back({ImVec2(bottomRight.x, topLeft.y), ImVec2(u1, v0), kWhite});
  quadVertices_.push_back({ImVec2(bottomRight.x, bottomRight.y), ImVec2(u1, v1), kWhite});
  quadVertices_.push_back({ImVec2(topLeft.x, bottomRight.y), ImVec2(u0, v1), kWhite});
  // All four corners share the depth of the canvas's origin, so the label is tested as a flat
  // plane facing the view.
  quadDepths_.insert(quadDepths_.end(), 4, at.depth);
  for (int corner : {0, 1, 2, 0, 2, 3}) {
    quadIndices_.push_back(static_cast<ImDrawIdx>(first + corner));
  }
}

}  // namespace engine
