/*
 * Drives the shared life of full-screen advertisements through NextAdState, which alone decides
 * each state change. A refused event is ignored, so a second Destroy changes nothing. BeginShow
 * and ReportClosed mark the start and the end of the time on screen.
 */
#include "packages/ads/FullScreenAd.h"

#include "packages/ads/AdPanel.h"
#include "packages/ads/MobileAds.h"

namespace ads {

void FullScreenAd::Apply(AdEvent event) {
  if (auto next = NextAdState(state_, event)) state_ = *next;
}

void FullScreenAd::Loaded(int served) {
  Apply(AdEvent::LoadSucceeded);
  served_ = served;
  response_ = {"offline-" + std::to_string(served), "OfflineNetwork"};
}

void FullScreenAd::Destroy() {
  Apply(AdEvent::Destroy);
}

AdPanel* FullScreenAd::BeginShow(FullScreenKind kind, float seconds) {
  if (!CanShowAd()) return nullptr;
  Apply(AdEvent::Show);
  AdPanel& panel = BuildFullScreenAd(sdk_.overlay(), kind, CreativeFor(served_), seconds);
  // Half way through, as a player leaving the advertisement would.
  if (outcome_ == AdOutcome::ClosedEarly) panel.dismissAt = seconds / 2.0f;
  return &panel;
}

void FullScreenAd::ReportClosed(std::function<void()> after) {
  // After a Destroy during the show this event is refused and the state stays Destroyed, but the
  // closed handler is still scheduled.
  Apply(AdEvent::Close);
  sdk_.Schedule(0, {}, [after = std::move(after), closed = OnAdFullScreenContentClosed] {
    if (closed) closed();
    if (after) after();
  });
}

}  // namespace ads
