// Paint and wrap previews, their purchase and their undoing, the wheel sliders and the plate,
// in the real garage.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Garage/AracBoyasi.h"
#include "game/Garage/Camberci.h"
#include "game/Garage/PlakaManager.h"
#include "game/Progress/Keys.h"
#include "packages/colorpicker/ColorField.h"
#include "packages/colorpicker/ColorPicker.h"
#include "packages/vehicle/VehicleController.h"
#include "tests/game/Garage/GarageWorld.h"

namespace garagetest {
namespace {

namespace keys = game::keys;
using engine::Color;

// Starts each test from a garage that has been opened twice, so the vehicle's colour has gone
// through saving and restoring. `first_` keeps that confirmed colour, and an undone preview must
// return to it.
class CustomizeTest : public GarageWorld {
 protected:
  CustomizeTest() {
    // At 60 frames a second 61 frames are just over the one second the black cover stays up.
    Step(61);        // past the black cover
    Relaunch(true);  // a second start, where the saved finish is restored
    Step(61);
    first_ = Body().color();
  }
  // Fetched anew on each call because Relaunch destroys the scene and its material. A reference to
  // it must not be kept across a relaunch.
  engine::Material& Body() { return *manager().Boya(); }
  void Open() { Click("ModifyBtn"); }
  // Switches page by turning its toggle on, as a tap would. Page 1 holds the wraps and page 2 the
  // wheel sliders; Open alone already lands on the paint page.
  void Tab(int i) {
    app()
        .scene()
        ->Find("ModifyToggle[" + std::to_string(i) + "]")
        ->GetComponent<engine::Toggle>()
        ->SetIsOn(true);
  }
  // Takes a position as fractions of the colour field. colorpicker::ColorAt gives the colour for
  // the same fractions, so a test can work out what to expect.
  void PickAt(engine::Vec2 fraction) {
    app().scene()->Find("RenkSecici")->GetComponent<colorpicker::ColorPicker>()->Pick(fraction);
  }
  void Back() { Click("GeriBtn"); }
  // Alpha is left out. The small tolerance allows for rounding when a colour is saved and read
  // back.
  static bool Same(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-6f && std::abs(a.g - b.g) < 1e-6f &&
           std::abs(a.b - b.b) < 1e-6f;
  }
  Color first_;
};

TEST_F(CustomizeTest, AnUnpaidColourIsUndoneOnLeavingAPaidOneStays) {
  Open();
  EXPECT_EQ(manager().BuyMode, 1) << "the panel opens on the paint page";
  PickAt({0.66f, 0.5f});  // a full blue
  const Color blue = colorpicker::ColorAt({0.66f, 0.5f});
  EXPECT_TRUE(Same(Body().color(), blue));
  EXPECT_TRUE(Shown("BuyBtn"));
  EXPECT_EQ(Text("AracFiyatText"), "1,000");
  // BoyaAl is 1 while a colour is previewed but not paid for. Leaving the panel undoes the preview
  // and sets it back to 0.
  EXPECT_EQ(settings().GetInt(keys::BoyaAl), 1);
  Back();
  EXPECT_TRUE(Same(Body().color(), first_));
  EXPECT_FALSE(Shown("BuyBtn"));
  EXPECT_EQ(settings().GetInt(keys::BoyaAl), 0);

  Open();
  PickAt({0.66f, 0.5f});
  Click("BuyBtn");
  // The first money is 15000 and paint costs 1000. The earlier preview, left without buying, must
  // have cost nothing.
  EXPECT_EQ(settings().GetInt(keys::Para), 14000);
  EXPECT_FALSE(Shown("BuyBtn"));
  Back();
  EXPECT_TRUE(Same(Body().color(), blue));
  Relaunch(true);
  EXPECT_TRUE(Same(Body().color(), blue)) << "restored at the next start";

  Click("PlayBtn");
  // The level opens some frames after the click. The bound makes a load that never ends fail the
  // test instead of hanging it, and the extra frame afterwards lets the level's objects start.
  for (int frame = 0; frame < 30 && app().scene()->buildIndex() == 0; ++frame) Step();
  Step();
  const auto* level = app().scene()->Find("Araclar[0]")->GetComponent<game::AracBoyasi>();
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(Same(level->boya->color(), blue)) << "the game level's vehicle wears it";
}

TEST_F(CustomizeTest, PickingTheConfirmedColourBackHidesTheBuyButton) {
  Open();
  PickAt({0.1f, 0.9f});
  ASSERT_TRUE(Shown("BuyBtn"));
  // Goes past the picker, since the confirmed colour need not lie on its field. For paint only the
  // button reacts and BoyaAl stays 1, whereas choosing the confirmed wrap again also clears
  // KaplamaAl.
  manager().RenkOnizle(first_);
  EXPECT_FALSE(Shown("BuyBtn"));
  EXPECT_EQ(settings().GetInt(keys::BoyaAl), 1) << "the state stays";
}

TEST_F(CustomizeTest, WrapsPreviewWhiteTintedAndThePlainBodyIsFree) {
  Open();
  Tab(1);
  EXPECT_EQ(manager().BuyMode, 2);
  // Entry 12 is the plain body and the confirmed texture at the start. A wrap is shown on white so
  // that the paint does not tint it.
  manager().Kaplamaci(3);
  EXPECT_EQ(Body().mainTexture(), manager().Kaplamalar[3]);
  EXPECT_TRUE(Same(Body().color(), Color::white));
  EXPECT_EQ(Text("AracFiyatText"), "5.000");
  EXPECT_EQ(settings().GetInt(keys::KaplamaAl), 1);
  manager().Kaplamaci(12);  // the confirmed texture again
  EXPECT_FALSE(Shown("BuyBtn"));
  EXPECT_EQ(settings().GetInt(keys::KaplamaAl), 0);

  // One short of the price: the advert panel opens, and neither the money nor the preview changes.
  // The second click can therefore buy wrap 5 without choosing it again.
  settings().SetInt(keys::Para, 4999);
  manager().Kaplamaci(5);
  Click("BuyBtn");
  EXPECT_TRUE(Shown("ReklamPanel"));
  EXPECT_EQ(settings().GetInt(keys::Para), 4999);
  settings().SetInt(keys::Para, 5000);
  Click("BuyBtn");
  EXPECT_EQ(settings().GetInt(keys::Para), 0);
  EXPECT_EQ(settings().GetInt(keys::KayitKaplama), 5);
  // Wrap 5 is now the confirmed one, so going back to the plain body is a purchase of its own. It
  // costs nothing and goes through with no money left.
  manager().Kaplamaci(12);
  EXPECT_EQ(Text("AracFiyatText"), "free");
  Click("BuyBtn");
  EXPECT_EQ(settings().GetInt(keys::Para), 0);
  EXPECT_EQ(settings().GetInt(keys::KayitKaplama), 12);
  EXPECT_TRUE(Same(Body().color(), Color::white)) << "the confirmed colour after a wrap is white";
}

TEST_F(CustomizeTest, APreviewLeftByAKillIsUndoneToThePaidFinishAtTheNextStart) {
  Open();
  PickAt({0.33f, 0.5f});
  Tab(1);
  manager().Kaplamaci(7);
  // Saved while pending, as browsing with the buy button hidden would save it.
  manager().BoyaKayit();
  // Makes sure the unpaid wrap really is in the settings. Without this the 12 found after the
  // restart would prove nothing.
  ASSERT_EQ(settings().GetInt(keys::KayitKaplama), 7);
  // Relaunch commits the settings but skips the quit handling, so the next start has to find the
  // pending marks, restore the paid finish and clear both marks.
  Relaunch(false);
  EXPECT_TRUE(Same(Body().color(), first_));
  EXPECT_EQ(Body().mainTexture(), manager().Kaplamalar[12]);
  EXPECT_EQ(settings().GetInt(keys::KayitKaplama), 12);
  EXPECT_EQ(settings().GetInt(keys::BoyaAl), 0);
  EXPECT_EQ(settings().GetInt(keys::KaplamaAl), 0);
}

TEST_F(CustomizeTest, QuittingDuringAPreviewUndoesIt) {
  Open();
  PickAt({0.9f, 0.2f});
  // The same preview with the quit handling run. The colour is checked only after the new start,
  // so the undoing may happen at either end.
  Relaunch(true);
  EXPECT_TRUE(Same(Body().color(), first_));
}

TEST_F(CustomizeTest, TheWheelSlidersMoveTheShownVehicleAndAreSaved) {
  Open();
  Tab(2);
  auto* front = app().scene()->Find("FrontSuspSlider")->GetComponent<engine::Slider>();
  EXPECT_FLOAT_EQ(front->value(), 0.2f) << "loaded from the vehicle";
  // SetValue acts as a drag of the handle would: the value goes to the wheels and into the
  // settings at once, with no frame between.
  app().scene()->Find("FrontCamberSlider")->GetComponent<engine::Slider>()->SetValue(-6.0f);
  front->SetValue(0.35f);
  const auto* car = manager().Araclar[0]->GetComponent<vehicle::VehicleController>();
  // The front sliders set both front wheels, so one value is read from the right wheel and the
  // other from the left. The rear wheel keeps its 0.2, which shows that the axles are separate.
  EXPECT_FLOAT_EQ(car->wheel(vehicle::Corner::FrontRight)->camber(), -6.0f);
  EXPECT_FLOAT_EQ(car->wheel(vehicle::Corner::FrontLeft)->suspensionDistance(), 0.35f);
  EXPECT_FLOAT_EQ(car->wheel(vehicle::Corner::RearLeft)->suspensionDistance(), 0.2f);
  EXPECT_FLOAT_EQ(settings().GetFloat(keys::FCamber), -6.0f);
  EXPECT_FLOAT_EQ(settings().GetFloat(keys::FSusp), 0.35f);
  Relaunch(true);
  const auto* again = manager().Araclar[0]->GetComponent<vehicle::VehicleController>();
  EXPECT_FLOAT_EQ(again->wheel(vehicle::Corner::FrontLeft)->camber(), -6.0f) << "Kamberci at start";
}

TEST_F(CustomizeTest, ThePlateIsSavedAndShownOnTheVehicles) {
  auto* plates = app().scene()->FindObjectOfType<game::PlakaManager>(true);
  ASSERT_NE(plates, nullptr);
  plates->PlakaDegistir("34 DK 01");
  EXPECT_EQ(settings().GetString(keys::plaka), "34 DK 01");
  // The loop below would pass without checking anything if the list were empty.
  ASSERT_FALSE(plates->Plaka.empty());
  for (const auto& label : plates->Plaka) EXPECT_EQ(label->text(), "34 DK 01");
  plates->PlakaDegistir("");
  EXPECT_EQ(plates->Plaka[0]->text(), "");
}

}  // namespace
}  // namespace garagetest
