#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "game/GameLevel/GameManager.h"
#include "game/Reklam/reklamkontrol.h"

namespace reklamtest {

inline constexpr int kGarage = 0;
inline constexpr int kGameLevel = 1;

// The level's controller with the fuel code's refill: it counts the refills and keeps the
// thread the last one ran on.
class BenzinliGameManager : public game::GameManager {
  DK_COMPONENT(BenzinliGameManager, game::GameManager)
 public:
  void BenzinEkle();
  int dolumlar = 0;
  std::thread::id dolumThread;
};

// A scene with the advertising controller and the labels its rewards write: in the garage its
// money label, in the game level a GameManager (held still: only its labels are used) with the
// HUD's, the finish panel's and the cargo panel's, and a fuel refill that counts itself.
// `setup` settings are written before the scene loads, so they choose what its first loads do.
class AdsLevel {
 public:
  using Settings = std::vector<std::pair<std::string_view, std::string>>;
  explicit AdsLevel(int buildIndex, const Settings& setup = {});

  engine::Application& app() { return *app_; }
  engine::Scene& scene() { return *app_->scene(); }
  engine::SettingsStore& settings() { return app_->settings(); }
  game::reklamkontrol& reklam();
  game::GameManager* manager();     // none in the garage
  BenzinliGameManager* benzinli();  // none in the garage
  const std::string& TextOf(std::string_view name);
  bool Shown(std::string_view name) { return scene().Find(name) != nullptr; }
  int Money() { return settings().GetInt("Para"); }

  void Step(int frames = 1) { app_->Step(frames); }
  void Wait(float seconds);
  // Both advertisements loaded.
  void WaitForLoads();
  // Shows the rewarded advertisement, waits out its countdown and closes it as the player does;
  // false when nothing showed.
  bool WatchRewarded();

 private:
  std::unique_ptr<engine::Application> app_;
};

}  // namespace reklamtest
