/*
 * Measures the shown rows late in each frame, resizes the scroll content to them, and then decides
 * on the return to the top and the scrollbar. Heights are compared in canvas units and converted
 * only for the resize.
 */
#include "engine/ui/ScrollListFit.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

DK_REFLECT(ScrollListFit) {
  DK_FIELD(rows);
  DK_FIELD(scrollbar);
  DK_FIELD(padding);
}

void ScrollListFit::LateUpdate() {
  ScrollRect* scroll = scroll_.get();
  if (!scroll || scroll->destroying()) {
    scroll = gameObject().GetComponent<ScrollRect>();
    scroll_ = scroll;
  }
  RectTransform* content = scroll ? scroll->content() : nullptr;
  const RectTransform* list = rows.get();
  if (!content || !list) return;

  const bool shown = list->gameObject().activeInHierarchy();
  // A hidden or empty list takes no room at all; a hidden one is not measured, row by row,
  // every frame of the game.
  const RectTransform::Placement placed = content->Place();
  float height = 0.0f;
  if (shown) {
    // With the top at 500, the lowest row's bottom at 320 and padding 10, the height is 190.
    const float top = content->WorldRectAt(placed).max().y;
    const std::vector<UiRect> shownRows = list->activeChildWorldRects();
    float bottom = top;
    for (const UiRect& row : shownRows) bottom = std::min(bottom, row.min.y);
    if (!shownRows.empty()) height = top - bottom + padding;
  }
  const float scale = placed.scale.y;
  // The setter takes the content's own units: 190 canvas units at scale 0.5 are 380. At scale 0
  // the division is skipped and the old size stays.
  if (scale > 0.0f) {
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height / scale);
  }
  const bool overflows = height > scroll->viewport().worldRect().size.y;
  if ((shown && !wasShown_) || !overflows) {
    content->SetAnchoredPosition({content->anchoredPosition().x, 0.0f});
  }
  wasShown_ = shown;
  if (GameObject* bar = scrollbar.get()) bar->SetActive(shown && overflows);
}

}  // namespace engine
