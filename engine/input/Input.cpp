/*
 * Collects touches, keys and axes as they are fed in and answers queries about the current frame.
 * BeginFrame must run before a frame's input is fed, since it clears the presses, releases,
 * pointer events and text of the frame before. Held keys, live touches and axis values carry over
 * until fed anew.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

namespace {

bool IsLive(const Touch& t) {
  return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}

}  // namespace

void Input::BeginFrame() {
  // An ended touch stays readable for the rest of its frame and goes here.
  std::erase_if(touches_, [](const Touch& t) { return !IsLive(t); });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0.0f);
  }
  pressedThisFrame_.clear();
  releasedThisFrame_.clear();
  pointerInputs_.clear();
  typedText_.clear();
}

Touch* Input::FindTouch(int fingerId) {
  for (Touch& t : touches_) {
    // Skips ended entries, so a finger that comes down again starts a new touch.
    if (t.fingerId == fingerId && IsLive(t)) return &t;
  }
  return nullptr;
}

void Input::Report(PointerAction action, const Touch& touch, Vec2 delta) {
  pointerInputs_.push_back(PointerInput{action, touch.fingerId, touch.position, delta});
}

void Input::FeedTouch(int fingerId, Vec2 position, TouchPhase phase, TouchSource source) {
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
    Log::Warning("touch " + std::to_string(fingerId) + " ignored: position is not a number");
    return;
  }
  if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
    UseDevice(source == TouchSource::Screen ? InputDevice::Touchscreen
                                            : InputDevice::MouseAndKeyboard);
  }
  Touch* touch = FindTouch(fingerId);
  if (!touch) {
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) return;
    // A finger lifted and put down again within one frame replaces its ended entry.
    std::erase_if(touches_, [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    // Any live phase for an unknown finger starts a touch, so a Moved whose Began was never fed
    // still reports Down.
    touches_.push_back(Touch{fingerId, position, Vec2(0.0f), TouchPhase::Began});
    Report(PointerAction::Down, touches_.back(), Vec2(0.0f));
    return;
  }
  // Taken from the last fed position, not the frame's start: moves of 3 and 4 in one frame report
  // two drags but add up to a delta of 7.
  const Vec2 step = position - touch->position;
  if (step != Vec2(0.0f)) {
    touch->position = position;
    touch->deltaPosition += step;
    // Began outlasts a move in the same frame, so code polling phases does not miss the press.
    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    Report(PointerAction::Drag, *touch, step);
  }
  // Comes after the drag, so a lift at a new position reports Drag and then Up.
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
    touch->phase = phase;
    Report(phase == TouchPhase::Ended ? PointerAction::Up : PointerAction::Cancel, *touch,
           Vec2(0.0f));
  }
}

Touch Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    Log::Error("GetTouch(" + std::to_string(index) + ") with " + std::to_string(touchCount()) +
               " touch(es) down");
    return Touch{};
  }
  return touches_[static_cast<std::size_t>(index)];
}

std::string Input::KeyName(std::string_view name) {
  std::string key(name);
  // The cast matters: tolower is undefined for negative char values.
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

void Input::SetKey(std::string_view name, bool down) {
  std::string key = KeyName(name);
  if (down) {
    UseDevice(InputDevice::MouseAndKeyboard);
    // A key already held, as with auto-repeat, is not a new press. One pressed and released within
    // a frame counts as both.
    if (held_.insert(key).second) pressedThisFrame_.insert(std::move(key));
  } else if (held_.erase(key) > 0) {
    releasedThisFrame_.insert(std::move(key));
  }
}

bool Input::GetKey(std::string_view name) const {
  return held_.contains(KeyName(name));
}

bool Input::GetKeyDown(std::string_view name) const {
  return pressedThisFrame_.contains(KeyName(name));
}

bool Input::GetKeyUp(std::string_view name) const {
  return releasedThisFrame_.contains(KeyName(name));
}

void Input::SetAxis(std::string_view name, float value) {
  if (!std::isfinite(value)) {
    Log::Warning("axis '" + std::string(name) + "' set to a non-number; it reads 0");
    // Stored as 0 rather than skipped, so the axis does not stay stuck at its former value.
    value = 0.0f;
  }
  // Axis names, unlike key names, are not lowercased.
  axes_.insert_or_assign(std::string(name), value);
}

float Input::GetAxis(std::string_view name) const {
  const auto found = axes_.find(name);
  // An axis never set reads as 0.
  return found == axes_.end() ? 0.0f : found->second;
}

void Input::SetScreenSize(int width, int height) {
  // A refused size leaves the former one in force.
  if (width < 1 || height < 1) {
    Log::Error("screen size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
    return;
  }
  screenWidth_ = width;
  screenHeight_ = height;
}

}  // namespace engine
