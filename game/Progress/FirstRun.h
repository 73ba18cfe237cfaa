#pragma once

namespace engine {
class SettingsStore;
}

namespace game {

// The values a fresh installation gets before the player's first action, written once while
// "ilkkit" is 0: money to start with, the first store owned, sound and quality defaults.
void WriteGarageFirstRunValues(engine::SettingsStore& settings);

}  // namespace game
