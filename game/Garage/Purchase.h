#pragma once

#include <string_view>

namespace engine {
class SettingsStore;
}

namespace game {

// A purchase of something kept under one settings key: the price comes off "Para" and `owned`
// is set to 1 as one change. Both are committed together at once, before anything else is
// written, so a crash or a full disk can never keep the money spent without the purchase, or
// the purchase without its price. False, and nothing written, when "Para" is short of `price`.
bool BuyWithMoney(engine::SettingsStore& settings, int price, std::string_view owned);

}  // namespace game
