/*
 * Turns the game record into JSON text and back, with one field list serving both directions:
 * visitMerged and visitRebuilt hand their fields to a writer or a reader. At start-up the file is
 * merged over the defaults and written straight back; a reload also takes in the fields of the
 * current run. A value that the reader does not accept leaves its field as it was. Loading must
 * come before the first write, since a write replaces the file. The failing_ flag links the two:
 * while a save is failing, reloads are refused.
 */
#include "core/saveFile.hpp"

#include <cerrno>

#include "core/functions/messages.hpp"
#include "core/modulePrintR.hpp"
#include "core/recordFields.hpp"
#include "engine/keptFile.hpp"

namespace core {
namespace {

using engine::Folder;
using engine::Json;

constexpr Within kSum{-kHuge, kHuge};

// The finish screen multiplies these into its bonus.
constexpr Within kNearMisses{0, 1e6};
constexpr Within kPasses{-1e6, 1e6};
constexpr Within kHearts{0, 1e3};
constexpr Within kFuelBar{0, 300};

// Longer than any id, address, name or link that a career is given.
constexpr UpTo kText{256};

constexpr Within kVolume{0, 1};
constexpr Within kModel{1, kCarCount};
constexpr Within kVersion{1, kVersionCount};

// What outlives a restart.
template <class Visitor>
void visitMerged(GameData& d, Visitor& field) {
    // The path is the field's place in the JSON, and the last argument decides only what is read
    // back; the writer ignores it. After a key is renamed here, older files no longer fill that
    // field.
    field({"version"}, d.version, kText);
    field({"music"}, d.music, kVolume);
    field({"sound"}, d.sound, kVolume);
    field({"language"}, d.language,
          [&](const std::string& code) { return std::count(d.sigla.begin(), d.sigla.end(), code) > 0; });
    field({"languageSelected"}, d.languageSelected);
    field({"privacyPolicy"}, d.privacyPolicy);
    field({"notificationIsActive"}, d.notificationIsActive);
    field({"instalation"}, d.instalation);
    field({"countWinInterstitial"}, d.countWinInterstitial, kCount);
    field({"ratedGame"}, d.ratedGame);
    field({"countRating"}, d.countRating, kCount);
    field({"maxCountRating"}, d.maxCountRating, kCount);
    field({"linkToRating"}, d.linkToRating, kText);
    field({"gameExibitionBannerShow"}, d.gameExibitionBannerShow, kCount);
    field({"gameExibitionBannerCounter"}, d.gameExibitionBannerCounter, kCount);
    field({"gsiUserID"}, d.gsiUserID, kText);
    field({"gsiUserEmail"}, d.gsiUserEmail, kText);
    field({"gsiUserFirstName"}, d.gsiUserFirstName, kText);
    field({"gsiUserDisplayName"}, d.gsiUserDisplayName, kText);
    field({"scoreUserID"}, d.scoreUserID, kText);
    field({"scoreUserName"}, d.scoreUserName, kText);
    field({"instruction", "active"}, d.instruction.active);
    field({"instruction", "loop"}, d.instruction.loop);
    field({"control"}, d.control, Within{1, kMaxControl});
    field({"musicPlayGameId"}, d.musicPlayGameId, Within{1, kRaceMusicCount});
    field({"pos", "garage"}, d.pos.garage, kCount);
    field({"pos", "map"}, d.pos.map, kCount);
    field({"pos", "shop"}, d.pos.shop, kCount);
    field({"money"}, d.money, kSum);
    field({"car", "selected"}, d.car.selected, Within{0, kCarCount});
    field({"car", "version"}, d.car.version, kVersion);
    field({"lastMapLevel"}, d.lastMapLevel, Within{1, kMaxLevel});
    field({"lock"}, d.lock);
    field({"hiScore"}, d.hiScore, Within{1, kHuge});
    field({"carScore"}, d.carScore, kModel);
    field({"carScoreVersion"}, d.carScoreVersion, kVersion);
}

// What changes during a run, and starts afresh with the next.
template <class Visitor>
void visitRebuilt(GameData& d, Visitor& field) {
    field({"signIn"}, d.signIn);
    field({"modeEffect"}, d.modeEffect);
    field({"garage", "init", "car"}, d.garage.init.car, kModel);
    field({"garage", "init", "version"}, d.garage.init.version, kVersion);
    field({"car", "nearby"}, d.car.nearby, kNearMisses);
    field({"car", "passed"}, d.car.passed, kPasses);
    field({"car", "fuel"}, d.car.fuel, kFuelBar);
    field({"shop", "version"}, d.shop.version, kVersion);
    // The upper end follows the circuit table in memory, not the mapLevel list in the file, which
    // is not read back.
    field({"mapSelected"}, d.mapSelected, Within{0, static_cast<double>(d.mapLevel.size())});
    field({"maxLocked"}, d.maxLocked, Within{0, kMaxCircuits});
    field({"score"}, d.score, kCount);
    field({"collet", "heart"}, d.collet.heart, kHearts);
    field({"finish", "win"}, d.finish.win);
}

// What never changes: it is written for the file's other readers, and never read back.
void writeTables(const GameData& d, const Catalogue& catalogue, FieldWriter& field) {
    field({"transiton"}, d.transiton.count());
    field({"sigla"}, d.sigla);
    field({"mapLevel"}, d.mapLevel);
    field({"mapDificult"}, d.mapDificult);
    field({"maxMapLevel"}, d.maxMapLevel);
    field({"laps"}, d.laps);
    field({"mapColor"}, d.mapColor);
    // The visitors have already made this object by writing car.selected, and the loop adds four
    // parallel lists beside it, one entry a model. push_back on a key that is not there yet makes
    // an array.
    Json& car = field.json["car"];
    for (const CarModel& model : catalogue.cars) {
        car["name"].push_back(model.name);
        car["acel"].push_back(model.acel);
        car["brake"].push_back(model.brake);
        car["category"].push_back(model.category);
    }
}

// The two lists only mean something side by side, so a pair that names no car is dropped whole, and so is one
// that the garage holds already.
void readGarage(const FieldReader& file, GameData::Garage& garage) {
    const Json& cars = file.find({"garage", "car"});
    const Json& versions = file.find({"garage", "version"});
    if (!cars.is_array() || !versions.is_array()) return;
    // Cleared only once both lists are known to be arrays, so a file without them leaves the
    // garage as it was. From here the file replaces the garage instead of adding to it: two empty
    // lists empty it.
    garage.car = garage.version = {};
    // Stops at the shorter list: cars [1, 4] with versions [2] gives the single pair 1 and 2.
    for (std::size_t i = 0; i < std::min(cars.size(), versions.size()); ++i) {
        // A value that does not read as an int becomes 0, below the range of models and versions.
        // The pair is judged as one, so a bad entry does not shift the later pairs.
        const CarRef owned{engine::valueAs<int>(cars[i]).value_or(0), engine::valueAs<int>(versions[i]).value_or(0)};
        if (owned.exists() && !garage.owns(owned)) garage.add(owned);
    }
}

// Hearts count only for the circuits that the file has a lock for.
void readHearts(const FieldReader& file, Numbered<int>& heart) {
    const Json& locks = file.find({"lock"});
    Json hearts = file.find({"heart"});
    if (!locks.is_array() || !hearts.is_array()) return;
    // Five hearts beside three locks keep the first three.
    if (hearts.size() > locks.size()) hearts.erase(hearts.begin() + std::ssize(locks), hearts.end());
    const FieldReader reader(hearts, Lists::keepLength);
    // The empty path makes the list itself the place to read. Entries are checked one by one, so a
    // bad count leaves only its own circuit unchanged.
    reader({}, heart, kCount);
}

// Every list of the record keeps the length that a career gives it, whatever the file says.
FieldReader recordIn(const Json& file) {
    // The reader keeps a reference to the JSON, which must outlive it.
    return FieldReader(file, Lists::keepLength);
}

void readMerged(const FieldReader& file, GameData& data) {
    visitMerged(data, file);
    readGarage(file, data.garage);
    readHearts(file, data.heart);
}

Json toJson(GameData& data, const Catalogue& catalogue) {
    FieldWriter field;
    visitMerged(data, field);
    visitRebuilt(data, field);
    writeTables(data, catalogue, field);
    field({"garage", "car"}, data.garage.car);
    field({"garage", "version"}, data.garage.version);
    field({"heart"}, data.heart);
    // Written only when true; LoadGameData takes a missing key as false.
    if (data.hasNotification) field({"hasNotification"}, true);
    // A member of a local is not moved on return by itself, so without std::move the whole tree
    // would be copied.
    return std::move(field.json);
}

/// Why a file could not be written, as the player would say it.
std::string whyNotWritten(const engine::Status& written) {
    const std::error_code cause = written.cause;
    if (cause == std::errc::no_space_on_device || cause == std::error_code(EDQUOT, std::generic_category())) {
        return "no space left";
    }
    if (cause == std::errc::read_only_file_system || cause == std::errc::permission_denied ||
        cause == std::errc::operation_not_permitted) {
        return "the folder is read-only";
    }
    return cause ? cause.message() : written.error;
}

void tellNotSaved(engine::Alerts& alerts, const engine::Status& written) {
    alerts.show({"Progress not saved", fmt::format("Your progress cannot be kept: {}.\nThe game keeps it while it "
                                                   "runs, and tries again at every save.",
                                                   whyNotWritten(written))});
}

}  // namespace

// The three references must outlive this object. If the check throws, the save after it does not
// run, and the unreadable file stays untouched.
SaveFile::SaveFile(engine::Runtime& runtime, const Catalogue& catalogue, GameData& data)
    : runtime_(runtime), catalogue_(catalogue), data_(data), file_(runtime, std::string(kSaveFileName), kLargestSave) {
    CheckSaveStateIntegrity();
    SaveGameData();
}

void SaveFile::CheckSaveStateIntegrity() {
    // Fields of a run are left at their defaults here, as visitRebuilt is not called.
    if (const auto table = loadSaveOrKeepAsBad(runtime_, file_)) readMerged(recordIn(*table), data_);
}

void SaveFile::SaveGameData() const {
    const engine::Status written = file_.write(text());
    // Stores the new outcome and yields the previous one, so an alert marks a change from good to
    // failing. For failure, failure, success, failure the console gets three lines and the player
    // two alerts.
    const bool wasFailing = std::exchange(failing_, !written);
    if (written) return;
    runtime_.console.print("Could not save {}", written.error);
    if (!wasFailing) tellNotSaved(runtime_.alerts, written);
}

void SaveFile::LoadGameData() {
    if (failing_) return;
    // A look, with no side effect: the file was read by the rule at start-up, and only this game writes it since.
    engine::Status why;
    const auto content = file_.peek(why);
    const auto table = content ? engine::parseJson(*content) : std::nullopt;
    if (!table || !table->is_structured()) return;
    const FieldReader file = recordIn(*table);
    readMerged(file, data_);
    visitRebuilt(data_, file);
    // Assigned outright, not visited, so that an absent key clears the flag instead of keeping it.
    data_.hasNotification = file.find({"hasNotification"}) == true;
}

std::string SaveFile::text() const {
    return engine::toText(toJson(data_, catalogue_));
}

std::optional<Json> loadSaveOrKeepAsBad(engine::Runtime& runtime) {
    engine::KeptFile file(runtime, std::string(kSaveFileName), kLargestSave);
    return loadSaveOrKeepAsBad(runtime, file);
}

std::optional<Json> loadSaveOrKeepAsBad(engine::Runtime& runtime, engine::KeptFile& file) {
    const auto content = file.read();
    const auto stop = [&](std::string_view why) {
        throw std::runtime_error(
            fmt::format("the save {} {}: it is left as it is, and no new career is begun over it", kSaveFileName, why));
    };
    // Asked before the empty content is looked at: a file that is there but unreadable must not
    // pass for no file, or the caller would write over it.
    if (file.inTheWay()) {
        // The read gave no reason, so the file is probed once more just to name the cause in the
        // message.
        const engine::Status opened = runtime.files.probe(Folder::documents, kSaveFileName);
        stop(fmt::format("cannot be read ({})", opened ? "it did not read through" : opened.cause.message()));
    }
    if (!content) return std::nullopt;
    auto table = engine::parseJson(*content);
    if (table && table->is_object()) return table;
    // The damaged file has to be out of the way before nothing is returned, since the constructor
    // then saves under the same name.
    if (const engine::Status moved = file.setAside(); !moved) {
        stop(fmt::format("does not read, and cannot be set aside ({})", whyNotWritten(moved)));
    }
    return std::nullopt;
}

void ShowGameData(engine::Runtime& runtime) {
    const auto table = engine::loadTable(runtime.files, kSaveFileName);
    debugMessage(runtime.console, "SAVE STATE", table ? "LIST GAME DATA LOADED" : "GAME DATA NOT EXIST");
    if (table) printR(runtime.console, *table);
}

void RemoveGameData(engine::Runtime& runtime, std::string_view fileName) {
    // The caller gets no result; success or failure shows only on the console.
    const engine::Status removed = runtime.files.remove(engine::Folder::documents, fileName);
    debugMessage(runtime.console, "SAVE STATE",
                 removed ? "GAME DATA REMOVED" : "GAME DATA NOT EXIST [" + removed.error + "]");
}

}  // namespace core
