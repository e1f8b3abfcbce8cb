#include <gmock/gmock.h>

#include "support/testGame.hpp"

namespace online {
namespace {

using host::Profile;
using testing::Contains;
using testing::ElementsAre;

// Reading takes the events away. The cadence test depends on that: each call must give just what
// came since the previous one.
std::vector<std::string> adsReported(support::TestGame& test) {
    std::vector<std::string> labels;
    for (const host::Event& event : test.events("analytics")) labels.push_back(event["label"]);
    return labels;
}

TEST(Ads, TheBannerShowsOnceItHasLoaded) {
    for (const Profile profile : {Profile::android, Profile::ios}) {
        support::TestGame test({.profile = profile, .scene = "hostBlank"});
        BannerManager& ads = test.game().bannerManager;
        host::StandIns& vendors = test.platform().standIns();
        // Asked for before a frame has passed, the banner is not loaded yet, and the request is
        // dropped without a report.
        ads.Show(AdKind::banner, "top");
        EXPECT_TRUE(adsReported(test).empty());

        test.step(2);
        ads.Show(AdKind::banner, "top");
        EXPECT_THAT(adsReported(test), ElementsAre("Simple Banner"));
        const engine::BannerSettings& settings = vendors.adMob.lastSettings;
        EXPECT_TRUE(settings.childSafe && settings.designedForFamilies && !settings.hasUserConsent);
        EXPECT_EQ(settings.testMode.has_value(), profile == Profile::android);
        // The kind given to Hide is not the banner's, yet the banner goes.
        ads.Hide(AdKind::interstitial);
        EXPECT_FALSE(vendors.adMob.bannerShown);

        // Consent arrives about eight seconds after the start, so it is still missing after 7900ms
        // and there 100ms later.
        test.wait(7900ms);
        EXPECT_THAT(vendors.unityAds.calls, testing::Not(Contains("setHasUserConsent true")));
        test.wait(100ms);
        EXPECT_THAT(vendors.unityAds.calls, Contains("setHasUserConsent true"));
    }
}

TEST(Ads, ABannerThatFailedIsOnlyAskedForAgainByForce) {
    support::TestGame test({.scene = "hostBlank"});
    host::AdMobStandIn& network = test.platform().standIns().adMob;
    network.stocked = false;
    BannerManager ads(test.runtime(), test.game().cadence, {}, /*inTestMode=*/false, /*debug=*/true);
    test.step(3);
    EXPECT_THAT(test.console(), Contains(testing::StartsWith("AdMob error: ")));

    network.stocked = true;
    // New stock and more frames alone bring no second request; the banner stays out until
    // ForceAdmobLoad.
    test.step(3);
    ads.Show(AdKind::banner, "top");
    EXPECT_FALSE(network.bannerShown);
    ads.ForceAdmobLoad();
    test.step();
    ads.Show(AdKind::banner, "top");
    EXPECT_TRUE(network.bannerShown);
}

TEST(Ads, InterstitialsFollowTheSavedCadenceOnAndOffTheDevice) {
    for (const Profile profile : {Profile::android, Profile::desktop}) {
        support::TestGame test({.profile = profile, .scene = "hostBlank", .save = R"({"gameExibitionBannerShow": 2})"});
        std::string shown;
        for (int request = 0; request < 30; ++request) {
            // The restart comes between the refused first request and the second, which must show
            // an ad. Had the first not been saved, the count would begin at 2 again and refuse
            // once more.
            if (request == 1) test.restart();
            test.game().bannerManager.Show(AdKind::interstitial);
            shown += adsReported(test).empty() ? '-' : 'x';
        }
        // After the first ad, one or two refused requests lie between ads. The tail allows for a
        // run that stops before the next is due.
        EXPECT_THAT(shown, testing::MatchesRegex("-x(--?x)+-?-?"));
        EXPECT_EQ(test.platform().standIns().unityAds.calls.empty(), profile == Profile::desktop);
    }
}

TEST(Ads, ARewardNeedsAVideoWatchedToTheEnd) {
    support::TestGame test({.scene = "hostBlank"});
    BannerManager& ads = test.game().bannerManager;
    host::UnityAdsStandIn& network = test.platform().standIns().unityAds;
    for (const std::string ending : {"completed", "skipped"}) {
        network.ending = ending;
        ads.Show(AdKind::rewardedVideo);
        // The second round begins with the completed video of the first still on record, so Show
        // itself has to clear the played flag.
        EXPECT_TRUE(ads.RewardedVideoStarted() && !ads.RewardedVideoPlayed());
        test.step();
        EXPECT_EQ(ads.RewardedVideoPlayed(), ending == "completed");
    }
    ads.RewardedVideoReset();
    network.stocked = false;
    ads.Show(AdKind::rewardedVideo);
    EXPECT_FALSE(ads.RewardedVideoStarted());
}

TEST(Ads, AFakeVideoStartsOneTimeInSix) {
    support::TestGame test({.profile = Profile::desktop, .scene = "hostBlank"});
    for (int request = 0; request < 600; ++request) test.game().bannerManager.Show(AdKind::rewardedVideo);
    // 600 requests at one in six give 100 on average with a standard deviation of about 9, so a
    // margin of 30 is more than three deviations.
    EXPECT_NEAR(static_cast<double>(adsReported(test).size()), 100, 30);
}

}  // namespace
}  // namespace online
