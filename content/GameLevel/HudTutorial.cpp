// The how-to-play viewer: one drawn page at a time, the page count, the buttons that turn the
// pages and the one that ends the tour on the last page.

#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "content/GameLevel/TutorialPages.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameLevel/GameManager.h"

namespace content {

using engine::Vec2;

void BuildTutorialViewer(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& manager = hud.manager();
  // The dimmed backdrop is what shows and hides: the HUD under the card reads as behind it, and
  // nothing there takes a tap.
  engine::Image& viewer = hud.Panel(canvas, "TutoPanel", {}, hud_style::kDimmer);
  StretchOverParent(viewer.gameObject());
  engine::Image& card =
      hud.Panel(viewer.transform(), "TutoKart", {{0.5f, 0.5f}, {0.0f, 0.0f}, {1560.0f, 1000.0f}});
  engine::Transform& at = card.transform();

  manager.TutoSprites = TutorialPages();
  // The pages are 16:9, as is their frame.
  engine::Image& page = hud.Panel(at, "Tutoimg", {{0.5f, 1.0f}, {0.0f, -40.0f}, {1280.0f, 720.0f}},
                                  engine::Color::white);
  page.raycastTarget = false;
  page.sprite = manager.TutoSprites.front();
  manager.Tutoimg = engine::Ref<engine::Image>(page);

  manager.TutoimgSayText = engine::Ref<engine::Text>(
      hud.Label(at, "TutoimgSayText", {{0.5f, 0.0f}, {0.0f, 70.0f}, {240.0f, 80.0f}}, "1/21",
                hud_style::kTitleFont));
  engine::Button& previous =
      hud.TextButton(at, "TutoOncekiBtn", {{0.5f, 0.0f}, {-260.0f, 60.0f}, {200.0f, 100.0f}}, "<");
  previous.onClick.AddCall(manager, "TutoOnceki");
  previous.gameObject().SetActive(false);  // the viewer opens on the first page
  manager.TutoOncekiBtn = engine::Ref<engine::GameObject>(previous.gameObject());
  // The last page has no next button; the finish button under it shows there instead. A
  // little smaller, it stays wholly covered on every other page.
  constexpr HudPlace kNext{{0.5f, 0.0f}, {260.0f, 60.0f}, {200.0f, 100.0f}};
  engine::Button& finish =
      hud.TextButton(at, "TutoBitirBtn",
                     {kNext.anchor, kNext.position + Vec2(0.0f, 4.0f), kNext.size - Vec2(8.0f)},
                     "Done", hud_style::kConfirm);
  SetActiveOnClick(finish, viewer.gameObject(), false);
  engine::Button& next = hud.TextButton(at, "TutoSonrakiBtn", kNext, ">");
  next.onClick.AddCall(manager, "TutoSonraki");
  manager.TutoSonrakiBtn = engine::Ref<engine::GameObject>(next.gameObject());

  hud.CloseButton(at, "TutoKapatBtn", viewer.gameObject());

  viewer.gameObject().SetActive(false);
  hud.SetTutorialViewer(viewer.gameObject());
}

}  // namespace content
