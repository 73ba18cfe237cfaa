// The register's payment controls: the take-payment button beside the scan button, the card
// terminal and the cash panel. They stand at the right edge above the look pad, clear of the
// customer at the counter in the middle of the till's view, with keys big enough for a thumb.

#include <array>
#include <string>

#include "content/GameLevel/HudLayout.h"
#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Checkout/KasaSiraAyarla.h"
#include "game/Checkout/PaymentRules.h"
#include "game/Common/StoreObjectChildren.h"
#include "game/GameLevel/GameManager.h"

namespace content {

namespace {

using engine::Vec2;

constexpr Vec2 kKey{140.0f, 78.0f};
constexpr Vec2 kKeyGap{12.0f, 12.0f};
constexpr float kPad = 20.0f;
constexpr float kDisplayHeight = 72.0f;
constexpr float kPanelWidth = 3 * kKey.x + 2 * kKeyGap.x + 2 * kPad;
// Left of the tablet button and the shop sign at the right edge, the bottom above the look pad
// (the panels grow upwards: the card terminal's top stays below the screen's top edge).
constexpr HudPlace kPanelPlace{
    {1.0f, 0.0f}, {-250.0f, hud_layout::kSticksTop + 20.0f}, {kPanelWidth, 0.0f}};
constexpr engine::Color kDisplay{0.05f, 0.07f, 0.06f, 1.0f};
constexpr engine::Color kNoteKey{0.22f, 0.45f, 0.32f, 1.0f};
constexpr int kKeyFont = 40;

struct CashKey {
  float value;
  const char* caption;
};
// Down to a cent, so change for a price in cents can be handed back exactly.
constexpr std::array<CashKey, 9> kCashKeys{{{50.0f, "50"},
                                            {20.0f, "20"},
                                            {10.0f, "10"},
                                            {5.0f, "5"},
                                            {1.0f, "1"},
                                            {0.5f, "0,5"},
                                            {0.1f, "0,1"},
                                            {0.05f, "0,05"},
                                            {0.01f, "0,01"}}};

engine::Ref<engine::GameObject> Hidden(engine::GameObject& object) {
  object.SetActive(false);
  return engine::Ref<engine::GameObject>(object);
}

// A panel of `displays` readouts above a grid of `keyRows` rows of three keys.
engine::Image& KeypadPanel(HudBuilder& hud, engine::Transform& canvas, std::string name,
                           int displays, int keyRows) {
  HudPlace place = kPanelPlace;
  place.size.y = 2 * kPad + static_cast<float>(displays) * (kDisplayHeight + kKeyGap.y) +
                 static_cast<float>(keyRows) * (kKey.y + kKeyGap.y) - kKeyGap.y;
  return hud.Panel(canvas, std::move(name), place);
}

HudGrid Keys(int displays) {
  return {
      {kPad, kPad + static_cast<float>(displays) * (kDisplayHeight + kKeyGap.y)}, kKey, kKeyGap};
}

// A readout across the panel: its caption at the left, the amount at the right.
engine::Text& Display(HudBuilder& hud, engine::Transform& panel, std::string name, int row,
                      std::string_view caption) {
  const HudGrid rows{{kPad, kPad}, {kPanelWidth - 2 * kPad, kDisplayHeight}, kKeyGap};
  engine::Image& face = hud.Panel(panel, name + "Ekran", rows.Cell(0, row), kDisplay);
  face.raycastTarget = false;
  const Vec2 size = rows.cellSize;
  if (!caption.empty()) {
    hud.Label(face.transform(), name + "Baslik",
              {{0.0f, 0.5f}, {16.0f, 0.0f}, {size.x / 2, size.y}}, caption, hud_style::kSmallFont,
              engine::TextAlignment::MiddleLeft);
  }
  return hud.Label(face.transform(), std::move(name),
                   {{1.0f, 0.5f}, {-16.0f, 0.0f}, {size.x - 32.0f, size.y}}, "",
                   hud_style::kTitleFont, engine::TextAlignment::MiddleRight);
}

// Returns the readout of the amount due.
engine::Text& BuildCardTerminal(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& m = hud.manager();
  engine::Image& panel = KeypadPanel(hud, canvas, "OdemeYontemPanel[0]", 2, 5);
  engine::Transform& at = panel.transform();
  engine::Text& due = Display(hud, at, "KartTutarText", 0, "Due");
  m.KardParaText = engine::Ref<engine::Text>(Display(hud, at, "KardParaText", 1, "Card"));
  const HudGrid keys = Keys(2);
  for (int digit = 1; digit <= 9; ++digit) {
    const int i = digit - 1;
    hud.TextButton(at, "KardRakamGirBtn[" + std::to_string(digit) + "]", keys.Cell(i % 3, i / 3),
                   std::to_string(digit), hud_style::kCard, kKeyFont)
        .onClick.AddCall(m, "KardRakamGir", digit);
  }
  const std::string separator(game::checkout::kCardSeparator);
  hud.TextButton(at, "KardNoktaGirBtn", keys.Cell(0, 3), separator, hud_style::kCard, kKeyFont)
      .onClick.AddCall(m, "KardNoktaGir", separator);
  hud.TextButton(at, "KardRakamGirBtn[0]", keys.Cell(1, 3), "0", hud_style::kCard, kKeyFont)
      .onClick.AddCall(m, "KardRakamGir", 0);
  hud.TextButton(at, "KardRakamSilBtn", keys.Cell(2, 3), "Del", hud_style::kDanger)
      .onClick.AddCall(m, "KardRakamSil");
  hud.TextButton(at, "KartOdemeOnaylaBtn", keys.Span(0, 4, 3), "Confirm", hud_style::kConfirm)
      .onClick.AddCall(m, "KartOdemeOnayla");
  m.OdemeYontemPanel.push_back(Hidden(panel.gameObject()));
  return due;
}

void BuildCashPanel(HudBuilder& hud, engine::Transform& canvas) {
  game::GameManager& m = hud.manager();
  engine::Image& panel = KeypadPanel(hud, canvas, "OdemeYontemPanel[1]", 2, 4);
  engine::Transform& at = panel.transform();
  m.VerilenNakitText = engine::Ref<engine::Text>(Display(hud, at, "VerilenNakitText", 0, "Given"));
  m.NakitParaText = engine::Ref<engine::Text>(Display(hud, at, "NakitParaText", 1, "Change"));
  const HudGrid keys = Keys(2);
  for (std::size_t i = 0; i < kCashKeys.size(); ++i) {
    const int cell = static_cast<int>(i);
    hud.TextButton(at, "NakitParaGirBtn[" + std::to_string(i) + "]", keys.Cell(cell % 3, cell / 3),
                   kCashKeys[i].caption, kNoteKey, kKeyFont)
        .onClick.AddCall(m, "NakitParaGir", kCashKeys[i].value);
  }
  hud.TextButton(at, "NakitParaSilBtn", keys.Span(0, 3, 2), "Reset", hud_style::kDanger)
      .onClick.AddCall(m, "NakitParaSil");
  hud.TextButton(at, "NakitParaOnaylaBtn", keys.Cell(2, 3), "OK", hud_style::kConfirm)
      .onClick.AddCall(m, "NakitParaOnayla");
  m.OdemeYontemPanel.push_back(Hidden(panel.gameObject()));
}

}  // namespace

void BuildPaymentControls(HudBuilder& hud, engine::Transform& canvas,
                          engine::Transform& registerPanel, const HudPlace& scanCell,
                          engine::Button& close) {
  game::GameManager& m = hud.manager();
  // Scan and take payment share a place: each hides itself when pressed, and the next one
  // appears there when the customer is ready.
  if (m.UrunOkutBtn) {
    if (auto* scan = m.UrunOkutBtn->GetComponent<engine::Button>()) {
      scan->onClick.AddCall(m, "UrunleriKasadaOkut");
      SetActiveOnClick(*scan, *m.UrunOkutBtn, false);
    }
  }
  engine::Button& pay = hud.TextButton(registerPanel, "OdemeAlBtn", scanCell, "Take payment",
                                       hud_style::kConfirm, hud_style::kSmallFont);
  pay.onClick.AddCall(m, "KasadaOdemeAl");
  // In panel order: the card terminal is OdemeYontemPanel[0], the cash panel [1].
  const engine::Ref<engine::Text> due(BuildCardTerminal(hud, canvas));
  BuildCashPanel(hud, canvas);
  // The terminal repeats the amount due the register shows, so the player reads it while typing.
  pay.onClick.AddListener([owner = engine::Ref<game::GameManager>(m), due] {
    engine::GameObject* arranged = owner ? owner->StokSanalNesne.get() : nullptr;
    if (!due || !arranged || arranged->transform().childCount() <= game::children::CustomerTarget) {
      return;
    }
    const auto* line = arranged->transform()
                           .GetChild(game::children::CustomerTarget)
                           .gameObject()
                           .GetComponent<game::KasaSiraAyarla>();
    if (line && line->PriceText) due->SetText(line->PriceText->text());
  });
  SetActiveOnClick(pay, pay.gameObject(), false);
  m.OdemeAlBtn = Hidden(pay.gameObject());
  m.KasaCloseBtn = engine::Ref<engine::GameObject>(close.gameObject());
  // Leaving the till puts the payment away; the waiting customer is scanned again on return.
  close.onClick.AddCall(m, "KasaPanelSifirla");
}

}  // namespace content
