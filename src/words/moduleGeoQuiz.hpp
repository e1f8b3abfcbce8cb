#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime.hpp"
#include "words/countries.hpp"
#include "words/rules/wordLists.hpp"

namespace words {

/// The characters of a text.
inline std::vector<std::string> StringToTable(std::string_view text) {
    return engine::utf8::characters(text);
}

/// The questions and puzzles of a geography game; the screen is the host's. It holds one question or one puzzle at a
/// time. Ids and buttons count from 1. A number that names nothing, and a draw that the country file cannot serve,
/// throw WordError.
class GeoQuiz {
public:
    static constexpr int kButtons = 4;

    struct Flag {
        int id = 0;
        std::string name;
        std::string sigla;  ///< The two-letter code.
    };

    struct CountryInfo {
        std::string name;
        std::string capital;
        std::string sigla;
        std::optional<double> population;
        std::optional<double> area;
        std::string currencie;
        std::string continent;
    };

    struct Scramble {
        std::string text;
        int inPlace = 0;  ///< How many characters stand where they stood.

        friend bool operator==(const Scramble&, const Scramble&) = default;
    };

    /// Throws engine::DataError when the country file does not read.
    GeoQuiz(engine::Runtime& runtime, std::string_view jsonPath, std::string_view languageFilter);

    /// Draws a country, and puts its name and three others on the buttons.
    void GetQuiz();
    const std::string& GetButtonText(int button) const;
    int GetCorrectButtonPosition() const { return round_.correctButtonID; }
    int GetCorrectCountryID() const { return round_.correctCountry; }
    int GetIncorrectCountryID(int k) const;
    /// The correct country's two-letter code, in lower case.
    std::string GetCountryAcronym() const;

    /// Draws a country with a short name, and scrambles that.
    void MakeShuffledQuiz();
    const std::string& GetSortedCountryName() const { return round_.countryName; }
    const std::string& GetShuffledCountryName() const { return round_.countryNameShuffled; }

    /// Forgets the question and the puzzle.
    void Reset() { round_ = {}; }

    std::vector<Flag> GetContinentsFlags(std::string_view continent) const;
    CountryInfo GetCountryInfo(int id) const;
    /// Empty when the file has no name for it in the quiz's language.
    std::string GetCountryName(int id) const;

    // The steps of the draws.

    int SortCorrectCountry();
    int SortIncorrectCountry();
    /// The country becomes the correct one. One without a name is never drawn.
    std::string GetCountryNameBySize(int maxChars);
    void SortButtonPositions();
    /// Such a country is listed, but never asked about.
    static bool IsProblemCountry(int id);
    bool IsCountrySelected(int id) const;

    template <class T>
    void Shuffle(std::vector<T>& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
            std::swap(list[last], list[random_.between(0, last)]);
        }
    }
    /// Moves as many characters as it can out of their places.
    Scramble BestShuffle(std::string_view text, bool doShuffle);

    // Hosts may call these; there is nothing for them to do.
    void SetOherCountriesIDs() {}
    void GetOherCountries() {}

private:
    /// An id or a button of 0 means none.
    struct Round {
        int correctCountry = 0;
        core::Numbered<int> incorrectContries{0, 0, 0};
        WordList optionsText = WordList(kButtons, "");
        int correctButtonID = 0;
        std::string countryName;
        std::string countryNameShuffled;
    };

    const Country& country(int id) const;
    int drawCountry(const std::function<bool(int)>& suits, std::string_view failure);

    engine::Random& random_;
    core::Numbered<Country> quiz_;
    std::string languageFilter_;  // In lower case.
    Round round_;
};

}  // namespace words
