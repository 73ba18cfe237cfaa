// The controls for buying, moving and arranging store objects on foot.

#include "content/GameLevel/HudLayout.h"
#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameLevel/GameManager.h"

namespace content {

namespace {

// Lays two button panels over the same strip at the bottom of the screen: one offers to move or
// arrange a placed object, the other turns, places or deletes it. Clicks reach the GameManager
// through method names given as strings, so a method renamed there must be renamed here. Both
// panels start inactive, and the manager's fields keep hold of them so that later code can switch
// them.
constexpr int kTurnDegrees = 90;

// Both stand at the bottom between the touch controls, under the fixture in view.
HudPlace BetweenTheSticks(float width) {
  return {{0.0f, 0.0f},
          {hud_layout::kBetweenSticksLeft + (hud_layout::kBetweenSticksWidth - width) / 2, 40.0f},
          {width, 150.0f}};
}

void BuildEditPrompt(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& manager = hud.manager();
  engine::Image& panel = hud.Panel(canvas, "NesneDuzenlemePanel", BetweenTheSticks(620.0f));
  // Two 280 wide buttons, the 20 gap and a 20 margin at each end make up the panel's 620.
  const HudGrid buttons{{20.0f, 20.0f}, {280.0f, 110.0f}, {20.0f, 0.0f}};
  hud.TextButton(panel.transform(), "NesneDuzenleBtn", buttons.Cell(0, 0), "Move")
      .onClick.AddCall(manager, "NesneDuzenle");
  engine::Button& arrange = hud.TextButton(panel.transform(), "RafDuzenleBtn", buttons.Cell(1, 0),
                                           "Arrange", hud_style::kConfirm);
  // Added ahead of the listener, which reads StokSanalNesne to learn whether this call began
  // arranging.
  arrange.onClick.AddCall(manager, "RafDuzenle", false);
  // The list comes up only when arranging began: a fixture that cannot be arranged gets none.
  arrange.onClick.AddListener([owner = engine::Ref<game::GameManager>(manager)] {
    if (!owner || !owner->StokSanalNesne) return;
    // The panels are looked up at the click, since their fields may still be unset while this is
    // built.
    if (owner->StokDepoPanel) owner->StokDepoPanel->SetActive(true);
    if (owner->NesneDuzenlemePanel) owner->NesneDuzenlemePanel->SetActive(false);
  });
  panel.gameObject().SetActive(false);
  manager.NesneDuzenlemePanel = engine::Ref<engine::GameObject>(panel.gameObject());
}

void BuildPlacementControls(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& manager = hud.manager();
  engine::Image& panel = hud.Panel(canvas, "NesneBuildPanel", BetweenTheSticks(770.0f));
  // Four cells of 172, three gaps of 14 and two margins of 20 fill the 770.
  const HudGrid row{{20.0f, 20.0f}, {172.0f, 110.0f}, {14.0f, 0.0f}};
  engine::Transform& at = panel.transform();
  hud.TextButton(at, "NesneDondurSolBtn", row.Cell(0, 0), "< Turn")
      .onClick.AddCall(manager, "NesneDondur", -kTurnDegrees);
  hud.TextButton(at, "NesneUretimOnaylaBtn", row.Cell(1, 0), "Place", hud_style::kConfirm)
      .onClick.AddCall(manager, "NesneUretimOnayla");
  hud.TextButton(at, "NesneDondurSagBtn", row.Cell(2, 0), "Turn >")
      .onClick.AddCall(manager, "NesneDondur", kTurnDegrees);
  hud.TextButton(at, "NesneYokEtBtn", row.Cell(3, 0), "Delete", hud_style::kDanger)
      .onClick.AddCall(manager, "NesneYokEt");
  panel.gameObject().SetActive(false);
  manager.NesneBuildPanel = engine::Ref<engine::GameObject>(panel.gameObject());
}

}  // namespace

void BuildPlacementPanels(HudBuilder& hud, engine::Transform& canvas) {
  BuildEditPrompt(hud, canvas);
  BuildPlacementControls(hud, canvas);
}

}  // namespace content
