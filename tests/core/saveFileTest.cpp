/*
 * Runs SaveFile against a real documents folder and checks that a career survives restarts,
 * damaged or oversized files, full or read-only disks, rival writers and kills in the middle of a
 * save. start() plays the part of a launch: it makes a new record and a SaveFile bound to it,
 * which reads the save or writes a first one. startOn() puts a given text in place before that.
 * The tests then compare the record in memory with the file on disk and with the files left beside
 * it.
 */
#include <atomic>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include "core/saveFile.hpp"
#include "engine/json.hpp"
#include "support/mutate.hpp"
#include "support/smallDisk.hpp"
#include "support/testRuntime.hpp"

namespace core {
namespace {

using engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A ceiling in bytes for the save, however long the lists were that it was read from.
constexpr std::uintmax_t kLargestCareer = 64 * 1024;

class Save : public testing::Test {
protected:
    /// Starts the game's record afresh, as a launch does.
    GameData& start() {
        // The new record takes the place of the old one, so a reference from an earlier start() no
        // longer shows the old values. Copy whatever must be compared across a restart.
        data_.emplace(catalogue, test.runtime().random);
        // Made anew after the record, because it is bound to that record.
        file.emplace(test.runtime(), catalogue, *data_);
        return *data_;
    }
    GameData& startOn(std::string_view save) {
        test.documents.write(kSaveFileName, save);
        return start();
    }
    Json stored() const { return Json::parse(test.documents.read(kSaveFileName)); }
    /// The names of the files beside the save, but for the save itself.
    std::vector<std::string> besides() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(test.documents.path())) {
            if (entry.path().filename() != kSaveFileName) names.push_back(entry.path().filename());
        }
        // A directory lists its files in no fixed order.
        std::ranges::sort(names);
        return names;
    }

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
    // The default times are drawn at random, so finding the same ones after the restart shows that
    // they came from the file.
    const auto records = first.hiScore;
    for (const Ticks record : records) EXPECT_TRUE(record >= 10'000 && record <= 12'000);

    first.money = 7;
    first.lock[2] = false;
    first.heart[66] = 3;
    first.garage.add({12, 3});
    first.car.version[12] = 3;
    first.language = "BR";
    // These two and the notification belong to a sitting and not to the career: after the restart
    // they must be back at 0, 1 and false.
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
    // Each bad value falls back alone. In the versions, 2 and 4 are kept while the 9 becomes 1,
    // and the time of -1 gives way to a drawn default.
    const GameData& data = startOn(R"({"money": 123, "control": 0, "language": "../../x", "music": "off", "pos": 4,
        "car": {"selected": 99, "version": [2, 9, null, 4]}, "hiScore": [5000, -1], "lock": [false, false],
        "heart": [1, 2, 3], "garage": {"car": [3, 99, 4, 5], "version": [2, 1, 0]}})");
    EXPECT_EQ(data.money, 123);
    EXPECT_TRUE(data.control == 5 && data.language == "US" && data.music == 1 && data.car.selected == 0);
    EXPECT_TRUE(data.car.version[1] == 2 && data.car.version[2] == 1 && data.car.version[4] == 4);
    EXPECT_TRUE(data.hiScore[1] == 5000 && data.hiScore[2] >= 10'000 && data.hiScore.size() == 66);
    EXPECT_TRUE(data.heart[2] == 2 && data.heart[3] == 0) << "hearts reach as far as the locks";
    // Of the four cars only the first is whole: 99 is no car, 4 comes with version 0, and 5 has no
    // version beside it.
    EXPECT_THAT(data.garage.car, ElementsAre(3));
    EXPECT_THAT(data.garage.version, ElementsAre(2));
}

TEST_F(Save, EachFileThatDoesNotReadIsKeptUnderANameOfItsOwnAndTheNewestStay) {
    // This name is taken beforehand, and the file must be neither overwritten nor dropped with the
    // older numbered ones.
    test.documents.write("GameData.json.bad", "a career that an older game set aside");
    std::vector<std::string> damaged{R"({"money": 99)", "", "[1]", "7", "null", "\x01", R"({"lock": [)"};
    while (std::ssize(damaged) < support::rounds("VELGRIN_MUTATIONS", 7)) {
        // The number makes each further text different, so that a kept file can be matched with
        // the launch that set it aside.
        damaged.push_back(R"({"money": )" + std::to_string(damaged.size()));
    }
    for (const std::string& text : damaged) ASSERT_EQ(startOn(text).money, 50'000);

    const int newest = std::ssize(damaged);
    std::vector<std::string> kept{"GameData.json.bad"};
    // The files are numbered from 1 as they are set aside, and only the last kKeptDamagedSaves
    // stay. If 5 were kept out of 7, those would be numbers 3 to 7.
    for (int number = newest - kKeptDamagedSaves + 1; number <= newest; ++number) {
        kept.push_back("GameData.json.bad." + std::to_string(number));
        EXPECT_EQ(test.documents.read(kept.back()), damaged[number - 1]);
    }
    std::ranges::sort(kept);
    EXPECT_EQ(besides(), kept);
    EXPECT_EQ(test.documents.read("GameData.json.bad"), "a career that an older game set aside");
    EXPECT_THAT(test.console(),
                Contains("GameData.json does not read; it is kept as GameData.json.bad." + std::to_string(newest)));
}

TEST_F(Save, ASaveThatCannotBeReadIsLeftWhereItStands) {
    // Writing a file below that name turns GameData.json into a folder, which is there but cannot
    // be read. The launch must stop without replacing it or setting it aside.
    test.documents.write("GameData.json/career", "kept");
    EXPECT_THAT([&] { start(); }, testing::ThrowsMessage<std::runtime_error>(
                                      HasSubstr("the save GameData.json cannot be read (Is a directory)")));
    EXPECT_EQ(test.documents.read("GameData.json/career"), "kept");
    EXPECT_THAT(besides(), IsEmpty());
}

TEST_F(Save, ATamperedSaveGivesNoMoreThanACareerCanMake) {
    constexpr std::size_t kEntries = 100'000;
    support::Mutator random(1);
    for (int round = 0; round < support::rounds("VELGRIN_MUTATIONS", 1); ++round) {
        // All the lists as long as the issue found them, and then of any length.
        const auto length = [&] { return round == 0 ? kEntries : random.below(2 * kEntries); };
        // The name is far longer than any text that is kept, and must come back empty. The address
        // has just the length that is still kept, and its control characters take six bytes each
        // once written as JSON.
        Json tampered{{"scoreUserName", std::string(length(), 'n')}, {"gsiUserEmail", std::string(256, '\x01')}};
        for (const char* list : {"hiScore", "carScore", "carScoreVersion", "heart"}) {
            tampered[list] = Json(std::vector<int>(length(), 1));
        }
        tampered["lock"] = Json(std::vector<bool>(length(), false));
        tampered["car"]["version"] = Json(std::vector<int>(length(), 2));
        // Every car and version, again and again.
        std::vector<int> cars(length());
        std::vector<int> versions(cars.size());
        for (std::size_t i = 0; i < cars.size(); ++i) {
            // The remainder runs through the cars and the quotient moves on to the next version,
            // so the first kCarCount * kVersionCount entries hold each pair once and those after
            // them are repeats.
            cars[i] = static_cast<int>(i % kCarCount + 1);
            versions[i] = static_cast<int>(i / kCarCount % kVersionCount + 1);
        }
        tampered["garage"] = {{"car", cars}, {"version", versions}};
        const GameData& data = startOn(tampered.dump());

        for (const int size : {data.lock.size(), data.hiScore.size(), data.carScore.size(), data.heart.size()}) {
            ASSERT_EQ(size, kMaxCircuits) << round;
        }
        ASSERT_EQ(data.car.version.size(), kCarCount);
        ASSERT_LE(data.garage.size(), kCarCount * kVersionCount);
        for (int owned = 1; owned <= data.garage.size(); ++owned) {
            for (int other = 1; other < owned; ++other) ASSERT_NE(data.garage[owned], data.garage[other]) << round;
        }
        ASSERT_EQ(data.gsiUserEmail.size(), 256U) << "the longest text kept";
        // In the first round the name alone takes 100,000 bytes, so a small file shows that the
        // launch has written the trimmed record back.
        ASSERT_LT(std::filesystem::file_size(test.documents / kSaveFileName), kLargestCareer) << round;
        if (round == 0) {
            EXPECT_TRUE(!data.lock[66] && data.heart[66] == 1 && data.scoreUserName.empty());
            EXPECT_EQ(data.garage.size(), kCarCount * kVersionCount);
        }
    }
}

TEST_F(Save, AFailingSpellIsToldOnceAndTheFirstSaveAfterItKeepsAll) {
    // The small disk is not available on every machine; where it is not, the test is skipped and
    // tells the reason.
    if (const std::string why = support::SmallDisk::whyNot(); !why.empty()) GTEST_SKIP() << why;
    const support::SmallDisk disk(test.documents.path());
    support::Mutator random(1);
    for (int round = 0; round < support::rounds("VELGRIN_FULL_DISKS", 2); ++round) {
        // No room at all, or less than the two pages that a save takes.
        const std::size_t spare = round == 0 ? 0 : round == 1 ? 4096 : random.below(2 * 4096);
        GameData& data = start();
        const std::string before = test.documents.read(kSaveFileName);
        // Filled only after start(), which may have to write the save itself. From here on
        // `before` is what the file must still hold.
        disk.fill(spare);
        data.money = 1;
        file->SaveGameData();
        data.garage.add({7, 2});
        // The second failure belongs to the same spell and must not bring up an alert of its own.
        file->SaveGameData();
        ASSERT_TRUE(test.alert()) << spare;
        EXPECT_THAT(test.alert()->message, HasSubstr("Your progress cannot be kept: no space left."));
        // If another alert were waiting, it would show up after this answer.
        test.answer(1);
        EXPECT_FALSE(test.alert()) << "once for the spell";
        EXPECT_THAT(test.console(), Contains("Could not save GameData.json: No space left on device"));
        EXPECT_EQ(test.documents.read(kSaveFileName), before);
        EXPECT_THAT(besides(), ElementsAre("filler")) << "no draft is left";

        // The file still holds the older career. Loading it now would throw away the progress that
        // could not be written, so the record must stay as it is.
        file->LoadGameData();
        EXPECT_TRUE(data.money == 1 && data.garage.owns({7, 2})) << "the file is behind the record";
        disk.makeRoom();
        file->SaveGameData();
        EXPECT_TRUE(stored()["money"] == 1 && start().garage.owns({7, 2}));
        EXPECT_FALSE(test.alert());
    }

    // Another spell is told again, with its own reason; and a save that does not read stays where it is.
    test.documents.write(kSaveFileName, "{");
    disk.setReadOnly(true);
    file->SaveGameData();
    ASSERT_TRUE(test.alert());
    EXPECT_THAT(test.alert()->message, HasSubstr("Your progress cannot be kept: the folder is read-only."));
    EXPECT_THAT([&] { start(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                                      "the save GameData.json does not read, and cannot be set aside (the folder is "
                                      "read-only)")));
    EXPECT_EQ(test.documents.read(kSaveFileName), "{");
    disk.setReadOnly(false);
}

TEST_F(Save, RemovingAndShowingTheFileAreToldOnTheConsole) {
    GameData& data = start();
    RemoveGameData(test.runtime(), kSaveFileName);
    // The second removal finds no file; that is reported on the console and does not throw.
    RemoveGameData(test.runtime(), kSaveFileName);
    ShowGameData(test.runtime());
    const auto console = test.console();
    EXPECT_THAT(console, Contains("### -----> [GAME DATA REMOVED]"));
    EXPECT_THAT(console, Contains(HasSubstr("GAME DATA NOT EXIST [GameData.json: No such file")));
    EXPECT_THAT(console, Contains("### -----> [GAME DATA NOT EXIST]"));
    data.money = 2;
    // With no file to read, loading leaves the record alone.
    file->LoadGameData();
    EXPECT_EQ(data.money, 2);
}

TEST_F(Save, TwoWritersOnOneFolderNeverMixTheirBytes) {
    GameData& data = start();
    std::vector<pid_t> writers;
    for (int writer = 0; writer < 2; ++writer) {
        // Each child gets its own copy of the record and of the SaveFile, so the two writers share
        // nothing but the folder.
        writers.push_back(fork());
        ASSERT_GE(writers.back(), 0);
        if (writers.back() == 0) {
            // Of different lengths, so that a mix shows.
            if (writer == 1) data.scoreUserName = std::string(200, 'w');
            // Endless, so that a child does not go on to run the rest of the test; the parent
            // kills it below.
            for (;;) file->SaveGameData();
        }
    }
    int torn = 0;
    for (int read = 0; read < support::rounds("VELGRIN_READS", 2000); ++read) {
        // The read may fall anywhere in a save. A half-written file, or one mixed from both
        // writers, would not be valid JSON.
        if (!Json::accept(test.documents.read(kSaveFileName))) ++torn;
    }
    for (const pid_t writer : writers) {
        // This signal ends a child without running destructors, so its copy of the fixture is not
        // torn down; waitpid then reaps it.
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
    }
    EXPECT_EQ(torn, 0);
}

TEST_F(Save, AKillLeavesTheOldRecordOrTheNew) {
    constexpr std::size_t kLongestLifeUs = 20'000;
    // Memory that stays common to both processes after the fork. An ordinary variable would be
    // copied, and the parent would not see what the child confirms.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& confirmed = *std::construct_at(static_cast<std::atomic<int>*>(shared));
    support::Mutator random(1);

    const auto saveUntilKilled = [&](GameData& data) {
        for (;;) {
            // The order is what the check relies on: raise, save, then confirm. A child killed
            // between the last two, with 50,003 in the file and 50,002 confirmed, leaves a
            // difference of 1; elsewhere in the loop it is 0, or 1 once the new file is in place.
            ++data.money;
            file->SaveGameData();
            confirmed = data.money;
        }
    };
    for (int round = 0; round < support::rounds("VELGRIN_KILLS", 20); ++round) {
        GameData& data = start();
        // Set before the fork, so that a child killed ahead of its first save gives a difference
        // of 0.
        confirmed = data.money;
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) saveUntilKilled(data);
        // A random wait of less than 20 milliseconds lets the kills fall at different points of a
        // save.
        std::this_thread::sleep_for(std::chrono::microseconds(random.below(kLongestLifeUs)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        ASSERT_THAT(start().money - confirmed, testing::AnyOf(0, 1)) << "round " << round;
        // Such a file would mean that a kill had left a save that does not read.
        ASSERT_FALSE(test.documents.has("GameData.json.bad.1"));
    }
    munmap(shared, sizeof(std::atomic<int>));
}

TEST_F(Save, AMutatedFileGivesARecordThatCanBePlayed) {
    start().garage.add({3, 2});
    // text() gives the record as it stands in memory, so the car just added is in it without a
    // save.
    Json career = Json::parse(file->text());
    // The tables are never read back, and would soak up most of the mutations.
    for (const char* table : {"name", "acel", "brake", "category"}) career["car"].erase(table);
    const std::string sound = career.dump();

    support::Mutator mutator(1);
    for (int round = 0; round < support::rounds("VELGRIN_MUTATIONS", 200); ++round) {
        const GameData& data = startOn(mutator.jsonOrBytes(sound));
        // Whatever the file said, the chosen car must exist and the control must lie in its range,
        // or the game could not be played.
        ASSERT_TRUE(data.car.driven().exists() && data.control >= 1 && data.control <= kMaxControl) << round;
        // Car and version are two lists read side by side, so they must stay equally long.
        ASSERT_EQ(data.garage.car.size(), data.garage.version.size());
        for (int owned = 1; owned <= data.garage.size(); ++owned) ASSERT_TRUE(data.garage[owned].exists());
        ASSERT_GE(std::min({data.lock.size(), data.hiScore.size(), data.heart.size()}), kMaxCircuits);
        test.console();
    }
}

TEST(Levels, RiseToSevenForAnyNumberOfCircuits) {
    const Numbered<int> shares{30, 24, 16, 12, 10, 8, 2};
    // The shares are percentages: of 10 circuits, 30 gives three of level 1, 24 gives two of level
    // 2, and 16 rounds up to two of level 3. They add up to 102 and the last circuit is always
    // level 7, so level 6 gives way: it gets none of 10 circuits, and 3 of 66 instead of 5.
    EXPECT_THAT(levelTable(10, shares), ElementsAre(1, 1, 1, 2, 2, 3, 3, 4, 5, 7));
    const auto all = levelTable(66, shares);
    std::vector<long> counts;
    for (int level = 1; level <= kMaxLevel; ++level) counts.push_back(std::count(all.begin(), all.end(), level));
    EXPECT_THAT(counts, ElementsAre(20, 16, 11, 8, 7, 3, 1));
    // Starts at 1, where the only circuit is both the first and the last and must be level 7.
    for (int circuits = 1; circuits <= kMaxCircuits; ++circuits) {
        const auto levels = levelTable(circuits, shares);
        EXPECT_TRUE(levels.size() == circuits && std::ranges::is_sorted(levels) && levels[circuits] == 7);
    }
}

}  // namespace
}  // namespace core
