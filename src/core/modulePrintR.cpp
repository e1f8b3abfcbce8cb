#include "core/modulePrintR.hpp"

#include "engine/json.hpp"

namespace core {
namespace {

using engine::Json;

std::string textForm(const Json& value) {
    return value.is_string() ? value.get<std::string>() : engine::toText(value);
}

// Tables are named by the order in which they are met, so that two runs write the same lines.
// A JSON value cannot hold itself, so none is ever met twice.
void dump(engine::Console& console, const Json& table, std::size_t indent, int& tablesMet) {
    const int identity = ++tablesMet;
    int position = 0;
    for (const auto& [name, value] : table.items()) {
        const std::string key = table.is_array() ? std::to_string(++position) : name;
        if (value.is_structured()) {
            console.print("{:{}}[{}] => table: {} {{", "", indent, key, identity);
            dump(console, value, indent + key.size() + 8, tablesMet);
            console.print("{:{}}}}", "", indent + key.size() + 6);
        } else {
            console.print("{:{}}[{}] => {}", "", indent, key, textForm(value));
        }
    }
}

}  // namespace

void printR(engine::Console& console, const Json& value) {
    int tablesMet = 0;
    if (value.is_structured()) {
        dump(console, value, 2, tablesMet);
    } else {
        console.print("  {}", textForm(value));
    }
}

}  // namespace core
