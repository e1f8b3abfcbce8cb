#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/numbered.hpp"
#include "engine/files.hpp"

namespace words {

/// A record of a country file. What the file leaves out is empty.
struct Country {
    std::string name;                                 ///< In English.
    std::map<std::string, std::string> translations;  ///< By language code, in lower case.
    std::string alpha2Code;
    std::string region;
    std::string subregion;
    std::string capital;
    std::optional<double> population;
    std::optional<double> area;
    std::string currency;

    /// The region, but with the Americas told apart.
    std::string continent() const;
    /// Only the six continents of the quiz hold any country.
    bool liesIn(std::string_view continent) const;
};

/// Throws engine::DataError when the resource is missing or is no list of records.
core::Numbered<Country> loadCountries(const engine::Files& files, std::string_view path);

}  // namespace words
