/*
 * Shows the panel and reports its closing; the stored lambda holds a shared pointer, keeping the
 * advertisement alive meanwhile.
 */
#include "packages/ads/InterstitialAd.h"

#include "packages/ads/AdPanel.h"

namespace ads {

void InterstitialAd::Show() {
  AdPanel* panel = BeginShow(FullScreenKind::Interstitial, kSeconds);
  if (!panel) return;
  panel->onClosed = [self = std::static_pointer_cast<InterstitialAd>(shared_from_this())](bool) {
    self->ReportClosed({});
  };
}

}  // namespace ads
