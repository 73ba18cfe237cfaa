#include "engine/ui/ScrollListFit.h"

#include <algorithm>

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
  ScrollRect* scroll = gameObject().GetComponent<ScrollRect>();
  RectTransform* content = scroll ? scroll->content() : nullptr;
  const RectTransform* list = rows.get();
  if (!content || !list) return;

  const bool shown = list->gameObject().activeInHierarchy();
  const float top = content->worldRect().max().y;
  float bottom = top;
  bool any = false;
  for (const Transform* row : list->transform().children()) {
    const auto* box = row->gameObject().GetComponent<RectTransform>();
    if (!box || !row->gameObject().activeSelf()) continue;
    bottom = std::min(bottom, box->worldRect().min.y);
    any = true;
  }
  // A hidden or empty list takes no room at all.
  const float height = shown && any ? top - bottom + padding : 0.0f;
  const float scale = content->worldScale().y;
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
