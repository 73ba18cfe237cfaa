// The day's end: the takings counting up, the money after wages, the items sold, the bonus an
// advertisement would pay, the last days as bars, and the buttons to go on.

#include <string>

#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameLevel/DayChart.h"
#include "game/GameLevel/GameManager.h"
#include "game/Reklam/OdulKurallari.h"

namespace content {

namespace {

using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
// Short enough to leave the money badge above it in sight: the money counts up there too.
constexpr Vec2 kPanelSize{1400.0f, 840.0f};
constexpr engine::Color kBar{0.30f, 0.70f, 0.40f, 1.0f};
constexpr engine::Color kBarTrack{0.12f, 0.14f, 0.18f, 1.0f};
constexpr int kDaysPerInterstitial = 3;

// A caption on the left and the value the game fills in on the right, one row of the summary.
engine::Text& SummaryRow(HudBuilder& hud, engine::Transform& panel, const std::string& name,
                         const char* caption, int row) {
  const float y = -150.0f - 90.0f * static_cast<float>(row);
  hud.Label(panel, name + "Title", {{0.0f, 1.0f}, {60.0f, y}, {420.0f, 80.0f}}, caption,
            hud_style::kBodyFont, engine::TextAlignment::MiddleLeft);
  engine::Text& value = hud.Label(panel, name, {{0.0f, 1.0f}, {480.0f, y}, {380.0f, 80.0f}}, "",
                                  hud_style::kTitleFont, engine::TextAlignment::MiddleLeft);
  value.color = hud_style::kMoney;
  return value;
}

// Seven columns, oldest day on the left; each a track with the day's bar filling it from below.
void BuildChart(HudBuilder& hud, engine::Transform& panel) {
  engine::Image& chart = hud.Panel(
      panel, "GunlukGrafik", {{1.0f, 1.0f}, {-50.0f, -130.0f}, {470.0f, 520.0f}}, hud_style::kCard);
  auto& component = chart.gameObject().AddComponent<game::DayChart>();
  hud.Label(chart.transform(), "GunlukGrafikTitle", {{0.5f, 1.0f}, {0.0f, -10.0f}, {450.0f, 50.0f}},
            "Last 7 days", hud_style::kSmallFont);
  const HudGrid columns{{20.0f, 100.0f}, {50.0f, 330.0f}, {14.0f, 0.0f}};
  for (int day = 0; day < game::kHistoryDays; ++day) {
    const std::string index = "[" + std::to_string(day) + "]";
    HudPlace column = columns.Cell(day, 0);
    engine::Image& track =
        hud.Panel(chart.transform(), "GunlukGrafikIz" + index, column, kBarTrack);
    track.raycastTarget = false;
    engine::Image& bar = hud.Panel(track.transform(), "GunlukGrafikCubuk" + index, {}, kBar);
    StretchOverParent(bar.gameObject());
    bar.raycastTarget = false;
    bar.imageType = engine::Image::ImageType::Filled;
    bar.fillMethod = engine::Image::FillMethod::Vertical;
    bar.SetFillAmount(0.0f);
    component.bars.emplace_back(bar);
    HudPlace above = column;
    above.position.y += 45.0f;
    above.size = {64.0f, 40.0f};
    above.position.x -= 7.0f;
    component.takingsLabels.emplace_back(
        hud.Label(chart.transform(), "GunlukGrafikKazanc" + index, above, "0", 18));
    HudPlace below = column;
    below.position.y -= column.size.y + 5.0f;
    below.size = {50.0f, 40.0f};
    component.soldLabels.emplace_back(
        hud.Label(chart.transform(), "GunlukGrafikSatilan" + index, below, "0", 20));
  }
  hud.Label(chart.transform(), "GunlukGrafikAciklama",
            {{0.5f, 0.0f}, {0.0f, 15.0f}, {450.0f, 40.0f}}, "takings above, items sold below", 18);
  hud.manager().GunlukGrafik = engine::Ref<game::DayChart>(component);
}

}  // namespace

void BuildFinishPanel(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& manager = hud.manager();
  // The whole screen dims behind the card and takes the clicks meant for the HUD under it.
  engine::Image& panel = hud.Panel(canvas, "FinishPanel", {}, hud_style::kDimmer);
  StretchOverParent(panel.gameObject());
  engine::Transform& at =
      hud.Panel(panel.transform(), "FinishKart", {kCentre, {0.0f, 0.0f}, kPanelSize}).transform();
  hud.Title(at, "FinishPanelTitle", "The day is over");
  manager.FParaText =
      engine::Ref<engine::Text>(SummaryRow(hud, at, "FParaText", "Today's takings", 0));
  manager.TParatext = engine::Ref<engine::Text>(SummaryRow(hud, at, "TParatext", "Your money", 1));
  manager.SatilanUrunText =
      engine::Ref<engine::Text>(SummaryRow(hud, at, "SatilanUrunText", "Items sold", 2));
  manager.ReklamliOdulText = engine::Ref<engine::Text>(
      SummaryRow(hud, at, "ReklamliOdulText", "Bonus for an advertisement", 3));
  BuildChart(hud, at);

  engine::Button& watch =
      hud.TextButton(at, "FinishReklamBtn", {{0.0f, 1.0f}, {60.0f, -510.0f}, {800.0f, 100.0f}},
                     "Watch an ad for the bonus", hud_style::kButton);
  OfferRewardedAd(hud, watch, game::odul::GunSonu);
  HideWatchOnceTaken(panel.gameObject(), *manager.ReklamliOdulText, watch);

  engine::Button& next =
      hud.TextButton(at, "FinishDevamBtn", {{0.5f, 0.0f}, {0.0f, 50.0f}, {440.0f, 120.0f}},
                     "Next day", hud_style::kConfirm, hud_style::kTitleFont);
  next.onClick.AddCall(manager, "NextLevel");
  HideBannerOnClick(hud, next);
  // Between days, now and then, an advertisement the player may skip.
  ShowInterstitialOnClick(hud, next, kDaysPerInterstitial);
  SetActiveOnClick(next, panel.gameObject(), false);
  panel.gameObject().SetActive(false);
  manager.FinishPanel = engine::Ref<engine::GameObject>(panel.gameObject());
}

}  // namespace content
