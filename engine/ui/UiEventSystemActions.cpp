// The automation actions of the UI event system: checks that a player could do the action,
// then the same pointer dispatch as real touches.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiPointerTargets.h"

namespace engine {

namespace {

std::string Quote(const GameObject& object) {
  return "'" + object.name() + "'";
}

// Writes the shortest digits that read back as the same float, so 0.1f appears as 0.1 in a
// refusal. std::to_chars adds no terminator, which is why the string is built up to the returned
// end pointer.
std::string Number(float value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string PointText(Vec2 point) {
  return "(" + Number(point.x) + ", " + Number(point.y) + ")";
}

// An empty string means the point is on the screen, the convention the Why helpers here share. The
// borders count as on screen, and a NaN coordinate fails its comparison and is reported as off.
std::string WhyOffScreen(const Canvas& canvas, Vec2 point) {
  const Vec2 screen = canvas.screenSize();
  if (point.x >= 0.0f && point.y >= 0.0f && point.x <= screen.x && point.y <= screen.y) return {};
  return PointText(point) + " is off the screen";
}

bool IsWithin(const GameObject& object, const GameObject& ancestor) {
  return &object == &ancestor || object.transform().IsChildOf(ancestor.transform());
}

std::string WhyInactive(const GameObject& object) {
  if (object.destroying()) return Quote(object) + " is being destroyed";
  if (!object.activeInHierarchy()) return Quote(object) + " is not active in the hierarchy";
  return {};
}

// A Selectable answers through IsInteractable; another kind of component only has to be live.
std::string WhyNotInteractable(const GameObject& object, const Component& control) {
  const auto* selectable = dynamic_cast<const Selectable*>(&control);
  if (selectable ? selectable->IsInteractable() : IsLive(&control)) return {};
  return Quote(object) + " is not interactable";
}

// The first component of the object made for `Control`, and why it cannot be used if so.
template <class Control>
Control* FindControl(GameObject& object, std::string_view what, std::string& why) {
  // The object's own state is checked before its components, so an inactive object is reported as
  // inactive even when it also lacks the control.
  why = WhyInactive(object);
  if (!why.empty()) return nullptr;
  Control* control = nullptr;
  // The dynamic cast lets Control be a handler interface as well as a component class; Click
  // passes PointerClickHandler. A disabled component is still picked here, so the refusal says it
  // is not interactable instead of claiming it does not exist.
  for (const auto& c : object.components()) {
    if (auto* found = dynamic_cast<Control*>(c.get()); found && !c->destroying()) {
      control = found;
      break;
    }
  }
  if (!control) {
    why = Quote(object) + " has no " + std::string(what);
    return nullptr;
  }
  // Control may be an interface unrelated to Component, so this is a cast across the object. It
  // cannot fail, because the pointer was found by casting from a Component.
  why = WhyNotInteractable(object, dynamic_cast<Component&>(*control));
  return why.empty() ? control : nullptr;
}

}  // namespace

// Reasons are tested from the widest to the narrowest: canvas, screen bounds, what the ray hits,
// then who would receive the event. The first that applies is returned, and nothing is dispatched.
std::string UiEventSystem::WhyUnreachable(const GameObject& object, Vec2 point, Reach reach) const {
  const Canvas* canvas = Canvas::RootOf(object);
  const std::vector<Canvas*> canvases = HitOrder();
  if (!canvas || std::find(canvases.begin(), canvases.end(), canvas) == canvases.end()) {
    return Quote(object) + " is not on an active screen canvas";
  }
  if (std::string why = WhyOffScreen(*canvas, point); !why.empty()) return why;
  GameObject* hit = Raycast(point);
  if (!hit) return "nothing catches pointers at " + PointText(point);
  // The hit may be a descendant, such as a label on a button. Anything outside the object's
  // subtree counts as a cover.
  if (!IsWithin(*hit, object)) return Quote(object) + " is covered by " + Quote(*hit);
  if (reach == Reach::PressTaker) {
    // A control inside this one (a close button on a card) takes the press instead.
    const GameObject* taker = PressTakerOf(hit);
    if (taker != &object) return Quote(object) + " is covered by " + Quote(*taker);
  } else if (reach == Reach::WheelTaker) {
    // The wheel taker may lie above the object, so a row inside a scrolling list can be named as
    // the target although the list handles the turn.
    if (!ScrollTakerOf(hit)) return "nothing at " + PointText(point) + " takes the wheel";
  } else {
    // Presses and drags climb from the hit separately, and one taker inside the object is enough.
    // A list passes when the hit is a button in it, but an object whose nearest takers are both
    // its ancestors is refused.
    const GameObject* press = PressTakerOf(hit);
    const GameObject* drag = DragTakerOf(hit);
    if (!(press && IsWithin(*press, object)) && !(drag && IsWithin(*drag, object))) {
      return "nothing in " + Quote(object) + " takes pointer events at " + PointText(point);
    }
  }
  return {};
}

// Held decides whether the pointer is busy, not automationTarget_, which keeps its last value
// after a release. The target can also be destroyed during a press, hence the fallback wording.
std::string UiEventSystem::WhyAutomationPointerBusy() {
  if (!Held(kAutomationPointerId)) return {};
  const GameObject* target = automationTarget_.get();
  return "the automation pointer is still pressed on " +
         (target ? Quote(*target) : std::string("a destroyed object")) + "; release it first";
}

// All checks come before the first change of state, so a refused tap sends no event and leaves the
// recorded target alone.
UiActionResult UiEventSystem::Tap(GameObject& object, Vec2 point) {
  std::string why = WhyAutomationPointerBusy();
  if (why.empty()) why = WhyUnreachable(object, point, Reach::PressTaker);
  if (!why.empty()) return UiActionResult::Refused(why);
  automationTarget_ = Ref<GameObject>(object);
  PointerDown(kAutomationPointerId, point);
  PointerUp(kAutomationPointerId, point, true);
  return UiActionResult::Done();
}

UiActionResult UiEventSystem::Click(GameObject& object) {
  std::string why;
  if (!FindControl<PointerClickHandler>(object, "button, toggle or input field", why)) {
    return UiActionResult::Refused(why);
  }
  return Tap(object, ScreenCenterOf(object));
}

UiActionResult UiEventSystem::SetToggle(GameObject& object, bool on) {
  std::string why;
  Toggle* toggle = FindControl<Toggle>(object, "toggle", why);
  if (!toggle) return UiActionResult::Refused(why);
  // Returns before any reachability check, so a toggle that is covered but already as asked still
  // succeeds.
  if (toggle->isOn() == on) return UiActionResult::Done();
  // The click runs handlers that may destroy the toggle, so it is fetched again through the Ref. A
  // toggle that has gone by then counts as done.
  const Ref<Toggle> ref(toggle);
  if (UiActionResult clicked = Click(object); !clicked) return clicked;
  toggle = ref.get();
  if (!toggle || toggle->isOn() == on) return UiActionResult::Done();
  const ToggleGroup* group = toggle->group();
  return UiActionResult::Refused(
      Quote(object) + " stayed " + (on ? "off" : "on") +
      (group && !group->allowSwitchOff ? ": its group keeps one toggle on" : " after the click"));
}

UiActionResult UiEventSystem::TypeText(GameObject& object, std::string_view text) {
  std::string why;
  InputField* field = FindControl<InputField>(object, "input field", why);
  if (!field) return UiActionResult::Refused(why);
  // Compared before the click, so refused text moves no focus and ends no other field's edit. If
  // the filter turned 12a into 12, the action would be refused and the message would show both.
  if (const std::string typed = field->Filtered(text); typed != text) {
    return UiActionResult::Refused(Quote(object) + " would read \"" + typed + "\", not \"" +
                                   std::string(text) + "\"");
  }
  const Ref<InputField> ref(field);
  if (UiActionResult clicked = Click(object); !clicked) return clicked;
  field = ref.get();
  // Handlers run by the click may have destroyed the field or moved the focus, and the text must
  // not go into a field that is not being edited.
  if (!field || !field->isFocused()) {
    return UiActionResult::Refused(Quote(object) + " did not keep the focus after the click");
  }
  // The text goes in while the field is focused, so the edit ends with the new value.
  field->SetText(text);
  field->DeactivateInputField();
  return UiActionResult::Done();
}

UiActionResult UiEventSystem::SetSlider(GameObject& object, float value) {
  std::string why;
  Slider* slider = FindControl<Slider>(object, "slider", why);
  if (!slider) return UiActionResult::Refused(why);
  const float low = std::min(slider->minValue(), slider->maxValue());
  const float high = std::max(slider->minValue(), slider->maxValue());
  // The bounds were sorted because minValue may exceed maxValue. The negated test also refuses
  // NaN, which a plain below-or-above test would let through.
  if (!(value >= low && value <= high)) {
    return UiActionResult::Refused(Number(value) + " is outside the range of " + Quote(object) +
                                   ", " + Number(low) + " to " + Number(high));
  }
  const Vec2 center = ScreenCenterOf(object);
  why = WhyAutomationPointerBusy();
  if (why.empty()) why = WhyUnreachable(object, center, Reach::PressTaker);
  if (!why.empty()) return UiActionResult::Refused(why);

  // The span keeps its sign, so a reversed range works: from 10 to 0, the value 7.5 gives -2.5 /
  // -10 = 0.25. An empty range uses 0 to avoid dividing by zero.
  const float span = slider->maxValue() - slider->minValue();
  const float along = span == 0.0f ? 0.0f : (value - slider->minValue()) / span;
  const UiRect box = slider->rectTransform().worldRect();
  // RootOf cannot be null here, since WhyUnreachable refuses an object without a canvas.
  const Vec2 target = Canvas::RootOf(object)->CanvasToScreen(
      box.min + FractionAt(slider->direction, along) * box.size);
  // Handlers run during the drag may destroy the slider, so the last step goes through this Ref.
  const Ref<Slider> ref(slider);
  automationTarget_ = Ref<GameObject>(object);
  PointerDown(kAutomationPointerId, center);
  PointerMove(kAutomationPointerId, target, target - center);
  PointerUp(kAutomationPointerId, target, true);
  // The pointer's position carries float rounding; the value asked for is exact.
  if (Slider* live = ref.get(); live && live->IsInteractable()) live->SetValue(value);
  return UiActionResult::Done();
}

UiActionResult UiEventSystem::PressAt(GameObject& object, std::optional<Vec2> screenPoint) {
  std::string why = WhyInactive(object);
  if (why.empty()) why = WhyAutomationPointerBusy();
  if (why.empty()) {
    // A Selectable is optional: an object without one can still be pressed if something in it
    // takes presses or drags.
    if (const auto* selectable = object.GetComponent<Selectable>()) {
      why = WhyNotInteractable(object, *selectable);
    }
  }
  const Vec2 point = screenPoint.value_or(ScreenCenterOf(object));
  if (why.empty()) why = WhyUnreachable(object, point, Reach::PointerTaker);
  if (!why.empty()) return UiActionResult::Refused(why);
  automationTarget_ = Ref<GameObject>(object);
  PointerDown(kAutomationPointerId, point);
  return UiActionResult::Done();
}

UiActionResult UiEventSystem::DragTo(GameObject& object, Vec2 screenPoint) {
  const Pointer* pointer = Held(kAutomationPointerId);
  // The object must be the one PressAt recorded, so a script cannot move or end a press it made on
  // something else.
  if (!pointer || automationTarget_.get() != &object) {
    return UiActionResult::Refused(Quote(object) + " is not pressed");
  }
  const Canvas* canvas = Canvas::RootOf(object);
  const std::string why =
      canvas ? WhyOffScreen(*canvas, screenPoint) : Quote(object) + " is not on a screen canvas";
  if (!why.empty()) return UiActionResult::Refused(why);
  // The delta is measured from the pointer's last position, so successive drags add up. Only the
  // screen bounds limit the new point; it may leave the object or pass over others.
  PointerMove(kAutomationPointerId, screenPoint, screenPoint - pointer->position);
  return UiActionResult::Done();
}

UiActionResult UiEventSystem::Release(GameObject& object) {
  const Pointer* pointer = Held(kAutomationPointerId);
  if (!pointer || automationTarget_.get() != &object) {
    return UiActionResult::Refused(Quote(object) + " is not pressed");
  }
  // Releases where the last press or drag left the pointer. There is no check for activity or
  // cover, so a press can be ended after the object was hidden.
  PointerUp(kAutomationPointerId, pointer->position, true);
  return UiActionResult::Done();
}

// The automation pointer may be held meanwhile, because Scroll works from a screen point and not
// from a pointer.
UiActionResult UiEventSystem::Wheel(GameObject& object, float notches) {
  std::string why = WhyInactive(object);
  const Vec2 point = ScreenCenterOf(object);
  if (why.empty()) why = WhyUnreachable(object, point, Reach::WheelTaker);
  if (!why.empty()) return UiActionResult::Refused(why);
  Scroll(point, notches);
  return UiActionResult::Done();
}

}  // namespace engine
