/*
 * Holds the table of languages, and makes the path of a flag's picture from a language's code.
 * Other code finds a language by that code.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace screens {

// The members are views, so they must point at text that lasts, as the table's literals do.
struct Language {
    std::string_view code;
    std::string_view ownName;
    std::string_view ratingPlea;
};

/// In the order of the save record's `sigla`.
inline constexpr std::array<Language, 5> kLanguages{{
    {"BR", "PORTUGUÊS", "AVALIE NOSSO JOGO !!"},
    {"ES", "ESPAÑOL", "VALORAR NUESTRO JUEGO"},
    {"IT", "ITALIANO", "VOTA IL NOSTRO GIOCO"},
    {"FR", "FRANÇAIS", "ÉVALUER NOTRE JEU !!"},
    {"US", "ENGLISH", "RATE OUR GAME !!"},
}};

inline std::string flagPicture(std::string_view code) {
    return "data/graphic/flags/" + std::string(code) + ".png";
}

}  // namespace screens
