#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/numbered.hpp"
#include "engine/random.hpp"
#include "engine/utf8.hpp"

namespace words {

/// UTF-8 words, numbered from 1.
using WordList = core::Numbered<std::string>;

/// In characters, so in cells.
inline int lengthOf(std::string_view word) {
    return static_cast<int>(engine::utf8::length(word));
}

/// Character by character: accents stay whole.
std::string reversed(std::string_view word);
/// Whether the letters spell the word, forwards or backwards.
bool spells(std::string_view letters, std::string_view word);

/// Throws WordError unless `count` digit strings of these lengths can be asked for.
void checkDigitRequest(int count, int minLength, int maxLength);
std::string drawDigits(engine::Random& random, int length);

/// An exchange sort, because std::sort may order words of equal length differently from one library to the next,
/// and a seed must give the same board everywhere.
template <class Entry, class WordOf = std::identity>
void sortLongestFirst(core::Numbered<Entry>& list, WordOf wordOf = {}) {
    const auto length = [&](int number) { return lengthOf(std::invoke(wordOf, list[number])); };
    for (int i = 1; i < list.size(); ++i) {
        for (int j = i + 1; j <= list.size(); ++j) {
            if (length(j) > length(i)) std::swap(list[i], list[j]);
        }
    }
}

}  // namespace words
