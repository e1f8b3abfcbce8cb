#pragma once

#include <array>
#include <string>

#include "engine/signal.hpp"

// Characters and positions count from 1.
namespace kit {

/// What each character costs. Whoever sells one charges it.
inline constexpr std::array pricePersons{10, 400, 700, 900, 1200, 1300, 1500};

/// The text with another character at that position. A position past the end appends it; one below 1 changes nothing.
std::string replace_char3(int position, std::string text, char character);

/// Which of a game's characters are bought, and which one is selected.
class Persons {
public:
    /// `customPerson` is the save record's member, a digit for each character: 0 bought, 2 selected, any other not
    /// bought. `save` is called after every change.
    Persons(std::string& customPerson, engine::Action save) : digits_(customPerson), save_(std::move(save)) {}

    /// The first character while none is selected.
    int getIdSelectedPerson() const;
    bool personWasBought(int position) const;
    /// Leaves it bought and not selected. Throws std::out_of_range when there is no such character.
    void buyPerson(int position);
    /// Selecting one that is not bought leaves none selected.
    void SelectPerson(int position);

private:
    std::string& digits_;
    engine::Action save_;
};

}  // namespace kit
