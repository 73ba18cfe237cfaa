#pragma once

#include <string>

#include "engine/render/Color.h"
#include "packages/ads/AdTypes.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace ads {

class AdPanel;

// One advertisement of the offline network's inventory, made up for it.
struct Creative {
  const char* brand;
  const char* line;
  const char* action;
  engine::Color color;
};
const Creative& CreativeFor(int served);

enum class FullScreenKind { Rewarded, Interstitial };

// The opaque full-screen card of an advertisement with its countdown and its close button,
// hidden until the countdown is over. Named RewardedAdPanel or InterstitialAdPanel.
AdPanel& BuildFullScreenAd(engine::Transform& overlay, FullScreenKind kind,
                           const Creative& creative, float seconds);

// A banner strip of `size` points at the top or the bottom of the screen, named BannerAd.
engine::GameObject& BuildBanner(engine::Transform& overlay, const Creative& creative, AdSize size,
                                AdPosition position);

// The consent form: its buttons are ConsentAcceptBtn, ConsentRejectBtn and ConsentCloseBtn.
struct ConsentFormView {
  engine::GameObject* root;
  engine::Button* accept;
  engine::Button* reject;
  engine::Button* close;
};
ConsentFormView BuildConsentForm(engine::Transform& overlay);

}  // namespace ads
