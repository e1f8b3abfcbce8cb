#pragma once

#include <span>
#include <string_view>

namespace assets {

struct WordBank {
    std::string_view language;
    std::string_view words;  ///< Separated by white space.
};

std::span<const WordBank> wordBanks();

}  // namespace assets
