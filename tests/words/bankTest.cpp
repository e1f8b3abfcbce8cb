/*
 * Checks how the word bank hands out words, remembers the used ones, filters by length and reports
 * bad files. The fixture writes a small JSON bank into a temporary folder, loads it through the
 * test runtime and watches the flags through a fake save record. The flags are a string of 0 and 1
 * with one character per word in file order, so the tests compare them directly. A last test runs
 * on the word files that ship with the game.
 */
#include <set>

#include "words/wordsTest.hpp"

namespace words {
namespace {

using namespace testing;

class Bank : public Test {
protected:
    // The words go into the JSON without escaping, so they must hold no quotes or backslashes.
    void load(const std::vector<std::string>& words) {
        std::string entries;
        for (const auto& word : words) entries += fmt::format(R"({}{{"word":"{}"}})", entries.empty() ? "" : ",", word);
        resources.write("data/db/wordsUS.json", R"({"words":[)" + entries + "]}");
        bank.LoadDB("data/db/words", "US");
    }

    std::set<std::string> draw(int n, int minBytes, int maxBytes) {
        std::set<std::string> words;
        for (const auto& drawn : bank.GetWords(n, minBytes, maxBytes)) words.insert(drawn.word);
        return words;
    }

    // The order of these members matters: the runtime takes the folder's path, and the bank takes
    // the record's save callback, which points back at the record.
    const support::TempFolder resources;
    support::TestRuntime app{{.resources = resources.path()}};
    FakeRecord record;
    JsonDB bank{app.runtime(), record.forBank()};
};

TEST_F(Bank, LoadingAddsMissingFlagsAndSavesOnlyThen) {
    // One flag for three words is filled up to 100 and saved. The second load finds more flags
    // than words, so it saves nothing.
    record.usedWords = "1";
    load({"ONE", "TWO", "SIX"});
    load({"ONE", "TWO"});
    EXPECT_THAT(record.saves, ElementsAre("100"));

    EXPECT_EQ(bank.NewListWords(3, 3), 2) << "the first list frees every word";
    EXPECT_EQ(record.usedWords, "00");
}

TEST_F(Bank, NoWordComesBackUntilTheyRunShortOrTheLanguageChanges) {
    load({"ONE", "TWO", "SIX", "TEN", "FOUR", "FIVE", "NINE", "SEVENTEEN"});
    // Seven words have 3 to 4 bytes. Two draws use six of them, which leaves one, too few for the
    // third draw, so the flags start again and only three are set after it.
    auto seen = draw(3, 3, 4);
    seen.merge(draw(3, 3, 4));
    EXPECT_THAT(seen, AllOf(SizeIs(6), Not(Contains("SEVENTEEN"))));
    EXPECT_EQ(std::ranges::count(record.saves.back(), '1'), 6);

    EXPECT_THAT(draw(3, 3, 4), SizeIs(3));
    EXPECT_EQ(std::ranges::count(record.saves.back(), '1'), 3);

    record.language = "FR";
    EXPECT_THAT(draw(0, 3, 4), IsEmpty());
    EXPECT_EQ(record.saves.back(), "00000000");
}

TEST_F(Bank, FiltersByBytesButSortsByCharacters) {
    // MAÇÃ has 4 characters but 6 bytes, so a limit of 5 bytes shuts it out, while PORTA with 5
    // characters still sorts before it.
    load({"MAÇÃ", "PORTA"});
    EXPECT_THAT(draw(1, 3, 5), ElementsAre("PORTA"));
    EXPECT_THAT(bank.GetWords(2, 3, 6), ElementsAre(FieldsAre("PORTA", 5), FieldsAre("MAÇÃ", 6)));

    WordList list{"AAAA", "BBBBB", "CCCC", "DDDDD"};
    sortLongestFirst(list);
    // The order among words of equal length is fixed here too: CCCC comes before AAAA, so a stable
    // sort would fail.
    EXPECT_THAT(list, ElementsAre("BBBBB", "DDDDD", "CCCC", "AAAA"));
}

TEST_F(Bank, AskingForTooManyWordsFailsAndKeepsTheFlags) {
    load({"ONE", "TWO", "THREE"});
    draw(1, 5, 5);
    EXPECT_THAT([&] { draw(3, 3, 4); }, failsWith("3 words of 3 to 4 bytes are wanted, but the bank has 2"));
    EXPECT_EQ(record.usedWords, "001");
}

TEST_F(Bank, AFileThatDoesNotReadIsNamed) {
    // The first call runs before any Italian file is written, so it covers a file that does not
    // exist.
    const auto loading = [&] { bank.LoadDB("data/db/words", "IT"); };
    EXPECT_THAT(loading, failsWith<engine::DataError>("data/db/wordsIT.json"));
    for (const char* text : {"{", "[]", R"({"words":3})", R"({"words":["A"]})", R"({"words":[{"word":7}]})"}) {
        resources.write("data/db/wordsIT.json", text);
        EXPECT_THAT(loading, failsWith<engine::DataError>("data/db/wordsIT.json")) << text;
    }
}

TEST(ShippedBanks, HoldEnoughDistinctWordsInCapitals) {
    support::TestRuntime app;
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        FakeRecord record{language};
        JsonDB bank(app.runtime(), record.forBank());
        bank.LoadDB("data/db/words", language);

        std::set<std::string> seen;
        for (const std::string& word : bank.database()) {
            EXPECT_TRUE(seen.insert(word).second) << word;
            EXPECT_EQ(word, engine::utf8::upper(word));
            EXPECT_THAT(lengthOf(word), AllOf(Ge(3), Le(11))) << word;
        }
        EXPECT_GE(seen.size(), 300U);
        EXPECT_GE(bank.NewListWords(3, 4), 15) << "a full board at the first level";
    }
}

}  // namespace
}  // namespace words
