#include <gmock/gmock.h>

#include "retired/analytics/moduleFirebaseAnalytics.hpp"
#include "retired/analytics/moduleFlurryAnalytics.hpp"
#include "support/testRuntime.hpp"

namespace retired {
namespace {

using host::Profile;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Firebase, NamesLoseTheirSpacesAndScreensGetAClass) {
    support::TestRuntime test;
    firebase::GAnalytics GA(test.runtime(), "Game", "1", "", "", /*debug=*/false);
    GA.SendScreen("Game Title", "");
    GA.SendScreen("Shop", "My Class");
    GA.SendScreen("Shop", std::nullopt);
    GA.SendEvent("INSTALL - Android", "A b", "c");
    // Spaces become underscores in screen and event names, but stay in classes and parameters. An
    // empty class turns into EnterScreen, whereas nullopt sends none.
    EXPECT_THAT(
        test.platform().standIns().firebase.calls,
        ElementsAre("init", "setCurrentScreen Game_Title EnterScreen", "setCurrentScreen Shop My Class",
                    "setCurrentScreen Shop (no class)", "logEvent INSTALL_-_Android content_type=A b item_id=c"));
}

TEST(Flurry, IosStartsItTwiceAndReportsGoASecondLater) {
    support::TestRuntime test({.profile = Profile::ios});
    flurry::GAnalytics GA(test.runtime(), "Game", "1", "ANDROID", "IOS", /*debug=*/true);
    auto& calls = test.platform().standIns().flurry.calls;
    // The exchange empties the list, so the checks below see only the reports.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("init IOS false ", "init IOS true all"));

    GA.SendScreen("Game Title", "first");
    GA.SendEvent("A shop", "Buy", "car");
    // 59 frames are one short of a second, and the next step sends both reports in the order they
    // were made.
    test.step(59);
    EXPECT_THAT(calls, ElementsAre());
    EXPECT_THAT(test.console(), Contains(HasSubstr("Flurry Inicializou: ")));
    test.step();
    EXPECT_THAT(calls,
                ElementsAre("logEvent Game Title selection=first", "logEvent A shop location=Buy selection=car"));
}

TEST(RetiredAnalytics, OffTheDeviceThereAreOnlyDebugLines) {
    for (const bool debug : {false, true}) {
        support::TestRuntime test({.profile = Profile::desktop});
        firebase::GAnalytics first(test.runtime(), "Game", "1", "", "", debug);
        flurry::GAnalytics second(test.runtime(), "Game", "1", "", "", debug);
        for (online::Analytics* GA : std::initializer_list<online::Analytics*>{&first, &second}) {
            GA->SendScreen("Title");
            GA->SendEvent("race", "Finish", online::flagLabel(true));
            test.wait(2000ms);
            // Read once into a variable, because reading empties the console and two checks need
            // the lines.
            const auto lines = test.console();
            EXPECT_EQ(lines.empty(), !debug);
            EXPECT_EQ(testing::Value(lines, Contains(HasSubstr("[Action:Finish - Label:true]"))), debug);
        }
        const host::StandIns& vendors = test.platform().standIns();
        EXPECT_TRUE(vendors.firebase.calls.empty() && vendors.flurry.calls.empty());
    }
}

}  // namespace
}  // namespace retired
