// The tablet's price page: a scrolling list with every good's sale price on the left, and on
// the right the price tag of the good chosen there, with the field a new price is typed into.

#include <string>

#include "content/Catalogue/Products.h"
#include "content/GameLevel/HudPanels.h"
#include "content/GameLevel/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/GameLevel/GameManager.h"

namespace content {

namespace {

using engine::Vec2;
using Manager = game::GameManager;

constexpr float kTop = 90.0f;  // below the page's title
// Down to kInset above the page's bottom edge.
constexpr Vec2 kListSize{620.0f, 666.0f};
constexpr Vec2 kTagSize{500.0f, 666.0f};
// The window's last row is cut in half, which tells the player the list goes on.
const HudGrid kRows{{10.0f, 10.0f}, {600.0f, 80.0f}, {0.0f, 8.0f}};
constexpr float kTagWidth = 460.0f;  // what lies on the tag, inside its margins
constexpr int kPriceLength = 12;     // characters: more than any price a store asks

// A paper price tag: dark print on a pale card (the painter shadows only light text).
constexpr engine::Color kTagPaper{0.98f, 0.95f, 0.84f, 1.0f};
constexpr engine::Color kTagInk{0.12f, 0.12f, 0.16f, 1.0f};
constexpr engine::Color kTagFaint{0.34f, 0.34f, 0.37f, 1.0f};
constexpr engine::Color kSalePriceInk{0.72f, 0.10f, 0.08f, 1.0f};

const engine::TextAlignment kLeft = engine::TextAlignment::MiddleLeft;
const engine::TextAlignment kRight = engine::TextAlignment::MiddleRight;

std::string Indexed(const char* name, int index) {
  return name + ("[" + std::to_string(index) + "]");
}

// Row i chooses good i: its sale price is child 0 and its name child 1, as the rules read
// them; its icon comes after.
void BuildRow(HudBuilder& hud, engine::Transform& list, int product) {
  const HudPlace place = kRows.Cell(0, product);
  engine::Button& row =
      hud.Button(list, Indexed("HangiUrunSFBelirleBtn", product), place, hud_style::kCard);
  row.onClick.AddCall(hud.manager(), "HangiUrunSFBelirle", product);
  hud.Label(row.transform(), Indexed("SatisFiyatText", product),
            {{1.0f, 0.5f}, {-20.0f, 0.0f}, {170.0f, 70.0f}}, "0.00", hud_style::kBodyFont, kRight)
      .color = hud_style::kMoney;
  hud.Label(row.transform(), Indexed("SatisUrunAdiText", product),
            {{0.0f, 0.5f}, {105.0f, 0.0f}, {300.0f, 70.0f}}, std::string(ProductAt(product).name),
            hud_style::kSmallFont, kLeft);
  engine::Image& icon =
      hud.Panel(row.transform(), Indexed("SatisUrunIcon", product),
                {{0.0f, 0.5f}, {15.0f, 0.0f}, {72.0f, 72.0f}}, engine::Color::white);
  icon.sprite = ProductIcon(product);
  icon.raycastTarget = false;
}

// The list scrolls inside a masked window; the rules walk the list's children as the rows.
void BuildPriceList(HudBuilder& hud, engine::Transform& page) {
  engine::GameObject& window =
      hud.Group(page, "SatisFiyatListe", {{0.0f, 1.0f}, {20.0f, -kTop}, kListSize});
  window.AddComponent<engine::RectMask>();
  auto& scroll = window.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  const float height =
      kRows.origin.y * 2.0f + (kRows.cellSize.y + kRows.gap.y) * Manager::kGoodsCount;
  engine::Image& list = hud.Panel(window.transform(), "SatisFiyatPanel",
                                  {{0.5f, 1.0f}, {0.0f, 0.0f}, {kListSize.x, height}});
  scroll.SetContent(&list.rectTransform());
  for (int product = 0; product < Manager::kGoodsCount; ++product) {
    BuildRow(hud, list.transform(), product);
  }
  hud.manager().SatisFiyatPanel = engine::Ref<engine::GameObject>(list.gameObject());
}

// A line of the tag `y` down from its top edge.
HudPlace TagLine(float y, float height, float width = kTagWidth, float x = 0.0f) {
  return {{0.5f, 1.0f}, {x, -y}, {width, height}};
}

engine::Text& TagLabel(HudBuilder& hud, engine::Transform& tag, std::string name,
                       const HudPlace& place, std::string_view text, int fontSize,
                       engine::TextAlignment alignment, engine::Color ink = kTagInk) {
  engine::Text& label = hud.Label(tag, std::move(name), place, text, fontSize, alignment);
  label.color = ink;
  return label;
}

// A caption on the left of a tag line, the value on its right.
game::LabelRef TagValue(HudBuilder& hud, engine::Transform& tag, int index, float y,
                        std::string_view caption, int fontSize, engine::Color ink) {
  constexpr float kHalf = kTagWidth / 2.0f;
  TagLabel(hud, tag, Indexed("EtiketCaption", index), TagLine(y, 70.0f, kHalf, -kHalf / 2.0f),
           caption, hud_style::kSmallFont, kLeft, kTagFaint);
  return game::LabelRef(TagLabel(hud, tag, Indexed("EtiketText", index),
                                 TagLine(y, 70.0f, kHalf, kHalf / 2.0f), "", fontSize, kRight,
                                 ink));
}

engine::InputField& BuildPriceField(HudBuilder& hud, engine::Transform& tag, float y) {
  engine::Image& box = hud.Panel(tag, "FiyatGirisInput", TagLine(y, 90.0f), engine::Color::white);
  auto& field = box.gameObject().AddComponent<engine::InputField>();
  field.contentType = engine::InputField::ContentType::DecimalNumber;
  field.characterLimit = kPriceLength;
  if (const engine::Culture* culture = hud.scene().services().culture) field.culture = *culture;
  const HudPlace inside{{0.5f, 0.5f}, {0.0f, 0.0f}, {kTagWidth - 40.0f, 70.0f}};
  engine::Text& hint = TagLabel(hud, box.transform(), "FiyatGirisInputHint", inside,
                                "Type a new price", hud_style::kSmallFont, kLeft, kTagFaint);
  engine::Text& typed = TagLabel(hud, box.transform(), "FiyatGirisInputText", inside, "",
                                 hud_style::kTitleFont, kLeft);
  field.SetPlaceholder(&hint);
  field.SetTextComponent(&typed);
  return field;
}

void BuildPriceTag(HudBuilder& hud, engine::Transform& page) {
  Manager& manager = hud.manager();
  engine::Image& card =
      hud.Panel(page, "SatisFiyatEtiket", {{1.0f, 1.0f}, {-20.0f, -kTop}, kTagSize}, kTagPaper);
  engine::Transform& tag = card.transform();

  engine::Image& icon =
      hud.Panel(tag, "EtiketUrunicon", TagLine(20.0f, 160.0f, 160.0f), engine::Color::white);
  icon.raycastTarget = false;
  manager.EtiketUrunicon = engine::Ref<engine::Image>(icon);
  manager.EtiketText.clear();
  manager.EtiketText.emplace_back(TagLabel(hud, tag, Indexed("EtiketText", 0),
                                           TagLine(195.0f, 64.0f), "", hud_style::kTitleFont,
                                           engine::TextAlignment::MiddleCenter));
  manager.EtiketText.push_back(
      TagValue(hud, tag, 1, 265.0f, "Purchase price", hud_style::kBodyFont, kTagInk));
  manager.EtiketText.push_back(
      TagValue(hud, tag, 2, 330.0f, "Sale price", hud_style::kTitleFont, kSalePriceInk));

  engine::InputField& field = BuildPriceField(hud, tag, 430.0f);
  engine::Button& confirm = hud.TextButton(tag, "FiyatOnaylaBtn", TagLine(540.0f, 100.0f),
                                           "Confirm", hud_style::kConfirm);
  confirm.onClick.AddCallReading(manager, "UrunSatisFiyatOnayla",
                                 [typed = engine::Ref<engine::InputField>(field)] {
                                   return typed ? typed->text() : std::string();
                                 });
}

}  // namespace

void BindPricesTab(HudBuilder& hud, engine::Button& tab) {
  Manager& manager = hud.manager();
  tab.onClick.AddCall(manager, "UrunSatisFiyatYazdir");
  // The tag shows the good a confirmed price would go to, chosen or not.
  tab.onClick.AddCallReading(
      manager, "HangiUrunSFBelirle",
      [owner = engine::Ref<Manager>(manager)] { return owner ? owner->HangiUrun : 0; });
}

void BuildPricesPage(HudBuilder& hud, engine::Transform& page) {
  Manager& manager = hud.manager();
  hud.Title(page, "SatisFiyatTitle", "Prices", kLeft);
  manager.UrunlerSprite.clear();
  for (int product = 0; product < kProductCount; ++product) {
    manager.UrunlerSprite.push_back(ProductIcon(product));
  }
  BuildPriceList(hud, page);
  BuildPriceTag(hud, page);
}

}  // namespace content
