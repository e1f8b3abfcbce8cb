/*
 * Writes a JSON file of texts for each language code, all from one table in the code. The outer
 * loop picks the language and the inner one takes that language's column from each row, so a new
 * text needs only a new row.
 */
#include "assets/languages.hpp"

#include <array>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace assets {
namespace {

constexpr std::array kLanguages = {"BR", "ES", "IT", "FR", "US"};

struct Text {
    const char* scene;
    const char* key;
    // In the order of kLanguages, since the same index reads both. A row that is too short still
    // compiles and ends in null pointers.
    std::array<const char*, kLanguages.size()> translations;
};

constexpr Text kTexts[] = {
    {"gameSplash",
     "reminderRaces",
     {"Participe de novas corridas e bata recordes!!", "¡¡Participa en nuevas carreras y bate récords!!",
      "Partecipa a nuove gare e batti i record!!", "Participez à de nouvelles courses et battez des records !!",
      "Participate in new races and break records!!"}},
    {"gameSplash",
     "reminderGarage",
     {"Venha tirar os carros da garagem e divirta-se!!", "¡¡Ven a sacar los coches del garaje y diviértete!!",
      "Vieni a tirare fuori le auto dal garage e divertiti!!", "Venez sortir les voitures du garage et amusez-vous !!",
      "Come take the cars out of the garage and have fun!!"}},
    {"moduleHiScore", "tempo", {"Tempo", "Tiempo", "Tempo", "Temps", "Time"}},
};

}  // namespace

void makeLanguages(const Output& output) {
    for (size_t i = 0; i < kLanguages.size(); ++i) {
        nlohmann::json scenes;
        // Indexing a null value creates what is missing: an object for the scene, an array of one
        // object in it, then the key. "BR" gets "moduleHiScore": [{"tempo": "Tempo"}].
        for (const Text& text : kTexts) scenes[text.scene][0][text.key] = text.translations[i];
        output.writeText(fmt::format("json/languageDefinition/{}.json", kLanguages[i]), scenes.dump(2) + '\n');
    }
}

}  // namespace assets
