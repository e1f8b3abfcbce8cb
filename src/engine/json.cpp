#include "engine/json.hpp"

#include "engine/runtime.hpp"

namespace engine {
namespace {

constexpr int kMaxDepth = 100;

// The parser copes with any depth, but copying, comparing and writing a value all recurse.
bool isShallow(const Json& value, int levelsLeft) {
    if (!value.is_structured()) return true;
    return levelsLeft > 0 &&
           std::all_of(value.begin(), value.end(), [&](const Json& entry) { return isShallow(entry, levelsLeft - 1); });
}

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded() || !isShallow(value, kMaxDepth)) return std::nullopt;
    return std::make_optional<Json>(std::move(value));
}

std::string toText(const Json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view key) {
    static const Json kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

std::optional<Json> loadTable(const Files& files, std::string_view name, std::uintmax_t largest) {
    auto table = parseJson(files.read(Folder::documents, name, largest).value_or(""));
    if (table && !table->is_structured()) table.reset();
    return table;
}

bool saveTable(Runtime& runtime, std::string_view name, const Json& table) {
    const Status written = runtime.files.write(Folder::documents, name, toText(table));
    if (!written) runtime.console.print("Could not save {}", written.error);
    return static_cast<bool>(written);
}

}  // namespace engine
