// The tablet's advertising page: the customer boost bought so far and the three packages.

#include <algorithm>
#include <string>

#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/GameLevel/GameManager.h"

namespace content {

// Expects the manager's ReklamEffectleri to be filled already, because its size decides how many
// buttons are made. The index i ties together a package's button, effect, price and purchase call.
void BuildAdsPage(HudBuilder& hud, engine::Transform& page) {
  game::GameManager& manager = hud.manager();
  const engine::TextAlignment left = engine::TextAlignment::MiddleLeft;
  hud.Title(page, "ReklamMenuTitle", "Advertising", left);
  hud.Label(page, "TotalEffectTitle", {{0.0f, 1.0f}, {40.0f, -100.0f}, {420.0f, 60.0f}},
            "More customers:", hud_style::kBodyFont, left);
  engine::Text& effect =
      hud.Label(page, "TotalEffectText", {{0.0f, 1.0f}, {470.0f, -100.0f}, {200.0f, 60.0f}}, "%0",
                hud_style::kTitleFont, left);
  effect.color = hud_style::kMoney;
  // The label starts at %0; this reference gives the manager access to it for later updates.
  manager.TotalEffectText = engine::Ref<engine::Text>(effect);

  // Each button buys its package; IlanKilitAyarla hides it once bought.
  const HudGrid row{{40.0f, 200.0f}, {340.0f, 220.0f}, {25.0f, 0.0f}};
  // Emptied first so that position i in the list is the button of package i, even if the page is
  // built again.
  manager.ReklamAlButonlar.clear();
  for (int i = 0; i < static_cast<int>(manager.ReklamEffectleri.size()); ++i) {
    const std::string index = "[" + std::to_string(i) + "]";
    const HudPlace place = row.Cell(i, 0);
    engine::Button& button = hud.Button(page, "ReklamAlButonlar" + index, place);
    // The operation is given by name as a string, so renaming it on the manager means changing it
    // here too.
    button.onClick.AddCall(manager, "MusteriReklamBuy", i);
    // Half the button's height less 10, so the effect above and the price below fit without
    // overlapping: a 340 by 220 cell gives each label 320 by 100.
    const engine::Vec2 half{place.size.x - 20.0f, place.size.y / 2.0f - 10.0f};
    hud.Label(button.transform(), "ReklamEffectText" + index, {{0.5f, 1.0f}, {0.0f, -10.0f}, half},
              "+%" + std::to_string(manager.ReklamEffectleri[static_cast<std::size_t>(i)]),
              hud_style::kTitleFont);
    hud.Label(button.transform(), "ReklamFiyatText" + index, {{0.5f, 0.0f}, {0.0f, 10.0f}, half},
              hud.Money(game::GameManager::ReklamVermeFiyati(i)), hud_style::kBodyFont)
        .color = hud_style::kMoney;
    manager.ReklamAlButonlar.emplace_back(button.gameObject());
  }
}

}  // namespace content
