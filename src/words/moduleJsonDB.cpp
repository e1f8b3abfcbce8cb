/*
 * Keeps a bank of words read from JSON and draws from it without repeats. The save record holds
 * one flag per word, found by the word's place in the bank, so ids count from 1 and flags from 0.
 * `GetWords` has `ResetWords` list the free candidates, picks among them and flags each pick.
 * `LoadDB` must run before any of this.
 */
#include "words/moduleJsonDB.hpp"

#include "core/functions/files.hpp"
#include "core/functions/texts.hpp"
#include "engine/json.hpp"
#include "words/rules/wordError.hpp"

namespace words {
namespace {

constexpr char kFree = '0';
constexpr char kUsed = '1';

WordList readBank(const engine::Files& files, const std::string& path) {
    const engine::Json bank = core::LoadJson(files, path);
    const engine::Json& entries = engine::member(bank, "words");
    if (!entries.is_array()) throw engine::DataError(path, "it has no list \"words\"");

    WordList words;
    for (const engine::Json& entry : entries) {
        auto word = engine::memberAs<std::string>(entry, "word").value_or("");
        // A missing word and an empty one fail alike. Each earlier entry was appended, so the size
        // plus one is this entry's number.
        if (word.empty()) throw engine::DataError(path, fmt::format("entry {} has no \"word\"", words.size() + 1));
        words.append(std::move(word));
    }
    return words;
}

// Both limits are included. "AÇÃO" counts as 6, since Ç and Ã take two bytes each in UTF-8.
bool hasSize(const std::string& word, int minBytes, int maxBytes) {
    return std::ssize(word) >= minBytes && std::ssize(word) <= maxBytes;
}

}  // namespace

void JsonDB::LoadDB(std::string_view prefix, std::string_view language) {
    database_ = readBank(runtime_.files, fmt::format("{}{}.json", prefix, language));
    FillNumWords();
}

core::Numbered<JsonDB::Drawn> JsonDB::GetWords(int n, int minBytes, int maxBytes) {
    // Counts the used words too, because `ResetWords` can free them. Checking here, before it
    // runs, is what leaves the flags alone on failure.
    const auto stock = std::ranges::count_if(database_, [&](auto& word) { return hasSize(word, minBytes, maxBytes); });
    if (n > stock) {
        throw WordError("{} words of {} to {} bytes are wanted, but the bank has {}", n, minBytes, maxBytes, stock);
    }
    ResetWords(n, minBytes, maxBytes);

    core::Numbered<Drawn> drawn;
    while (drawn.size() < n) {
        // A drawn word stays among the candidates, so its flag is what rules out a second draw.
        const auto [word, id] = drawUntil([&] { return GetWord(); }, [&](auto& next) { return FreeWords(next.id); },
                                          "the bank has no free word left");
        SelectWords(id);
        drawn.append({word, static_cast<int>(word.size())});
    }
    Ordena(drawn);
    record_.SaveGameData();
    return drawn;
}

void JsonDB::FillNumWords() {
    if (std::ssize(record_.usedWords) >= database_.size()) return;
    // A bank that grew keeps its old flags: "101" for five words becomes "10100".
    record_.usedWords.resize(database_.size(), kFree);
    record_.SaveGameData();
}

int JsonDB::NewListWords(int minBytes, int maxBytes) {
    if (std::exchange(lastLanguage_, record_.language) != record_.language) freeAll();
    newListWords_.clear();
    for (int id = 1; id <= database_.size(); ++id) {
        if (FreeWords(id) && hasSize(database_[id], minBytes, maxBytes)) newListWords_.push_back({database_[id], id});
    }
    return static_cast<int>(newListWords_.size());
}

void JsonDB::ResetWords(int n, int minBytes, int maxBytes) {
    if (NewListWords(minBytes, maxBytes) < n) {
        // Frees the words of every length, not just the wanted one. The list was built from the
        // old flags, so it must be made again.
        freeAll();
        NewListWords(minBytes, maxBytes);
    }
    record_.SaveGameData();
}

bool JsonDB::FreeWords(int id) const {
    // An id without a flag counts as not free.
    return id >= 1 && id <= std::ssize(record_.usedWords) && record_.usedWords[id - 1] == kFree;
}

// Changes the record but does not save it; `GetWords` saves once after the last draw.
void JsonDB::SelectWords(int id) {
    record_.usedWords = core::UpdateBankState(record_.usedWords, id, kUsed);
}

JsonDB::Candidate JsonDB::GetWord() {
    if (newListWords_.empty()) throw WordError("there is no word to draw from");
    return runtime_.random.pick(newListWords_);
}

void JsonDB::freeAll() {
    record_.usedWords.assign(database_.size(), kFree);
}

}  // namespace words
