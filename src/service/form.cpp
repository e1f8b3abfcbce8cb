/*
 * Splits a URL-encoded body at "&" and "=" first and decodes each piece afterwards, so that an
 * escaped %26 or %3D stays part of its name or value.
 */
#include "service/form.hpp"

#include <charconv>

namespace service {

std::string percentDecoded(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // from_chars stops at the first character that is no hex digit, so "%4g" ends one short
        // and is copied as it stands, while "%41" becomes "A".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded.push_back(static_cast<char>(byte));
            i += 2;
        } else {
            decoded.push_back(plusIsSpace && text[i] == '+' ? ' ' : text[i]);
        }
    }
    return decoded;
}

std::map<std::string, std::string> formFields(std::string_view body) {
    std::map<std::string, std::string> fields;
    while (!body.empty()) {
        const std::string_view pair = body.substr(0, body.find('&'));
        // Drops the pair and its "&". The last pair has none, hence the min.
        body.remove_prefix(std::min(body.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : pair.substr(equals + 1);
        if (!name.empty()) fields.emplace(percentDecoded(name, true), percentDecoded(value, true));
    }
    return fields;
}

}  // namespace service
