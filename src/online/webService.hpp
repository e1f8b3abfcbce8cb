#pragma once

#include <string>

#include "engine/network.hpp"

namespace online {

/// Where the maker's web service lives, and the key that it asks for.
struct WebService {
    std::string url;  ///< Scheme and host, with no slash at the end.
    std::string key;
    /// The service is new, and has none of the users that the game may have stored.
    bool knowsNoPlayer = false;

    /// A form, posted with the headers that the service expects.
    engine::HttpRequest post(std::string address, const engine::NamedValues& form) const {
        return {.method = "POST",
                .url = std::move(address),
                .headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                            {"X-API-Key", key},
                            {"DEV-MODE", "Tessel-Simulator"}},
                .body = engine::formEncode(form)};
    }
};

}  // namespace online
