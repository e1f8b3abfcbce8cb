/*
 * Draws the questions and name puzzles of a geography quiz from the loaded country list, and keeps
 * the current one in round_. GetQuiz draws the correct country, then the wrong ones, then places
 * their names on the buttons; the order matters, as each step reads what the earlier ones left in
 * round_. MakeShuffledQuiz resets the same round, so a puzzle replaces a question and the other
 * way round. The draws share drawCountry, which passes over the problem countries and those that
 * fail the caller's condition.
 */
#include "words/moduleGeoQuiz.hpp"

#include <algorithm>
#include <array>

#include "words/rules/wordError.hpp"
#include "words/seeding.hpp"

namespace words {
namespace {

constexpr int kLongestPuzzle = 10;  // Characters.
constexpr std::string_view kTooFewCountries = "the country file has too few countries for a question";

// Ids, which are places in the country file, so a change to that file's order changes whom they
// mean. They must stay in ascending order, because IsProblemCountry finds them by binary search.
constexpr std::array kProblemCountries{
    1,   4,   7,   8,   12,  24,  27,  30,  31,  32,  33,  34,  35,  44,  49,  50,  54,  55,  59,  73,  74,  78,
    79,  80,  86,  88,  89,  90,  91,  93,  98,  99,  101, 110, 115, 119, 123, 124, 126, 131, 132, 134, 136, 139,
    140, 143, 145, 147, 150, 151, 153, 154, 156, 158, 163, 164, 166, 169, 171, 173, 177, 179, 180, 181, 182, 183,
    184, 187, 188, 191, 192, 196, 200, 203, 207, 209, 211, 216, 221, 227, 228, 233, 234, 238, 245, 246,
};

template <class T>
const T& entry(const core::Numbered<T>& list, int number, std::string_view what) {
    if (!list.has(number)) throw WordError("there is no {} {}", what, number);
    return list[number];
}

}  // namespace

GeoQuiz::GeoQuiz(engine::Runtime& runtime, std::string_view jsonPath, std::string_view languageFilter)
    : random_(runtime.random),
      quiz_(loadCountries(runtime.files, jsonPath)),
      languageFilter_(engine::utf8::lower(languageFilter)) {
    seedFromClock(runtime);
}

void GeoQuiz::GetQuiz() {
    Reset();
    round_.correctCountry = SortCorrectCountry();
    // Each id is stored before the next draw, so that IsCountrySelected sees it and no country
    // comes up twice. Slots not yet filled hold 0, which matches no id.
    for (int& other : round_.incorrectContries) other = SortIncorrectCountry();
    SortButtonPositions();
}

const std::string& GeoQuiz::GetButtonText(int button) const {
    return entry(round_.optionsText, button, "button");
}

int GeoQuiz::GetIncorrectCountryID(int k) const {
    return entry(round_.incorrectContries, k, "wrong answer");
}

std::string GeoQuiz::GetCountryAcronym() const {
    return engine::utf8::lower(country(round_.correctCountry).alpha2Code);
}

void GeoQuiz::MakeShuffledQuiz() {
    Reset();
    round_.countryName = GetCountryNameBySize(kLongestPuzzle);
    // The name is shuffled at random first, and then BestShuffle moves characters that still stand
    // in their places.
    round_.countryNameShuffled = BestShuffle(round_.countryName, true).text;
}

std::vector<GeoQuiz::Flag> GeoQuiz::GetContinentsFlags(std::string_view continent) const {
    std::vector<Flag> flags;
    for (int id = 1; id <= quiz_.size(); ++id) {
        if (quiz_[id].liesIn(continent)) flags.push_back({id, GetCountryName(id), quiz_[id].alpha2Code});
    }
    return flags;
}

GeoQuiz::CountryInfo GeoQuiz::GetCountryInfo(int id) const {
    const Country& record = country(id);
    return {.name = GetCountryName(id),
            .capital = record.capital,
            .sigla = record.alpha2Code,
            .population = record.population,
            .area = record.area,
            .currencie = record.currency,
            .continent = record.continent()};
}

std::string GeoQuiz::GetCountryName(int id) const {
    const Country& record = country(id);
    // The English name is a member of the record itself, so "us" is not looked up among the
    // translations.
    if (languageFilter_ == "us") return record.name;
    const auto translated = record.translations.find(languageFilter_);
    return translated == record.translations.end() ? "" : translated->second;
}

int GeoQuiz::SortCorrectCountry() {
    return drawCountry([](int /*id*/) { return true; }, kTooFewCountries);
}

int GeoQuiz::SortIncorrectCountry() {
    return drawCountry([this](int id) { return !IsCountrySelected(id); }, kTooFewCountries);
}

std::string GeoQuiz::GetCountryNameBySize(int maxChars) {
    const auto shortEnough = [&](int id) {
        const int length = lengthOf(GetCountryName(id));
        // A length of 0 means that the file has no name in this language, which would make an
        // empty puzzle.
        return length > 0 && length <= maxChars;
    };
    round_.correctCountry =
        drawCountry(shortEnough, fmt::format("no country has a name of up to {} letters", maxChars));
    return GetCountryName(round_.correctCountry);
}

void GeoQuiz::SortButtonPositions() {
    // Not told by the buttons' texts: a country without a name holds its button all the same.
    std::vector<int> freeButtons{1, 2, 3, 4};
    const auto place = [&](int id) {
        const int button = random_.pick(freeButtons);
        // A button that is taken leaves the list, so the correct country and the three wrong ones
        // fill all four, one each.
        std::erase(freeButtons, button);
        round_.optionsText[button] = GetCountryName(id);
        return button;
    };
    round_.correctButtonID = place(round_.correctCountry);
    for (const int other : round_.incorrectContries) place(other);
}

bool GeoQuiz::IsProblemCountry(int id) {
    return std::ranges::binary_search(kProblemCountries, id);
}

bool GeoQuiz::IsCountrySelected(int id) const {
    return id == round_.correctCountry || std::ranges::count(round_.incorrectContries, id) > 0;
}

GeoQuiz::Scramble GeoQuiz::BestShuffle(std::string_view text, bool doShuffle) {
    const auto home = StringToTable(text);
    auto moved = home;
    if (doShuffle) Shuffle(moved);
    for (std::size_t i = 0; i < home.size(); ++i) {
        for (std::size_t j = 0; j < home.size(); ++j) {
            // Swaps only when both characters land where the original has a different one, so no
            // swap puts a character back in place. Without the random shuffle, "abc" goes to "bac"
            // and then "cab", with none in place. "aab" becomes "baa" and stops with one in place,
            // since a repeated letter leaves no better order.
            if (i != j && moved[i] != home[j] && moved[j] != home[i]) std::swap(moved[i], moved[j]);
        }
    }

    Scramble scramble;
    for (std::size_t i = 0; i < home.size(); ++i) {
        scramble.text += moved[i];
        if (moved[i] == home[i]) ++scramble.inPlace;
    }
    return scramble;
}

const Country& GeoQuiz::country(int id) const {
    return entry(quiz_, id, "country");
}

int GeoQuiz::drawCountry(const std::function<bool(int)>& suits, std::string_view failure) {
    return drawUntil([this] { return random_.between(1, quiz_.size()); },
                     [&](int id) { return quiz_.has(id) && !IsProblemCountry(id) && suits(id); }, failure);
}

}  // namespace words
