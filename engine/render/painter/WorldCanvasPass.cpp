#include "engine/render/painter/WorldCanvasPass.h"

#include <imgui_internal.h>

#include <cstddef>
#include <cstdint>

#include "engine/render/painter/UiFonts.h"

namespace engine {

namespace {

// Pixels from the top-left corner to clip space at the canvas's depth.
constexpr const char* kVertex = R"(#version 330 core
uniform vec2 uTargetSize;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aDepth;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  vec2 ndc = aPosition / uTargetSize * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, -ndc.y, aDepth, 1.0);
}
)";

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
constexpr float kFarOff = 1.0e5f;

GLuint GlNameOf(ImTextureID id) {
  return static_cast<GLuint>(reinterpret_cast<std::intptr_t>(id));
}

}  // namespace

WorldCanvasPass::WorldCanvasPass(const UiFonts& fonts, GlTextureCache& textures,
                                 const ImFontAtlas& atlas)
    : atlas_(atlas),
      painter_(fonts, textures),
      shared_(std::make_unique<ImDrawListSharedData>()),
      list_(std::make_unique<ImDrawList>(shared_.get())),
      program_("world canvas", kVertex, kFragment),
      targetSize_(program_.Uniform("uTargetSize")),
      picture_(program_.Uniform("uPicture")) {
  // The list is filled outside any ImGui frame, so it gets the settings a frame would give.
  shared_->Font = &fonts.Pick(UiFonts::kBakedSizes.front(), false);
  shared_->FontSize = UiFonts::kBakedSizes.front();
  shared_->CurveTessellationTol = kCurveTolerance;
  shared_->SetCircleTessellationMaxError(kCircleMaxError);
  shared_->ClipRectFullscreen = ImVec4(-kFarOff, -kFarOff, kFarOff, kFarOff);
  shared_->InitialFlags = ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedFill |
                          ImDrawListFlags_AllowVtxOffset;
  if (!(atlas.Flags & ImFontAtlasFlags_NoBakedLines)) {
    shared_->InitialFlags |= ImDrawListFlags_AntiAliasedLinesUseTex;
  }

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
  glBindBuffer(GL_ARRAY_BUFFER, depthBuffer_);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBindVertexArray(0);
}

WorldCanvasPass::~WorldCanvasPass() {
  glDeleteVertexArrays(1, &vertexArray_);
  const GLuint buffers[] = {vertexBuffer_, depthBuffer_, indexBuffer_};
  glDeleteBuffers(3, buffers);
}

void WorldCanvasPass::Draw(Scene& scene, const SceneView& view) {
  stats_ = {};
  WorldCanvasesInDrawOrder(scene, view, canvases_);
  stats_.canvases = static_cast<int>(canvases_.size());
  if (canvases_.empty()) return;
  Paint(view);
  stats_.vertices = list_->VtxBuffer.Size;
  if (stats_.vertices > 0) Submit(view);
}

void WorldCanvasPass::Paint(const SceneView& view) {
  ImDrawList& list = *list_;
  shared_->TexUvWhitePixel = atlas_.TexUvWhitePixel;
  shared_->TexUvLines = atlas_.TexUvLines;
  list._ResetForNewFrame();
  list.PushTextureID(atlas_.TexID);
  list.PushClipRectFullScreen();
  depths_.clear();
  const CanvasPainter::Frame frame{&list, atlas_.TexID, atlas_.TexUvWhitePixel, nullptr, false};
  for (const PlacedCanvas& placed : canvases_) {
    const WorldCanvasPlacement& at = placed.placement;
    painter_.Paint(*placed.canvas,
                   CanvasViewport::Placed(at.origin, at.pixelsPerUnit, view.targetSize), frame);
    depths_.resize(static_cast<std::size_t>(list.VtxBuffer.Size), at.depth);
  }
}

void WorldCanvasPass::Submit(const SceneView& view) {
  const ImDrawList& list = *list_;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.size_in_bytes()),
               list.VtxBuffer.Data, GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, depthBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(depths_.size() * sizeof(float)),
               depths_.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.size_in_bytes()),
               list.IdxBuffer.Data, GL_STREAM_DRAW);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glUseProgram(program_.id());
  glUniform2f(targetSize_, view.targetSize.x, view.targetSize.y);
  glUniform1i(picture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, 0);  // the atlas has no mip levels: its own filtering, not the scene's
  const auto targetHeight = static_cast<GLint>(view.targetSize.y);
  GLuint bound = 0;
  for (const ImDrawCmd& command : list.CmdBuffer) {
    if (command.ElemCount == 0) continue;
    const ImVec4& clip = command.ClipRect;
    if (clip.z <= clip.x || clip.w <= clip.y) continue;
    // Scissor rows run from the bottom.
    glScissor(static_cast<GLint>(clip.x), targetHeight - static_cast<GLint>(clip.w),
              static_cast<GLsizei>(clip.z - clip.x), static_cast<GLsizei>(clip.w - clip.y));
    const GLuint texture = GlNameOf(command.TextureId);
    if (texture != bound || stats_.drawCalls == 0) glBindTexture(GL_TEXTURE_2D, texture);
    bound = texture;
    glDrawElementsBaseVertex(
        GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
        sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(command.IdxOffset * sizeof(ImDrawIdx))),
        static_cast<GLint>(command.VtxOffset));
    ++stats_.drawCalls;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

}  // namespace engine
