#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ads {

// The countdown of a full-screen advertisement on screen. Counts unscaled time, so an
// advertisement watched while the game is stopped still ends; its close button shows only once
// the countdown is over.
class AdPanel : public engine::Component {
  DK_COMPONENT(AdPanel, engine::Component)
 public:
  float remaining = 0.0f;  // seconds of the countdown left
  float duration = 0.0f;
  // The showing ends by itself, unfinished, once `remaining` falls to this; below 0 never.
  float dismissAt = -1.0f;
  std::string countingText;  // before the seconds left: "Reward in "
  std::string doneText;      // once the countdown is over
  engine::Ref<engine::Text> countdownText;
  engine::Ref<engine::Image> progressBar;
  engine::Ref<engine::GameObject> closeButton;
  std::function<void()> onCountdownEnd;
  std::function<void(bool finished)> onClosed;  // finished: the countdown had ended

  bool countdownDone() const { return done_; }
  // The close button: refused while the countdown runs.
  void Close();
  void Update() override;

 private:
  void ShowProgress();
  void End(bool finished);

  bool done_ = false;
  bool ended_ = false;
};

}  // namespace ads
