#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace service {

class Shares;

/// A connection's place in the count, given back when it ends.
class Share {
public:
    Share(Shares& shares, std::string client, std::uint64_t place)
        : shares_(&shares), client_(std::move(client)), place_(place) {}
    ~Share();
    Share(Share&& other) noexcept
        : shares_(std::exchange(other.shares_, nullptr)), client_(std::move(other.client_)), place_(other.place_) {}
    Share& operator=(Share&&) = delete;

    const std::string& client() const { return client_; }
    /// Counts the connection against that client from now on. False, and the count stays, when that client already
    /// holds its whole share or this place was given to another.
    bool moveTo(const std::string& client);

private:
    Shares* shares_;
    std::string client_;
    std::uint64_t place_;  ///< In the order of arrival.
};

/// Counts the open connections, of all clients and of each. Safe on any thread, and must outlive its shares.
/// In a full house, a newcomer from a client that holds fewer than the largest holder, by two or more, takes the place
/// of that one's oldest connection: as many clients as come get in, and each holds about as many as the others.
class Shares {
public:
    /// Ends a connection that lost its place. Called with no lock held, on the thread that admits the newcomer.
    using End = std::function<void()>;

    Shares(int most, int mostOfOneClient) : most_(most), mostOfOneClient_(mostOfOneClient) {}

    /// Nothing when this client holds its whole share, or the house is full and no one holds two more. A client
    /// that is not `bounded` has no share of its own, but still only its place in a full house: a proxy's connection
    /// before its request says which player it carries.
    std::optional<Share> admit(const std::string& client, End end, bool bounded = true);

private:
    friend class Share;
    using Places = std::map<std::uint64_t, End>;

    void release(const std::string& client, std::uint64_t place);
    bool move(const std::string& from, const std::string& to, std::uint64_t place);
    void add(const std::string& client, std::uint64_t place, End end);
    /// Gives the ending of the place taken out, if it was still there.
    std::optional<End> remove(const std::string& client, std::uint64_t place);
    std::size_t heldBy(const std::string& client) const;

    const int most_;
    const int mostOfOneClient_;
    std::mutex mutex_;
    std::map<std::string, Places> held_;
    std::set<std::pair<std::size_t, std::string>> bySize_;  ///< The largest holder last.
    std::uint64_t arrivals_ = 0;
    int total_ = 0;
};

}  // namespace service
