/*
 * Decides which state an event leads to and gives each state a lower-case name. Nothing is stored
 * here: the caller keeps the state and replaces it only when a value comes back. An empty result
 * means the event is refused.
 */
#include "packages/ads/AdState.h"

namespace ads {

std::optional<AdState> NextAdState(AdState state, AdEvent event) {
  // Tested before the switch so that even a second Destroy is refused; from the other states
  // Destroy succeeds.
  if (state == AdState::Destroyed) return std::nullopt;
  switch (event) {
    case AdEvent::LoadSucceeded:
      if (state == AdState::Loading) return AdState::Loaded;
      break;
    case AdEvent::LoadFailed:
      if (state == AdState::Loading) return AdState::FailedToLoad;
      break;
    case AdEvent::Show:
      if (state == AdState::Loaded) return AdState::Showing;
      break;
    case AdEvent::Close:
      if (state == AdState::Showing) return AdState::Closed;
      break;
    case AdEvent::Destroy:
      return AdState::Destroyed;
  }
  return std::nullopt;
}

std::string_view ToString(AdState state) {
  switch (state) {
    case AdState::Loading:
      return "loading";
    case AdState::Loaded:
      return "loaded";
    case AdState::FailedToLoad:
      return "failed to load";
    case AdState::Showing:
      return "showing";
    case AdState::Closed:
      return "closed";
    case AdState::Destroyed:
      return "destroyed";
  }
  return "unknown";
}

}  // namespace ads
