#pragma once

#include <cassert>
#include <initializer_list>
#include <vector>

namespace core {

/// A list whose entries are numbered from 1, as circuits, cars and versions are in files and on the wire.
/// This is the one place where such a number becomes an index.
template <class T>
class Numbered {
public:
    using value_type = T;

    Numbered() = default;
    Numbered(int count, const T& value) : entries_(count, value) {}
    Numbered(std::initializer_list<T> entries) : entries_(entries) {}

    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    bool has(int number) const { return number >= 1 && number <= size(); }

    decltype(auto) operator[](int number) { return entries_[indexOf(number)]; }
    decltype(auto) operator[](int number) const { return entries_[indexOf(number)]; }

    void append(T entry) { entries_.push_back(std::move(entry)); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const Numbered&, const Numbered&) = default;

private:
    std::size_t indexOf(int number) const {
        assert(has(number));
        return static_cast<std::size_t>(number - 1);
    }

    std::vector<T> entries_;
};

}  // namespace core
