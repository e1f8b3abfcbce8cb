/*
 * Reverses and compares words by whole UTF-8 characters, and checks requests for digit strings and
 * draws them digit by digit.
 */
#include "words/rules/wordLists.hpp"

#include "words/rules/wordError.hpp"

namespace words {

std::string reversed(std::string_view word) {
    std::string backwards;
    // Inserting at the front turns the order round, while the bytes within one character keep
    // theirs.
    for (const std::string& character : engine::utf8::characters(word)) backwards.insert(0, character);
    return backwards;
}

bool spells(std::string_view letters, std::string_view word) {
    // Without the first test an empty text would spell an empty word.
    return !letters.empty() && (letters == word || reversed(letters) == word);
}

void checkDigitRequest(int count, int minLength, int maxLength) {
    if (count < 0 || minLength < 1 || maxLength < minLength) {
        throw WordError("cannot make {} numbers of {} to {} digits", count, minLength, maxLength);
    }
}

std::string drawDigits(engine::Random& random, int length) {
    std::string digits;
    while (std::ssize(digits) < length) digits += static_cast<char>(random.between('0', '9'));
    return digits;
}

}  // namespace words
