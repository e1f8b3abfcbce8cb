#include "online/moduleHiScore.hpp"

#include <stdexcept>

#include "engine/json.hpp"

namespace online {
namespace {

using engine::Json;

constexpr const char* kDefaultName = "Nubrel";
constexpr double kDefaultBaseSeconds = 120;
constexpr double kDefaultSecondsPerSlot = 30;
constexpr double kSecondsPerMinute = 60;
// A name of 20 bytes, each escaped at its longest, and a time; then the brackets and keys of the levels.
constexpr std::uintmax_t kLargestSlot = 256;
constexpr std::uintmax_t kLargestFrame = 1024;

// The file keeps a level's names and its times as two lists.
template <class T>
void mergeColumn(hiScore::Level& level, T hiScore::Entry::*column, const Json& stored) {
    if (!stored.is_array()) return;
    for (int slot = 1; level.has(slot) && slot <= std::ssize(stored); ++slot) {
        if (auto value = engine::valueAs<T>(stored[slot - 1])) level[slot].*column = *std::move(value);
    }
}

}  // namespace

hiScore::hiScore(engine::Runtime& runtime, const std::string& fileName, Texts translate)
    : runtime_(runtime), fileName_(fileName + ".json"), translate_(std::move(translate)) {
    loadFont("", 0);
}

std::string hiScore::digito(double number) {
    // Few enough digits that 65.1 less a minute reads 5.1.
    const std::string text = fmt::format("{:.10g}", number);
    return text.size() == 1 ? "0" + text : text;
}

hiScore::TimeText hiScore::display(double time) {
    const double minutes = std::floor(time / kSecondsPerMinute);
    return {digito(minutes), digito(time - minutes * kSecondsPerMinute)};
}

void hiScore::createList(int shown) {
    if (shown < 1) throw std::invalid_argument("a hi-score table shows at least one time");
    clearView();
    max_ = shown + 1;
    file_.emplace(runtime_, fileName_, kLargestFrame + kLargestSlot * kLevels * static_cast<std::uintmax_t>(max_));
    fillWithDefaults();
    LoadGameData();
}

void hiScore::fillWithDefaults() {
    Level level;
    for (int slot = 1; slot <= max_; ++slot) {
        level.append({kDefaultName, kDefaultBaseSeconds + slot * kDefaultSecondsPerSlot});
    }
    saveData_ = core::Numbered(kLevels, level);
}

void hiScore::LoadGameData() {
    checkSaveStateIntegrity();
    if (runtime_.files.exists(engine::Folder::documents, fileName_)) return;
    ordenaBolha();
    saveGameData();
}

void hiScore::checkSaveStateIntegrity() {
    if (!file_) return;
    const auto stored = file_->readTable();
    if (!stored) return;
    if (!stored->is_array()) {
        (void)file_->setAside();
        return;
    }
    for (int level = 1; saveData_.has(level) && level <= std::ssize(*stored); ++level) {
        mergeColumn(saveData_[level], &Entry::name, engine::member((*stored)[level - 1], "name"));
        mergeColumn(saveData_[level], &Entry::value, engine::member((*stored)[level - 1], "value"));
    }
}

void hiScore::saveGameData() const {
    // Without a list there is nothing to put in the file's place.
    if (max_ == 0 || !file_) return;
    Json levels = Json::array();
    for (const Level& level : saveData_) {
        Json& stored = levels.emplace_back();
        for (const auto& [name, value] : level) {
            stored["name"].push_back(name);
            stored["value"].push_back(value);
        }
    }
    file_->writeTable(levels);
}

void hiScore::resetData() {
    fillWithDefaults();
    saveGameData();
}

// A candidate in the spare slot comes to rest behind the times that equal it, which is where `getRisk` looks.
void hiScore::ordenaBolha() {
    for (Level& level : saveData_) {
        for (int upper = 1; upper < max_; ++upper) {
            for (int lower = upper + 1; lower <= max_; ++lower) {
                if (level[upper].value > level[lower].value) std::swap(level[upper], level[lower]);
            }
        }
    }
}

void hiScore::addValueField(int level, double time) {
    if (max_ == 0 || !saveData_.has(level)) {
        throw std::invalid_argument(fmt::format("the hi-score table has no level {}", level));
    }
    fieldName_.remove();
    dificult_ = level;
    atual_ = time;
    risk_ = {};
    // Left in the spare slot, such a time would take first place at the next sort.
    if (!(time > 0)) return;
    currentLevel()[max_] = {"", time};
    ordenaBolha();
    getRisk(time);
    saveGameData();
}

void hiScore::getRisk(double time) {
    const Level& level = currentLevel();
    risk_ = {.enable =
                 time > 0 && std::ranges::any_of(level, [time](const Entry& entry) { return time < entry.value; })};
    for (int slot = 1; risk_.enable && slot <= max_; ++slot) {
        if (level[slot].value == time) risk_.pos = slot;
    }
    sair_ = !risk_.enable;
}

hiScore::Level& hiScore::currentLevel() {
    if (max_ == 0 || !saveData_.has(dificult_)) throw std::logic_error("no time was reported to the hi-score table");
    return saveData_[dificult_];
}

void hiScore::destroy() {
    clearView();
    saveData_ = {};
    max_ = 0;
}

}  // namespace online
