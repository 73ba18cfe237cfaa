// The garage's two snapping strips: the four vehicles under the stand (swipeCar), between the
// vehicle arrows, and the four stores on the store card (swipeMenu), with a dot between each
// two. A strip shows what the garage shows; dragging it, turning the wheel over it or tapping
// an item chooses as the arrows do.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/GameLevel/HudPictures.h"
#include "content/GameLevel/HudWidgets.h"
#include "content/GameLevel/ModelCardPictures.h"
#include "content/GameLevel/VehicleParts.h"
#include "content/Garage/GarageParts.h"
#include "content/Garage/GaragePictures.h"
#include "content/Garage/ShownWhile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Template.h"
#include "engine/render/Rgba8.h"
#include "engine/render/Texture.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/Garage/Carousel.h"
#include "game/Garage/CarouselSnap.h"
#include "game/Garage/GarageManager.h"
#include "game/Garage/GarageRules.h"
#include "game/Progress/Keys.h"

namespace content::garage {

namespace {

using engine::Vec2;
using Manager = game::GarageManager;
namespace style = hud_style;

constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kTrack{0.06f, 0.07f, 0.09f, 1.0f};
constexpr engine::Color kThumb{0.55f, 0.60f, 0.70f, 1.0f};

// A strip's look: its window, the distance between two items' centres, an item's size before
// the carousel scales it and the scale it starts at.
struct StripLook {
  Vec2 window;
  float spacing;
  Vec2 item;
  engine::Vec3 scale;
};

// The vehicles: shown at 0.3 of this, the centred one at 0.35.
constexpr StripLook kCars{{480.0f, 180.0f}, 220.0f, {700.0f, 500.0f}, {0.3f, 0.3f, 0.0f}};
constexpr Vec2 kCarPicture{640.0f, 352.0f};  // as wide for its height as a model's picture
constexpr int kCarNameFont = 80;
constexpr Vec2 kPadlock{150.0f, 150.0f};
// The stores: shown at 1.5 of this, the centred one at 2; the dots between at 0.5.
constexpr StripLook kStores{{560.0f, 220.0f}, 170.0f, {160.0f, 83.0f}, {1.5f, 1.5f, 0.0f}};
constexpr Vec2 kDot{18.0f, 18.0f};
constexpr engine::Vec3 kDotScale{-0.5f, 0.5f, 0.0f};

struct Strip {
  engine::Transform& items;
  game::CarouselSnap& snap;
};

// A masked window, its top's middle `top` below the parent's, over a row of `count` item
// slots; a thin bar under it (the carousel's scroll bar); the carousel `C` on the row. Item i
// is centred when the bar reads i / (count - 1).
template <class C>
Strip BuildStrip(UiBuilder& ui, engine::Transform& parent, const std::string& name, float top,
                 const StripLook& look, int count) {
  constexpr Vec2 kTopMiddle{0.5f, 1.0f};
  constexpr float kBarHeight = 6.0f;
  constexpr float kBarInset = 30.0f;  // in from the window's sides
  // Clear but caught, so a drag between the items still scrolls.
  engine::Image& window =
      ui.Panel(parent, name + "View", {kTopMiddle, {0.0f, -top}, look.window}, kClear);
  window.gameObject().AddComponent<engine::RectMask>();
  auto& view = window.gameObject().AddComponent<engine::ScrollRect>();
  view.vertical = false;
  const float row = look.window.x + look.spacing * static_cast<float>(count - 1);
  engine::GameObject& items =
      ui.Group(window.transform(), name, {{0.0f, 0.5f}, {0.0f, 0.0f}, {row, look.window.y}});
  view.SetContent(&engine::RectTransform::Require(items));

  engine::Image& track = ui.Panel(parent, name + "Bar",
                                  {kTopMiddle,
                                   {0.0f, -top - look.window.y - kBarHeight},
                                   {look.window.x - 2.0f * kBarInset, kBarHeight}},
                                  kTrack);
  track.raycastTarget = false;
  auto& scrollbar = track.gameObject().AddComponent<engine::Scrollbar>();
  engine::Image& thumb = ui.Panel(track.transform(), name + "BarThumb", {}, kThumb);
  thumb.raycastTarget = false;
  StretchOverParent(thumb.gameObject());
  scrollbar.SetHandleRect(&thumb.rectTransform());

  auto& carousel = items.AddComponent<C>();
  carousel.scrollbar = engine::Ref<engine::GameObject>(track.gameObject());
  auto& snap = window.gameObject().AddComponent<game::CarouselSnap>();
  snap.carousel = engine::Ref<game::Carousel>(carousel);
  snap.view = engine::Ref<engine::ScrollRect>(view);
  return {items.transform(), snap};
}

// Puts item `slot` in the row, its centre `spacing` on from the last one's, the first one's in
// the middle of the window; it scales about its centre.
void PlaceInRow(engine::GameObject& item, const StripLook& look, int slot, engine::Vec3 scale) {
  auto& box = engine::RectTransform::Require(item);
  box.SetPivot({0.5f, 0.5f});
  box.SetAnchoredPosition({look.window.x * 0.5f + look.spacing * static_cast<float>(slot), 0.0f});
  item.transform().SetLocalScale(scale);
}

engine::Button& Item(UiBuilder& ui, const Strip& strip, const StripLook& look, int slot, int choice,
                     const std::string& name, engine::Color color) {
  engine::Button& item =
      ui.Button(strip.items, name, {{0.0f, 0.5f}, {0.0f, 0.0f}, look.item}, color);
  PlaceInRow(item.gameObject(), look, slot, look.scale);
  item.onClick.AddCall(strip.snap, "Pick", choice);
  return item;
}

// The vehicles as they stand on the stand, turned to show their fronts.
const std::array<engine::Template, 4>& VehicleLooks() {
  static const std::array<engine::Template, 4> looks = [] {
    const auto look = [](int i) {
      return engine::Template("AracResim" + std::to_string(i), [i](engine::GameObject& root) {
        vehicles::BuildStandingLook(root, vehicles::Models()[static_cast<std::size_t>(i)]);
      });
    };
    return std::array<engine::Template, 4>{look(0), look(1), look(2), look(3)};
  }();
  return looks;
}

// What a vehicle's picture shows until its model is drawn (never, in a run without a window).
const engine::TextureRef& NotYetDrawn() {
  static const engine::TextureRef blank = std::make_shared<const engine::Texture>(
      "AracResimBos", 1, 1, std::vector<engine::Rgba8>{engine::Rgba8{0, 0, 0, 0}});
  return blank;
}

void FaceTheCamera(engine::GameObject& root) {
  root.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
}

// As the arrows step, one vehicle at a time, so every rule of a step runs on the way.
void StepTo(Manager& manager, int vehicle) {
  manager.HangiBuyMode(0);
  for (int i = 0; i < game::garage::kVehicleCount && manager.SeciliArac() < vehicle; ++i) {
    manager.SonrakiBtn();
  }
  for (int i = 0; i < game::garage::kVehicleCount && manager.SeciliArac() > vehicle; ++i) {
    manager.OncekiBtn();
  }
}

}  // namespace

void BuildVehicleStrip(UiBuilder& ui, Manager& manager, engine::Transform& canvas,
                       const HudPlace& place) {
  const int count = game::garage::kVehicleCount;
  engine::Image& card = ui.Panel(canvas, "swipeCarKart", place, style::kCard);
  card.raycastTarget = false;
  const Strip strip =
      BuildStrip<game::swipeCar>(ui, card.transform(), "swipeCar", 12.0f, kCars, count);
  auto& pictures = strip.items.gameObject().AddComponent<ModelCardPictures>();
  pictures.oneAFrame = true;
  for (int i = 0; i < count; ++i) {
    const std::string index = "[" + std::to_string(i) + "]";
    engine::Button& item = Item(ui, strip, kCars, i, i, "AracSecBtn" + index, style::kPanel);
    engine::Image& picture = ui.Panel(item.transform(), "AracSecResim" + index,
                                      {{0.5f, 1.0f}, {0.0f, -20.0f}, kCarPicture});
    picture.color = engine::Color::white;
    picture.sprite = NotYetDrawn();
    picture.raycastTarget = false;
    pictures.cards.push_back({engine::Ref<engine::Image>(picture),
                              &VehicleLooks()[static_cast<std::size_t>(i)], FaceTheCamera});
    ui.Label(item.transform(), "AracSecText" + index,
             {{0.5f, 0.0f}, {0.0f, 15.0f}, {680.0f, 110.0f}},
             manager.CName[static_cast<std::size_t>(i)], kCarNameFont);
    // A vehicle still for sale wears the build menu's padlock.
    engine::Image& padlock =
        ui.Panel(item.transform(), "AracSecKilit" + index,
                 {{1.0f, 1.0f}, {-20.0f, -20.0f}, kPadlock}, engine::Color::white);
    padlock.sprite = PadlockIcon();
    padlock.raycastTarget = false;
    auto& forSale = item.gameObject().AddComponent<ShownWhile>();
    forSale.shown = engine::Ref<engine::GameObject>(padlock.gameObject());
    forSale.when = [settings = ui.scene().services().settings, i] {
      return game::garage::IsBuyableVehicle(i) && settings &&
             settings->GetInt(game::keys::Family(game::keys::Arac, i)) == 0;
    };
  }
  const engine::Ref<Manager> shows(manager);
  strip.snap.shown = [shows] { return shows ? shows->SeciliArac() : -1; };
  strip.snap.choose = [shows](int vehicle) {
    if (Manager* m = shows.get()) StepTo(*m, vehicle);
  };
}

void BuildStoreStrip(UiBuilder& ui, Manager& manager, engine::Transform& card, float top) {
  const int stores = game::garage::kStoreCount;
  const Strip strip =
      BuildStrip<game::swipeMenu>(ui, card, "swipeMenu", top, kStores, 2 * stores - 1);
  strip.snap.stride = 2;
  const auto& pictures = StorePictures();
  for (int i = 0; i < 2 * stores - 1; ++i) {
    const std::string index = "[" + std::to_string(i / 2) + "]";
    if (i % 2 == 1) {
      engine::Image& dot = ui.Panel(strip.items, "StoreAraNokta" + index,
                                    {{0.0f, 0.5f}, {0.0f, 0.0f}, kDot}, kThumb);
      dot.raycastTarget = false;
      PlaceInRow(dot.gameObject(), kStores, i, kDotScale);
      continue;
    }
    engine::Button& item =
        Item(ui, strip, kStores, i, i / 2, "StoreSecBtn" + index, engine::Color::white);
    item.gameObject().GetComponent<engine::Image>()->sprite =
        pictures[static_cast<std::size_t>(i / 2)];
  }
  const engine::Ref<Manager> shows(manager);
  strip.snap.shown = [shows] { return shows ? shows->HangiStore : -1; };
  strip.snap.choose = [shows](int store) {
    if (Manager* m = shows.get()) m->StoreimgAc(store);
  };
}

}  // namespace content::garage
