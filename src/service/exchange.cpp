#include "service/exchange.hpp"

#include <charconv>

#include <nlohmann/json.hpp>

namespace service {

Reply errorReply(Status status, Reason reason) {
    return {.status = status, .body = nlohmann::json{{"error", reason.text()}}.dump()};
}

void require(bool condition, Status status, Reason reason) {
    if (!condition) throw Refusal{status, reason};
}

bool matchesSecret(std::string_view given, std::string_view secret) {
    if (secret.empty() || given.size() != secret.size()) return false;
    int difference = 0;
    for (std::size_t i = 0; i < secret.size(); ++i) difference |= given[i] ^ secret[i];
    return difference == 0;
}

std::optional<std::int64_t> wholeNumber(std::string_view digits) {
    std::int64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc{} || stop != end || digits.starts_with('-')) return std::nullopt;
    return value;
}

}  // namespace service
