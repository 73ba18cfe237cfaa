/*
 * Plays the advertising controller through AdsLevel scenes: loading, showing, paying, failing and
 * reloading. A typical test writes the money and HangiOdul settings, waits for the loads, shows an
 * advertisement, lets its countdown pass and then reads the balance, the labels, odulSayisi and
 * the log. The settings under ads::test_keys choose how the ads package behaves, so one test can
 * step through several outcomes. Other tests split a frame into its parts, stop game time or
 * compare threads to pin down when and where a reward is granted.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/Progress/Keys.h"
#include "game/Reklam/OdulKurallari.h"
#include "packages/ads/AdPanel.h"
#include "packages/ads/InterstitialAd.h"
#include "packages/ads/MobileAds.h"
#include "packages/ads/RewardedAd.h"
#include "packages/ads/TestSettings.h"
#include "tests/game/Reklam/AdsLevel.h"

namespace {

using reklamtest::AdsLevel;
using reklamtest::kGameLevel;
using reklamtest::kGarage;

// Counts matches, because a lookup by name would not reveal a second banner. Objects that are
// being destroyed or are inactive are left out, so a banner on its way out does not count beside
// its successor.
int LiveObjectsNamed(engine::Scene& scene, std::string_view name) {
  int count = 0;
  for (const auto& object : scene.objects()) {
    if (object->name() == name && !object->destroying() && object->activeInHierarchy()) ++count;
  }
  return count;
}

class ReklamKontrolTest : public ::testing::Test {
 protected:
  // The tests search the whole log, and it outlives a level, so lines from the test before must go
  // first.
  void SetUp() override { engine::Log::Clear(); }
};

TEST_F(ReklamKontrolTest, StartUpLoadsBothAdvertisementsAndNoBanner) {
  AdsLevel level(kGameLevel);
  // The scene builder never sets this field, so the controller must have found the manager by
  // itself.
  EXPECT_EQ(level.reklam().gameManager.get(), level.manager());
  level.WaitForLoads();
  EXPECT_TRUE(level.reklam().rewardedReady());
  EXPECT_TRUE(level.reklam().interstitialReady());
  EXPECT_FALSE(level.reklam().bannerShown());
  EXPECT_TRUE(engine::Log::Contains("Loading the rewarded ad."));
  EXPECT_TRUE(engine::Log::Contains("Loading the interstitial ad."));
  EXPECT_TRUE(engine::Log::Contains("Rewarded ad loaded with response : { ResponseId: offline-"));
  EXPECT_TRUE(engine::Log::Contains("Interstitial ad loaded with response : "));
}

TEST_F(ReklamKontrolTest, AFinishedRewardedAdvertisementPaysBySceneAndHangiOdul) {
  // Only the day's end reward pays the full offer: 1000 + 8000 = 9000. The other money rewards pay
  // a fixed 4000, which gives 5000, and the refill leaves the balance at 1000. The balance is a
  // plain number, while the label shows it with a thousands comma.
  const struct {
    int scene;
    int hangiOdul;
    int money;  // from 1000, with 8000 on offer at the day's end
    const char* moneyLabel;
    const char* moneyText;
    const char* takenLabel;
  } cases[] = {
      {kGarage, 0, 5000, "ParaText", "5,000", nullptr},
      {kGarage, 2, 5000, "ParaText", "5,000", nullptr},
      {kGameLevel, 0, 9000, "TParatext", "9,000", "ReklamliOdulText"},
      {kGameLevel, 1, 5000, "TotalParaText", "5,000", nullptr},
      {kGameLevel, 2, 5000, "KargoTotalParaText", "5,000", "KargoReklamText"},
      {kGameLevel, game::odul::Benzin, 1000, nullptr, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scene " << c.scene << ", HangiOdul " << c.hangiOdul);
    engine::Log::Clear();
    AdsLevel level(c.scene);
    // These are written after the scene has loaded, so the test also needs the controller to read
    // them later than its start.
    level.settings().SetInt(game::keys::Para, 1000);
    level.settings().SetInt(game::keys::UcretTam, 8000);
    level.settings().SetInt(game::keys::HangiOdul, c.hangiOdul);
    level.WaitForLoads();
    ASSERT_TRUE(level.WatchRewarded());
    EXPECT_EQ(level.Money(), c.money);
    // Counts grants, not money, so the refill row expects 1 as well.
    EXPECT_EQ(level.reklam().odulSayisi, 1);
    if (c.moneyLabel) {
      EXPECT_EQ(level.TextOf(c.moneyLabel), c.moneyText);
    }
    if (c.takenLabel) {
      EXPECT_EQ(level.TextOf(c.takenLabel), "Taken");
    }
    EXPECT_TRUE(engine::Log::Contains("Rewarded ad rewarded the user. Type: coins, amount: 10."));
    // The garage has no fuel manager, so benzinli() may only be dereferenced in the game level.
    if (c.scene == kGameLevel) {
      EXPECT_EQ(level.benzinli()->dolumlar, c.hangiOdul == game::odul::Benzin ? 1 : 0);
    }
  }
}

TEST_F(ReklamKontrolTest, TheRewardIsTheOneOfferedWhenThePlayerChoseToWatch) {
  AdsLevel level(kGameLevel);
  level.settings().SetInt(game::keys::Para, 1000);
  level.settings().SetInt(game::keys::UcretTam, 8000);
  level.settings().SetInt(game::keys::HangiOdul, 2);  // from the cargo panel
  level.WaitForLoads();
  // The reward is fixed at this call. HangiOdul is 2 now, so 4000 is due whatever the setting says
  // when the countdown ends.
  level.reklam().ShowRewardedAd();
  level.Wait(1.0f);
  level.settings().SetInt(game::keys::HangiOdul, 0);  // the day ended while it played
  // The panel is never closed in this test: the reward comes with the end of the countdown, not
  // with the closing.
  level.Wait(ads::RewardedAd::kSeconds);
  // 1000 + 4000. Had the later value 0 been used, the full 8000 would have been paid and the
  // balance would be 9000.
  EXPECT_EQ(level.Money(), 5000);
  EXPECT_EQ(level.TextOf("KargoReklamText"), "Taken");
  EXPECT_EQ(level.TextOf("ReklamliOdulText"), "");
}

TEST_F(ReklamKontrolTest, EachShowingGrantsItsRewardOnceHoweverTheSdkDeliversIt) {
  const struct {
    const char* outcome;
    int rewards;
  } cases[] = {
      {"", 1},
      {"late-reward", 1},   // after the advertisement closed and its slot was released
      {"reward-twice", 1},  // the second report is dropped
      {"closed-early", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    engine::Log::Clear();
    AdsLevel level(kGameLevel, {{ads::test_keys::Rewarded, c.outcome}});
    level.settings().SetInt(game::keys::Para, 1000);
    // HangiOdul 1 pays a fixed 4000, so the balance shows the number of grants: 1000 for none,
    // 5000 for one and 9000 if a reward were paid twice.
    level.settings().SetInt(game::keys::HangiOdul, 1);
    level.WaitForLoads();
    level.reklam().ShowRewardedAd();
    level.Wait(ads::RewardedAd::kSeconds);
    // The panel is looked up again after the wait, and closing is skipped if it has already gone.
    if (engine::GameObject* panel = level.scene().Find("RewardedAdPanel")) {
      panel->GetComponent<ads::AdPanel>()->Close();
    }
    // This second has to cover a reward that arrives after the closing as well as the delayed
    // reload, since the last check expects an advertisement to be ready.
    level.Wait(1.0f);
    EXPECT_FALSE(level.Shown("RewardedAdPanel"));
    EXPECT_EQ(level.reklam().odulSayisi, c.rewards);
    EXPECT_EQ(level.Money(), 1000 + 4000 * c.rewards);
    // Compares two truth values: the line must be there for "reward-twice" and must be missing for
    // the other outcomes.
    EXPECT_EQ(engine::Log::Contains("reported its reward again"),
              std::string_view(c.outcome) == "reward-twice");
    // The next advertisement is ready again.
    EXPECT_TRUE(level.reklam().rewardedReady());
  }
}

TEST_F(ReklamKontrolTest, AFailedLoadOffersNothingUntilTheNextShowRequestLoadsAgain) {
  AdsLevel level(kGameLevel,
                 {{ads::test_keys::Rewarded, "no-fill"}, {ads::test_keys::Interstitial, "error"}});
  level.settings().SetInt(game::keys::Para, 1000);
  level.settings().SetInt(game::keys::HangiOdul, 1);
  level.WaitForLoads();
  EXPECT_FALSE(level.reklam().rewardedReady());
  EXPECT_FALSE(level.reklam().interstitialReady());
  EXPECT_TRUE(engine::Log::Contains(
      "Rewarded ad failed to load an ad with error : Code: 3, Message: No fill."));
  EXPECT_TRUE(engine::Log::Contains("interstitial ad failed to load an ad with error : Code: 2"));
  // No timed retry.
  engine::Log::Clear();
  level.Wait(5.0f);
  EXPECT_FALSE(engine::Log::Contains("Loading the rewarded ad."));

  // Only the rewarded setting changes. The interstitial keeps its error, so the end of the test
  // can show that the two recover independently.
  level.settings().SetString(ads::test_keys::Rewarded, "");
  // Neither request has anything to show, so no panel appears and no money is paid, but each one
  // schedules a new load.
  level.reklam().ShowRewardedAd();
  level.reklam().ShowAd();
  EXPECT_FALSE(level.Shown("RewardedAdPanel"));
  EXPECT_FALSE(level.Shown("InterstitialAdPanel"));
  EXPECT_TRUE(engine::Log::Contains("Interstitial ad is not ready yet."));
  EXPECT_EQ(level.Money(), 1000);
  // The reload starts only after this delay. The log line proves that it has begun, and the wait
  // after it lets the load finish.
  level.Wait(game::reklamkontrol::kYenidenYukle);
  EXPECT_TRUE(engine::Log::Contains("Loading the rewarded ad."));
  level.WaitForLoads();
  EXPECT_TRUE(level.reklam().rewardedReady());
  EXPECT_FALSE(level.reklam().interstitialReady());  // its network still fails
}

TEST_F(ReklamKontrolTest, ShowBannerKeepsOneBannerAndHideBannerTakesIt) {
  AdsLevel level(kGameLevel);
  // The second request comes one frame after the first, while that banner is still loading. The
  // third comes after a wait long enough for a load, so it replaces a finished one. Both ways must
  // end with a single banner.
  for (int i = 0; i < 3; ++i) {
    level.reklam().showBanner();
    level.Step(i == 1 ? ads::MobileAds::kLoadFrames + 1 : 1);
  }
  level.WaitForLoads();
  EXPECT_TRUE(level.reklam().bannerShown());
  EXPECT_EQ(LiveObjectsNamed(level.scene(), "BannerAd"), 1);
  level.reklam().showBanner();
  level.Step();
  EXPECT_EQ(LiveObjectsNamed(level.scene(), "BannerAd"), 0);  // the new one is loading
  level.WaitForLoads();
  EXPECT_EQ(LiveObjectsNamed(level.scene(), "BannerAd"), 1);
  // The wait for loads after hiding gives a late banner the time to turn up, so a count of 0 means
  // that none is on its way.
  level.reklam().hideBanner();
  level.WaitForLoads();
  EXPECT_EQ(LiveObjectsNamed(level.scene(), "BannerAd"), 0);
  EXPECT_FALSE(level.reklam().bannerShown());
}

// The SDK reports on its own thread. Between its report and the main thread's turn at the
// posted work, nothing of the scene or the settings may have changed.
TEST_F(ReklamKontrolTest, TheRewardWaitsForTheMainThread) {
  AdsLevel level(kGameLevel);
  level.settings().SetInt(game::keys::Para, 1000);
  level.settings().SetInt(game::keys::HangiOdul, 1);
  // Gives the label a known text, so that the check before the queue runs can tell an untouched
  // label from a rewritten one.
  level.manager()->TotalParaText->SetText("1,000");
  level.WaitForLoads();
  level.reklam().ShowRewardedAd();
  // The pointer is kept over the frames below, so the panel must stay in the scene until the
  // checks on it are done.
  auto* panel = level.scene().Find("RewardedAdPanel")->GetComponent<ads::AdPanel>();
  while (panel->remaining > 1.5f * level.app().options().frameTime) level.Step();
  // The loop above stops with at most one and a half frames left. The countdown must still be
  // running here, so that the single update below is the one that ends it.
  ASSERT_FALSE(panel->countdownDone());

  // One frame by hand: the countdown ends in the update step and the SDK reports on its thread.
  engine::Log::Clear();
  // Step would run the main thread's queue in the same call and hide the moment this test looks
  // at, so the parts of the frame are called one by one.
  level.scene().RunUpdates();
  ASSERT_TRUE(panel->countdownDone());
  // Nothing below waits for the other thread, so the report must have been posted by the time this
  // call returns.
  ads::MobileAds::Of(level.scene()).OnUpdate();
  EXPECT_EQ(level.Money(), 1000);
  EXPECT_EQ(level.TextOf("TotalParaText"), "1,000");
  EXPECT_EQ(level.reklam().odulSayisi, 0);
  EXPECT_FALSE(engine::Log::Contains("Rewarded ad rewarded the user."));

  // The main thread's queue, as frame step 4 runs it.
  level.app().mainThreadQueue().RunPending();
  // 1000 + 4000, paid entirely by the queued work: nothing else ran since the checks above.
  EXPECT_EQ(level.Money(), 5000);
  EXPECT_EQ(level.TextOf("TotalParaText"), "5,000");
  EXPECT_EQ(level.reklam().odulSayisi, 1);
  EXPECT_TRUE(engine::Log::Contains("Rewarded ad rewarded the user."));
}

// The scene code a reward runs (here the fuel code's refill) runs on the main thread, while
// the SDK reported the reward on its own.
TEST_F(ReklamKontrolTest, TheRewardRunsOnTheMainThreadThoughTheSdkReportsOnItsOwn) {
  AdsLevel level(kGameLevel);
  // The refill is used because BenzinEkle records the thread it runs on, which a money reward
  // would not.
  level.settings().SetInt(game::keys::HangiOdul, game::odul::Benzin);
  level.WaitForLoads();
  ASSERT_TRUE(level.WatchRewarded());
  ASSERT_EQ(level.benzinli()->dolumlar, 1);
  EXPECT_EQ(level.benzinli()->dolumThread, std::this_thread::get_id());
  // Without this the check above would prove little: if the SDK reported on the main thread, the
  // refill would run there without any handover.
  EXPECT_NE(ads::MobileAds::Of(level.scene()).callbackThreadId(), std::this_thread::get_id());
}

TEST_F(ReklamKontrolTest, AControllerGoneBeforeItsReportIsLeftAlone) {
  AdsLevel level(kGameLevel);
  // Destroyed before the test steps a single frame, while the start-up loads are still to come in.
  level.scene().Destroy(level.reklam().gameObject());
  level.WaitForLoads();  // the loads report to no one
  EXPECT_FALSE(engine::Log::Contains("Rewarded ad loaded with response"));
}

}  // namespace

namespace {

// The out-of-fuel panel stops the game before it offers its advertisement.
TEST_F(ReklamKontrolTest, AnAdvertisementPlaysAndPaysWhileTheGameIsStopped) {
  AdsLevel level(kGameLevel);
  level.settings().SetInt(game::keys::Para, 0);
  level.settings().SetInt(game::keys::HangiOdul, game::odul::Kargo);
  level.WaitForLoads();
  // Stopped only after the loads, so an advertisement is ready. The countdown must then run
  // without game time, or WatchRewarded would bring no reward.
  level.app().clock().SetTimeScale(0.0f);
  ASSERT_TRUE(level.WatchRewarded());
  EXPECT_EQ(level.Money(), 4000);
  EXPECT_FALSE(level.reklam().rewardedReady());  // its reload waits for game time
  level.app().clock().SetTimeScale(1.0f);
  // The reload delay counts only now that time runs again, and the load itself needs its own
  // frames after that.
  level.Wait(game::reklamkontrol::kYenidenYukle);
  level.WaitForLoads();
  EXPECT_TRUE(level.reklam().rewardedReady());
}

TEST_F(ReklamKontrolTest, ShowAdEveryShowsTheInterstitialOnEveryNthCall) {
  AdsLevel level(kGameLevel);
  level.WaitForLoads();
  // Calls 3 and 6 must show the interstitial. Going on to 6 proves that the count still works
  // after a first showing.
  for (int call = 1; call <= 6; ++call) {
    level.reklam().ShowAdEvery(3);
    EXPECT_EQ(level.Shown("InterstitialAdPanel"), call % 3 == 0) << call;
    // Each round ends with the panel closed and a new interstitial loaded. Otherwise the sixth
    // call could find nothing ready and fail for the wrong reason.
    level.Wait(ads::InterstitialAd::kSeconds);
    if (engine::GameObject* panel = level.scene().Find("InterstitialAdPanel")) {
      panel->GetComponent<ads::AdPanel>()->Close();
    }
    level.WaitForLoads();
  }
  level.reklam().ShowAdEvery(0);  // never
  EXPECT_FALSE(level.Shown("InterstitialAdPanel"));
}

}  // namespace
