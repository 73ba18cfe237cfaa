#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class GameObject;
class RectTransform;
class ScrollRect;

// On a scroll rect's object, for a list whose shown rows stack down from its top: keeps the
// scroll rect's content as tall as the shown rows of `rows` reach below the content's top edge,
// plus `padding` (nothing at all while `rows` is hidden or shows no row), so the list scrolls
// exactly over what it shows and a backdrop on the content covers just that. `scrollbar` is shown
// only while `rows` is shown and longer than the view, and the list comes back to its top when it
// comes into view or fits.
//
// The content keeps its top edge when resized (pivot at the top) and rests at anchored y 0 at
// the view's top, and `rows` hangs from the content's top, so the rows stay put. Add it before
// the ScrollRect so that the scroll rect clamps the new size in the same frame.
class ScrollListFit : public Component {
  DK_COMPONENT(ScrollListFit, Component)
 public:
  Ref<RectTransform> rows;
  Ref<GameObject> scrollbar;
  float padding = 0.0f;  // canvas units below the lowest shown row

  void LateUpdate() override;

 private:
  bool wasShown_ = false;
  // The object's scroll rect as last found: looked up again only once it is gone.
  Ref<ScrollRect> scroll_;
};

}  // namespace engine
