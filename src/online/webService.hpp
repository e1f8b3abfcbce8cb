#pragma once

#include <functional>
#include <string>

#include "engine/network.hpp"

namespace online {

/// Where the maker's web service lives, and the key that it asks for.
struct WebService {
    std::string url;  ///< Scheme and host, with no slash at the end.
    std::string key;
    /// Whether the service knows the user that the player's save names (identity, then user id). Only a service in
    /// the game's own process can be asked; for any other this is empty, and a stored user is taken as known.
    std::function<bool(const std::string&, const std::string&)> knowsUser;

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
