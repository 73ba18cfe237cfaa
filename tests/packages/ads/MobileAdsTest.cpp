/*
 * Drives the ads package by stepping test worlds frame by frame: ads are loaded, shown and closed,
 * and consent is updated. Where a case needs a certain outcome, the test writes it to the settings
 * or request parameters before starting the request. Results come back through callbacks, most of
 * which write to a Reports object that the test reads after stepping. Load and consent callbacks
 * run on another thread, so what they share with the test is written under a lock. Table cases
 * build their own world and Reports, so that neither state nor events carry over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/storage/SettingsStore.h"
#include "packages/ads/AdPanel.h"
#include "packages/ads/BannerView.h"
#include "packages/ads/ConsentInformation.h"
#include "packages/ads/InterstitialAd.h"
#include "packages/ads/MobileAds.h"
#include "packages/ads/RewardedAd.h"
#include "tests/support/TestWorld.h"

namespace {

// What the SDK reported, with the thread each report came on. The SDK's callbacks run on its
// own thread, so they only ever touch this under its lock.
class Reports {
 public:
  void Add(std::string event) {
    std::lock_guard lock(mutex_);
    // Both lists grow under one lock, so the same index in each belongs to the same report.
    events_.push_back(std::move(event));
    threads_.push_back(std::this_thread::get_id());
  }
  // Holds the loaded ad after the load callback has returned, so that the test can show it from
  // its own thread.
  void Keep(std::shared_ptr<ads::RewardedAd> ad) {
    std::lock_guard lock(mutex_);
    rewarded_ = std::move(ad);
  }
  // Returns a copy, so the test can compare the events without holding the lock.
  std::vector<std::string> events() {
    std::lock_guard lock(mutex_);
    return events_;
  }
  std::vector<std::thread::id> threads() {
    std::lock_guard lock(mutex_);
    return threads_;
  }
  std::shared_ptr<ads::RewardedAd> rewarded() {
    std::lock_guard lock(mutex_);
    return rewarded_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> events_;
  std::vector<std::thread::id> threads_;
  std::shared_ptr<ads::RewardedAd> rewarded_;
};

class MobileAdsTest : public ::testing::Test {
 protected:
  ads::MobileAds& sdk() { return ads::MobileAds::Of(world.scene()); }
  // Null when no object has that name or when the object has no AdPanel; tests that go on to use
  // the result assert on it first.
  ads::AdPanel* Panel(const char* name) {
    engine::GameObject* panel = world.scene().Find(name);
    return panel ? panel->GetComponent<ads::AdPanel>() : nullptr;
  }
  bool Shown(const char* name) { return world.scene().Find(name) != nullptr; }

  testsupport::TestWorld world;
  Reports reports;
};

TEST_F(MobileAdsTest, LoadsReportOnTheCallbackThreadAfterTheirFrames) {
  // A failed load is reported with its error code in the text, so the two failures can be told
  // apart.
  const struct {
    const char* outcome;
    const char* report;
  } cases[] = {{"", "loaded"}, {"no-fill", "failed 3"}, {"error", "failed 2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    testsupport::TestWorld fresh;
    Reports seen;
    fresh.app().settings().SetString(ads::test_keys::Rewarded, c.outcome);
    ads::MobileAds& network = ads::MobileAds::Of(fresh.scene());
    network.LoadRewardedAd(
        "unit", {},
        [&seen](std::shared_ptr<ads::RewardedAd> ad, std::optional<ads::AdError> error) {
          // "empty" stands for a callback that brought neither an error nor an ad ready to show;
          // no case expects it, so it would fail the comparison.
          seen.Add(error ? "failed " + std::to_string(error->code)
                         : (ad && ad->CanShowAd() ? "loaded" : "empty"));
        });
    // Pins the timing to the frame: after kLoadFrames frames nothing has been reported, and the
    // next frame brings the report.
    fresh.Step(ads::MobileAds::kLoadFrames);
    EXPECT_TRUE(seen.events().empty());
    fresh.Step();
    EXPECT_EQ(seen.events(), std::vector<std::string>{c.report});
    // Asserted before indexing, since the checks below read the first thread.
    ASSERT_EQ(seen.threads().size(), 1u);
    EXPECT_NE(seen.threads()[0], std::this_thread::get_id());
    EXPECT_EQ(seen.threads()[0], network.callbackThreadId());
  }
}

TEST_F(MobileAdsTest, RewardedShowingsReportByTheChosenOutcome) {
  // The order of the reports matters: "late-reward" differs from the first case only in that the
  // reward comes after the close.
  const struct {
    const char* outcome;
    bool playerCloses;  // the close button shows at the end of the countdown
    std::vector<std::string> reports;
  } cases[] = {
      {"", true, {"reward coins 10", "closed"}},
      {"closed-early", false, {"closed"}},
      {"late-reward", true, {"closed", "reward coins 10"}},
      {"reward-twice", true, {"reward coins 10", "reward coins 10", "closed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    testsupport::TestWorld fresh;
    Reports seen;
    fresh.app().settings().SetString(ads::test_keys::Rewarded, c.outcome);
    ads::MobileAds::Of(fresh.scene())
        .LoadRewardedAd("unit", {},
                        [&seen](std::shared_ptr<ads::RewardedAd> ad, std::optional<ads::AdError>) {
                          // The error is left out here; a failed load shows up as a null ad in the
                          // assertion below.
                          seen.Keep(std::move(ad));
                        });
    fresh.Step(ads::MobileAds::kLoadFrames + 1);
    std::shared_ptr<ads::RewardedAd> ad = seen.rewarded();
    ASSERT_TRUE(ad && ad->CanShowAd());
    // Set before Show, so that a showing that ends by itself, as in "closed-early", is reported
    // too.
    ad->OnAdFullScreenContentClosed = [&seen] { seen.Add("closed"); };
    ad->Show([&seen](ads::Reward reward) {
      seen.Add("reward " + reward.type + " " + std::to_string(static_cast<int>(reward.amount)));
    });
    EXPECT_EQ(ad->state(), ads::AdState::Showing);
    ad->Destroy();  // the game may let go of it at once: the showing goes on
    ad.reset();
    engine::GameObject* panel = fresh.scene().Find("RewardedAdPanel");
    ASSERT_NE(panel, nullptr);
    // Held as a Ref and tested before use, because in the "closed-early" case the panel closes
    // without the player and may be gone after the wait.
    const engine::Ref<ads::AdPanel> countdown(panel->GetComponent<ads::AdPanel>());
    // Stops half a second short of the countdown's end, where Close must have no effect and the
    // close button must still be missing.
    fresh.Wait(ads::RewardedAd::kSeconds - 0.5f);
    if (countdown) countdown->Close();  // refused while the countdown runs
    fresh.Step();
    if (c.playerCloses) {
      EXPECT_EQ(fresh.scene().Find("AdCloseBtn"), nullptr);
      // The remaining half second completes kSeconds, and the close button appears.
      fresh.Wait(0.5f);
      EXPECT_NE(fresh.scene().Find("AdCloseBtn"), nullptr);
      fresh.scene().Find("RewardedAdPanel")->GetComponent<ads::AdPanel>()->Close();
      fresh.Step(2);
    }
    // Reached on both paths: the panel was closed by the player or went away by itself.
    EXPECT_EQ(fresh.scene().Find("RewardedAdPanel"), nullptr);
    EXPECT_EQ(seen.events(), c.reports);
  }
}

TEST_F(MobileAdsTest, AnInterstitialCanBeSkippedOnceItsCountdownEnds) {
  std::shared_ptr<ads::InterstitialAd> shown;
  // The load callback writes `shown` from the SDK's thread, so it takes this lock.
  std::mutex lock;
  sdk().LoadInterstitialAd(
      "unit", {}, [&](std::shared_ptr<ads::InterstitialAd> ad, std::optional<ads::AdError>) {
        std::lock_guard held(lock);
        shown = std::move(ad);
      });
  world.Step(ads::MobileAds::kLoadFrames + 1);
  ASSERT_TRUE(shown && shown->CanShowAd());
  shown->OnAdFullScreenContentClosed = [this] { reports.Add("closed"); };
  shown->Show();
  shown->Show();  // once only
  ASSERT_NE(Panel("InterstitialAdPanel"), nullptr);
  // Waits out the whole countdown; the panel stays up after it until Close is called.
  world.Wait(ads::InterstitialAd::kSeconds);
  ASSERT_TRUE(Panel("InterstitialAdPanel")->countdownDone());
  Panel("InterstitialAdPanel")->Close();
  world.Step(2);
  EXPECT_FALSE(Shown("InterstitialAdPanel"));
  // One "closed" report for two Show calls: the second call started no showing of its own.
  EXPECT_EQ(reports.events(), std::vector<std::string>{"closed"});
  EXPECT_EQ(shown->state(), ads::AdState::Closed);
  // A closed ad cannot be shown again; the game has to load another.
  EXPECT_FALSE(shown->CanShowAd());
}

TEST_F(MobileAdsTest, ABannerShowsOnceFilledAndGoesWhenDestroyed) {
  for (const char* outcome : {"", "no-fill"}) {
    SCOPED_TRACE(outcome);
    testsupport::TestWorld fresh;
    fresh.app().settings().SetString(ads::test_keys::Banner, outcome);
    auto banner = ads::MobileAds::Of(fresh.scene())
                      .CreateBannerView("unit", ads::AdSize::Banner(), ads::AdPosition::Top);
    // Runs as long as a load would take, to prove that creating the view does not start one.
    fresh.Step(ads::MobileAds::kLoadFrames + 1);
    EXPECT_FALSE(banner->shown());  // not loaded yet
    banner->LoadAd({});
    fresh.Step(ads::MobileAds::kLoadFrames + 1);
    const bool fills = std::string_view(outcome).empty();
    EXPECT_EQ(banner->shown(), fills);
    // The scene object is checked besides the view's own flag, so the two cannot disagree
    // unnoticed.
    EXPECT_EQ(fresh.scene().Find("BannerAd") != nullptr, fills);
    banner->Destroy();
    banner->LoadAd({});  // a destroyed banner stays away
    // One frame more than a load needs, so a banner wrongly loaded after Destroy would have
    // appeared by now.
    fresh.Step(ads::MobileAds::kLoadFrames + 2);
    EXPECT_EQ(fresh.scene().Find("BannerAd"), nullptr);
  }
}

}  // namespace

namespace {

// The debug geography stands in for the player's place: inside the EEA consent is required,
// elsewhere it is not. A form is available in both cases, so its availability alone does not say
// that the player must be asked.
TEST(ConsentInformation, ReportsOnTheCallbackThreadAndAsksInTheEeaOnly) {
  const struct {
    ads::DebugGeography geography;
    ads::ConsentStatus status;
  } cases[] = {{ads::DebugGeography::EEA, ads::ConsentStatus::Required},
               {ads::DebugGeography::NotEEA, ads::ConsentStatus::NotRequired}};
  for (const auto& c : cases) {
    testsupport::TestWorld world;
    Reports seen;
    ads::ConsentInformation& consent = ads::ConsentInformation::Of(world.scene());
    ads::ConsentRequestParameters parameters;
    parameters.consentDebugSettings.debugGeography = c.geography;
    consent.Update(parameters, [&seen](std::optional<ads::FormError> error) {
      seen.Add(error ? "error" : "updated");
    });
    // Update returns before there is an answer: the status stays Unknown until the frames below
    // have run.
    EXPECT_EQ(consent.status(), ads::ConsentStatus::Unknown);
    world.Step(ads::ConsentInformation::kUpdateFrames + 1);
    EXPECT_EQ(seen.events(), std::vector<std::string>{"updated"});
    ASSERT_EQ(seen.threads().size(), 1u);
    EXPECT_NE(seen.threads()[0], std::this_thread::get_id());
    EXPECT_EQ(consent.status(), c.status);
    EXPECT_TRUE(consent.IsConsentFormAvailable());
  }
}

}  // namespace
