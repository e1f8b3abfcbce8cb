#include <gmock/gmock.h>

#include "retired/ads/moduleBannerAppodeal_____.hpp"
#include "retired/ads/moduleBannerAppodeal_ant.hpp"
#include "retired/ads/moduleHybridBanner_bk.hpp"
#include "retired/ads/moduleHybridBanner_sem_timer.hpp"
#include "support/testRuntime.hpp"

namespace retired {
namespace {

using host::Profile;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A run time on which every target is 3.
struct Rig : support::TestRuntime {
    // The profile decides whether a manager talks to a network, as on android and ios, or only
    // writes fake lines, as on desktop.
    explicit Rig(Profile profile) : TestRuntime({.profile = profile}) {}

    template <class Manager>
    Manager mediate(bool testMode = false) {
        return Manager(runtime(), cadence, "android-key", "ios-key", testMode);
    }

    // Takes the waiting lines away as it looks, so a second call cannot find the same text.
    bool wrote(std::string_view text) { return testing::Value(console(), Contains(HasSubstr(std::string(text)))); }

    /// An "x" for each request that reached a network or wrote `fakeText`, and a "-" for each other.
    std::string interstitials(online::AdManager& ads, int requests, std::string_view fakeText = "no such line") {
        std::string shown;
        while (std::ssize(shown) < requests) {
            // Drops events left from before, so that the check below sees only what this request
            // caused.
            events();
            ads.Show(AdKind::interstitial);
            shown += wrote(fakeText) || !events("ad").empty() ? 'x' : '-';
            // The save has to follow every request, including those that show nothing.
            EXPECT_EQ(saved.gameExibitionBannerCounter, record.gameExibitionBannerCounter);
        }
        return shown;
    }

    host::StandIns& vendors = platform().standIns();
    // The cadence works on this count directly, so a test can set it here. The save callback
    // copies it to `saved` through `this`, which ties the cadence to the rig's address.
    core::AdCadence record;
    core::AdCadence saved;
    online::InterstitialCadence cadence{record, [this] { saved = record; }, runtime().random, 3, 3};
};

TEST(VideoOnlyAds, ADeviceHasNoBannerAndGivesConsentTwice) {
    Rig rig(Profile::android);
    videoOnly::BannerManager ads(rig.runtime(), rig.cadence, "game", "unit", /*inTestMode=*/true);
    EXPECT_THAT(rig.console(), IsEmpty());
    // Nothing is started in the constructor's own frame. The wait is long enough for the start and
    // both consents to have gone out.
    rig.wait(8000ms);
    EXPECT_THAT(rig.vendors.unityAds.calls,
                ElementsAre("init game true", "setHasUserConsent true", "setHasUserConsent true"));
    EXPECT_THAT(rig.console(), Contains("unityAds"));

    ads.Show(AdKind::banner, "top");
    ads.Hide(AdKind::banner);
    EXPECT_THAT(rig.vendors.adMob.calls, IsEmpty());
    // With a target of 3 the first show is request 3. Each show is followed by one idle request
    // before counting resumes, so the next are 7 and 11.
    EXPECT_EQ(rig.interstitials(ads, 7), "--x---x");
    EXPECT_EQ(rig.interstitials(ads, 3), "---");
    // Request 11, the next one due: the three dashes above were 8, 9 and 10.
    ads.Show(AdKind::interstitial);
    EXPECT_TRUE(rig.wrote("[INTERSTITIAL]"));
    rig.vendors.unityAds.stocked = false;
    // Request 15 falls due here, but with nothing in stock there is neither a call nor a line.
    EXPECT_EQ(rig.interstitials(ads, 4, "[INTERSTITIAL]"), "----");

    rig.vendors.unityAds.stocked = true;
    ads.Show(AdKind::rewardedVideo);
    rig.step();
    EXPECT_TRUE(ads.RewardedVideoPlayed());
}

TEST(QuietStartAds, ADeviceTurnsTheVideosDownAndWritesNothing) {
    Rig rig(Profile::ios);
    quietStart::BannerManager ads(rig.runtime(), rig.cadence, {"game", "app", "unit"}, false, /*debug=*/false);
    rig.step(2);
    ads.Show(AdKind::banner, "top");
    EXPECT_THAT(rig.vendors.adMob.calls, ElementsAre("init false 0.1", "load banner", "show banner top"));
    EXPECT_THAT(rig.console(), IsEmpty());

    const quietStart::BannerManager debugged(rig.runtime(), rig.cadence, {}, false, /*debug=*/true);
    // Both conditions are in one matcher because the console can be read only once.
    EXPECT_THAT(rig.console(), AllOf(Contains(HasSubstr("Inicializou ADMOB")), Not(Contains(HasSubstr("Force Load")))));
}

TEST(HybridAds, BothFakeModesKeepTheCadenceAndTouchNoNetwork) {
    Rig rig(Profile::desktop);
    videoOnly::BannerManager videos(rig.runtime(), rig.cadence, "", "", false);
    const auto start = rig.console();
    quietStart::BannerManager quiet(rig.runtime(), rig.cadence, {}, false, false);
    // The first read took the lines of `videos`, so these are new ones: off the device the quiet
    // manager writes the same start-up text even with debug off.
    EXPECT_EQ(rig.console(), start);
    EXPECT_THAT(start, Contains(HasSubstr("Initializing ADMOB ADS")));

    // Four requests are one full round of the shared cadence, so each manager gives "--x-" from
    // the same starting point.
    EXPECT_EQ(rig.interstitials(videos, 4, "[INTERSTITIAL]") + rig.interstitials(quiet, 4, "[INTERSTITIAL]"),
              "--x---x-");
    EXPECT_TRUE(rig.vendors.unityAds.calls.empty() && rig.vendors.adMob.calls.empty());
}

TEST(MediationAds, ADeviceStartsWithItsOwnKeyAndPassesKindsOn) {
    for (const auto& [profile, key] : {std::pair{Profile::android, "android-key"}, {Profile::ios, "ios-key"}}) {
        Rig rig(profile);
        auto ads = rig.mediate<mediation::BannerManager>();
        ads.Show(AdKind::banner, "top");
        ads.Show(AdKind::video);
        ads.Hide(AdKind::video);
        // Without stock the second banner request leaves no call, while the rewarded video request
        // is still passed on and sets neither flag.
        rig.vendors.appodeal.stocked = false;
        ads.Show(AdKind::banner, "top");
        ads.Show(AdKind::rewardedVideo);
        rig.step();
        EXPECT_THAT(rig.vendors.appodeal.calls, ElementsAre(fmt::format("init {} false true", key), "show banner top",
                                                            "show video", "hide video", "show rewardedVideo"));
        EXPECT_FALSE(ads.RewardedVideoStarted() || ads.RewardedVideoPlayed()) << "a plain video earns nothing";
        // The start-up lines are included in this read, so it also shows that the key is never
        // written out.
        EXPECT_THAT(rig.console(), AllOf(Contains("banner|top"), Not(Contains(HasSubstr(key)))));
    }
}

TEST(MediationAds, ARewardNeedsAVideoWatchedToTheEndAndTheQuietOneWritesNoLine) {
    Rig rig(Profile::android);
    auto ads = rig.mediate<quietMediation::BannerManager>();
    // There is no reset between the two rounds, so the second video must also clear the reward
    // earned by the first.
    for (const bool watches : {true, false}) {
        rig.vendors.appodeal.watchesToEnd = watches;
        ads.Show(AdKind::rewardedVideo);
        rig.step();
        EXPECT_TRUE(ads.RewardedVideoStarted());
        EXPECT_EQ(ads.RewardedVideoPlayed(), watches);
    }
    ads.RewardedVideoReset();
    EXPECT_FALSE(ads.RewardedVideoStarted());
    EXPECT_THAT(rig.console(), IsEmpty());
    EXPECT_EQ(rig.interstitials(ads, 8), "--x---x-");
}

TEST(MediationAds, FakeModeHasNoIdleRequestAndRewardsEveryVideo) {
    Rig rig(Profile::desktop);
    auto ads = rig.mediate<mediation::BannerManager>(/*testMode=*/true);
    EXPECT_THAT(rig.console(), AllOf(Contains(HasSubstr("test mode")), Not(Contains(HasSubstr("android-key")))));
    // Every third request shows here, without the idle one that follows a show on a device.
    EXPECT_EQ(rig.interstitials(ads, 6, "[BANNER FAKE SHOW]"), "--x--x");
    // A saved count may already be at the target. The first request then shows at once, and the
    // normal round of three follows.
    rig.record.gameExibitionBannerCounter = 3;
    EXPECT_EQ(rig.interstitials(ads, 4, "[BANNER FAKE SHOW]"), "x--x") << "a count saved at its target";

    // In fake mode the reset sets both flags instead of clearing them, so a reward is ready
    // without any video.
    ads.RewardedVideoReset();
    EXPECT_TRUE(ads.RewardedVideoStarted() && ads.RewardedVideoPlayed());
    int ready = 0;
    for (int ask = 0; ask < 1000; ++ask) ready += ads.HasRewardVideo();
    // The answer is an even chance: 1000 asks should give about 500, and 50 is roughly three
    // standard deviations.
    EXPECT_NEAR(ready, 500, 50);
    EXPECT_THAT(rig.vendors.appodeal.calls, IsEmpty());
}

TEST(CheckedMediationAds, ADeviceShowsOnlyWhatIsReady) {
    Rig rig(Profile::android);
    auto ads = rig.mediate<checkedMediation::BannerManager>();
    EXPECT_EQ(rig.interstitials(ads, 6), "--x--x");
    ads.Show(AdKind::rewardedVideo);
    EXPECT_TRUE(ads.InterstitialShowed() && ads.RewardedVideoShowed());

    rig.vendors.appodeal.calls.clear();
    rig.vendors.appodeal.stocked = false;
    // The third of these is due but finds no stock, so its turn is used up without a call.
    rig.interstitials(ads, 3);
    ads.Show(AdKind::rewardedVideo);
    EXPECT_FALSE(ads.InterstitialShowed() || ads.RewardedVideoShowed());
    EXPECT_THAT(rig.vendors.appodeal.calls, IsEmpty());

    rig.vendors.appodeal.stocked = true;
    // A fresh round would show on request 3. After a miss it takes one more.
    EXPECT_EQ(rig.interstitials(ads, 4), "---x") << "the missed one is lost, and so is a request";

    ads.BannerListener2({.phase = "displayed"});
    EXPECT_THAT(rig.console(), AllOf(Contains(HasSubstr("SHOW BANNER")), Not(Contains(HasSubstr("PLAY VIDEO")))));
}

TEST(CheckedMediationAds, FakeModeAnswersWhatItWrote) {
    Rig rig(Profile::desktop);
    auto ads = rig.mediate<checkedMediation::BannerManager>();
    const std::string shown = rig.interstitials(ads, 80, "INTERSTITIAL : VIEWED");
    // A viewed ad is followed by the next after 3 requests. One miss in between costs 3 and then
    // 4, which gives the gap of 7 with six dashes.
    EXPECT_THAT(shown, AllOf(HasSubstr("x--x"), HasSubstr("x------x")));
    for (int request = 0; request < 10; ++request) {
        ads.Show(AdKind::rewardedVideo);
        // Whether a video counts as viewed varies, so the flag is compared with the line written
        // for the same request.
        EXPECT_EQ(ads.RewardedVideoShowed(), rig.wrote("REWARDEDVIDEO : VIEWED"));
    }
}

}  // namespace
}  // namespace retired
