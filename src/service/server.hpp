#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "service/config.hpp"

namespace service {

/// The web service: scores, users, privacy pages and messaging, answered on threads of its own.
class Server {
public:
    /// Is listening on return. Throws std::runtime_error when the database or the address cannot be had.
    explicit Server(Config config);
    /// Returns at once, even with long polls and idle connections open.
    ~Server();

    int port() const;
    /// Whether the scores know `userId` as the user of that device or account.
    bool knowsUser(std::string_view identity, std::string_view userId);
    /// Such as "http://127.0.0.1:40123", with no slash at the end.
    std::string url() const;
    /// Where this process reaches the service by its socket file, if it has one: by another way than the port,
    /// which every local process shares. "" for none.
    std::string socketFile() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace service
