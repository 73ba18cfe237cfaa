#include "game/Garage/Purchase.h"

#include "engine/storage/SettingsStore.h"
#include "game/Progress/Keys.h"

namespace game {

bool BuyWithMoney(engine::SettingsStore& settings, int price, std::string_view owned) {
  const int money = settings.GetInt(keys::Para);
  if (price < 0 || money < price) return false;
  // What was written before belongs to its own change: saved first, it cannot be split from
  // or joined to this one.
  settings.Commit();
  settings.SetInt(keys::Para, money - price);
  settings.SetInt(owned, 1);
  settings.Commit();
  return true;
}

}  // namespace game
