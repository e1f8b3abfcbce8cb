/*
 * Turns a JSON screen description into a list of ScreenObject, or stops at the first fault with an
 * engine::DataError. readScreenDescription wraps each entry of "objects" in a Record, and
 * readObject asks it for one key after another. Record checks types and ranges and words the error
 * itself, so readObject only decides which keys are needed.
 */
#include "kit/screenDescription.hpp"

#include "core/functions/files.hpp"
#include "core/functions/numbers.hpp"
#include "core/functions/texts.hpp"
#include "engine/json.hpp"

namespace kit {
namespace {

using engine::Json;

// Far beyond anything that makes sense on the screen; a number outside is a slip of the hand.
constexpr double kFarthest = 100'000;
constexpr double kLargestFont = 1000;
// One hour, in milliseconds.
constexpr double kLongestSlide = 3'600'000;

/// One record of the file. Whatever it cannot answer is an error that says where to look.
class Record {
public:
    Record(const Json& json, std::string_view file, int id) : json_(json), file_(file), id_(id) {}

    int id() const { return id_; }
    // A key that is written as null counts as absent.
    bool has(std::string_view key) const { return !engine::member(json_, key).is_null(); }
    // False for a missing key or a value that is no text, so asking never raises an error.
    bool holds(std::string_view key, std::string_view word) const {
        return engine::memberAs<std::string>(json_, key) == word;
    }

    std::string text(std::string_view key) const {
        const auto value = engine::memberAs<std::string>(json_, key);
        if (!value) refuse(key, "a text");
        return *value;
    }

    /// A number, or a text that holds one.
    double number(std::string_view key, double lowest, double highest) const {
        // A text is tried first: " 24 " is trimmed and read as 24, while a text that holds no
        // number gives no value and is refused below.
        const auto written = engine::memberAs<std::string>(json_, key);
        const auto value = written ? core::toNumber(core::trim(*written)) : engine::memberAs<double>(json_, key);
        if (!value || *value < lowest || *value > highest) {
            refuse(key, fmt::format("a number from {} to {}", lowest, highest));
        }
        return *value;
    }

    double position(std::string_view key, double centre) const {
        return holds(key, "center") ? centre : number(key, -kFarthest, kFarthest);
    }

    engine::Color color(std::string_view key) const {
        if (holds(key, "")) return engine::kWhite;
        const auto pieces = core::split(text(key), ",");
        const auto component = [&](std::size_t i) {
            // The count is checked here so that too few or too many pieces get the same message as
            // a bad number. "255, 128,0" gives 255, 128 and 0.
            const auto value = pieces.size() == 3 ? core::toNumber(core::trim(pieces[i])) : std::nullopt;
            if (!value || *value < 0 || *value > 255) refuse(key, "three numbers from 0 to 255, joined by commas");
            return *value;
        };
        return core::SetColor(component(0), component(1), component(2));
    }

private:
    [[noreturn]] void refuse(std::string_view key, std::string_view wanted) const {
        const std::string problem = has(key) ? fmt::format("must be {}", wanted) : "is missing";
        throw engine::DataError(file_, fmt::format("object {}: \"{}\" {}", id_, key, problem));
    }

    // A Record only refers to its JSON and file name, so it must not outlive them.
    const Json& json_;
    std::string_view file_;
    int id_;
};

// The word tells the way the object travels, so "up-down" starts from the top edge. A missing or
// unknown word means no slide and is no error.
Edge edgeOf(const Record& record) {
    constexpr std::pair<std::string_view, Edge> kEffects[] = {
        {"up-down", Edge::top}, {"down-up", Edge::bottom}, {"left-right", Edge::left}, {"right-left", Edge::right}};
    for (const auto& [word, edge] : kEffects) {
        if (record.holds("EasingEffect", word)) return edge;
    }
    return Edge::none;
}

ScreenObject readObject(const Record& record) {
    ScreenObject object{.id = record.id()};
    object.imageName = record.text("imageName");
    object.position = {record.position("posX", engine::kCentre.x), record.position("posY", engine::kCentre.y)};
    object.text = record.text("text");
    // The font keys are read only for an object with a caption; without one they may be absent.
    if (!object.text.empty()) {
        object.font.font = record.text("fontPath");
        object.font.size = record.number("fontSize", 1, kLargestFont);
        object.font.color = record.color("fontColor");
    }
    object.slidesFrom = edgeOf(record);
    // Without a timer the slide keeps the default of 500 ms. A timer without an effect is not read
    // at all.
    if (object.slidesFrom != Edge::none && record.has("EasingTimer")) {
        object.slideTime = engine::Millis(core::nearest(record.number("EasingTimer", 0, kLongestSlide)));
    }
    object.linkTo = record.text("linkTo");
    if (record.has("linkParams")) object.linkParams = record.text("linkParams");
    return object;
}

}  // namespace

std::vector<ScreenObject> readScreenDescription(const engine::Files& files, const std::string& path) {
    const Json description = core::LoadJson(files, path);
    const Json& records = engine::member(description, "objects");
    if (!records.is_array()) throw engine::DataError(path, "\"objects\" is missing or is not a list");

    std::vector<ScreenObject> objects;
    int id = 0;
    for (const Json& record : records) objects.push_back(readObject(Record(record, path, ++id)));
    return objects;
}

}  // namespace kit
