/*
 * Checks the advertisement state machine against a table of state, event and expected next state.
 * NextAdState gets both inputs as arguments, so the rows do not build on one another and can be
 * added or moved freely.
 */
#include <gtest/gtest.h>

#include <optional>

#include "packages/ads/AdState.h"

namespace {

using ads::AdEvent;
using ads::AdState;

// An empty `to` means that the event is refused in that state, which differs from a move back into
// the same state.
struct Step {
  AdState from;
  AdEvent event;
  std::optional<AdState> to;
};

// Destroy is accepted while loading, while showing and after closing, but a second Destroy is
// refused like any other event tried on a destroyed ad.
TEST(AdState, LoadsShowsOnceClosesAndStaysReleased) {
  const Step steps[] = {
      {AdState::Loading, AdEvent::LoadSucceeded, AdState::Loaded},
      {AdState::Loading, AdEvent::LoadFailed, AdState::FailedToLoad},
      {AdState::Loading, AdEvent::Show, std::nullopt},  // nothing to show yet
      {AdState::Loaded, AdEvent::Show, AdState::Showing},
      {AdState::Loaded, AdEvent::LoadSucceeded, std::nullopt},
      {AdState::Loaded, AdEvent::Close, std::nullopt},
      {AdState::FailedToLoad, AdEvent::Show, std::nullopt},
      {AdState::FailedToLoad, AdEvent::LoadSucceeded, std::nullopt},  // a late fill is dropped
      {AdState::Showing, AdEvent::Show, std::nullopt},                // an advertisement shows once
      {AdState::Showing, AdEvent::Close, AdState::Closed},
      {AdState::Closed, AdEvent::Show, std::nullopt},
      {AdState::Closed, AdEvent::Close, std::nullopt},
      {AdState::Loading, AdEvent::Destroy, AdState::Destroyed},
      {AdState::Showing, AdEvent::Destroy, AdState::Destroyed},
      {AdState::Closed, AdEvent::Destroy, AdState::Destroyed},
      {AdState::Destroyed, AdEvent::Show, std::nullopt},
      {AdState::Destroyed, AdEvent::Close, std::nullopt},
      {AdState::Destroyed, AdEvent::Destroy, std::nullopt},
  };
  for (const Step& step : steps) {
    // A failing row is named by its state and the event's number.
    EXPECT_EQ(ads::NextAdState(step.from, step.event), step.to)
        << ads::ToString(step.from) << " + event " << static_cast<int>(step.event);
  }
}

}  // namespace
