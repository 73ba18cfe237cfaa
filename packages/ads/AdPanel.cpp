/*
 * Counts an advertisement down each frame and ends it once, either early through dismissAt or
 * through Close after the countdown. Reaching zero only unlocks the close button; the panel stays
 * until Close is called.
 */
#include "packages/ads/AdPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ads {

namespace {
constexpr float kEpsilon = 1e-4f;
}

DK_REFLECT(AdPanel) {
  DK_OP(Close);
  DK_OP(countdownDone);
  DK_FIELD(remaining);
  DK_FIELD(duration);
}

void AdPanel::Update() {
  if (ended_ || done_) return;
  remaining = std::max(0.0f, remaining - time().unscaledDeltaTime());
  // Checked before completion, so an early end reports false: 30 s with dismissAt 5 closes after
  // about 25 s.
  if (dismissAt >= 0.0f && remaining <= dismissAt) {
    End(false);
    return;
  }
  // Frame times do not add up exactly: a hair left is none.
  if (remaining <= kEpsilon) remaining = 0.0f;
  ShowProgress();
  if (remaining > 0.0f) return;
  // Set before the callback, so that onCountdownEnd may itself call Close.
  done_ = true;
  if (countdownText) countdownText->SetText(doneText);
  if (closeButton) closeButton->SetActive(true);
  if (onCountdownEnd) onCountdownEnd();
}

void AdPanel::ShowProgress() {
  if (countdownText) {
    // Rounded up, so 4.2 shows 5 and 0 appears only at the end.
    const int seconds = static_cast<int>(std::ceil(remaining));
    countdownText->SetText(countingText + std::to_string(seconds) + " s");
  }
  if (progressBar && duration > 0.0f) progressBar->SetFillAmount(1.0f - remaining / duration);
}

void AdPanel::Close() {
  if (done_) End(true);
}

void AdPanel::End(bool finished) {
  if (ended_) return;
  // Set first, so a Close from within onClosed does nothing.
  ended_ = true;
  scene().Destroy(gameObject());
  if (onClosed) onClosed(finished);
}

}  // namespace ads
