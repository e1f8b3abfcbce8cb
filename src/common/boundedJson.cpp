#include "common/boundedJson.hpp"

#include <utility>
#include <vector>

namespace common {
namespace {

using nlohmann::json;

// What a value costs beyond its text: its own slot, and for a member the node of the object's tree. Rough: a list's
// spare room may come to as much again, which the budget leaves room for.
constexpr std::size_t kValueBytes = sizeof(json);
constexpr std::size_t kMemberBytes = 64;

/// Builds the value as the parser reads it, and stops the parser at the first container too deep or the first byte
/// beyond the budget, so that a hostile text costs no more than the bound whatever its length.
class BoundedBuilder {
public:
    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(json::number_integer_t value) { return add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return add(value); }
    bool number_float(json::number_float_t value, const json::string_t& /*text*/) { return add(value); }
    bool string(json::string_t& value) {
        charge(value.size());
        return add(std::move(value));
    }
    bool binary(json::binary_t& /*value*/) { return false; }  // JSON text has none.

    bool start_object(std::size_t /*size*/) { return open(json::object()); }
    bool key(json::string_t& name) {
        charge(kMemberBytes + name.size());
        key_ = std::move(name);
        return spent_ <= kMaxJsonBytes;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t /*size*/) { return open(json::array()); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const json::exception& /*error*/) {
        return false;
    }

    json take() { return std::move(root_); }

private:
    void charge(std::size_t bytes) { spent_ += bytes; }

    /// Where the value went, so that a container can be filled.
    json* place(json&& value) {
        charge(kValueBytes);
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        json& member = parent[key_];
        member = std::move(value);
        return &member;
    }

    bool add(json&& value) {
        place(std::move(value));
        return spent_ <= kMaxJsonBytes;
    }

    // Only the containers on the path to the value being read are held: each is a member of the one before, which
    // gains no other member until it is closed, so the pointers stay valid.
    bool open(json&& container) {
        if (std::ssize(open_) >= kMaxJsonDepth) return false;
        open_.push_back(place(std::move(container)));
        return spent_ <= kMaxJsonBytes;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    json root_;
    std::vector<json*> open_;
    json::string_t key_;
    std::size_t spent_ = 0;
};

template <class Text>
std::optional<json> read(Text&& text) {
    BoundedBuilder builder;
    if (!json::sax_parse(std::forward<Text>(text), &builder)) return std::nullopt;
    return builder.take();
}

}  // namespace

std::optional<json> readJson(std::string_view text) {
    return read(text);
}

std::optional<json> readJson(std::istream& text) {
    return read(text);
}

}  // namespace common
