// Sale prices: the rows of the price page, the price tag of the chosen product and a price the
// player types in.

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Common/SoundSlots.h"
#include "game/GameLevel/GameManager.h"
#include "game/Progress/Keys.h"

namespace game {

namespace {

// Shows and changes sale prices, whose values live in the settings under a key per product; the
// rows and the tag only display them. HangiUrunSFBelirle picks a product, fills the tag and keeps
// the number in HangiUrun, and UrunSatisFiyatOnayla then applies a typed price to that product, so
// the choice has to come first. After a change the tag and the rows are rewritten from the
// settings.
constexpr std::size_t kSalePriceLabel = 0;  // children of a row
constexpr std::size_t kNameLabel = 1;
constexpr std::size_t kTagName = 0;  // EtiketText
constexpr std::size_t kTagPurchasePrice = 1;
constexpr std::size_t kTagSalePrice = 2;

// Null when the panel, row, label child or its Text is missing. row must not be negative, as only
// its upper end is tested here; the callers pass checked or counted indexes.
engine::Text* RowLabel(const ObjectRef& panel, int row, std::size_t label) {
  if (!panel || row >= static_cast<int>(panel->transform().childCount())) return nullptr;
  engine::GameObject& line = panel->child(static_cast<std::size_t>(row));
  if (line.transform().childCount() <= label) return nullptr;
  return line.child(label).GetComponent<engine::Text>();
}

// The last product template is the cargo box, which is not for sale.
int PricedProducts(const TemplateList& products) {
  // Cast before subtracting: an empty list gives -1, so HasSalePrice refuses every index and the
  // row loop does not run, where an unsigned size would wrap round. Nine templates leave products
  // 0 to 7.
  return static_cast<int>(products.size()) - 1;
}

bool HasSalePrice(const TemplateList& products, int i) {
  return i >= 0 && i < PricedProducts(products);
}

void Show(const std::vector<LabelRef>& labels, std::size_t at, const std::string& text) {
  if (at < labels.size() && labels[at]) labels[at]->SetText(text);
}

}  // namespace

DK_REFLECT_PART(GameManager, Prices) {
  DK_OP(UrunSatisFiyatYazdir);
  DK_OP(HangiUrunSFBelirle);
  DK_OP(UrunSatisFiyatOnayla);
  DK_FIELD(SatisFiyatPanel);
  DK_FIELD(EtiketText);
  DK_FIELD(EtiketUrunicon);
  DK_FIELD(HangiUrun);
}

void GameManager::UrunSatisFiyatYazdir() {
  const int rows = PricedProducts(Urunler);
  int missing = 0;
  for (int i = 0; i < rows; ++i) {
    engine::Text* label = RowLabel(SatisFiyatPanel, i, kSalePriceLabel);
    if (!label) {
      // Counted here and logged once after the loop, while the remaining rows are still filled.
      ++missing;
      continue;
    }
    label->SetText(engine::Format00(settings().GetFloat(keys::Family(keys::SatisFiyatUrun, i)),
                                    *services().culture));
  }
  if (missing > 0) {
    engine::Log::Warning("The sale-price panel has no price label for " + std::to_string(missing) +
                         " of " + std::to_string(rows) + " products");
  }
}

void GameManager::HangiUrunSFBelirle(int i) {
  if (!HasSalePrice(Urunler, i)) {
    engine::Log::Warning("No sale price for product " + std::to_string(i));
    return;
  }
  SesCal(sounds::Click);
  // Set only after the check, so a bad index leaves the earlier choice in force.
  HangiUrun = i;
  const engine::Culture& culture = *services().culture;
  const engine::Text* name = RowLabel(SatisFiyatPanel, i, kNameLabel);
  Show(EtiketText, kTagName, name ? name->text() : std::string());
  const int purchase = i < static_cast<int>(UrunAlisFiyatlar.size()) ? UrunAlisFiyatlar[i] : 0;
  Show(EtiketText, kTagPurchasePrice, engine::Format00(purchase, culture));
  Show(EtiketText, kTagSalePrice,
       engine::Format00(settings().GetFloat(keys::Family(keys::SatisFiyatUrun, i)), culture));
  if (EtiketUrunicon) {
    // An empty texture replaces the last product's icon when this one has no sprite entry.
    EtiketUrunicon->sprite =
        i < static_cast<int>(UrunlerSprite.size()) ? UrunlerSprite[i] : engine::TextureRef();
  }
}

void GameManager::UrunSatisFiyatOnayla(std::string i) {
  const engine::Culture& culture = *services().culture;
  const std::optional<double> price = engine::ParseDecimal(i, culture);
  if (!price) return;  // not a number: the player is told nothing, as with an empty field
  if (!HasSalePrice(Urunler, HangiUrun)) {
    engine::Log::Warning("A price for product " + std::to_string(HangiUrun) +
                         ", which has none, is dropped");
    return;
  }
  const std::string key = keys::Family(keys::SatisFiyatUrun, HangiUrun);
  settings().SetFloat(key, static_cast<float>(*price));
  // Read back from the settings, so the tag shows the stored price, not the typed double.
  Show(EtiketText, kTagSalePrice, engine::Format00(settings().GetFloat(key), culture));
  UrunSatisFiyatYazdir();
}

}  // namespace game
