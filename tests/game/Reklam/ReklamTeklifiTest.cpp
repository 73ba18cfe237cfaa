/*
 * Checks that the offer component turns its watch button on and off by the text of the bonus
 * label. The panel, label and button are built by hand, and after each change of text one frame
 * runs so that the component can react.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Reklam/ReklamTeklifi.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(ReklamTeklifi, TheWatchButtonShowsWhileTheBonusIsOnOffer) {
  testsupport::TestWorld world;
  engine::GameObject& panel = world.scene().CreateObject("KargoPanel");
  auto& bonus = world.scene()
                    .CreateObject("KargoReklamText", &panel.transform())
                    .AddComponent<engine::Text>();
  engine::GameObject& watch = world.scene().CreateObject("KargoReklamIzleBtn", &panel.transform());
  // The component sits on the panel, not on the button it switches off, so it keeps running and
  // can bring the button back.
  auto& offer = panel.AddComponent<game::ReklamTeklifi>();
  offer.teklifText = engine::Ref<engine::Text>(bonus);
  offer.izleButonu = engine::Ref<engine::GameObject>(watch);
  const struct {
    const char* bonus;
    bool shown;
  } steps[] = {{"4.000", true}, {"Taken", false}, {"8,000", true}, {"", true}};
  // All rows use the same panel, so their order matters: "Taken" hides the button and the "8,000"
  // after it must show it again.
  for (const auto& step : steps) {
    bonus.SetText(step.bonus);
    world.Step();
    EXPECT_EQ(watch.activeSelf(), step.shown) << step.bonus;
  }
}

}  // namespace
