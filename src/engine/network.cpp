/*
 * Encodes text byte by byte for URLs and form bodies; names and values are encoded before they are
 * joined, so an `&` inside one cannot pass for a separator.
 */
#include "engine/network.hpp"

#include <fmt/core.h>

namespace engine {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            // The cast keeps bytes above 0x7F from turning negative: "é" in UTF-8 gives %C3%A9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string formEncode(const NamedValues& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += percentEncode(name) + '=' + percentEncode(value);
    }
    return body;
}

}  // namespace engine
