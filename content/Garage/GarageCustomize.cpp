// The customisation panel over the store card: tabs for paint, wraps, wheels and the plate,
// and the way back, which undoes whatever preview was not paid for.

#include <array>
#include <string>
#include <vector>

#include "content/GameLevel/HudWidgets.h"
#include "content/Garage/GarageParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Garage/Camberci.h"
#include "game/Garage/GarageManager.h"
#include "game/Garage/PlakaManager.h"
#include "game/Garage/RenkSecici.h"
#include "packages/colorpicker/ColorField.h"
#include "packages/colorpicker/ColorPicker.h"

namespace content::garage {

namespace {

using engine::Vec2;
using Manager = game::GarageManager;
namespace style = hud_style;

constexpr engine::TextAlignment kLeft = engine::TextAlignment::MiddleLeft;
// A page stands 20 above the panel's bottom edge, so it reaches 540 of the panel's 760. The tabs
// take the band from 110 to 190 below the top, which leaves 30 between them and the page.
constexpr Vec2 kPageSize{520.0f, 520.0f};
constexpr engine::Color kTabOff{0.24f, 0.28f, 0.35f, 1.0f};

struct Tab {
  const char* caption;
  int buyMode;  // what the buy button buys while the page is open
};
// An entry's position is the tab's index: BuildTabs passes it to modifyToggleKapat, and
// BuildCustomizePanel makes the pages in the same order and picks toggles 0 and 2 by number.
// Moving an entry means changing those places too.
constexpr std::array<Tab, 4> kTabs{{{"Paint", 1}, {"Wraps", 2}, {"Wheels", 0}, {"Plate", 0}}};

// The page's place in ModfiyPaneller comes from the order of the calls, because index goes only
// into the object's name. Call it for 0, 1, 2 and 3 in turn, or name and position drift apart. The
// page starts hidden; the caller fills it through the returned transform.
engine::Transform& Page(UiBuilder& ui, Manager& manager, engine::Transform& panel, int index) {
  engine::GameObject& page = ui.Group(panel, "ModfiyPaneller[" + std::to_string(index) + "]",
                                      {{0.5f, 0.0f}, {0.0f, 20.0f}, kPageSize});
  page.SetActive(false);
  manager.ModfiyPaneller.emplace_back(page);
  return page.transform();
}

void BuildTabs(UiBuilder& ui, Manager& manager, engine::Transform& panel) {
  const HudGrid row{{20.0f, 110.0f}, {125.0f, 80.0f}, {10.0f, 0.0f}};
  std::vector<engine::Ref<engine::Image>> faces;
  for (int i = 0; i < static_cast<int>(kTabs.size()); ++i) {
    const std::string name = "ModifyToggle[" + std::to_string(i) + "]";
    engine::Image& face = ui.Panel(panel, name, row.Cell(i, 0), kTabOff);
    auto& toggle = face.gameObject().AddComponent<engine::Toggle>();
    ui.Label(face.transform(), name + "Text", {{0.5f, 0.5f}, {0.0f, 0.0f}, row.cellSize},
             kTabs[static_cast<std::size_t>(i)].caption, style::kSmallFont);
    // The operations are bound by name, so the compiler does not catch a misspelt one. The
    // arguments are fixed here: the Wraps tab sends mode 2 and then index 1.
    toggle.onValueChanged.AddCall(manager, "HangiBuyMode",
                                  kTabs[static_cast<std::size_t>(i)].buyMode);
    toggle.onValueChanged.AddCall(manager, "modifyToggleKapat", i);
    manager.ModifyToggle.emplace_back(toggle);
    faces.emplace_back(face);
  }
  // The open tab is lit, the others dimmed.
  for (std::size_t i = 0; i < faces.size(); ++i) {
    // This needs a second loop because the lambda copies faces. Added in the first loop, the Paint
    // listener would hold a list of one face and could not dim the others.
    manager.ModifyToggle[i]->onValueChanged.AddListener([faces, i](bool on) {
      // A tab going off changes no colours; the tab going on repaints the whole row. When Wheels
      // goes on, face 2 gets kButton and faces 0, 1 and 3 get kTabOff.
      if (!on) return;
      for (std::size_t j = 0; j < faces.size(); ++j) {
        if (faces[j]) faces[j]->color = j == i ? style::kButton : kTabOff;
      }
    });
  }
}

// The picker and RenkSecici sit on the same object as the colour field. A chosen colour goes from
// the picker to RenkSecici, while the button for the original colour calls the manager directly.
void BuildPaintPage(UiBuilder& ui, Manager& manager, engine::Transform& page) {
  engine::Image& field = ui.Panel(
      page, "RenkSecici", {{0.5f, 1.0f}, {0.0f, 0.0f}, {500.0f, 330.0f}}, engine::Color::white);
  field.sprite = colorpicker::ColorFieldTexture();
  auto& picker = field.gameObject().AddComponent<colorpicker::ColorPicker>();
  auto& preview = field.gameObject().AddComponent<game::RenkSecici>();
  picker.onColorSelected.AddCall(preview, "PUBLIC_SetColor");
  ui.TextButton(page, "OrjinRenkBtn", {{0.5f, 0.0f}, {0.0f, 40.0f}, {400.0f, 90.0f}},
                "Original colour")
      .onClick.AddCall(manager, "OrjinRenkAyarla");
}

void BuildWrapPage(UiBuilder& ui, Manager& manager, engine::Transform& page) {
  const HudGrid grid{{10.0f, 0.0f}, {118.0f, 90.0f}, {10.0f, 10.0f}};
  // Kaplamalar is read once, here, so it must be filled before the panel is built. An empty list
  // gives a page without buttons.
  for (int i = 0; i < static_cast<int>(manager.Kaplamalar.size()); ++i) {
    const std::string name = "KaplamaBtn[" + std::to_string(i) + "]";
    // Wraps run left to right in rows of four: wrap 5 lands in column 1, row 1. Four cells of 118
    // with gaps of 10 take 502 of the page's 520, so a fifth column would not fit.
    engine::Button& button = ui.Button(page, name, grid.Cell(i % 4, i / 4), engine::Color::white);
    button.gameObject().GetComponent<engine::Image>()->sprite =
        manager.Kaplamalar[static_cast<std::size_t>(i)];
    button.onClick.AddCall(manager, "Kaplamaci", i);
    // The plain wrap is known by its position alone. A new wrap has to go in before the last
    // entry, or it takes over this caption.
    if (i == static_cast<int>(manager.Kaplamalar.size()) - 1) {
      ui.Label(button.transform(), name + "Text", {{0.5f, 0.5f}, {0.0f, 0.0f}, grid.cellSize},
               "Plain", style::kSmallFont)
          .color = engine::Color::black;
    }
  }
}

// y is the distance from the page's top down to the caption. The track starts 48 lower and is 44
// high, so a row takes 92; the callers step by 120, and the fourth row ends at 452 of 520.
engine::Slider& WheelSlider(UiBuilder& ui, engine::Transform& page, const std::string& name,
                            const char* caption, float y, float min, float max) {
  ui.Label(page, name + "Caption", {{0.0f, 1.0f}, {10.0f, -y}, {500.0f, 44.0f}}, caption,
           style::kSmallFont, kLeft);
  engine::Image& track = ui.Panel(page, name, {{0.0f, 1.0f}, {10.0f, -y - 48.0f}, {500.0f, 44.0f}},
                                  engine::Color{0.10f, 0.12f, 0.16f, 1.0f});
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  engine::Image& fill = ui.Panel(track.transform(), name + "Fill", {}, style::kButton);
  // The Slider component is on the track, so the fill and the handle let the pointer through to
  // it.
  fill.raycastTarget = false;
  StretchOverParent(fill.gameObject());
  engine::Image& handle = ui.Panel(track.transform(), name + "Handle", {}, engine::Color::white);
  handle.raycastTarget = false;
  StretchOverParent(handle.gameObject());
  handle.rectTransform().SetSizeDelta({30.0f, 16.0f});
  slider.SetFillRect(&fill.rectTransform());
  slider.SetHandleRect(&handle.rectTransform());
  slider.SetMinValue(min);
  slider.SetMaxValue(max);
  return slider;
}

// The links run both ways: Camberci gets references to the four sliders, and the sliders call its
// setters. It is returned so that the caller can tie it to the Wheels tab.
game::Camberci& BuildWheelPage(UiBuilder& ui, engine::Transform& page) {
  // On an object of its own, always active: it starts with the scene, before its page opens.
  auto& camber = ui.scene().CreateObject("Camberci").AddComponent<game::Camberci>();
  camber.frontCamber = engine::Ref<engine::Slider>(
      WheelSlider(ui, page, "FrontCamberSlider", "Front camber", 0.0f, -10.0f, 10.0f));
  camber.rearCamber = engine::Ref<engine::Slider>(
      WheelSlider(ui, page, "RearCamberSlider", "Rear camber", 120.0f, -10.0f, 10.0f));
  camber.frontSuspensionDistances = engine::Ref<engine::Slider>(
      WheelSlider(ui, page, "FrontSuspSlider", "Front suspension", 240.0f, 0.0f, 0.4f));
  camber.rearSuspensionDistances = engine::Ref<engine::Slider>(
      WheelSlider(ui, page, "RearSuspSlider", "Rear suspension", 360.0f, 0.0f, 0.4f));
  // The references must be set before these lines, which reach the sliders through them. The
  // ranges are set by now too, so a value changed by setting a range does not reach Camberci from
  // here.
  camber.frontCamber->onValueChanged.AddDynamicCall(camber, "SetFrontCambersBySlider");
  camber.rearCamber->onValueChanged.AddDynamicCall(camber, "SetRearCambersBySlider");
  camber.frontSuspensionDistances->onValueChanged.AddDynamicCall(
      camber, "SetFrontSuspensionDistancesBySlider");
  camber.rearSuspensionDistances->onValueChanged.AddDynamicCall(
      camber, "SetRearSuspensionDistancesBySlider");
  return camber;
}

void BuildPlatePage(UiBuilder& ui, engine::Transform& page) {
  ui.Label(page, "PlakaBaslik", {{0.0f, 1.0f}, {10.0f, 0.0f}, {500.0f, 50.0f}}, "Number plate",
           style::kBodyFont, kLeft);
  engine::Image& box = ui.Panel(
      page, "PlakaInput", {{0.0f, 1.0f}, {10.0f, -70.0f}, {500.0f, 100.0f}}, engine::Color::white);
  auto& field = box.gameObject().AddComponent<engine::InputField>();
  field.characterLimit = 10;
  const HudPlace inside{{0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, 90.0f}};
  // The hint starts empty, and its text is left to PlakaManager, which receives this label below.
  engine::Text& hint = ui.Label(box.transform(), "PlakaHint", inside, "", style::kTitleFont);
  hint.color = style::kMarkerIdle;
  engine::Text& typed = ui.Label(box.transform(), "PlakaText", inside, "", style::kTitleFont);
  typed.color = engine::Color::black;
  field.SetPlaceholder(&hint);
  field.SetTextComponent(&typed);
  // PlakaManager has to be in the scene before the panel is built. Without one the field still
  // appears, but a typed plate is passed to nobody.
  if (auto* plates = ui.scene().FindObjectOfType<game::PlakaManager>(true)) {
    plates->PlaceHolderText = engine::Ref<engine::Text>(hint);
    field.onEndEdit.AddDynamicCall(*plates, "PlakaDegistir");
  }
}

}  // namespace

// Run this after BuildVehicleCard, which sets ModifyBtn; without that button the panel is built
// but nothing here opens it.
void BuildCustomizePanel(UiBuilder& ui, Manager& manager, engine::Transform& canvas) {
  engine::Image& panel = ui.Panel(canvas, "ModifyPanel",
                                  {{1.0f, 0.5f}, {-30.0f, 40.0f}, {560.0f, 760.0f}}, style::kCard);
  engine::Transform& at = panel.transform();
  ui.Label(at, "ModifyBaslik", {{0.0f, 1.0f}, {30.0f, -25.0f}, {360.0f, 60.0f}}, "Customise",
           style::kTitleFont, kLeft)
      .color = style::kMoney;
  engine::Button& back = ui.TextButton(
      at, "GeriBtn", {{1.0f, 1.0f}, {-20.0f, -20.0f}, {150.0f, 70.0f}}, "Back", style::kDanger);
  back.onClick.AddCall(manager, "GeriButtonSepetKontrol");
  // 4 is one past the last tab's index, so it matches none of the four tabs. A fifth tab would
  // take that index, and this number would have to move on.
  back.onClick.AddCall(manager, "modifyToggleKapat", 4);
  back.onClick.AddCall(manager, "HangiBuyMode", 0);
  SetActiveOnClick(back, panel.gameObject(), false);
  // The builders below append, and toggles 0 and 2 are then picked by number. Entries left from an
  // earlier build would shift the new ones and send those picks to old objects.
  manager.ModifyToggle.clear();
  manager.ModfiyPaneller.clear();
  BuildTabs(ui, manager, at);
  BuildPaintPage(ui, manager, Page(ui, manager, at, 0));
  BuildWrapPage(ui, manager, Page(ui, manager, at, 1));
  game::Camberci& camber = BuildWheelPage(ui, Page(ui, manager, at, 2));
  // Toggle 2 is Wheels in kTabs. The call is added here because the toggles are built before
  // Camberci exists.
  manager.ModifyToggle[2]->onValueChanged.AddCall(camber, "CheckUIs");
  BuildPlatePage(ui, Page(ui, manager, at, 3));
  panel.gameObject().SetActive(false);
  if (!manager.ModifyBtn) return;
  SetActiveOnClick(*manager.ModifyBtn, panel.gameObject(), true);
  // It opens on the paint page.
  manager.ModifyBtn->onClick.AddListener([paint = manager.ModifyToggle[0]] {
    if (paint) paint->SetIsOn(true);
  });
}

}  // namespace content::garage
