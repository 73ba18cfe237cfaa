// The tablet's settings page: sound volume, graphics quality, the tutorial and the way back
// to the garage.

#include <iterator>
#include <string>

#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/GameLevel/GameManager.h"

namespace content {

namespace {

using engine::Vec2;

// The slider never reaches 0: the mixer takes 20 log10 of the value.
constexpr float kQuietestVolume = 0.0001f;
// Handed to SahneGonder by the Garage button.
constexpr int kGarageBuildIndex = 0;

struct QualityChoice {
  const char* caption;
  int level;  // the levels the rules give their own camera distance
};
// A button's index and its level are separate numbers: the third button is index 2 but sends level
// 5. HangiSetButton gets the index, SetQuality the level.
constexpr QualityChoice kQualityChoices[] = {{"Low", 0}, {"Medium", 2}, {"High", 5}};

const engine::TextAlignment kLeft = engine::TextAlignment::MiddleLeft;

void BuildVolume(HudBuilder& hud, engine::Transform& page) {
  game::GameManager& manager = hud.manager();
  hud.Label(page, "SesTitle", {{0.0f, 1.0f}, {40.0f, -100.0f}, {400.0f, 60.0f}}, "Sound",
            hud_style::kBodyFont, kLeft);
  // The track carries the Slider and is the only part that takes touches; the fill and handle laid
  // over it have raycastTarget off so they do not block it.
  engine::Image& track =
      hud.Panel(page, "SesSlider", {{0.0f, 1.0f}, {40.0f, -180.0f}, {700.0f, 50.0f}},
                engine::Color{0.10f, 0.12f, 0.16f, 1.0f});
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  engine::Image& fill = hud.Panel(track.transform(), "SesSliderFill", {}, hud_style::kButton);
  fill.raycastTarget = false;
  StretchOverParent(fill.gameObject());
  engine::Image& handle = hud.Panel(track.transform(), "SesSliderHandle", {}, engine::Color::white);
  handle.raycastTarget = false;
  StretchOverParent(handle.gameObject());
  handle.rectTransform().SetSizeDelta({36.0f, 20.0f});
  slider.SetFillRect(&fill.rectTransform());
  slider.SetHandleRect(&handle.rectTransform());
  // At this minimum 20 log10(0.0001) gives -80 dB, and at the maximum of 1 it gives 0 dB.
  slider.SetMinValue(kQuietestVolume);
  slider.SetMaxValue(1.0f);
  // Starts at full volume without raising onValueChanged, so building the page does not itself
  // count as the player moving the slider.
  slider.SetValueWithoutNotify(1.0f);
  slider.onValueChanged.AddDynamicCall(manager, "SetSesLevel");
  manager.SesSlider = engine::Ref<engine::Slider>(slider);
}

void BuildQuality(HudBuilder& hud, engine::Transform& page) {
  game::GameManager& manager = hud.manager();
  hud.Label(page, "KaliteTitle", {{0.0f, 1.0f}, {40.0f, -270.0f}, {400.0f, 60.0f}}, "Graphics",
            hud_style::kBodyFont, kLeft);
  // Cells step by width plus gap, 220 + 20, so the three buttons start at x 40, 280 and 520.
  const HudGrid row{{40.0f, 350.0f}, {220.0f, 100.0f}, {20.0f, 0.0f}};
  // Emptied first so that entry i is the label of button i; leftover entries would shift the
  // indices that HangiSetButton is given.
  manager.KaliteText.clear();
  for (int i = 0; i < static_cast<int>(std::size(kQualityChoices)); ++i) {
    const std::string index = "[" + std::to_string(i) + "]";
    const HudPlace place = row.Cell(i, 0);
    engine::Button& button = hud.Button(page, "KaliteBtn" + index, place, hud_style::kPanel);
    // The highlight follows the pressed button, so its index is stored before the level.
    button.onClick.AddCall(manager, "HangiSetButton", i);
    button.onClick.AddCall(manager, "SetQuality", kQualityChoices[i].level);
    engine::Text& label = hud.Label(button.transform(), "KaliteText" + index,
                                    {{0.5f, 0.5f}, {0.0f, 0.0f}, place.size},
                                    kQualityChoices[i].caption, hud_style::kBodyFont);
    // Every label starts in the idle colour, so no choice is highlighted by the building code
    // itself.
    label.color = hud_style::kMarkerIdle;
    manager.KaliteText.emplace_back(label);
  }
}

void BuildLinks(HudBuilder& hud, engine::Transform& page) {
  game::GameManager& manager = hud.manager();
  const HudGrid row{{40.0f, 520.0f}, {300.0f, 100.0f}, {20.0f, 0.0f}};
  engine::Button& tutorial = hud.TextButton(page, "TutoimgAcBtn", row.Cell(0, 0), "How to play");
  tutorial.onClick.AddCall(manager, "TutoimgAc", 0);
  // The viewer is optional: without one the button still calls TutoimgAc, but nothing is switched
  // on by the click.
  if (engine::GameObject* viewer = hud.tutorialViewer()) SetActiveOnClick(tutorial, *viewer, true);
  hud.TextButton(page, "SahneGonderBtn", row.Cell(1, 0), "Garage", hud_style::kDanger)
      .onClick.AddCall(manager, "SahneGonder", kGarageBuildIndex);
}

}  // namespace

// The sections are placed by fixed offsets from the page's top, not stacked by call order: sound
// takes 100 to 230, graphics 270 to 450 and the links 520 to 620. A taller section needs the
// offsets of those below it moved by hand.
void BuildSettingsPage(HudBuilder& hud, engine::Transform& page) {
  hud.Title(page, "AyarlarTitle", "Settings", kLeft);
  BuildVolume(hud, page);
  BuildQuality(hud, page);
  BuildLinks(hud, page);
}

}  // namespace content
