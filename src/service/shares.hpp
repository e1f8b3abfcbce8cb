#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace service {

class Shares;

/// A connection's place in the count, given back when it ends.
class Share {
public:
    Share(Shares& shares, std::string client) : shares_(&shares), client_(std::move(client)) {}
    ~Share();
    Share(Share&& other) noexcept : shares_(std::exchange(other.shares_, nullptr)), client_(std::move(other.client_)) {}
    Share& operator=(Share&&) = delete;

    const std::string& client() const { return client_; }

private:
    Shares* shares_;
    std::string client_;
};

/// Counts the open connections, of all clients and of each. Safe on any thread, and must outlive its shares.
class Shares {
public:
    Shares(int most, int mostOfOneClient) : most_(most), mostOfOneClient_(mostOfOneClient) {}

    /// Nothing when the service, or this client, has as many connections as it takes.
    std::optional<Share> admit(const std::string& client);

private:
    friend class Share;
    void release(const std::string& client);

    const int most_;
    const int mostOfOneClient_;
    std::mutex mutex_;
    std::map<std::string, int> held_;
    int total_ = 0;
};

}  // namespace service
