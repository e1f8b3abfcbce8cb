/*
 * Turns text into JSON values and back, and keeps whole tables as files in the documents folder,
 * parsed by the same rules as text from elsewhere.
 */
#include "engine/json.hpp"

#include "common/boundedJson.hpp"
#include "engine/runtime.hpp"

namespace engine {
std::optional<Json> parseJson(std::string_view text) {
    return common::readJson(text);
}

std::string toText(const Json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view key) {
    // Static because a reference to it is returned, which must outlive the call.
    static const Json kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

std::optional<Json> loadTable(const Files& files, std::string_view name, std::uintmax_t largest) {
    auto table = parseJson(files.read(Folder::documents, name, largest).value_or(""));
    // A lone number or text parses well but is no table: `42` becomes nothing, while `[]` and `{}`
    // pass.
    if (table && !table->is_structured()) table.reset();
    return table;
}

bool saveTable(Runtime& runtime, std::string_view name, const Json& table) {
    const Status written = runtime.files.write(Folder::documents, name, toText(table));
    if (!written) runtime.console.print("Could not save {}", written.error);
    return static_cast<bool>(written);
}

}  // namespace engine
