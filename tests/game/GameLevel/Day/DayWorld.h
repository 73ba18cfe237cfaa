#pragma once

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/storage/SettingsStore.h"
#include "game/Customers/MusteriSpawner.h"
#include "game/GameLevel/GameManager.h"
#include "tests/support/TempDir.h"

namespace daytest {

// A game level cut down to what opening the shop and the day's end touch: the open/close
// sign, the placement panel, the finish panel with its labels and chart, the store's customer
// spawner and the sound slots, started in a fresh data folder.
class DayWorld {
 public:
  DayWorld();

  engine::Application& app() { return app_; }
  engine::SettingsStore& settings() { return app_.settings(); }
  game::GameManager& manager() { return *manager_; }
  game::MusteriSpawner& spawner() { return *manager_->musteriSpawner; }

  // Register and display-shelf target points, as the rebuild from placed objects finds them.
  void Furnish(int registers, int displayShelves);
  // `hired` cashiers hired and `atWork` registers with a cashier standing at them.
  void StaffAtWork(int atWork, int hired);
  bool SignShowsOpen() const;  // MarketKilitImg[1] shown and [0] hidden
  const std::string& Shown(const game::LabelRef& label) const;  // the label's text
  std::vector<std::string> TakePlayed();
  void Wait(float seconds);  // of scaled game time, in whole frames

 private:
  testsupport::TempDir folder_;
  engine::Application app_;
  game::GameManager* manager_ = nullptr;
};

}  // namespace daytest
