/*
 * Turns the pointer events gathered by Input into calls on UI controls and tracks which input
 * field has the focus. Process hands each event to PointerDown, PointerMove or PointerUp. A
 * raycast at the press chooses the controls that take the press and the drag, and the pointer's
 * record keeps them, so a drag stays with its control after leaving its box. Keys go to the
 * focused field after the pointer events, so a press that moves the focus also decides who gets
 * the keys of that round.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPointerTargets.h"

namespace engine {

UiEventSystem::UiEventSystem(Scene& scene) : input_(scene.services().input) {}

void UiEventSystem::OnInput() {
  if (input_) Process(*input_);
}

void UiEventSystem::AddCanvas(Canvas& canvas) {
  // Dropping an earlier entry first moves a canvas added again to the end of the list, which puts
  // it above others of equal sortingOrder.
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
  canvases_.emplace_back(canvas);
}

void UiEventSystem::RemoveCanvas(const Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

void UiEventSystem::ScreenCanvasesInDrawOrder(std::vector<Canvas*>& out) const {
  out.clear();
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* canvas = ref.get();
    // A canvas nested in another is left out here; hit testing reaches it through its root's tree.
    if (IsLive(canvas) && !canvas->worldSpace && Canvas::RootOf(canvas->gameObject()) == canvas) {
      out.push_back(canvas);
    }
  }
  // Stable, so the canvas enabled last stays on top of its equals.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
}

std::vector<Canvas*> UiEventSystem::HitOrder() const {
  std::vector<Canvas*> order;
  ScreenCanvasesInDrawOrder(order);
  // The canvas drawn last is hit first: A, B and C with orders 1, 0 and 1 are drawn B, A, C and
  // tested C, A, B.
  std::reverse(order.begin(), order.end());
  return order;
}

namespace {

// The topmost raycast target at `point` (canvas units) in the object's subtree. `parent` is
// the box of the object's parent, placed at `outer`, when it has one.
GameObject* HitInTree(GameObject& object, Vec2 point, const RectTransform* parent = nullptr,
                      const RectTransform::Placement* outer = nullptr) {
  if (!IsLive(&object)) return nullptr;
  const RectTransform* box = object.GetComponent<RectTransform>();
  RectTransform::Placement placed;
  // Passing the parent's placement down saves working it out again for each child; an object with
  // no parent box places itself.
  if (box) placed = parent ? box->PlaceIn(parent, *outer) : box->Place();
  const bool inside = box && box->WorldRectAt(placed).Contains(point);
  // A mask clips its own box and everything below it.
  if (!inside && IsLive(object.GetComponent<RectMask>())) return nullptr;
  const std::vector<Transform*>& children = object.transform().children();
  // Later children are tried first, and all of them before the object itself. They are tried even
  // when the point is outside this box, so a child that sticks out of an unmasked parent can be
  // hit.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (GameObject* hit = HitInTree((*it)->gameObject(), point, box, &placed)) return hit;
  }
  if (!inside) return nullptr;
  for (const Graphic* graphic : object.GetComponents<Graphic>()) {
    if (IsLive(graphic) && graphic->raycastTarget) return &object;
  }
  return nullptr;
}

}  // namespace

GameObject* UiEventSystem::Raycast(Vec2 screen) const {
  for (Canvas* canvas : HitOrder()) {
    if (GameObject* hit = HitInTree(canvas->gameObject(), canvas->ScreenToCanvas(screen))) {
      return hit;
    }
  }
  return nullptr;
}

bool UiEventSystem::IsPointerOverUi(int pointerId) const {
  const auto found = pointers_.find(pointerId);
  return found != pointers_.end() && found->second.overUi;
}

void UiEventSystem::Process(Input& input) {
  // A released pointer is kept until the next Process, so IsPointerOverUi still answers for a
  // finger that has just lifted.
  std::erase_if(pointers_, [](const auto& entry) { return entry.second.released; });
  // A copy: listeners may feed input.
  const std::vector<PointerInput> events = input.pointerInputs();
  for (const PointerInput& e : events) {
    switch (e.action) {
      case PointerAction::Down:
        PointerDown(e.pointerId, e.position);
        break;
      case PointerAction::Drag:
        PointerMove(e.pointerId, e.position, e.delta);
        break;
      case PointerAction::Up:
        PointerUp(e.pointerId, e.position, true);
        break;
      case PointerAction::Cancel:
        PointerUp(e.pointerId, e.position, false);
        break;
    }
  }
  if (InputField* field = focusedField()) {
    field->ProcessKeys(input);
  } else {
    // Forgets a field that can no longer be edited, so that enabling it again does not resume the
    // edit.
    focused_ = {};
  }
}

UiEventSystem::Pointer* UiEventSystem::Held(int id) {
  const auto found = pointers_.find(id);
  return found == pointers_.end() || found->second.released ? nullptr : &found->second;
}

PointerEvent UiEventSystem::EventOf(int id, const Pointer& pointer, Vec2 delta) {
  return PointerEvent{id, pointer.position, delta, pointer.pressPosition};
}

// Listeners may change anything, the pointers included: after each send the pointer is looked
// up again, and what is sent to is a Ref taken before.
void UiEventSystem::PointerDown(int id, Vec2 position) {
  // A second press with the same id means the release never came: the old press ends where it was
  // last seen, without a click.
  if (const Pointer* missed = Held(id)) PointerUp(id, missed->position, false);
  GameObject* hit = Raycast(position);
  Pointer pointer;
  pointer.position = position;
  pointer.pressPosition = position;
  pointer.overUi = hit != nullptr;
  pointer.pressed = Ref<GameObject>(PressTakerOf(hit));
  pointer.dragged = Ref<GameObject>(DragTakerOf(hit));
  pointers_.insert_or_assign(id, pointer);

  // Pressing anything but the field being edited ends the edit.
  if (const InputField* field = focusedField();
      field && &field->gameObject() != pointer.pressed.get()) {
    Focus(nullptr);
  }
  const PointerEvent event = EventOf(id, pointer, Vec2(0.0f));
  SendTo<PointerDownHandler>(pointer.pressed,
                             [&](PointerDownHandler& h) { h.OnPointerDown(event); });
  // A control that drags itself (a slider) follows the finger at once.
  if (pointer.dragged && pointer.dragged == pointer.pressed) BeginDrag(id, Vec2(0.0f));
}

void UiEventSystem::BeginDrag(int id, Vec2 delta) {
  Pointer* pointer = Held(id);
  if (!pointer || pointer->dragging || !pointer->dragged) return;
  // Set before anything is sent, so a listener that leads back here cannot begin the same drag
  // twice.
  pointer->dragging = true;
  const PointerEvent event = EventOf(id, *pointer, delta);
  if (pointer->pressed != pointer->dragged) {
    // The drag takes the press from the control under the finger: no click.
    const Ref<GameObject> pressed = pointer->pressed;
    pointer->pressed = {};
    SendTo<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    pointer = Held(id);
    if (!pointer) return;
  }
  SendTo<DragHandler>(pointer->dragged, [&](DragHandler& h) { h.OnBeginDrag(event); });
}

void UiEventSystem::PointerMove(int id, Vec2 position, Vec2 delta) {
  Pointer* pointer = Held(id);
  if (!pointer) return;
  pointer->position = position;
  // The distance is measured straight from the press, not along the path: 3 across and 4 down
  // counts as 5. The move that reaches the threshold sends OnBeginDrag and then OnDrag.
  if (!pointer->dragging && pointer->dragged &&
      glm::distance(position, pointer->pressPosition) >= kDragThreshold) {
    BeginDrag(id, delta);
    pointer = Held(id);
  }
  if (!pointer || !pointer->dragging) return;
  const PointerEvent event = EventOf(id, *pointer, delta);
  SendTo<DragHandler>(pointer->dragged, [&](DragHandler& h) { h.OnDrag(event); });
}

void UiEventSystem::PointerUp(int id, Vec2 position, bool click) {
  Pointer* pointer = Held(id);
  if (!pointer) return;
  pointer->position = position;
  // Marked before sending, so Held no longer finds this pointer and a nested release does nothing.
  // The copy below stays valid whatever listeners do to pointers_.
  pointer->released = true;
  const Pointer released = *pointer;
  const PointerEvent event = EventOf(id, released, Vec2(0.0f));
  SendTo<PointerUpHandler>(released.pressed, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
  // A click is a release over the control that took the press.
  if (click && released.pressed && PressTakerOf(Raycast(position)) == released.pressed.get()) {
    // Sent after OnPointerUp, and the raycast sees any change that made. A control that drags
    // itself keeps its press, so releasing over it still clicks.
    SendTo<PointerClickHandler>(released.pressed,
                                [&](PointerClickHandler& h) { h.OnPointerClick(event); });
  }
  // Runs for a cancelled pointer too, so a drag that began is also told of its end.
  if (released.dragging) {
    SendTo<DragHandler>(released.dragged, [&](DragHandler& h) { h.OnEndDrag(event); });
  }
}

bool UiEventSystem::Scroll(Vec2 screen, float notches) {
  const Ref<GameObject> taker(ScrollTakerOf(Raycast(screen)));
  if (!taker) return false;
  SendTo<ScrollHandler>(taker, [&](ScrollHandler& h) { h.OnScroll(notches); });
  // True means a control was there to take the scroll, not that it moved.
  return true;
}

InputField* UiEventSystem::focusedField() const {
  InputField* field = focused_.get();
  // A field that is disabled or being destroyed counts as no focus, even while focused_ still
  // points to it.
  return field && field->IsInteractable() && !field->destroying() ? field : nullptr;
}

void UiEventSystem::Focus(InputField* field) {
  InputField* previous = focusedField();
  if (previous == field) return;
  // Replaced before EndEdit runs, so whatever that call sets off already sees the new focus.
  focused_ = Ref<InputField>(field);
  if (previous) previous->EndEdit();
}

void UiEventSystem::DropFocus(const InputField& field) {
  // Compares the raw reference, since focusedField() would hide a field that is already disabled.
  // EndEdit is not called here.
  if (focused_.get() == &field) focused_ = {};
}

Vec2 UiEventSystem::ScreenCenterOf(GameObject& object) const {
  const Canvas* canvas = Canvas::RootOf(object);
  const RectTransform* box = object.GetComponent<RectTransform>();
  // The zero returned here is also a real screen point, so callers cannot tell the two apart by
  // value.
  if (!canvas || canvas->worldSpace || !box) return Vec2(0.0f);
  return canvas->CanvasToScreen(box->worldRect().center());
}

}  // namespace engine
