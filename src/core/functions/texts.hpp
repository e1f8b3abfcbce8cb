#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// Groups the whole part's digits in threes: 50000 reads "50.000".
std::string StringFormatNumber(std::string_view number);
std::string StringFormatNumber(std::int64_t number);
std::string StringFormatNumberWithZeros(std::int64_t number, int width);
std::string RoundPrecision(double number, int places);

/// The text as a finite decimal number; nothing when any of it is something else.
std::optional<double> toNumber(std::string_view text);
std::optional<int> toWholeNumber(std::string_view text);

/// The runs of characters between any of the separators. No piece is empty.
std::vector<std::string> explode(std::string_view text, std::string_view separators = ":");
/// The pieces between occurrences of the separator, the empty ones too.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// Makes a first letter from a to z a capital.
std::string Captilization(std::string text);
std::string Replace(std::string_view text, std::string_view find, std::string_view replacement);
std::string_view trim(std::string_view text);

// A bank state is a text with one flag character for each item. Positions count from 1.
std::string UpdateBankState(std::string state, int position, char flag);
std::string ResetBankState(std::string_view state, char flag);
int CountItensInBankState(std::string_view state, char flag);

}  // namespace core
