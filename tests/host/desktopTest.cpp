/*
 * Checks the desktop host where it meets the system around it: opening links, making identifiers,
 * reading the locale and standing in for an ad service. The link and locale tests change the
 * process's environment, which is shared by whatever runs after them. The ad test steps the
 * runtime's frames to see when each answer arrives.
 */
#include <thread>

#include <gmock/gmock.h>

#include "support/testRuntime.hpp"

namespace host {
namespace {

using testing::ElementsAre;

TEST(DeviceTest, ALinkReachesTheOpenerAsOneArgumentAndNothingElseDoes) {
    const support::TempFolder bin;
    const auto opener = bin.write("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.got\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", bin.path().c_str(), 1);
    Journal journal(Journal::Mode::capture);
    Device device({}, journal, /*browser=*/true);

    const std::string link = "https://a.example/?q=$(id); echo 'x' y";
    for (const std::string url : {"--help", "/etc/passwd", "file:///bin/sh", link.c_str()}) device.openUrl(url);
    setenv("PATH", searchPath.c_str(), 1);
    // One line for each refused address; the accepted link adds none.
    EXPECT_EQ(journal.takeLines().size(), 3);
    // The opener runs as a process of its own, so its file is awaited for up to 3000 * 10 ms = 30
    // seconds.
    for (int tries = 0; tries < 3000 && bin.read("xdg-open.got").empty(); ++tries) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(bin.read("xdg-open.got"), link + "|");
}

TEST(DeviceTest, IdentitiesDoNotComeFromTheSeed) {
    const std::string uuid = support::TestRuntime().runtime().device.newUuid();
    EXPECT_THAT(uuid, testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}"));
    // Both runtimes have the same setup, so an identifier drawn from the seed would repeat.
    EXPECT_NE(uuid, support::TestRuntime().runtime().device.newUuid());
}

TEST(DeviceTest, TheLocaleComesFromTheEnvironment) {
    // The encoding and the modifier are dropped, and a locale without a country falls back to en
    // US.
    for (const auto& [locale, expected] :
         {std::pair{"pt_BR.UTF-8", "pt BR"}, {"C", "en US"}, {"de_AT@euro", "de AT"}}) {
        setenv("LC_ALL", locale, 1);
        const engine::SystemInfo info = systemInfo(Profile::ios, "1");
        EXPECT_EQ(info.language + " " + info.country, expected);
    }
    unsetenv("LC_ALL");
}

TEST(StandInsTest, AnswerOnALaterFrameAndFailOffline) {
    support::TestRuntime app;
    engine::AdMob& ads = app.runtime().vendors.adMob;
    std::vector<std::string> heard;
    const auto listener = [&](const engine::AdEvent& event) {
        heard.push_back(fmt::format("{}@{}", event.phase, app.frame()));
        // Each answer triggers the next request from inside the callback, and each reply comes one
        // frame later: frames 1, 2 and 3. The offline load made in frame 5 fails in frame 6.
        if (event.phase == "init") ads.load("banner", {});
        if (event.phase == "loaded") ads.show("banner", "top");
    };
    ads.init(listener, true, 0);
    app.step(5);
    app.online(false);
    ads.load("interstitial", {});
    app.step();
    EXPECT_THAT(heard, ElementsAre("init@1", "loaded@2", "displayed@3", "failed@6"));
    EXPECT_EQ(app.events("ad").size(), 1);
}

}  // namespace
}  // namespace host
