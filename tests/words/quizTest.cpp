/*
 * Checks the country quiz: its four-button questions, its scrambled names, its lookups by
 * continent and its error messages. Each test opens the quiz on a small file of countries in one
 * language, and the expected names follow from that file. A quiz holds one question or one
 * scrambled name at a time, so the order of calls matters: a new scramble wipes the question
 * before it.
 */
#include <set>

#include "words/moduleGeoQuiz.hpp"
#include "words/wordsTest.hpp"

namespace words {
namespace {

using namespace testing;

// In the fixture, 1 and 4 are problem countries, 3 has a long name, and 6 has no Portuguese one.
class Quiz : public Test {
protected:
    Quiz() { app.platform().device().setDate(1000); }

    GeoQuiz open(std::string_view language) { return {app.runtime(), "countries.json", language}; }

    // The relative path is resolved against the working directory, so the tests have to start from
    // the folder that holds tests/words.
    support::TestRuntime app{{.resources = std::filesystem::absolute("tests/words")}};
};

TEST_F(Quiz, AQuestionHasFourCountriesAndKnowsItsRightButton) {
    GeoQuiz quiz = open("BR");
    std::set<std::pair<int, int>> seen;
    for (int round = 0; round < 200; ++round) {
        quiz.GetQuiz();
        const int answer = quiz.GetCorrectCountryID();
        const int button = quiz.GetCorrectButtonPosition();
        ASSERT_EQ(quiz.GetButtonText(button), quiz.GetCountryName(answer));
        // Without countries 1 and 4 just four are left, so every question shows all of them; the
        // empty text is country 6, which has no name in this language.
        ASSERT_THAT(
            (std::array{quiz.GetButtonText(1), quiz.GetButtonText(2), quiz.GetButtonText(3), quiz.GetButtonText(4)}),
            UnorderedElementsAre("Costa Rica", "Países Baixos", "Brasil", ""));
        seen.emplace(answer, button);
    }
    // Four possible answers on four buttons make 16 pairs, and 200 rounds are plenty to meet each
    // one.
    EXPECT_EQ(seen.size(), 16U) << "every country comes up, on every button";
}

TEST_F(Quiz, APuzzleScramblesAShortNameAndClearsTheQuestion) {
    GeoQuiz quiz = open("br");
    quiz.GetQuiz();
    std::set<std::string> seen;
    for (int round = 0; round < 50; ++round) {
        quiz.MakeShuffledQuiz();
        ASSERT_NE(quiz.GetShuffledCountryName(), quiz.GetSortedCountryName());
        ASSERT_TRUE(std::ranges::is_permutation(quiz.GetShuffledCountryName(), quiz.GetSortedCountryName()));
        seen.insert(quiz.GetCountryAcronym());
    }
    // Costa Rica has exactly 10 characters with its space and still counts as short. Países Baixos
    // is too long, and an empty name cannot be scrambled.
    EXPECT_THAT(seen, ElementsAre("br", "cr"));
    EXPECT_EQ(quiz.GetCorrectButtonPosition(), 0);

    // The number is how many letters stay in place. With aaab at least two must: baaa still has an
    // a in the second and third places.
    EXPECT_THAT(quiz.BestShuffle("wxyz", false), FieldsAre("xwzy", 0));
    EXPECT_THAT(quiz.BestShuffle("aaab", false), FieldsAre("baaa", 2));
    EXPECT_THAT(quiz.BestShuffle("ÉE", true), FieldsAre("EÉ", 0));
    EXPECT_THAT(quiz.BestShuffle("", true), FieldsAre("", 0));
}

TEST_F(Quiz, TellsTheAmericasApart) {
    const GeoQuiz quiz = open("US");
    EXPECT_THAT(quiz.GetContinentsFlags("North America"),
                ElementsAre(FieldsAre(2, "Costa Rica", "CR"), FieldsAre(4, "Canada", "CA")));
    EXPECT_THAT(quiz.GetContinentsFlags("Africa"), SizeIs(1));
    // Country 6 has only the broad region, as its details below show, yet asking for that region
    // finds nothing.
    EXPECT_THAT(quiz.GetContinentsFlags("Americas"), IsEmpty());
    EXPECT_THAT(quiz.GetCountryInfo(2), FieldsAre("Costa Rica", "San José", "CR", 5e6, 51100, "CRC", "North America"));
    // Absent numbers come back as no value, absent texts as empty strings.
    EXPECT_THAT(quiz.GetCountryInfo(6), FieldsAre("Cuba", "", "CU", std::nullopt, std::nullopt, "", "Americas"));
}

TEST_F(Quiz, SaysWhatItCannotDo) {
    GeoQuiz quiz = open("IT");
    EXPECT_THAT([&] { quiz.MakeShuffledQuiz(); }, failsWith("no country has a name of up to 10 letters"));
    // No question has been asked yet, so the current country is still 0.
    EXPECT_THAT([&] { quiz.GetCountryAcronym(); }, failsWith("no country 0"));
    EXPECT_THAT([&] { quiz.GetButtonText(5); }, failsWith("no button 5"));
    quiz.GetQuiz();
    // The question already uses all four available countries, so no other wrong answer is left.
    EXPECT_THAT([&] { quiz.SortIncorrectCountry(); }, failsWith("too few countries"));
    EXPECT_THAT([&] { GeoQuiz(app.runtime(), "atlas.json", "US"); }, failsWith<engine::DataError>("atlas.json"));
}

}  // namespace
}  // namespace words
