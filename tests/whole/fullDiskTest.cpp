/*
 * Fills the small disk that holds the player's folder, buys a car while no save fits, then frees
 * the disk and buys a second one. The failed save must raise an alert and leave the old file
 * whole, while the purchase lives on in memory. A restart before the last comparison makes it rest
 * on what reached the disk.
 */
#include <gmock/gmock.h>

#include "drive/driver.hpp"
#include "screens/gameShopCars.hpp"
#include "support/smallDisk.hpp"
#include "support/tempFolder.hpp"
#include "whole/fixtures.hpp"

namespace whole {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

Json garageIn(const Json& record) {
    return {{"car", record["garage"]["car"]}, {"version", record["garage"]["version"]}};
}

TEST(FullDisk, APurchaseIsToldAndKeptOnceThereIsRoomAgain) {
    if (const std::string why = support::SmallDisk::whyNot(); !why.empty()) GTEST_SKIP() << why;
    support::Mutator random(firstSeed());
    for (int round = 0; round < support::rounds("VELGRIN_FULL_DISKS", 2); ++round) {
        const support::TempFolder documents;
        const support::SmallDisk disk(documents.path());
        documents.write("GameData.json", kVeteran);
        drive::Driver game(app::Options{.documents = documents.path(), .scene = "gameShopCars", .seed = 1});
        game.wait(1000ms);
        // Read back after a second of play instead of taken from kVeteran, so that whatever the
        // game writes at start-up counts as already there.
        const Json before = Json::parse(documents.read("GameData.json"));

        // Less room than a save takes, by any amount.
        disk.fill(round == 0 ? 0 : random.below(2 * 4096));
        game.tapText("BUY");
        ASSERT_TRUE(game.alert()) << "round " << round;
        EXPECT_THAT(game.alert()->message, HasSubstr("Your progress cannot be kept: no space left.")) << round;
        EXPECT_EQ(Json::parse(documents.read("GameData.json")), before) << "what was on the disk stays whole";
        game.answer(1);

        disk.makeRoom();
        game.wait(1000ms);
        game.tapText("2");
        game.tapText("BUY");
        EXPECT_FALSE(game.alert()) << round;
        game.restart();
        const Json after = Json::parse(game.record());
        // Version 1 was bought on the full disk and version 2 afterwards. Each adds one entry to
        // both lists, so the three cars become five, and a later save carries the first purchase
        // too.
        EXPECT_EQ(garageIn(after), Json({{"car", {3, 3, 30, 1, 1}}, {"version", {1, 2, 1, 1, 2}}})) << round;
        const core::Catalogue& catalogue = game.game().catalogue;
        EXPECT_EQ(after["money"], before["money"].get<int>() - screens::priceOf(catalogue, {1, 1}) -
                                      screens::priceOf(catalogue, {1, 2}));
    }
}

}  // namespace
}  // namespace whole
