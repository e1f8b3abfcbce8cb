/*
 * Reads a country file's JSON into numbered records, and tells which continent a country belongs
 * to. loadCountries checks that the file is a list of objects and hands each to readCountry, where
 * a text that is missing becomes an empty string. continent and liesIn work on the region and
 * subregion texts of the finished record.
 */
#include "words/countries.hpp"

#include "core/functions/files.hpp"
#include "engine/json.hpp"

namespace words {
namespace {

using engine::Json;

constexpr const char* kSouthAmerica = "South America";
constexpr const char* kNorthAmerica = "North America";

std::string textOf(const Json& record, std::string_view key) {
    return engine::memberAs<std::string>(record, key).value_or("");
}

Country readCountry(const Json& record) {
    Country country{
        .name = textOf(record, "name"),
        .alpha2Code = textOf(record, "alpha2Code"),
        .region = textOf(record, "region"),
        .subregion = textOf(record, "subregion"),
        .capital = textOf(record, "capital"),
        .population = engine::memberAs<double>(record, "population"),
        .area = engine::memberAs<double>(record, "area"),
    };
    for (const auto& [language, name] : engine::member(record, "translations").items()) {
        if (name.is_string()) country.translations[language] = name.get<std::string>();
    }
    const Json& currencies = engine::member(record, "currencies");
    // Only the first currency is kept. The check for an empty array comes first, as front needs an
    // element.
    if (currencies.is_array() && !currencies.empty()) country.currency = textOf(currencies.front(), "code");
    return country;
}

}  // namespace

std::string Country::continent() const {
    if (liesIn(kSouthAmerica)) return kSouthAmerica;
    return liesIn(kNorthAmerica) ? kNorthAmerica : region;
}

bool Country::liesIn(std::string_view continent) const {
    if (continent == kSouthAmerica) return subregion == kSouthAmerica;
    // A subregion such as "Caribbean" is in neither America, so continent falls back to the plain
    // region for it.
    if (continent == kNorthAmerica) return subregion == "Northern America" || subregion == "Central America";
    // The list of names keeps out a match on some other region, or on an empty region asked for
    // with an empty name.
    return region == continent && (region == "Africa" || region == "Oceania" || region == "Asia" || region == "Europe");
}

core::Numbered<Country> loadCountries(const engine::Files& files, std::string_view path) {
    const Json records = core::LoadJson(files, path);
    if (!records.is_array()) throw engine::DataError(path, "it is not a list of countries");

    core::Numbered<Country> countries;
    for (const Json& record : records) {
        if (!record.is_object()) {
            // One past the entries read so far: with two in the list, the bad one is entry 3.
            throw engine::DataError(path, fmt::format("entry {} is not a country", countries.size() + 1));
        }
        countries.append(readCountry(record));
    }
    return countries;
}

}  // namespace words
