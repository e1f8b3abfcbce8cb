/*
 * Reads and edits a string of digits, one for each character, in which a position is the index
 * plus one. The string is a reference to the caller's record, so edits land there before the save
 * action runs.
 */
#include "kit/modulePerson.hpp"

#include <stdexcept>

namespace kit {
namespace {

constexpr char kBought = '0';
constexpr char kNotBought = '1';
constexpr char kSelected = '2';

}  // namespace

std::string replace_char3(int position, std::string text, char character) {
    // Capping the index at the text's length turns a far position into an append; `replace` would
    // throw beyond it.
    if (position >= 1) text.replace(std::min<std::size_t>(position - 1, text.size()), 1, 1, character);
    return text;
}

int Persons::getIdSelectedPerson() const {
    const std::size_t index = digits_.find(kSelected);
    return index == std::string::npos ? 1 : static_cast<int>(index) + 1;
}

bool Persons::personWasBought(int position) const {
    if (position < 1 || position > std::ssize(digits_)) return false;
    return digits_[position - 1] == kBought || digits_[position - 1] == kSelected;
}

void Persons::buyPerson(int position) {
    if (position < 1 || position > std::max(std::ssize(digits_), std::ssize(pricePersons))) {
        throw std::out_of_range("there is no character " + std::to_string(position));
    }
    // Appending to a record that is too short would buy another character than the one paid for.
    if (position > std::ssize(digits_)) digits_.resize(position, kNotBought);
    // Buying position 4 in the record "02" first pads it to "0211" and then gives "0210".
    digits_ = replace_char3(position, digits_, kBought);
    save_();
}

void Persons::SelectPerson(int position) {
    for (int other = 1; other <= std::ssize(digits_); ++other) {
        // Selecting 2 in "201" gives "021": the old choice falls back to bought, and the unbought
        // third stays as it is.
        if (personWasBought(other)) digits_[other - 1] = other == position ? kSelected : kBought;
    }
    save_();
}

}  // namespace kit
