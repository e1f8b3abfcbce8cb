#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime.hpp"
#include "words/rules/wordLists.hpp"

namespace words {

/// What the word bank needs of its game's save record. Both members must outlive it.
struct BankRecord {
    const std::string& language;
    std::string& usedWords;  ///< For each word of the bank, "1" once it was drawn and "0" before.
    engine::Action SaveGameData;
};

/// The word bank: hands out words at random, and none again until those of the wanted length run short.
/// Lengths are counted in bytes here, so a word with an accent counts as longer than it is on a board.
class JsonDB {
public:
    struct Candidate {
        std::string word;
        int id = 0;  ///< Its place in the bank, from 1.
    };

    struct Drawn {
        std::string word;
        int word_size = 0;  ///< In bytes.
    };

    JsonDB(engine::Runtime& runtime, BankRecord record) : runtime_(runtime), record_(std::move(record)) {}

    /// Reads prefix + language + ".json". Throws engine::DataError when it is missing or is no word bank.
    void LoadDB(std::string_view prefix, std::string_view language);
    /// The words of one game: distinct, and longest first. Throws WordError, with the flags untouched, when the
    /// bank has fewer than `n` of that length.
    core::Numbered<Drawn> GetWords(int n, int minBytes, int maxBytes);

    // The steps of those two.

    /// Gives a flag to each word that lacks one.
    void FillNumWords();
    /// Lists the free words of that length and counts them. The first list, and the first after a change of
    /// language, frees all words beforehand.
    int NewListWords(int minBytes, int maxBytes);
    /// Lists the candidates, after freeing all words if there would be fewer than `n`.
    void ResetWords(int n, int minBytes, int maxBytes);
    bool FreeWords(int id) const;
    void SelectWords(int id);
    /// One of the candidates. Throws WordError when there is none.
    Candidate GetWord();
    static void Ordena(core::Numbered<Drawn>& list) { sortLongestFirst(list, &Drawn::word); }

    const WordList& database() const { return database_; }
    const std::vector<Candidate>& newListWords() const { return newListWords_; }

private:
    void freeAll();

    engine::Runtime& runtime_;
    BankRecord record_;
    WordList database_;
    std::string lastLanguage_;
    std::vector<Candidate> newListWords_;
};

}  // namespace words
