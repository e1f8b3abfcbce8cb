#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/numbered.hpp"
#include "engine/json.hpp"

// A record lists its fields once, to a visitor; these two visitors turn that list into a writer and a reader.
namespace core {

/// A field's place in the file, such as {"car", "selected"}.
using FieldPath = std::initializer_list<std::string_view>;

/// Accepts the numbers from `low` to `high`.
struct Within {
    double low;
    double high;

    bool operator()(double value) const { return value >= low && value <= high; }
};

/// Large enough for any career, and small enough that adding to it cannot overflow.
inline constexpr double kHuge = 1e9;
inline constexpr Within kCount{0, kHuge};

/// Accepts the texts of at most that many bytes.
struct UpTo {
    std::size_t bytes;

    bool operator()(const std::string& text) const { return text.size() <= bytes; }
};

struct AnyValue {
    bool operator()(const auto& /*value*/) const { return true; }
};

template <class T>
void to_json(engine::Json& json, const Numbered<T>& list) {
    json = engine::Json::array();
    for (const T& entry : list) json.push_back(entry);
}

class FieldWriter {
public:
    template <class T, class Check = AnyValue>
    void operator()(FieldPath path, const T& value, Check /*accepts*/ = {}) {
        engine::Json* place = &json;
        for (const std::string_view key : path) place = &(*place)[std::string(key)];
        *place = value;
    }

    engine::Json json = engine::Json::object();
};

/// What a list in the file does to a list field that is shorter.
enum class Lists {
    lengthen,    ///< As far as the file's list has no gap.
    keepLength,  ///< The entries beyond the field's length are left out.
};

/// A value that is missing, of another type or not accepted leaves its field as it is.
class FieldReader {
public:
    explicit FieldReader(const engine::Json& json, Lists lists = Lists::lengthen) : json_(json), lists_(lists) {}

    const engine::Json& find(FieldPath path) const {
        const engine::Json* place = &json_;
        for (const std::string_view key : path) place = &engine::member(*place, key);
        return *place;
    }

    template <class T, class Check = AnyValue>
    void operator()(FieldPath path, T& field, Check accepts = {}) const {
        const auto value = engine::valueAs<T>(find(path));
        if (value && accepts(*value)) field = *value;
    }

    /// Entry by entry.
    template <class T, class Check = AnyValue>
    void operator()(FieldPath path, Numbered<T>& field, Check accepts = {}) const {
        const engine::Json& list = find(path);
        if (!list.is_array()) return;
        const std::ptrdiff_t length =
            lists_ == Lists::lengthen ? std::ssize(list) : std::min<std::ptrdiff_t>(std::ssize(list), field.size());
        for (int number = 1; number <= length; ++number) {
            const auto value = engine::valueAs<T>(list[number - 1]);
            if (!value || !accepts(*value)) continue;
            if (field.has(number)) field[number] = *value;
            if (number == field.size() + 1) field.append(*value);
        }
    }

private:
    const engine::Json& json_;
    Lists lists_;
};

}  // namespace core
