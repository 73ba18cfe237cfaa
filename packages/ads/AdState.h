#pragma once

#include <optional>
#include <string_view>

namespace ads {

// The life of one full-screen advertisement, from its load to its release.
enum class AdState { Loading, Loaded, FailedToLoad, Showing, Closed, Destroyed };
enum class AdEvent { LoadSucceeded, LoadFailed, Show, Close, Destroy };

// The state `event` leads to from `state`, or none when the advertisement refuses it there (an
// advertisement shows once, only once loaded; a released one does nothing more).
std::optional<AdState> NextAdState(AdState state, AdEvent event);

std::string_view ToString(AdState state);

}  // namespace ads
