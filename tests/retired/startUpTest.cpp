/*
 * Checks how the retired word game reads, mends and rewrites its save record, and what a launch
 * counts and reports. The tests put a GameData.json in a documents folder of their own, or leave
 * it out, then start the game or just its SaveFile, and compare the file, the loaded members and
 * the analytics events. Starting up both loads and writes the record, so the save has to be in
 * place before the launch.
 */
#include <gmock/gmock.h>

#include "engine/json.hpp"
#include "retired/gameConfig_bk.hpp"
#include "support/testRuntime.hpp"

namespace retired {
namespace {

using engine::Json;

/// The word game on a documents folder of its own.
struct WordGame : support::TestRuntime {
    using TestRuntime::TestRuntime;

    Game& launchOn(std::string_view save) {
        documents.write("GameData.json", save);
        return launch();
    }
    // Replaces a running game, which ends any reference to it, while the runtime and the documents
    // folder stay, so a second launch finds the file that the first one left.
    Game& launch() { return game.emplace(runtime(), settings); }
    Json file() const { return Json::parse(documents.read("GameData.json")); }

    // Joins the events without a separator, so comparing with a single text also proves that just
    // one was sent.
    std::string reported() {
        std::string text;
        for (const host::Event& event : events("analytics")) text += event["category"] + " " + event["label"];
        return text;
    }

    // Declared before the game, so that it is built first and destroyed last.
    const game::RetiredSettings settings = game::Settings::load(runtime().files, {}).retired;
    std::optional<Game> game;
};

TEST(RetiredRecord, EveryMemberOutlivesARestartUnlessItIsRebuilt) {
    support::TestRuntime test;
    // Building the SaveFile loads the record and writes it back. Data and SaveFile end with the
    // call, so nothing but the file passes from one restart to the next.
    const auto restart = [&test] {
        GameData data;
        const SaveFile save(test.runtime(), data);
        return Json::parse(test.documents.read("GameData.json"));
    };
    const Json fresh = restart();
    EXPECT_EQ(fresh["money"], 50);
    // The file counts from 0 and the members from 1: this is world[5][1].
    EXPECT_EQ(fresh["world"][4][0]["lock"], 0);
    EXPECT_EQ(fresh["world"][4][9]["lock"], 1);
    EXPECT_FALSE(fresh.contains("musicDisabled"));

    // Each gets a value of its own, so that two members that are crossed show too.
    Json changed = fresh.flatten();
    int serial = 0;
    for (Json& value : changed) {
        if (value.is_boolean()) value = !value.get<bool>();
        if (value.is_string()) value = std::to_string(++serial);
        if (value.is_number()) value = 1000 + ++serial;
    }
    changed = changed.unflatten();
    // These get fitting values by hand. A serial number would be out of range for WorldActual, for
    // one, which falls back to 1 when the file says 11.
    changed.update(R"({"WorldActual": 4, "idLanguage": 3, "channel_User": ["a", "b"], "soundDisabled": false})"_json);
    test.documents.write("GameData.json", changed.dump());

    // Start-up sets these members anew, so their fresh values are expected whatever the file held.
    for (const char* rebuilt :
         {"trainningType", "trainingCounter", "trainingMaxPuzzles", "trainingResult", "prizeResult_01",
          "prizeResult_02", "prizeResult_03", "coinValue", "hintValue", "lifeValue", "parametro",
          "flashCardContinentSelected", "CountryID", "screen", "idLanguage", "linkToRating"}) {
        changed[rebuilt] = fresh.at(rebuilt);
    }
    EXPECT_EQ(Json::diff(changed, restart()), Json::array());
}

TEST(RetiredRecord, WhatAFileLacksOrGetsWrongKeepsItsDefault) {
    WordGame test;
    Game& game = test.launchOn(R"({"world": [[{"lock": 1}, 7], null, [{}, {"lastScreen": 9, "price": "x"}]],
                                   "sequence": [1, null, 3, 4, 5, 6], "WorldActual": 11, "ratedGame": true,
                                   "hiScore": [5]})");
    const GameData& data = game.data;
    EXPECT_EQ(data.world[1][1].lock, 1);
    EXPECT_EQ(data.world[3][2].lastScreen, 9);
    EXPECT_EQ(data.world[3][2].price, 10);
    EXPECT_EQ(data.world[5][1].lock, 0);
    // The null keeps the default 5 in second place, and the sixth number is dropped.
    EXPECT_EQ(data.sequence, (core::Numbered{1, 5, 3, 4, 5}));
    EXPECT_EQ(data.WorldActual, 1);
    EXPECT_EQ(data.countRating, 0) << "it was rated";
    EXPECT_FALSE(test.file().contains("hiScore"));

    game.data.idLanguage = 2;
    game.SaveGameData();
    // Changed in memory alone, so loading has to bring back the 2 and the 50 that were saved.
    game.data.idLanguage = game.data.money = 3;
    game.saveFile.LoadGameData();
    EXPECT_EQ(std::pair(data.idLanguage, data.money), std::pair(2, 50));
}

TEST(RetiredRecord, AFileThatIsNoRecordIsKept) {
    // One is cut off and the other is valid JSON but no object; both are set aside unchanged and
    // the game starts from defaults.
    for (const char* save : {R"({"money": 9)", "[1]"}) {
        WordGame test;
        test.launchOn(save);
        EXPECT_EQ(test.documents.read("GameData.json.bad.1"), save);
        EXPECT_EQ(test.file()["money"], 50);
    }
}

TEST(RetiredStartUp, TheFirstLaunchIsAnInstallAndLaunchesCountWithoutEnd) {
    for (const host::Profile profile : {host::Profile::android, host::Profile::desktop}) {
        WordGame test({.profile = profile});
        // Six launches share one INSTALL, because the later ones find the record of the first.
        for (int launch = 1; launch <= 6; ++launch) test.launch();
        const engine::SystemInfo& system = test.runtime().device.info();
        EXPECT_EQ(test.reported(), "INSTALL - " + system.platformName + " 9999");

        const Json file = test.file();
        EXPECT_EQ(file["countRating"], 6);
        EXPECT_EQ(file["linkToRating"], system.android() ? test.settings.store.android : test.settings.store.web);
        EXPECT_THAT(file["gameExibitionBannerShow"].get<int>(), testing::AnyOf(3, 4, 5));
        EXPECT_EQ(test.platform().standIns().appodeal.calls.empty(), !system.onDevice());
    }
}

TEST(RetiredStartUp, OnlyAnOlderSaveIsAnUpdate) {
    // Versions compare as numbers: as text, 10000 would sort before 9999 and pass for older. One
    // that is no number counts as no update, and the file keeps it.
    for (const auto& [stored, isUpdate] : {std::pair{"99.5", true}, {"10000", false}, {"beta", false}}) {
        WordGame test;
        test.launchOn(Json{{"version", stored}}.dump());
        EXPECT_EQ(test.reported(), isUpdate ? "UPDATE - Android 9999" : "");
        EXPECT_EQ(test.file()["version"], isUpdate ? "9999" : stored);
    }
}

}  // namespace
}  // namespace retired
