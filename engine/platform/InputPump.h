#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/platform/MouseDrag.h"
#include "engine/platform/WindowOptions.h"

union SDL_Event;

namespace engine {

class Input;

// Turns SDL events into the engine's input. The left mouse button is touch 0 (and so the UI
// pointer); real fingers are touches from kFirstFingerId on, each keeping its id while down.
// Positions become drawable pixels with the origin at the bottom-left. Keys get the names
// Input expects ("w", "left shift", "escape", "f12"), typed text goes to the focused field.
// Plain data in, plain data out: no window is needed to feed it events.
class InputPump {
 public:
  static constexpr int kMouseFingerId = 0;
  static constexpr int kFirstFingerId = 1;

  // Asked at each left-button press with its screen point: true keeps that press and its drag
  // from the touch path, for TakeMouseDrag.
  using MouseClaim = std::function<bool(Vec2 screen)>;

  void SetMouseClaim(MouseClaim claim) { claim_ = std::move(claim); }
  // Window size (what mouse events count in) and drawable size (pixels); sets the screen size.
  void SetViewport(PixelSize window, PixelSize drawable, Input& input);

  void Handle(const SDL_Event& event, Input& input);
  // Lifts every finger and key this pump put down (focus lost: their releases would never
  // come).
  void ReleaseAll(Input& input);
  // Forgets what is down without telling anyone: the input it fed is gone.
  void Reset();

  // The claimed drag since the last take.
  MouseDrag TakeMouseDrag();

 private:
  Vec2 PixelsPerWindowUnit() const;
  Vec2 ToScreen(float windowX, float windowY) const;
  void MouseButton(Vec2 screen, bool down, Input& input);
  void MouseMotion(Vec2 screen, Vec2 windowDelta, Input& input);
  void Finger(std::int64_t device, std::int64_t finger, Vec2 normalized, int type, Input& input);
  void Key(int scancode, bool down, Input& input);

  MouseClaim claim_;
  PixelSize window_{1, 1};
  PixelSize drawable_{1, 1};
  bool mouseDown_ = false;
  bool mouseClaimed_ = false;
  Vec2 mousePosition_{0.0f};
  Vec2 claimedDelta_{0.0f};
  float wheel_ = 0.0f;
  std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;  // (device, finger) -> id
  std::set<std::string, std::less<>> keysDown_;
};

}  // namespace engine
