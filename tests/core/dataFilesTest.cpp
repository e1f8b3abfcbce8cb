/*
 * Loads catalogue, track, scenery and translation files from a temporary resources folder, and
 * checks that bad content raises a DataError, in most cases one that names the file. The fixture
 * writes a text to disk and then lets the loader read it through `files`, so a later write
 * replaces what an earlier step left there. Valid content to start from comes out of the shipped
 * resources. The last test mutates such content and accepts either a refusal or a result that
 * keeps its invariants.
 */
#include <gmock/gmock.h>

#include "core/catalogue.hpp"
#include "core/gameData.hpp"
#include "core/moduleTranslate.hpp"
#include "core/scenery.hpp"
#include "core/trackFile.hpp"
#include "host/disk.hpp"
#include "support/mutate.hpp"
#include "support/tempFolder.hpp"

namespace core {
namespace {

using engine::DataError;
using engine::Folder;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kCars = "data/json/car.json";
constexpr const char* kCircuits = "data/json/circuit/circuit2.json";
constexpr const char* kScenery = "data/json/scenary.json";
// Here x is a number written as text and y is absent; they must load as 12.5 and 0.
constexpr const char* kTrack = R"({"x": "12.5", "angle": 90, "fator": [0, 0.025], "speed": [0.1, 0.1]})";
// The flag luz is on for the second phase only, and neblina is not given at all.
constexpr const char* kPlace = R"([{"music": "a.mp3", "backGround": {"rgb": [255, 0, 0]}, "img": ["tree.png"],
    "periodo": ["dia", "noite"], "luz": [false, true]}])";

class DataFiles : public testing::Test {
protected:
    // Needs a Files of its own, since `files` sees only the temporary folder.
    std::string shipped(const char* name) const {
        return engine::Files({.resources = host::resourceFolder()}, host::plainDisk())
            .read(Folder::resources, name)
            .value();
    }
    TrackFile track(std::string_view text) const {
        folder.write("lap.json", text);
        return TrackFile::load(files, Folder::resources, "lap.json");
    }
    Scenery scenery(std::string_view text, int circuit = 1) const {
        folder.write(kScenery, text);
        return Scenery::load(files, circuit);
    }

    // Has to stand before `files`, which is initialised from its path.
    const support::TempFolder folder;
    const engine::Files files{{.resources = folder.path()}, host::plainDisk()};
};

TEST_F(DataFiles, ABadCatalogueNamesItsFile) {
    const auto load = [&] { Catalogue::load(files); };
    // Nothing has been written yet, so this is the case of a missing file.
    EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr(kCars)));
    for (const char* cars : {"[", "{}", "[{}]"}) {
        folder.write(kCars, cars);
        EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr(kCars)));
    }
    // With sound cars in place the loader gets as far as the circuits, and the error must name
    // that file instead.
    folder.write(kCars, shipped(kCars));
    for (const char* circuits : {"[]", R"([{"track": "a"}])"}) {
        folder.write(kCircuits, circuits);
        EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr(kCircuits)));
    }
}

TEST_F(DataFiles, ATrackComesBackUnchanged) {
    TrackFile lap = track(kTrack);
    EXPECT_TRUE(lap.x == 12.5 && lap.y == 0 && lap.points() == 2);
    // In double arithmetic this is 0.07500000000000001 and not 0.075, so the lap comes back equal
    // only if text() writes enough digits.
    lap.fator[0] = 0.025 * 3;
    EXPECT_EQ(track(lap.text()), lap);
    // In turn: no text, a list in place of the object, no speed, lists of unequal length, and a
    // null among the numbers.
    for (const char* bad :
         {"", "[]", R"({"fator": [0]})", R"({"fator": [0], "speed": []})", R"({"fator": [null], "speed": [1]})"}) {
        EXPECT_THAT([&] { track(bad); }, ThrowsMessage<DataError>(HasSubstr("lap.json"))) << bad;
    }
}

TEST_F(DataFiles, AFlagThatAPhaseLacksIsOff) {
    const Scenery place = scenery(kPlace);
    ASSERT_EQ(place.phases.size(), 2U);
    EXPECT_TRUE(place.phases[1].periodo == Periodo::noite && place.phases[1].luz && !place.phases[1].neblina);
    // The list describes one circuit, so asking for the second is an error of the file.
    EXPECT_THAT([&] { scenery(kPlace, 2); }, ThrowsMessage<DataError>(HasSubstr(kScenery)));
    std::string unknownPhase = kPlace;
    EXPECT_THROW(scenery(unknownPhase.replace(unknownPhase.find("dia"), 3, "day")), DataError);
}

TEST_F(DataFiles, TranslationReadsTheFirstRecordOfItsSceneInTheLanguageOfTheRecordAtEachLoad) {
    const std::string languages = "data/json/languageDefinition/";
    folder.write(languages + "FR.json", R"({"title": [{"play": "JOUER"}, {"quit": "NON"}]})");
    folder.write(languages + "IT.json", R"({"title": [{"play": "GIOCA"}]})");
    engine::Random random(1);
    // The record needs a whole catalogue, which the temporary folder does not have.
    GameData record(Catalogue::load(engine::Files({.resources = host::resourceFolder()}, host::plainDisk())), random);
    record.language = "FR";
    Translate texts(files, record, "title");
    EXPECT_EQ(texts.GetText("play"), "JOUER");
    // The text for "quit" stands in the scene's second record, which is not read.
    EXPECT_EQ(texts.GetText("quit"), std::nullopt);

    record.language = "IT";
    EXPECT_EQ(texts.GetText("play"), "JOUER") << "a change of language waits for the next load";
    texts.LoadLanguageDefinition();
    EXPECT_EQ(texts.GetText("play"), "GIOCA");
    texts.Destroy();
    EXPECT_EQ(texts.GetText("play"), std::nullopt);
    // It reads the record again at each load, so one made from a temporary record would read freed memory.
    static_assert(!std::is_constructible_v<Translate, const engine::Files&, GameData, std::string>);
}

TEST_F(DataFiles, AMutatedFileLoadsWholeOrIsRefused) {
    // The fixed seed lets a failing round be repeated.
    support::Mutator mutator(1);
    const std::string cars = shipped(kCars);
    // Only the cars are mutated below; the catalogue needs the circuits as well, so they stay
    // sound.
    folder.write(kCircuits, shipped(kCircuits));
    const auto holdsOrIsRefused = [](const auto& holds) {
        try {
            return holds();
        } catch (const DataError&) {
            // Being refused is a good outcome, but only as a DataError: another exception escapes
            // and fails the test.
            return true;
        }
    };
    for (int round = 0; round < support::rounds("VELGRIN_MUTATIONS", 200); ++round) {
        ASSERT_TRUE(holdsOrIsRefused([&] {
            const TrackFile lap = track(mutator.jsonOrBytes(kTrack));
            return lap.fator.size() == lap.speed.size();
        }));
        ASSERT_TRUE(holdsOrIsRefused([&] {
            const Scenery place = scenery(mutator.jsonOrBytes(kPlace));
            return !place.img.empty() && !place.phases.empty();
        }));
        ASSERT_TRUE(holdsOrIsRefused([&] {
            folder.write(kCars, mutator.jsonOrBytes(cars));
            return Catalogue::load(files).cars.size() == kCarCount;
        }));
    }
}

}  // namespace
}  // namespace core
