/*
 * Checks what scores, sharing and downloads do on the platforms, against vendor services that
 * record the calls they get. The tests of scores and of the share pop-up run a table of cases over
 * Android, iOS and desktop, make a new runtime for each profile and compare the recorded calls and
 * the console. The download test fetches pages from a local server and looks into the temporary
 * folder after successes and failures.
 */
#include "online/moduleDownloadFromInternet.hpp"
#include "online/moduleHybridScore.hpp"
#include "online/moduleShare.hpp"
#include "online/moduleSocialMidia.hpp"
#include "online/onlineTest.hpp"

namespace online::test {
namespace {

using namespace testing;
using engine::Folder;
using host::Profile;

TEST(PlatformLeaderboards, EachPlatformUsesItsOwnService) {
    using Calls = std::vector<std::string>;
    // The calls are compared as whole lists, so an empty list means that the service must not be
    // touched at all. On iOS the board's name gets the ending _iOS; the desktop only writes a
    // line.
    const struct {
        Profile profile;
        Calls playGames;
        Calls gameCenter;
        std::string line;
    } cases[] = {
        {Profile::android, {"enableDebug", "login true", "submit lap 7425", "show lap"}, {}, "== Android =="},
        {Profile::ios, {}, {"init gamecenter", "setHighScore lap_iOS 7425", "showLeaderboards lap_iOS"}, "== iOS =="},
        {Profile::desktop, {}, {}, "[Send Score 2: lap]"},
    };
    for (const auto& [profile, playGames, gameCenter, line] : cases) {
        SCOPED_TRACE(host::nameOf(profile));
        support::TestRuntime app({.profile = profile});
        const host::StandIns& vendors = app.platform().standIns();
        ScoreManager scores(app.runtime(), /*debug=*/false);
        // Game Center is set up 30 s after the start: at 29,950 ms there must be no call yet, and
        // the 50 ms below reach that moment.
        app.wait(29'950ms);
        EXPECT_THAT(vendors.gameCenter.calls, IsEmpty());
        app.wait(50ms);
        scores.SendScore("lap", 7425);
        scores.ShowScore("lap");
        app.step();
        EXPECT_EQ(vendors.playGames.calls, playGames);
        EXPECT_EQ(vendors.gameCenter.calls, gameCenter);
        // The line about initializing must be missing because debug is off.
        EXPECT_THAT(app.console(), AllOf(hasLineWith(line), Not(hasLineWith("Initializing Score Manager"))));
    }
}

TEST(Sharing, OneTouchOpensThePlatformsPopUpOnce) {
    const struct {
        Profile profile;
        std::vector<std::string> calls;
        std::string line;
    } cases[] = {
        {Profile::android, {"showSocial [social] [Beat me] [] [https://a.example]"}, "action: cancelled"},
        {Profile::ios, {"showActivity [string Beat me] [url https://a.example]"}, "[iOS : ABRIU POPUP"},
        {Profile::desktop, {}, "[Computador : ABRIU POPUP"},
    };
    for (const auto& [profile, calls, line] : cases) {
        support::TestRuntime app({.profile = profile});
        Share share(app.runtime(), "Beat me", "https://a.example");
        app.stage().addRect({100, 100})->onTouch([&](const engine::TouchEvent& touch) { share.OpenSharePopUp(touch); });
        // A drag gives the handler several touch phases, and the exact list of calls shows that
        // only one of them opens the pop-up.
        app.drag({0, 0}, {20, 20});
        EXPECT_EQ(app.platform().standIns().shareSheet.calls, calls);
        EXPECT_THAT(app.console(), hasLineWith(line));
    }
}

TEST(Sharing, ANetworkStaysAvailableOnceFound) {
    support::TestRuntime app;
    host::ShareSheetStandIn& sheet = app.platform().standIns().shareSheet;
    sheet.services = {"twitter", "instagram"};
    SocialMidiaManager manager(sheet, {"one", "two"});
    // Twitter was found when the manager was made and stays marked although the sheet has stopped
    // offering it; Prepare adds youtube to it.
    sheet.services = {"youtube"};
    manager.Prepare();

    std::vector<std::string> icons;
    for (const auto& network : manager.netWorks) {
        if (network.avaiable) icons.push_back(network.image);
    }
    EXPECT_THAT(icons, ElementsAre("data/graphic/socialMidia/twitter.png", "data/graphic/socialMidia/youtube.png"));
    manager.ShareLink("twitter");
    EXPECT_THAT(sheet.calls, ElementsAre("showSocial [] [Hi there!] [world.jpg bkg_wood.png] [one two]"));
}

TEST(Download, AFileArrivesWholeInTheTemporaryFolderOrNotAtAll) {
    const service::Server server(serviceConfig());
    const std::string page = server.url() + "/privacy/privacyPolice-US.html";
    support::TestRuntime app;
    const engine::Files& files = app.runtime().files;
    const auto fetch = [&](const std::string& url, const std::string& name) {
        // The Download is a temporary and gone before the step runs, so what is left of the
        // transfer must not depend on it.
        Download(app.runtime()).GetFile(url, name);
        app.step();
        return app.console();
    };
    const auto failed = Contains(StartsWith("Network error - download failed: "));

    EXPECT_THAT(fetch(page, "page.html"), ElementsAre("Phase: began", "File downloaded"));
    const auto content = files.read(Folder::temporary, "page.html");
    EXPECT_THAT(content, Optional(HasSubstr("</html>")));

    EXPECT_THAT(fetch(server.url() + "/nowhere", "page.html"), failed);
    // The failed fetch aimed at the same name, and the earlier file must survive it unchanged.
    EXPECT_EQ(files.read(Folder::temporary, "page.html"), content);

    const std::string outside = (app.documents / "escaped").string();
    // One name is the full path of a file in the documents folder, the other first climbs out of
    // the temporary folder. Both must fail although the page itself can be fetched.
    for (const std::string& name : {outside, "../.." + outside}) EXPECT_THAT(fetch(page, name), failed);
    EXPECT_FALSE(app.documents.has("escaped"));

    app.online(false);
    EXPECT_THAT(fetch(page, "other.html"), failed);
    // A failed transfer must not leave an empty or partial file behind.
    EXPECT_FALSE(files.exists(Folder::temporary, "other.html"));
}

}  // namespace
}  // namespace online::test
