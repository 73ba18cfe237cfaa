/*
 * Wires advertisement calls onto buttons that other HUD code has already created, looking up the
 * scene's reklamkontrol anew for each button; when there is none, a warning is logged and the
 * button is left without those calls.
 */
#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameLevel/GameManager.h"
#include "game/Reklam/ReklamTeklifi.h"
#include "game/Reklam/reklamkontrol.h"

namespace content {

namespace {

game::reklamkontrol* Reklam(HudBuilder& hud) {
  auto* reklam = hud.scene().FindObjectOfType<game::reklamkontrol>(true);
  if (!reklam) engine::Log::Warning("An advertisement button, but the scene has no reklamkontrol");
  return reklam;
}

}  // namespace

// The manager is given hangiOdul first, so the choice is made before the ad is requested. Without
// a reklamkontrol the function returns early and not even that call is added.
void OfferRewardedAd(HudBuilder& hud, engine::Button& button, int hangiOdul) {
  game::reklamkontrol* reklam = Reklam(hud);
  if (!reklam) return;
  button.onClick.AddCall(hud.manager(), "HangiOdulSec", hangiOdul);
  button.onClick.AddCall(*reklam, "hideBanner");
  button.onClick.AddCall(*reklam, "ShowRewardedAd");
}

void HideBannerOnClick(HudBuilder& hud, engine::Button& button) {
  if (game::reklamkontrol* reklam = Reklam(hud)) button.onClick.AddCall(*reklam, "hideBanner");
}

// The component goes on the panel, not on the button, and holds references to the text and to the
// button's whole object.
void HideWatchOnceTaken(engine::GameObject& panel, engine::Text& bonus, engine::Button& watch) {
  auto& offer = panel.AddComponent<game::ReklamTeklifi>();
  offer.teklifText = engine::Ref<engine::Text>(bonus);
  offer.izleButonu = engine::Ref<engine::GameObject>(watch.gameObject());
}

void ShowInterstitialOnClick(HudBuilder& hud, engine::Button& button, int everyNth) {
  if (game::reklamkontrol* reklam = Reklam(hud)) {
    button.onClick.AddCall(*reklam, "ShowAdEvery", everyNth);
  }
}

}  // namespace content
