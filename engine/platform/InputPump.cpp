/*
 * Sorts SDL events by type and feeds them to Input as touches, key states and text. Mouse and
 * finger positions are first scaled with the sizes SetViewport last stored. The pump remembers the
 * fingers, keys and button it has put down, so ReleaseAll can end what is still held. A press
 * taken by the claim callback feeds no touch; its motion gathers, as wheel turns do, until
 * TakeMouseDrag hands it over.
 */
#include "engine/platform/InputPump.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/input/Input.h"

namespace engine {

namespace {

// SDL's scancode names lower-cased are the names Input uses ("left shift", "return", "f11").
// Scancodes, not key codes: walking keys stay where WASD sits on any keyboard layout.
std::string KeyName(SDL_Scancode scancode) {
  std::string name = SDL_GetScancodeName(scancode);
  // tolower is undefined for negative values, which a plain char can hold, hence the cast through
  // unsigned char.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

Vec2 TouchPosition(const Input& input, int fingerId, Vec2 otherwise) {
  for (const Touch& t : input.touches()) {
    if (t.fingerId == fingerId) return t.position;
  }
  return otherwise;
}

}  // namespace

void InputPump::SetViewport(PixelSize window, PixelSize drawable, Input& input) {
  // Empty sizes are ignored and the last good ones stay, so PixelsPerWindowUnit never divides by
  // zero.
  if (window.width < 1 || window.height < 1 || drawable.width < 1 || drawable.height < 1) return;
  window_ = window;
  drawable_ = drawable;
  input.SetScreenSize(drawable.width, drawable.height);
}

Vec2 InputPump::PixelsPerWindowUnit() const {
  return {static_cast<float>(drawable_.width) / static_cast<float>(window_.width),
          static_cast<float>(drawable_.height) / static_cast<float>(window_.height)};
}

Vec2 InputPump::ToScreen(float windowX, float windowY) const {
  const Vec2 scale = PixelsPerWindowUnit();
  // Mouse events count y downwards from the top, so it is flipped. With a 1280x720 window and a
  // 2560x1440 drawable, (100, 50) becomes (200, 1340).
  return {windowX * scale.x, static_cast<float>(drawable_.height) - windowY * scale.y};
}

void InputPump::Handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events too; their mouse copies would press twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      MouseButton(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                  event.type == SDL_MOUSEBUTTONDOWN, input);
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      MouseMotion(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                  Vec2(event.motion.xrel, event.motion.yrel), input);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      Finger(event.tfinger.touchId, event.tfinger.fingerId, Vec2(event.tfinger.x, event.tfinger.y),
             static_cast<int>(event.type), input);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat) return;
      Key(event.key.keysym.scancode, event.type == SDL_KEYDOWN, input);
      return;
    case SDL_MOUSEWHEEL:
      wheel_ += event.wheel.preciseY;
      return;
    case SDL_TEXTINPUT:
      input.FeedText(event.text.text);
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll(input);
      return;
    default:
      return;
  }
}

void InputPump::MouseButton(Vec2 screen, bool down, Input& input) {
  if (down) {
    // A second press before the release is dropped. Because of this check mouseDown_ and
    // mouseClaimed_ are never both true.
    if (mouseDown_ || mouseClaimed_) return;
    input.UseDevice(InputDevice::MouseAndKeyboard);  // a claimed press feeds no touch
    mousePosition_ = screen;
    if (claim_ && claim_(screen)) {
      mouseClaimed_ = true;
      return;
    }
    mouseDown_ = true;
    input.FeedTouch(kMouseFingerId, screen, TouchPhase::Began, TouchSource::Emulated);
    return;
  }
  // A claimed press began no touch, so its release ends none. claimedDelta_ is kept, so the last
  // motion can still be taken after the button is up.
  if (mouseClaimed_) {
    mouseClaimed_ = false;
  } else if (mouseDown_) {
    mouseDown_ = false;
    input.FeedTouch(kMouseFingerId, screen, TouchPhase::Ended, TouchSource::Emulated);
  }
}

void InputPump::MouseMotion(Vec2 screen, Vec2 windowDelta, Input& input) {
  input.UseDevice(InputDevice::MouseAndKeyboard);
  mousePosition_ = screen;
  if (mouseClaimed_) {
    const Vec2 scale = PixelsPerWindowUnit();
    // The delta is scaled but not offset, and y changes sign: at two pixels per unit, (3, -2)
    // becomes (6, 4).
    claimedDelta_ += Vec2(windowDelta.x * scale.x, -windowDelta.y * scale.y);
  } else if (mouseDown_) {
    input.FeedTouch(kMouseFingerId, screen, TouchPhase::Moved, TouchSource::Emulated);
  }
}

void InputPump::Finger(std::int64_t device, std::int64_t finger, Vec2 normalized, int type,
                       Input& input) {
  // SDL gives finger positions as fractions from the top-left: y 0.25 on a 1440-pixel-high
  // drawable lands at 1080 from the bottom.
  const Vec2 screen(normalized.x * static_cast<float>(drawable_.width),
                    (1.0f - normalized.y) * static_cast<float>(drawable_.height));
  const auto key = std::make_pair(device, finger);
  auto found = fingers_.find(key);
  // A finger first heard of moving (it went down before the window had focus) begins there.
  if (type == SDL_FINGERDOWN || (type == SDL_FINGERMOTION && found == fingers_.end())) {
    if (found != fingers_.end()) return;
    // The lowest id no finger holds, so ids stay small however many touches come and go.
    int id = kFirstFingerId;
    // With ids 1 and 3 held, the next finger gets 2.
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
      ++id;
    }
    fingers_.emplace(key, id);
    input.FeedTouch(id, screen, TouchPhase::Began);
    return;
  }
  // Lifting a finger that is not in the map, as after ReleaseAll, feeds nothing.
  if (found == fingers_.end()) return;
  // The id is copied because the erase below invalidates the iterator.
  const int id = found->second;
  if (type == SDL_FINGERUP) {
    fingers_.erase(found);
    input.FeedTouch(id, screen, TouchPhase::Ended);
  } else {
    input.FeedTouch(id, screen, TouchPhase::Moved);
  }
}

void InputPump::Key(int scancode, bool down, Input& input) {
  std::string name = KeyName(static_cast<SDL_Scancode>(scancode));
  // SDL returns an empty name for scancodes it has no name for; those keys are left out.
  if (name.empty()) return;
  input.SetKey(name, down);
  if (down) {
    keysDown_.insert(std::move(name));
  } else {
    keysDown_.erase(name);
  }
}

void InputPump::ReleaseAll(Input& input) {
  if (mouseDown_) {
    // The touch is cancelled where Input last had it, so the cancel adds no movement of its own.
    input.FeedTouch(kMouseFingerId, TouchPosition(input, kMouseFingerId, mousePosition_),
                    TouchPhase::Canceled, TouchSource::Emulated);
  }
  for (const auto& [key, id] : fingers_) {
    input.FeedTouch(id, TouchPosition(input, id, Vec2(0.0f)), TouchPhase::Canceled);
  }
  for (const std::string& name : keysDown_) input.SetKey(name, false);
  // This comes last because the loops above read the records it clears. It also drops a claimed
  // drag and any wheel turn not yet taken.
  Reset();
}

void InputPump::Reset() {
  mouseDown_ = false;
  mouseClaimed_ = false;
  claimedDelta_ = Vec2(0.0f);
  wheel_ = 0.0f;
  fingers_.clear();
  keysDown_.clear();
}

// Motion and wheel are handed over once: a second take without new events returns zero for both,
// while the held flag and position stay current.
MouseDrag InputPump::TakeMouseDrag() {
  const MouseDrag drag{mouseClaimed_, claimedDelta_, mousePosition_, wheel_};
  claimedDelta_ = Vec2(0.0f);
  wheel_ = 0.0f;
  return drag;
}

}  // namespace engine
