/*
 * Walks a canvas's object tree depth first and turns its live images and texts into draw-list
 * commands. Paint sets the state the other methods read, so they work only while it runs. Visit
 * narrows a by-value Branch on the way down, leaving siblings unaffected, and has DrawGraphics
 * draw the object before its children, which puts children on top. Clips reach the list through
 * UseClip, so currentClip_ has to match the top of the list's clip stack.
 */
#include "engine/render/painter/CanvasPainter.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/render/opengl/GlTextureCache.h"
#include "engine/render/painter/ImGuiColor.h"
#include "engine/render/painter/ImageFill.h"
#include "engine/render/painter/ImageShapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiPointerTargets.h"

namespace engine {

namespace {

// Panel corner radius, in canvas units.
constexpr float kCornerRadius = 14.0f;

// Strict comparisons: boxes that only share an edge do not overlap, so x 0..10 against a clip of
// 10..20 is skipped.
bool Overlaps(const PixelRect& a, const PixelRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

CanvasPainter::CanvasPainter(const UiFonts& fonts, GlTextureCache& textures)
    : textures_(textures), text_(fonts) {}

void CanvasPainter::Paint(Canvas& canvas, const CanvasViewport& viewport, const Frame& frame) {
  viewport_ = &viewport;
  frame_ = &frame;
  currentClip_ = PixelRect{Vec2(0.0f), viewport.viewportSize()};
  // Gives UseClip an entry to pop and replace; the pop after Visit removes whichever entry is then
  // on top.
  frame.list->PushClipRect(ImVec2(0.0f, 0.0f), ImVec2(currentClip_.max.x, currentClip_.max.y),
                           false);
  Visit(canvas.gameObject(), Branch{currentClip_});
  frame.list->PopClipRect();
  contentClips_.clear();
  viewport_ = nullptr;
  frame_ = nullptr;
}

void CanvasPainter::Visit(GameObject& object, Branch branch) {
  if (!IsLive(&object)) return;
  const RectTransform* box = object.GetComponent<RectTransform>();
  // Content is matched by address at whatever depth it sits below its scroll rect, and clipped
  // before its own masks apply.
  for (const ContentClip& clip : contentClips_) {
    if (box && clip.content == box) branch.clip = branch.clip.Intersect(clip.viewport);
  }
  const PixelRect pixels = box ? viewport_->ToPixels(box->worldRect()) : PixelRect{};
  bool clipsContent = false;
  // Masks are gathered before anything is drawn, so a mask clips its own object's graphics as well
  // as its children.
  for (const auto& owned : object.components()) {
    Component* component = owned.get();
    if (!IsLive(component)) continue;
    if (dynamic_cast<RectMask*>(component)) {
      // A mask on an object without a box hides everything below it, as it does for pointers.
      branch.clip = branch.clip.Intersect(pixels);
    } else if (auto* scroll = dynamic_cast<ScrollRect*>(component); scroll && scroll->content()) {
      contentClips_.push_back(
          ContentClip{scroll->content(), viewport_->ToPixels(scroll->viewport().worldRect())});
      clipsContent = true;
    } else if (auto* toggle = dynamic_cast<Toggle*>(component)) {
      branch.checkMark = toggle->graphic();
    }
  }
  branch.look = LookOf(object, branch.look);
  // An empty clip ends the whole subtree. An object merely outside the clip is not drawn, but its
  // children are visited, since their boxes may lie elsewhere.
  if (!branch.clip.empty()) {
    if (box && Overlaps(pixels, branch.clip)) {
      DrawGraphics(object, pixels, box->worldScale().y, branch);
    }
    for (Transform* child : object.transform().children()) Visit(child->gameObject(), branch);
  }
  // Popped only after the children, which need the entry; later siblings must not see it.
  if (clipsContent) contentClips_.pop_back();
}

void CanvasPainter::DrawGraphics(const GameObject& object, const PixelRect& box, float unitsScale,
                                 const Branch& branch) {
  for (const auto& owned : object.components()) {
    const Component* component = owned.get();
    if (!IsLive(component)) continue;
    if (const auto* image = dynamic_cast<const Image*>(component)) {
      UseClip(branch.clip);
      DrawImage(*image, box, branch);
    } else if (const auto* text = dynamic_cast<const Text*>(component)) {
      const InputField* field = frame_->focusedField;
      const bool caret = frame_->caretShown && field && field->textComponent() == text;
      // Font size 20 at world scale 1.5 and 2 pixels per unit gives 60 pixels.
      const float pixelSize =
          static_cast<float>(text->fontSize) * unitsScale * viewport_->scale().y;
      UseClip(branch.clip);
      text_.Draw(*frame_->list, *text, box, pixelSize, branch.look, caret);
    }
  }
}

void CanvasPainter::DrawImage(const Image& image, const PixelRect& box, const Branch& branch) {
  const Color color = Tinted(image.color, branch.look);
  if (color.a <= 0.0f) return;
  ImDrawList& list = *frame_->list;
  // The tick is drawn only for a toggle graphic without a sprite; one with a sprite is painted
  // like other images.
  if (&image == branch.checkMark && !image.sprite) {
    DrawCheckMark(list, box, ToImGuiColor(color));
    return;
  }
  ImageSurface surface{frame_->atlas, false, frame_->whiteUv, ToImGuiColor(color)};
  if (image.sprite) {
    const GLuint name = textures_.Get(image.sprite);
    surface.texture = reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(name));
    surface.sprite = true;
  }
  const PanelCorners corners =
      PanelCornersOf(box, viewport_->viewportSize(), kCornerRadius * viewport_->scale().y);
  // Qualified because the member of the same name hides the free function.
  engine::DrawImage(list, box, FillOf(image), surface, corners, branch.clip);
}

// Replaces the top clip instead of nesting, so the stack depth stays constant. An unchanged clip
// touches nothing, which lets neighbouring graphics share a draw command.
void CanvasPainter::UseClip(const PixelRect& clip) {
  if (clip == currentClip_) return;
  ImDrawList& list = *frame_->list;
  list.PopClipRect();
  list.PushClipRect(ImVec2(clip.min.x, clip.min.y), ImVec2(clip.max.x, clip.max.y), false);
  currentClip_ = clip;
}

}  // namespace engine
