#include <atomic>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include "core/saveFile.hpp"
#include "engine/json.hpp"
#include "support/mutate.hpp"
#include "support/testRuntime.hpp"

namespace core {
namespace {

using engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Save : public testing::Test {
protected:
    /// Starts the game's record afresh, as a launch does.
    GameData& start() {
        data_.emplace(catalogue, test.runtime().random);
        file.emplace(test.runtime(), catalogue, *data_);
        return *data_;
    }
    GameData& startOn(std::string_view save) {
        test.documents.write(kSaveFileName, save);
        return start();
    }
    Json stored() const { return Json::parse(test.documents.read(kSaveFileName)); }

    support::TestRuntime test;
    const Catalogue catalogue = Catalogue::load(test.runtime().files);
    std::optional<SaveFile> file;

private:
    std::optional<GameData> data_;
};

TEST_F(Save, ACareerOutlivesARestartAndTheRestStartsAfresh) {
    GameData& first = start();
    EXPECT_EQ(stored()["money"], 50'000);
    EXPECT_EQ(stored()["car"]["acel"].size(), 35U);
    EXPECT_EQ(std::count(first.lock.begin(), first.lock.end(), false), 1);
    const auto records = first.hiScore;
    for (const Ticks record : records) EXPECT_TRUE(record >= 10'000 && record <= 12'000);

    first.money = 7;
    first.lock[2] = false;
    first.heart[66] = 3;
    first.garage.add({12, 3});
    first.car.version[12] = 3;
    first.language = "BR";
    first.mapSelected = first.shop.version[1] = 2;
    first.hasNotification = true;
    file->SaveGameData();

    const GameData& second = start();
    EXPECT_EQ(second.hiScore, records);
    EXPECT_TRUE(second.money == 7 && !second.lock[2] && second.heart[66] == 3 && second.language == "BR");
    EXPECT_TRUE(second.garage.owns({12, 3}) && second.car.version[12] == 3);
    EXPECT_TRUE(second.mapSelected == 0 && second.shop.version[1] == 1 && !second.hasNotification);
    EXPECT_FALSE(stored().contains("hasNotification"));
}

TEST_F(Save, ABadMemberKeepsItsDefaultAndTheRestIsMerged) {
    const GameData& data = startOn(R"({"money": 123, "control": 0, "language": "../../x", "music": "off", "pos": 4,
        "car": {"selected": 99, "version": [2, 9, null, 4]}, "hiScore": [5000, -1], "lock": [false, false],
        "heart": [1, 2, 3], "garage": {"car": [3, 99, 4, 5], "version": [2, 1, 0]}})");
    EXPECT_EQ(data.money, 123);
    EXPECT_TRUE(data.control == 5 && data.language == "US" && data.music == 1 && data.car.selected == 0);
    EXPECT_TRUE(data.car.version[1] == 2 && data.car.version[2] == 1 && data.car.version[4] == 4);
    EXPECT_TRUE(data.hiScore[1] == 5000 && data.hiScore[2] >= 10'000 && data.hiScore.size() == 66);
    EXPECT_TRUE(data.heart[2] == 2 && data.heart[3] == 0) << "hearts reach as far as the locks";
    EXPECT_THAT(data.garage.car, ElementsAre(3));
    EXPECT_THAT(data.garage.version, ElementsAre(2));
}

TEST_F(Save, AFileThatDoesNotReadIsKept) {
    for (const char* damaged : {R"({"money": 99)", "", "[1]", "7"}) {
        std::filesystem::remove(test.documents / "GameData.json.bad");
        EXPECT_EQ(startOn(damaged).money, 50'000);
        EXPECT_TRUE(test.documents.has("GameData.json.bad"));
        EXPECT_EQ(test.documents.read("GameData.json.bad"), damaged);
    }
}

TEST_F(Save, AFailedWriteIsReportedAndAReloadBringsBackTheFile) {
    GameData& data = start();
    data.money = 1;
    data.score = 4000;
    std::filesystem::create_directory(test.documents / "GameData.json.tmp");
    file->SaveGameData();
    EXPECT_THAT(test.console(), Contains(HasSubstr("Could not save GameData.json")));

    file->LoadGameData();
    EXPECT_TRUE(data.money == 50'000 && data.score == 0);

    RemoveGameData(test.runtime(), kSaveFileName);
    ShowGameData(test.runtime());
    EXPECT_THAT(test.console(),
                testing::IsSupersetOf({"### -----> [GAME DATA REMOVED]", "### -----> [GAME DATA NOT EXIST]"}));
    data.money = 2;
    file->LoadGameData();
    EXPECT_EQ(data.money, 2);
}

TEST_F(Save, AKillLeavesTheOldRecordOrTheNew) {
    constexpr std::size_t kLongestLifeUs = 20'000;
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& confirmed = *std::construct_at(static_cast<std::atomic<int>*>(shared));
    support::Mutator random(1);

    const auto saveUntilKilled = [&](GameData& data) {
        for (;;) {
            ++data.money;
            file->SaveGameData();
            confirmed = data.money;
        }
    };
    for (int round = 0; round < support::rounds("VELGRIN_KILLS", 20); ++round) {
        GameData& data = start();
        confirmed = data.money;
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) saveUntilKilled(data);
        std::this_thread::sleep_for(std::chrono::microseconds(random.below(kLongestLifeUs)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        ASSERT_THAT(start().money - confirmed, testing::AnyOf(0, 1)) << "round " << round;
        ASSERT_FALSE(test.documents.has("GameData.json.bad"));
    }
    munmap(shared, sizeof(std::atomic<int>));
}

TEST_F(Save, AMutatedFileGivesARecordThatCanBePlayed) {
    start().garage.add({3, 2});
    Json career = Json::parse(file->text());
    // The tables are never read back, and would soak up most of the mutations.
    for (const char* table : {"name", "acel", "brake", "category"}) career["car"].erase(table);
    const std::string sound = career.dump();

    support::Mutator mutator(1);
    for (int round = 0; round < support::rounds("VELGRIN_MUTATIONS", 200); ++round) {
        const GameData& data = startOn(mutator.jsonOrBytes(sound));
        ASSERT_TRUE(data.car.driven().exists() && data.control >= 1 && data.control <= kMaxControl) << round;
        ASSERT_EQ(data.garage.car.size(), data.garage.version.size());
        for (int owned = 1; owned <= data.garage.size(); ++owned) ASSERT_TRUE(data.garage[owned].exists());
        ASSERT_GE(std::min({data.lock.size(), data.hiScore.size(), data.heart.size()}), kMaxCircuits);
        test.console();
    }
}

TEST(Levels, RiseToSevenForAnyNumberOfCircuits) {
    const Numbered<int> shares{30, 24, 16, 12, 10, 8, 2};
    EXPECT_THAT(levelTable(10, shares), ElementsAre(1, 1, 1, 2, 2, 3, 3, 4, 5, 7));
    const auto all = levelTable(66, shares);
    std::vector<long> counts;
    for (int level = 1; level <= kMaxLevel; ++level) counts.push_back(std::count(all.begin(), all.end(), level));
    EXPECT_THAT(counts, ElementsAre(20, 16, 11, 8, 7, 3, 1));
    for (int circuits = 1; circuits <= kMaxCircuits; ++circuits) {
        const auto levels = levelTable(circuits, shares);
        EXPECT_TRUE(levels.size() == circuits && std::ranges::is_sorted(levels) && levels[circuits] == 7);
    }
}

}  // namespace
}  // namespace core
