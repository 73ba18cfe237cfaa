#pragma once

namespace game {

// What the garage asks of the scene's advertising controller (reklamkontrol): the money offer
// shows a rewarded advertisement through it. The advertising controller implements it; until
// it is in the garage, ReklamYok stands in.
class ReklamKontrolArayuzu {
 public:
  virtual ~ReklamKontrolArayuzu() = default;
  virtual void ShowRewardedAd() = 0;
};

}  // namespace game
