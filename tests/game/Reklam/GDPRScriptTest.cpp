/*
 * Runs the consent script in a scene of its own and checks when its form shows, whether one is
 * loaded and what is logged or stored. ConsentScene writes the outcome settings, loads the scene
 * and steps through the whole flow, so a test can check the result as soon as it is constructed.
 * Tap clicks a button and steps the same number of frames, which brings the flow to rest again.
 * One test follows the form through closing and choosing, the other goes through a table of
 * outcomes that show no form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/UiEventSystem.h"
#include "game/Reklam/GDPRScript.h"
#include "packages/ads/ConsentInformation.h"
#include "packages/ads/TestSettings.h"

namespace {

// The consent update and the form load run one after the other, so their frames add up, with three
// to spare.
constexpr int kFlowFrames =
    ads::ConsentInformation::kUpdateFrames + ads::ConsentInformation::kFormLoadFrames + 3;

// A scene with only the consent script, as the garage will carry it.
class ConsentScene {
 public:
  explicit ConsentScene(std::string_view outcome, bool chosenBefore = false) {
    engine::SceneRegistry scenes;
    scenes.Add(0, "Consent", [](engine::Scene& scene) {
      scene.CreateObject("GDPRScript").AddComponent<game::GDPRScript>();
    });
    app_ = std::make_unique<engine::Application>(std::move(scenes), engine::ApplicationOptions{});
    app_->settings().SetString(ads::test_keys::Consent, outcome);
    if (chosenBefore) app_->settings().SetInt(ads::test_keys::ConsentGiven, 1);
    // The settings above must be written first: the script starts with the scene and meets the
    // outcome they choose.
    app_->LoadScene(0);
    app_->Step(kFlowFrames);
  }

  engine::Scene& scene() { return *app_->scene(); }
  bool FormShown() { return scene().Find("ConsentFormPanel") != nullptr; }
  // Loaded and shown are separate states: after a choice a form is loaded while no panel is in the
  // scene. The script object must exist, as the lookup is not checked.
  bool FormLoaded() { return scene().FindObjectOfType<game::GDPRScript>()->formLoaded(); }
  ads::ConsentStatus Status() { return ads::ConsentInformation::Of(scene()).status(); }
  // Returns void because the fatal assertions need it. A failed one leaves only this function, so
  // the calling test goes on.
  void Tap(std::string_view button) {
    engine::GameObject* control = scene().Find(button);
    ASSERT_NE(control, nullptr) << button;
    ASSERT_TRUE(scene().System<engine::UiEventSystem>().Click(*control)) << button;
    app_->Step(kFlowFrames);
  }
  engine::SettingsStore& settings() { return app_->settings(); }

 private:
  std::unique_ptr<engine::Application> app_;
};

TEST(GDPRScript, TheFormShowsWhileConsentIsRequiredAndGoesOnceThePlayerChooses) {
  // Each choice gets a new scene, because the first one stores ConsentGiven and a form would no
  // longer be required for the second.
  for (const char* choice : {"ConsentAcceptBtn", "ConsentRejectBtn"}) {
    SCOPED_TRACE(choice);
    ConsentScene level("");
    EXPECT_EQ(level.Status(), ads::ConsentStatus::Required);
    EXPECT_TRUE(level.FormShown());
    // Closed without a choice: consent is still required, and a fresh form comes up again.
    level.Tap("ConsentCloseBtn");
    EXPECT_EQ(level.Status(), ads::ConsentStatus::Required);
    EXPECT_TRUE(level.FormShown());
    level.Tap(choice);
    EXPECT_EQ(level.Status(), ads::ConsentStatus::Obtained);
    EXPECT_FALSE(level.FormShown());
    EXPECT_TRUE(level.FormLoaded());  // loaded again, kept, not shown
    // Accepting and rejecting both store 1: the setting tells that a choice was made, not which
    // one.
    EXPECT_EQ(level.settings().GetInt(ads::test_keys::ConsentGiven), 1);
  }
}

TEST(GDPRScript, TheFlowEndsQuietlyWhereNoFormIsToBeShown) {
  const struct {
    const char* outcome;
    bool chosenBefore;
    bool formLoaded;
    const char* errorLogged;  // or none
  } cases[] = {
      {"not-required", false, true, nullptr},
      {"", true, true, nullptr},  // the choice a player made on an earlier launch
      {"no-form", false, false, nullptr},
      {"update-error", false, false, "consent information could not be updated"},
      {"form-error", false, false, "No consent form could be loaded."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    // The log is shared between cases, so a line left by an earlier one could satisfy or break the
    // checks below.
    engine::Log::Clear();
    ConsentScene level(c.outcome, c.chosenBefore);
    EXPECT_FALSE(level.FormShown());
    // Tells apart outcomes that look the same on screen: with "not-required" a form is loaded and
    // held back, with "no-form" there is none to hold.
    EXPECT_EQ(level.FormLoaded(), c.formLoaded);
    if (c.errorLogged) {
      EXPECT_TRUE(engine::Log::Contains(c.errorLogged));
    } else {
      EXPECT_FALSE(engine::Log::Contains("FormError"));
    }
  }
}

}  // namespace
