#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiActionResult.h"

namespace engine {

class Canvas;
class Input;
class InputField;

// Turns pointers into presses, drags, releases and clicks on UI controls, and keys into typing
// for the focused input field. A pointer hits the topmost raycast target of the active screen
// canvases: the higher sortingOrder first (among equal orders the canvas enabled last), and
// within a canvas later siblings above earlier ones and children above their parent. A control
// that cannot be used still covers what lies below it. A canvas below another canvas belongs to
// that canvas's tree.
//
// The automation actions drive controls through the same dispatch: they hit the control's
// screen point first and are refused, saying why, wherever a player could not do the same.
// They need no frame in between.
class UiEventSystem : public SceneSystem {
 public:
  // The pointer of automation actions; touches never use it.
  static constexpr int kAutomationPointerId = -1000;
  // Screen pixels a pointer travels before a drag on an ancestor of the pressed control (a list
  // under its buttons) takes over the press.
  static constexpr float kDragThreshold = 10.0f;

  explicit UiEventSystem(Scene& scene);

  // Frame step 1: this frame's pointer events in the order they came, then the focused field's
  // typing.
  void Process(Input& input);
  // Process with the scene's input, when it has one.
  void OnInput() override;

  // The object of the topmost raycast target under a screen point, or nullptr.
  GameObject* Raycast(Vec2 screen) const;
  // The wheel turned with the mouse at a screen point: whether a control there took the turn
  // (the game's own use of the wheel leaves it alone then).
  bool Scroll(Vec2 screen, float notches);
  // Whether the pointer's press landed on the UI, so game code leaves that touch alone. Holds
  // until the frame after the release.
  bool IsPointerOverUi(int pointerId) const;

  // The field taking typed text, or nullptr.
  InputField* focusedField() const;
  // Ends the edit of the field focused so far (its onEndEdit fires) and focuses `field`;
  // nullptr only ends the edit.
  void Focus(InputField* field);

  // Automation actions, as a player would do them.
  // A press and release at the centre of a button, toggle or input field.
  UiActionResult Click(GameObject& object);
  // Focuses an input field, replaces its text (onValueChanged) and ends the edit as Enter does
  // (onEndEdit). Text the field would not take as typed is refused whole.
  UiActionResult TypeText(GameObject& object, std::string_view text);
  // Presses the slider at its centre and drags it to the value, which must lie in its range.
  UiActionResult SetSlider(GameObject& object, float value);
  // Clicks the toggle unless it already is as asked.
  UiActionResult SetToggle(GameObject& object, bool on);
  // Holds the automation pointer down on the object, at its centre by default, until Release.
  UiActionResult PressAt(GameObject& object, std::optional<Vec2> screenPoint = std::nullopt);
  UiActionResult DragTo(GameObject& object, Vec2 screenPoint);
  UiActionResult Release(GameObject& object);
  // Turns the wheel by `notches` with the mouse over the object's centre.
  UiActionResult Wheel(GameObject& object, float notches);
  // The centre of the object's box in screen pixels; (0, 0) off screen canvases.
  Vec2 ScreenCenterOf(GameObject& object) const;

  // Canvases register while they are enabled.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(const Canvas& canvas);
  // The enabled canvases, oldest enabling first, so drawing needs no walk over the scene. An
  // entry may have gone or be inactive since.
  const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }
  // The live screen canvases that are roots of their UI trees, bottom first: the reverse of
  // the order pointers hit them in. Fills `out`, which keeps its capacity.
  void ScreenCanvasesInDrawOrder(std::vector<Canvas*>& out) const;

 private:
  friend class InputField;

  struct Pointer {
    Vec2 position{0.0f};
    Vec2 pressPosition{0.0f};
    Ref<GameObject> pressed;  // takes down, up and click; empty once a drag has taken over
    Ref<GameObject> dragged;
    bool dragging = false;
    bool overUi = false;
    bool released = false;  // kept until the next Process for IsPointerOverUi
  };

  void PointerDown(int id, Vec2 position);
  void PointerMove(int id, Vec2 position, Vec2 delta);
  void PointerUp(int id, Vec2 position, bool click);
  void BeginDrag(int id, Vec2 delta);
  // The pointer while it is down, or nullptr.
  Pointer* Held(int id);
  static PointerEvent EventOf(int id, const Pointer& pointer, Vec2 delta);

  std::vector<Canvas*> HitOrder() const;
  // A field going inactive loses the focus without ending its edit.
  void DropFocus(const InputField& field);

  // What an automation action at a point needs: the object itself taking the press, a press
  // or drag taker inside it, or something at or above the graphic hit taking the wheel.
  enum class Reach { PressTaker, PointerTaker, WheelTaker };
  // Reasons an automation action cannot be done; empty when it can.
  std::string WhyUnreachable(const GameObject& object, Vec2 point, Reach reach) const;
  std::string WhyAutomationPointerBusy();
  UiActionResult Tap(GameObject& object, Vec2 point);

  Input* input_;  // the scene's, or null in a test world without one
  std::vector<Ref<Canvas>> canvases_;
  std::map<int, Pointer> pointers_;
  Ref<InputField> focused_;
  Ref<GameObject> automationTarget_;  // what PressAt pressed
};

}  // namespace engine
