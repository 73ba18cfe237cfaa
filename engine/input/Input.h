#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerInput.h"
#include "engine/input/Touch.h"

namespace engine {

// The kind of device the player used last. A desktop starts on the mouse and keyboard.
enum class InputDevice { MouseAndKeyboard, Touchscreen };

// This frame's touches, keys, named axes and typed text, fed by the window or the automation
// console and read by game code and the UI. Plain data: no window system behind it.
//
// A frame goes: BeginFrame(), the Feed/Set calls for the events that arrived, then the frame
// reads. Key names are case-insensitive ("w", "left shift", "escape", "space", "up").
class Input {
 public:
  static constexpr int kDefaultScreenWidth = 1920;
  static constexpr int kDefaultScreenHeight = 1080;

  // Drops ended and cancelled touches, makes the rest Stationary with no delta until they are
  // fed again, and clears the key edges, pointer events and typed text of the last frame.
  void BeginFrame();

  // A finger report; the delta is worked out here. A change of position is a move whatever the
  // phase says, so a missed Moved does not lose distance. Moved or Stationary for a finger that
  // is not down begins it; Ended or Canceled for one that is not down is ignored. A touch
  // going down or moving tells which device is in use (its source's); lifting tells nothing.
  void FeedTouch(int fingerId, Vec2 position, TouchPhase phase,
                 TouchSource source = TouchSource::Screen);
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Out of range gives a cancelled touch with finger id -1 (and an error line).
  Touch GetTouch(int index) const;
  std::span<const Touch> touches() const { return touches_; }
  const std::vector<PointerInput>& pointerInputs() const { return pointerInputs_; }

  // A key going down puts the mouse and keyboard in use; a release tells nothing (focus lost
  // releases them all).
  void SetKey(std::string_view name, bool down);
  bool GetKey(std::string_view name) const;
  bool GetKeyDown(std::string_view name) const;
  bool GetKeyUp(std::string_view name) const;

  // Axes keep their value until set again; an unknown axis reads 0.
  void SetAxis(std::string_view name, float value);
  float GetAxis(std::string_view name) const;

  // Text typed this frame (UTF-8), for the focused input field.
  void FeedText(std::string_view text) { typedText_ += text; }
  const std::string& typedText() const { return typedText_; }

  // What the player used last: a key, a mouse or a finger, as the events above tell it.
  InputDevice lastDevice() const { return lastDevice_; }
  // For events that carry no touch or key (the mouse moved with no button down).
  void UseDevice(InputDevice device) { lastDevice_ = device; }

  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  // Sizes below one pixel are refused.
  void SetScreenSize(int width, int height);

 private:
  static std::string KeyName(std::string_view name);
  Touch* FindTouch(int fingerId);
  void Report(PointerAction action, const Touch& touch, Vec2 delta);

  std::vector<Touch> touches_;
  std::vector<PointerInput> pointerInputs_;
  std::set<std::string, std::less<>> held_;
  std::set<std::string, std::less<>> pressedThisFrame_;
  std::set<std::string, std::less<>> releasedThisFrame_;
  std::map<std::string, float, std::less<>> axes_;
  std::string typedText_;
  InputDevice lastDevice_ = InputDevice::MouseAndKeyboard;
  int screenWidth_ = kDefaultScreenWidth;
  int screenHeight_ = kDefaultScreenHeight;
};

}  // namespace engine
