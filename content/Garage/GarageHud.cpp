// The garage's menu: opaque cards over the showroom. The vehicle card on the left, the store
// card on the right, money and the company at the top, the strip of vehicles at the bottom in the
// middle and the play button at the bottom right;
// popups for the profile, the tutorial, the money offer and a new vehicle; the loading panel
// and the fade cover over everything.

#include <string>

#include "content/GameLevel/GameLevelScene.h"
#include "content/GameLevel/HudWidgets.h"
#include "content/GameLevel/TutorialPages.h"
#include "content/Garage/GarageParts.h"
#include "content/Garage/GaragePictures.h"
#include "content/Garage/ShownWhile.h"
#include "content/Reklam/ReklamKontrol.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Garage/CarBuyCamManager.h"
#include "game/Garage/GarageManager.h"
#include "game/Garage/MenuCamera.h"
#include "game/Reklam/GDPRScript.h"
#include "game/Reklam/reklamkontrol.h"

namespace content::garage {

namespace {

using engine::Vec2;
using Manager = game::GarageManager;
using ObjectRef = Manager::ObjectRef;
using LabelRef = Manager::LabelRef;
namespace style = hud_style;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr engine::TextAlignment kLeft = engine::TextAlignment::MiddleLeft;
constexpr engine::TextAlignment kRight = engine::TextAlignment::MiddleRight;
constexpr engine::Color kCaption{0.70f, 0.74f, 0.80f, 1.0f};
constexpr engine::Color kBarTrack{0.06f, 0.07f, 0.09f, 1.0f};

// Bundles the two references that the builders need. It owns neither, and the UiBuilder is a local
// of BuildGarageHud, so a listener that runs later must not hold on to it.
struct Ui {
  UiBuilder& ui;
  Manager& manager;
};

// The menu's cards sit in the corners: on a narrow or a wide screen the canvas grows sideways
// or upwards instead of pushing them into each other.
engine::Transform& Canvas(engine::Scene& scene, std::string name, int order) {
  engine::GameObject& canvas = scene.CreateObject(std::move(name));
  auto& painted = canvas.AddComponent<engine::Canvas>();
  // The canvases are stacked by this number: the cards use 0, the popups 10 and the loading and
  // fade cover 100. A new layer has to pick its number between these.
  painted.sortingOrder = order;
  painted.expand = true;
  return canvas.transform();
}

// A filled bar on a dark track: the level and the loading bars.
engine::Image& Bar(UiBuilder& ui, engine::Transform& parent, const std::string& name,
                   const HudPlace& place, engine::Color fill) {
  engine::Image& track = ui.Panel(parent, name + "Track", place, kBarTrack);
  // Neither the track nor the bar takes the pointer. The level bar lies on the company card, and a
  // tap on it has to reach the card's button.
  track.raycastTarget = false;
  engine::Image& bar = ui.Panel(track.transform(), name, {}, fill);
  // The margin of 4 keeps a rim of the dark track in view around the fill, even when the bar is
  // full.
  StretchOverParent(bar.gameObject(), 4.0f);
  bar.raycastTarget = false;
  // The bar keeps its full rectangle and shows a part of it from 0 to 1, so progress is set
  // through the fill amount and not by resizing. It starts empty.
  bar.imageType = engine::Image::ImageType::Filled;
  bar.fillMethod = engine::Image::FillMethod::Horizontal;
  bar.SetFillAmount(0.0f);
  return bar;
}

// Adds one manager operation, bound by name, and hands back the same button, so it can wrap the
// expression that creates it. Calls add up: the vehicle arrows use it twice to run two operations.
// Leave the argument out for an operation that takes none.
engine::Button& Call(engine::Button& button, Manager& manager, const char* op,
                     engine::Value argument = {}) {
  button.onClick.AddCall(manager, op, std::move(argument));
  return button;
}

// The company's card: its name and level. Until the company has a name the card says how to
// give it one, and a tap on the card opens the profile, where the name is typed.
engine::GameObject& BuildTopBar(Ui u, engine::Transform& canvas) {
  // The card's object is returned at the end because BuildProfile turns it into a button that
  // opens the profile.
  engine::Image& logo = u.ui.Panel(canvas, "LogoKart",
                                   {{0.0f, 1.0f}, {30.0f, -30.0f}, {620.0f, 170.0f}}, style::kCard);
  engine::Transform& at = logo.transform();
  engine::Text& name = u.ui.Label(at, "LogoText", {{0.0f, 1.0f}, {30.0f, -15.0f}, {560.0f, 70.0f}},
                                  "", style::kTitleFont, kLeft);
  name.color = style::kMoney;
  // The manager gets the label itself, so a name written through LogoText is the text that the
  // prompt's condition reads below.
  u.manager.LogoText = LabelRef(name);
  engine::Text& prompt =
      u.ui.Label(at, "LogoPrompt", {{0.0f, 1.0f}, {30.0f, -15.0f}, {560.0f, 70.0f}},
                 "Tap to name your company", style::kBodyFont, kLeft);
  prompt.color = kCaption;
  // The prompt has the same place and size as the name, so the two must not show text together.
  // The component sits on the card and points at the prompt, so hiding the prompt leaves the
  // component's own object alone.
  auto& unnamed = logo.gameObject().AddComponent<ShownWhile>();
  unnamed.shown = ObjectRef(prompt.gameObject());
  // Blanks read as no name.
  unnamed.when = [label = LabelRef(name)] {
    // find_first_not_of gives npos for an empty text and for one of spaces and tabs, so both count
    // as unnamed, as does a label that is gone. "A B" gives 0 and hides the prompt.
    return !label || label->text().find_first_not_of(" \t") == std::string::npos;
  };
  u.manager.LvlText =
      LabelRef(u.ui.Label(at, "LvlText", {{0.0f, 0.0f}, {30.0f, 25.0f}, {150.0f, 60.0f}}, "1.Lvl",
                          style::kBodyFont, kLeft));
  u.manager.Lvlimg = engine::Ref<engine::Image>(
      Bar(u.ui, at, "Lvlimg", {{0.0f, 0.0f}, {190.0f, 38.0f}, {400.0f, 34.0f}}, style::kConfirm));

  engine::Image& money = u.ui.Panel(
      canvas, "ParaKart", {{1.0f, 1.0f}, {-30.0f, -30.0f}, {420.0f, 110.0f}}, style::kCard);
  u.ui.Label(money.transform(), "ParaBaslik", {{0.0f, 0.5f}, {25.0f, 0.0f}, {150.0f, 60.0f}},
             "Money", style::kSmallFont, kLeft)
      .color = kCaption;
  engine::Text& amount =
      u.ui.Label(money.transform(), "ParaText", {{1.0f, 0.5f}, {-25.0f, 0.0f}, {260.0f, 80.0f}},
                 "0", style::kTitleFont, kRight);
  amount.color = style::kMoney;
  // BuildOffers passes this same label on to the advertisement object, so the top bar has to be
  // built before the offers.
  u.manager.ParaText = LabelRef(amount);
  return logo.gameObject();
}

// A caption on the left of a card's row and its value on the right.
engine::Text& Row(UiBuilder& ui, engine::Transform& card, const std::string& name, float y,
                  const char* caption) {
  // y is measured down from the card's top. In the vehicle card, 520 wide, the caption runs from
  // 30 to 290 and the value from 290 to 490, so a wider caption would run into the value.
  ui.Label(card, name + "Caption", {{0.0f, 1.0f}, {30.0f, -y}, {260.0f, 56.0f}}, caption,
           style::kBodyFont, kLeft)
      .color = kCaption;
  return ui.Label(card, name, {{1.0f, 1.0f}, {-30.0f, -y}, {200.0f, 56.0f}}, "", style::kBodyFont,
                  kRight);
}

// Besides the card, this builds the strip of vehicles and its arrows, and it sets ModifyBtn, which
// BuildCustomizePanel needs. The texts without a value here start empty and are filled through the
// manager's references.
void BuildVehicleCard(Ui u, engine::Transform& canvas) {
  engine::Image& card = u.ui.Panel(canvas, "AracKart",
                                   {{0.0f, 0.5f}, {30.0f, 20.0f}, {520.0f, 470.0f}}, style::kCard);
  engine::Transform& at = card.transform();
  u.ui.Label(at, "AracBaslik", {{0.0f, 1.0f}, {30.0f, -20.0f}, {460.0f, 40.0f}}, "Vehicle",
             style::kSmallFont, kLeft)
      .color = kCaption;
  u.manager.AracName =
      LabelRef(u.ui.Label(at, "AracName", {{0.0f, 1.0f}, {30.0f, -60.0f}, {460.0f, 70.0f}}, "",
                          style::kTitleFont, kLeft));
  // The rows start at 150 and 210 and are 56 high, so 4 is left between them. The second ends at
  // 266, just above the price at 285.
  u.manager.AracKarizmaText = LabelRef(Row(u.ui, at, "AracKarizmaText", 150.0f, "Rating"));
  u.manager.AracKutuSinir = LabelRef(Row(u.ui, at, "AracKutuSinir", 210.0f, "Cargo boxes"));
  engine::Text& price =
      u.ui.Label(at, "AracFiyatText", {{0.0f, 1.0f}, {30.0f, -285.0f}, {460.0f, 60.0f}}, "",
                 style::kTitleFont, kLeft);
  price.color = style::kMoney;
  u.manager.AracFiyatText = LabelRef(price);
  engine::Button& buy =
      Call(u.ui.TextButton(at, "BuyBtn", {{0.0f, 0.0f}, {30.0f, 30.0f}, {220.0f, 100.0f}}, "Buy",
                           style::kConfirm),
           u.manager, "SatinAl");
  u.manager.BuyBtn = ObjectRef(buy.gameObject());
  engine::Button& modify = u.ui.TextButton(
      at, "ModifyBtn", {{1.0f, 0.0f}, {-30.0f, 30.0f}, {220.0f, 100.0f}}, "Customise");
  // This call is added before those that open the panel, which BuildCustomizePanel attaches to the
  // same button later through ModifyBtn.
  Call(modify, u.manager, "ModifyBtnKaydedici");
  u.manager.ModifyBtn = engine::Ref<engine::Button>(modify);

  // Browsing: the strip of vehicles under the stand, its arrows at its ends.
  constexpr float kStripWidth = 700.0f;
  constexpr HudPlace kStrip{{0.5f, 0.0f}, {0.0f, 30.0f}, {kStripWidth, 220.0f}};
  BuildVehicleStrip(u.ui, u.manager, canvas, kStrip);
  constexpr Vec2 kArrow{100.0f, 120.0f};
  // The x of an arrow's centre, measured from the middle of the screen: (700 - 100) / 2 - 5 = 295.
  // Its outer edge is then at 345, 5 inside the strip's end at 350. The left arrow uses the same
  // number negated.
  constexpr float kArrowX = (kStripWidth - kArrow.x) / 2.0f - 5.0f;
  // The y of an arrow's lower edge: 30 + (220 - 120) / 2 = 80. The arrow spans 80 to 200 and so is
  // centred on the strip, which spans 30 to 250.
  constexpr float kArrowY = kStrip.position.y + (kStrip.size.y - kArrow.y) / 2.0f;
  engine::Button& back =
      u.ui.TextButton(canvas, "Oncekibtn", {{0.5f, 0.0f}, {-kArrowX, kArrowY}, kArrow}, "<",
                      style::kButton, style::kTitleFont);
  // The Paint and Wraps tabs set buy mode 1 or 2, so browsing puts it back to 0 before it moves to
  // another vehicle. Keep this call ahead of the move.
  Call(back, u.manager, "HangiBuyMode", 0);
  Call(back, u.manager, "OncekiBtn");
  engine::Button& next =
      u.ui.TextButton(canvas, "Sonrakibtn", {{0.5f, 0.0f}, {kArrowX, kArrowY}, kArrow}, ">",
                      style::kButton, style::kTitleFont);
  Call(next, u.manager, "HangiBuyMode", 0);
  Call(next, u.manager, "SonrakiBtn");
  u.manager.Oncekibtn = ObjectRef(back.gameObject());
  u.manager.Sonrakibtn = ObjectRef(next.gameObject());
}

void BuildStoreCard(Ui u, engine::Transform& canvas) {
  engine::Image& card = u.ui.Panel(canvas, "StoreKart",
                                   {{1.0f, 0.5f}, {-30.0f, 60.0f}, {560.0f, 560.0f}}, style::kCard);
  engine::Transform& at = card.transform();
  u.ui.Label(at, "StoreBaslik", {{0.0f, 1.0f}, {30.0f, -12.0f}, {500.0f, 36.0f}}, "Store",
             style::kSmallFont, kLeft)
      .color = kCaption;
  u.manager.StoreNameText = LabelRef(u.ui.Label(
      at, "StoreNameText", {{0.5f, 1.0f}, {0.0f, -60.0f}, {360.0f, 70.0f}}, "", style::kTitleFont));
  // The stores' pictures in a strip where the one picture was.
  BuildStoreStrip(u.ui, u.manager, at, 150.0f);
  // The pictures are handed over while the card is built, so code that uses StoreSprites has to
  // run after this.
  u.manager.StoreSprites = StorePictures();
  engine::Button& back = Call(
      u.ui.TextButton(at, "StoreOnceBtn", {{0.0f, 1.0f}, {20.0f, -58.0f}, {90.0f, 78.0f}}, "<"),
      u.manager, "StoOnceki");
  engine::Button& next = Call(
      u.ui.TextButton(at, "StoreSonraBtn", {{1.0f, 1.0f}, {-20.0f, -58.0f}, {90.0f, 78.0f}}, ">"),
      u.manager, "StoSonraki");
  u.manager.StoreOnceBtn = ObjectRef(back.gameObject());
  u.manager.StoreSonraBtn = ObjectRef(next.gameObject());
  engine::Button& buy =
      Call(u.ui.Button(at, "BuyStoreBtn", {{0.5f, 0.0f}, {0.0f, 30.0f}, {500.0f, 110.0f}},
                       style::kConfirm),
           u.manager, "StoreSatinAl");
  // The caption and the price share the 500 wide button: the caption takes 30 to 230 and the price
  // 230 to 470. They meet without overlapping, so widening one means narrowing the other.
  u.ui.Label(buy.transform(), "BuyStoreCaption", {{0.0f, 0.5f}, {30.0f, 0.0f}, {200.0f, 70.0f}},
             "Buy store", style::kBodyFont, kLeft);
  engine::Text& price =
      u.ui.Label(buy.transform(), "StoreFiyatText", {{1.0f, 0.5f}, {-30.0f, 0.0f}, {240.0f, 70.0f}},
                 "", style::kTitleFont, kRight);
  price.color = style::kMoney;
  u.manager.StoreFiyatText = LabelRef(price);
  u.manager.BuyStoreBtn = ObjectRef(buy.gameObject());
  // This has the same place and size as the buy button, so the two are alternatives and would
  // cover each other if both were active. It is a plain panel with no click attached. The manager
  // holds a reference to each.
  engine::Image& chosen = u.ui.Panel(
      at, "StoreSeciliBtn", {{0.5f, 0.0f}, {0.0f, 30.0f}, {500.0f, 110.0f}}, style::kPanel);
  engine::Text& mine =
      u.ui.Label(chosen.transform(), "StoreSeciliText", {}, "Your store: you start here");
  mine.color = style::kConfirm;
  StretchOverParent(mine.gameObject());
  u.manager.StoreSeciliBtn = ObjectRef(chosen.gameObject());
}

void BuildPlay(Ui u, engine::Transform& canvas) {
  // The scene to open is passed as its build index, a constant shared with the game level's code,
  // so the button needs no change if that number does.
  Call(u.ui.TextButton(canvas, "PlayBtn", {{1.0f, 0.0f}, {-30.0f, 30.0f}, {560.0f, 130.0f}}, "PLAY",
                       style::kConfirm, style::kTitleFont + 12),
       u.manager, "SahneGeciktirGonder", kGameLevelBuildIndex);
}

// A centred card with a title and a close button; hidden.
engine::Image& Popup(Ui u, engine::Transform& canvas, const std::string& name, const char* title,
                     Vec2 size) {
  // The popup's name is also the prefix for its title and close button, so different popups get
  // different object names.
  engine::Image& panel = u.ui.Panel(canvas, name, {kCentre, {0.0f, 0.0f}, size}, style::kCard);
  u.ui.Label(panel.transform(), name + "Title",
             {{0.5f, 1.0f}, {0.0f, -30.0f}, {size.x - 200.0f, 70.0f}}, title, style::kTitleFont)
      .color = style::kMoney;
  engine::Button& close =
      u.ui.TextButton(panel.transform(), name + "KapatBtn",
                      {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 80.0f}}, "X", style::kDanger);
  // Closing just hides the card; its contents and references stay for the next opening. Popup adds
  // nothing that shows the card again: the caller either ties it to a button or gives the manager
  // a reference to it.
  SetActiveOnClick(close, panel.gameObject(), false);
  panel.gameObject().SetActive(false);
  return panel;
}

// The card goes on the popup canvas, above the menu, while its opening button goes on the main
// canvas. companyCard is the object returned by BuildTopBar.
void BuildProfile(Ui u, engine::Transform& canvas, engine::Transform& popups,
                  engine::GameObject& companyCard) {
  engine::Image& panel = Popup(u, popups, "ProfilPanel", "Profile", {1100.0f, 700.0f});
  engine::Transform& at = panel.transform();
  u.ui.Label(at, "KarakterBaslik", {{0.0f, 1.0f}, {50.0f, -130.0f}, {400.0f, 60.0f}}, "Character",
             style::kBodyFont, kLeft)
      .color = kCaption;
  const HudGrid people{{50.0f, 200.0f}, {300.0f, 100.0f}, {30.0f, 0.0f}};
  for (int i = 0; i < 2; ++i) {
    Call(u.ui.TextButton(at, "KarakterBtn[" + std::to_string(i) + "]", people.Cell(i, 0),
                         i == 0 ? "Character 1" : "Character 2"),
         u.manager, "KarakterSec", i);
  }
  u.ui.Label(at, "CompanyBaslik", {{0.0f, 1.0f}, {50.0f, -330.0f}, {400.0f, 60.0f}}, "Company name",
             style::kBodyFont, kLeft)
      .color = kCaption;
  engine::Image& box =
      u.ui.Panel(at, "CompanyNameInput", {{0.0f, 1.0f}, {50.0f, -400.0f}, {1000.0f, 90.0f}},
                 engine::Color::white);
  auto& field = box.gameObject().AddComponent<engine::InputField>();
  field.characterLimit = 20;
  const HudPlace inside{kCentre, {0.0f, 0.0f}, {960.0f, 80.0f}};
  engine::Text& hint = u.ui.Label(box.transform(), "CompanyNameHint", inside,
                                  "Type your company's name", style::kBodyFont, kLeft);
  hint.color = style::kMarkerIdle;
  engine::Text& typed =
      u.ui.Label(box.transform(), "CompanyNameText", inside, "", style::kBodyFont, kLeft);
  typed.color = engine::Color::black;
  field.SetPlaceholder(&hint);
  field.SetTextComponent(&typed);
  // This runs when editing ends, not at each letter. No argument is fixed here, unlike the calls
  // added through Call.
  field.onEndEdit.AddDynamicCall(u.manager, "CompanyNameYaz");
  u.ui.Label(at, "KaliteBaslik", {{0.0f, 1.0f}, {50.0f, -520.0f}, {400.0f, 60.0f}}, "Graphics",
             style::kBodyFont, kLeft)
      .color = kCaption;
  // The levels are not the button positions: Medium is button 1 but level 2, and High is button 2
  // but level 5.
  static constexpr struct {
    const char* caption;
    int level;
  } kChoices[] = {{"Low", 0}, {"Medium", 2}, {"High", 5}};
  const HudGrid row{{50.0f, 590.0f}, {300.0f, 90.0f}, {30.0f, 0.0f}};
  // The loop appends, so the list is emptied first to keep KaliteText[i] the label of button i.
  u.manager.KaliteText.clear();
  // The count is written by hand and has to match the entries in kChoices; the row has room for
  // three buttons, which end at 1010 of the card's 1100.
  for (int i = 0; i < 3; ++i) {
    const std::string index = "[" + std::to_string(i) + "]";
    engine::Button& button = u.ui.Button(at, "KaliteBtn" + index, row.Cell(i, 0), style::kPanel);
    // The two calls take different numbers: the first gets the button's position, the second the
    // quality level. Pressing High sends 2 and then 5.
    Call(button, u.manager, "HangiSetButton", i);
    Call(button, u.manager, "SetQuality", kChoices[i].level);
    u.manager.KaliteText.emplace_back(u.ui.Label(button.transform(), "KaliteText" + index,
                                                 {kCentre, {0.0f, 0.0f}, row.cellSize},
                                                 kChoices[i].caption));
  }
  engine::Button& open = u.ui.TextButton(
      canvas, "ProfilBtn", {{0.0f, 0.0f}, {30.0f, 30.0f}, {250.0f, 100.0f}}, "Profile");
  SetActiveOnClick(open, panel.gameObject(), true);
  // The company card is a second way into the profile, next to the Profile button. The button
  // component goes on the object that already carries the card's image.
  SetActiveOnClick(companyCard.AddComponent<engine::Button>(), panel.gameObject(), true);
}

void BuildTutorial(Ui u, engine::Transform& canvas, engine::Transform& popups) {
  engine::Image& panel = Popup(u, popups, "TutoPanel", "How to play", {1300.0f, 980.0f});
  engine::Transform& at = panel.transform();
  engine::Image& page =
      u.ui.Panel(at, "Tutoimg", {kCentre, {0.0f, 0.0f}, {1100.0f, 690.0f}}, engine::Color::white);
  page.raycastTarget = false;
  u.manager.Tutoimg = engine::Ref<engine::Image>(page);
  // The page pictures are in place before the buttons that turn the pages are wired.
  u.manager.TutoSprites = TutorialPages();
  engine::Button& back = Call(
      u.ui.TextButton(at, "TutoOncekibtn", {{0.0f, 0.0f}, {40.0f, 25.0f}, {220.0f, 90.0f}}, "Back"),
      u.manager, "TutoOnceki");
  engine::Button& next =
      Call(u.ui.TextButton(at, "TutoSonrakibtn", {{1.0f, 0.0f}, {-40.0f, 25.0f}, {220.0f, 90.0f}},
                           "Next"),
           u.manager, "TutoSonraki");
  u.manager.TutoOncekibtn = ObjectRef(back.gameObject());
  u.manager.TutoSonrakibtn = ObjectRef(next.gameObject());
  // The first text is written by hand and not counted from TutoSprites, so it has to follow when
  // the number of pages changes.
  u.manager.TutoimgSayText = LabelRef(
      u.ui.Label(at, "TutoimgSayText", {{0.5f, 0.0f}, {0.0f, 35.0f}, {200.0f, 70.0f}}, "1/21"));
  engine::Button& open = u.ui.TextButton(
      canvas, "TutoBtn", {{0.0f, 0.0f}, {300.0f, 30.0f}, {280.0f, 100.0f}}, "How to play");
  // The page is chosen before the card is shown. The fixed 0 means that each opening asks for the
  // same page, wherever the player stopped reading.
  Call(open, u.manager, "TutoimgAc", 0);
  SetActiveOnClick(open, panel.gameObject(), true);
}

void BuildOffers(Ui u, engine::Transform& popups) {
  engine::Image& offer = Popup(u, popups, "ReklamPanel", "Not enough money", {1000.0f, 560.0f});
  // The amount is plain text, not read from the code that pays it, so the two have to be changed
  // together.
  u.ui.Label(offer.transform(), "ReklamDurumText", {kCentre, {0.0f, 40.0f}, {860.0f, 160.0f}},
             "Watch an advertisement to earn 4,000.");
  Call(u.ui.TextButton(offer.transform(), "ReklamIzleBtn",
                       {{0.5f, 0.0f}, {0.0f, 40.0f}, {520.0f, 110.0f}}, "Watch an advertisement",
                       style::kConfirm),
       u.manager, "ReklamIzle");
  // No button built here opens this card; the manager gets the reference and can show it when it
  // is needed.
  u.manager.ReklamPanel = ObjectRef(offer.gameObject());
  game::reklamkontrol& ads = AddReklamKontrol(u.ui.scene());
  // The advertisement object shares the top bar's money label, so both write to one text. This
  // copies the reference, so ParaText must be set already.
  ads.garageParaText = u.manager.ParaText;
  u.manager.reklamkontrol = engine::Ref<game::reklamkontrol>(ads);
  u.ui.scene().CreateObject("GDPRScript").AddComponent<game::GDPRScript>();

  engine::Image& bought = Popup(u, popups, "AracAlCamPanel", "A new vehicle!", {900.0f, 460.0f});
  u.ui.Label(bought.transform(), "AracAlText", {kCentre, {0.0f, 30.0f}, {800.0f, 140.0f}},
             "It is yours: it waits for you at your store.");
  engine::Button& great =
      u.ui.TextButton(bought.transform(), "AracAlTamamBtn",
                      {{0.5f, 0.0f}, {0.0f, 40.0f}, {300.0f, 100.0f}}, "Great!", style::kConfirm);
  // The purchase show: the camera swings round to the new vehicle's other side and closes in,
  // and goes back to the showroom's view when the player is done.
  auto& show = bought.gameObject().AddComponent<game::CarBuyCamManager>();
  // The show is ended before the next line hides the card, because the component that runs it sits
  // on that card.
  great.onClick.AddCall(show, "AnimSonu");
  SetActiveOnClick(great, bought.gameObject(), false);
  // The camera is looked up once, while the menu is built, so it has to exist by then. Without it
  // the popup still works, but the purchase show has no camera calls.
  if (auto* camera = u.ui.scene().FindObjectOfType<game::MenuCamera>(true)) {
    show.AnimBasla.AddCall(*camera, "SetX", 235.0f);
    show.AnimBasla.AddCall(*camera, "SetY", 10.0f);
    show.AnimBasla.AddCall(*camera, "SetZoom", 9.0f);
    // The starting yaw, pitch and distance are read now and stored as fixed arguments. A later
    // change to those fields does not alter where this show returns the camera.
    show.AnimBitir.AddCall(*camera, "SetX", camera->startYaw);
    show.AnimBitir.AddCall(*camera, "SetY", camera->startPitch);
    show.AnimBitir.AddCall(*camera, "SetZoom", camera->startDistance);
  }
  u.manager.AracAlCamPanel = ObjectRef(bought.gameObject());
}

void BuildLoading(Ui u, engine::Transform& canvas) {
  // The place is left empty because the panel is stretched over the whole canvas on the next line.
  engine::Image& panel =
      u.ui.Panel(canvas, "LoadPanel", {}, engine::Color{0.05f, 0.06f, 0.08f, 1.0f});
  StretchOverParent(panel.gameObject());
  u.ui.Label(panel.transform(), "LoadTitle", {kCentre, {0.0f, 120.0f}, {900.0f, 90.0f}},
             "Opening your store...", style::kTitleFont);
  u.manager.LoadBar = engine::Ref<engine::Image>(Bar(
      u.ui, panel.transform(), "LoadBar", {kCentre, {0.0f, 0.0f}, {900.0f, 50.0f}}, style::kMoney));
  u.manager.LoadText = LabelRef(
      u.ui.Label(panel.transform(), "LoadText", {kCentre, {0.0f, -90.0f}, {300.0f, 70.0f}}, "%0"));
  // It is hidden once its parts are built. The manager gets the panel, the bar and the text, and
  // shows and fills them through those references.
  panel.gameObject().SetActive(false);
  u.manager.LoadPanel = ObjectRef(panel.gameObject());
}

}  // namespace

// The order matters: BuildTopBar sets the money label that BuildOffers copies and returns the card
// that BuildProfile needs, and BuildVehicleCard sets the button that BuildCustomizePanel extends.
// The vehicles' wraps, the menu camera and the plate manager must be there before the call.
void BuildGarageHud(engine::Scene& scene, Manager& manager) {
  UiBuilder ui(scene);
  const Ui u{ui, manager};
  engine::Transform& main = Canvas(scene, "GarageCanvas", 0);
  engine::Transform& popups = Canvas(scene, "GaragePopupCanvas", 10);
  engine::GameObject& companyCard = BuildTopBar(u, main);
  BuildVehicleCard(u, main);
  BuildStoreCard(u, main);
  BuildPlay(u, main);
  BuildCustomizePanel(ui, manager, main);
  BuildProfile(u, main, popups, companyCard);
  BuildTutorial(u, main, popups);
  BuildOffers(u, popups);
  // The cover canvas stands above the popups as well, so the loading panel and the black screen
  // hide an open popup too.
  engine::Transform& cover = Canvas(scene, "GarageFadeCanvas", 100);
  BuildLoading(u, cover);
  engine::Image& black = ui.Panel(cover, "SiyahEkran", {}, engine::Color::black);
  StretchOverParent(black.gameObject());
  // The black image fills the screen, so it starts hidden; left active, it would cover the menu
  // from the start.
  black.gameObject().SetActive(false);
  manager.SiyahEkran = ObjectRef(black.gameObject());
}

}  // namespace content::garage
