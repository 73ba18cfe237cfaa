#include "content/GameLevel/GameLevelParts.h"
#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/GameLevel/GameManager.h"

namespace content {

namespace {

// Popups lie over the HUD; the start fade lies over everything, panels other parts of the
// level add later included.
constexpr int kPopupSortingOrder = 10;
constexpr int kFadeSortingOrder = 100;

engine::Transform& BuildCanvas(HudBuilder& hud, std::string name, int sortingOrder) {
  engine::GameObject& canvas = hud.scene().CreateObject(std::move(name));
  canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  return canvas.transform();
}

void BuildFadeCover(HudBuilder& hud, engine::Transform& canvas) {
  engine::Image& cover = hud.Panel(canvas, "SiyahEkran", {}, engine::Color::black);
  StretchOverParent(cover.gameObject());
  cover.gameObject().SetActive(false);
  hud.manager().SiyahEkran = engine::Ref<engine::GameObject>(cover.gameObject());
}

}  // namespace

void BuildHud(engine::Scene& scene, game::GameManager& manager) {
  HudBuilder hud(scene, manager);
  engine::Transform& popups = BuildCanvas(hud, "PopupCanvas", kPopupSortingOrder);
  BuildTutorialViewer(hud, popups);

  engine::Transform& main = BuildCanvas(hud, "HudCanvas", 0);
  BuildTouchControls(hud, main);
  BuildDrivingControls(hud, main);
  BuildStatusBar(hud, main);
  engine::GameObject& help = BuildHelp(hud, main, popups);
  BuildPlacementPanels(hud, main);
  BuildCargoControls(hud, main);
  // Over the courier button, which the stock list covers while a fixture is arranged.
  BuildShelfPanels(hud, main);
  BuildStaffControls(hud);
  BuildTablet(hud, main);
  BuildWarningBanner(hud, main);

  BuildFuelPanels(hud, main, popups);
  BuildPopups(hud, popups);
  BuildFinishPanel(hud, popups);
  // Esc shows the help over whatever popup is open, the welcome of the first run included.
  help.transform().SetSiblingIndex(popups.childCount() - 1);
  BuildFadeCover(hud, BuildCanvas(hud, "FadeCanvas", kFadeSortingOrder));
}

}  // namespace content
