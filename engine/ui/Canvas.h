#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class RectTransform;

// The root of a UI tree. Controls are laid out in canvas units against a 1920x1080 reference
// screen; the canvas scales that to the real screen by blending the width and height ratios in
// log space (matchWidthOrHeight 0: width only, 1: height only, 0.5: their geometric mean), so
// on any aspect the layout keeps its proportions and its box covers the whole screen. With
// `expand` the smaller ratio is taken instead: the whole reference screen stays in view and the
// canvas grows along the screen's longer side (a menu whose corners must not run into each
// other on a narrow or a wide screen).
// Canvases with a higher sortingOrder are drawn above and hit first. A world-space canvas
// (labels over shelves) lives in the 3D scene and is never hit by pointers: the 3D pass draws it
// as a billboard facing the camera, canvas point (0, 0) on the object's world position, one
// canvas unit being the object's world y scale in metres (0.0025: 100 units are 0.25 m).
class Canvas final : public Component {
  DK_COMPONENT(Canvas, Component)
 public:
  static constexpr Vec2 kReferenceResolution{1920.0f, 1080.0f};

  float matchWidthOrHeight = 0.5f;  // clamped to 0..1 where used
  bool expand = false;
  int sortingOrder = 0;
  bool worldSpace = false;

  Vec2 referenceResolution() const { return referenceResolution_; }
  // Sizes below one unit are refused.
  void SetReferenceResolution(Vec2 resolution);

  // From the Input service, or the reference resolution when there is none.
  Vec2 screenSize() const;
  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The screen in canvas units.
  Vec2 size() const;
  Vec2 ScreenToCanvas(Vec2 screen) const { return screen / scaleFactor(); }
  Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * scaleFactor(); }

  RectTransform& rectTransform();

  // The outermost canvas at or above the object, or nullptr.
  static Canvas* RootOf(const GameObject& object);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 referenceResolution_ = kReferenceResolution;
};

}  // namespace engine
