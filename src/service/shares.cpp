/*
 * Shares out a limited number of connection places among clients, and when all are taken lets a
 * newcomer have one of the largest holder's. `held_` has each client's places with their `End`,
 * and `bySize_` ranks clients by how many they hold; `add` and `remove` keep both in step with
 * `total_`, and count on their caller to hold the lock. A `Share` gives its place back when it is
 * destroyed.
 */
#include "service/shares.hpp"

namespace service {

Share::~Share() {
    if (shares_ != nullptr) shares_->release(client_, place_);
}

// `client_` changes only once the move is done, so the destructor releases the place under the
// name that holds it.
bool Share::moveTo(const std::string& client) {
    if (client == client_) return true;
    if (!shares_->move(client_, client, place_)) return false;
    client_ = client;
    return true;
}

std::optional<Share> Shares::admit(const std::string& client, End end, bool bounded) {
    std::optional<End> ending;
    std::optional<Share> share;
    {
        const std::scoped_lock lock(mutex_);
        const std::size_t held = heldBy(client);
        if (bounded && std::cmp_greater_equal(held, mostOfOneClient_)) return std::nullopt;
        // With every place taken, a client that holds 1 gets one from a client that holds 3,
        // leaving 2 each; if the largest holds 2, the newcomer is refused.
        if (total_ >= most_) {
            const auto largest = bySize_.rbegin();
            // Between two that differ by one, taking a place would only swap them, and then swap them back.
            if (largest == bySize_.rend() || largest->first <= held + 1) return std::nullopt;
            // A copy, because `remove` erases the entry that `largest` points to.
            const std::string victim = largest->second;
            ending = remove(victim, held_.at(victim).begin()->first);
        }
        // Numbers are not reused, so releasing a place that was already taken away finds nothing
        // and changes nothing.
        const std::uint64_t place = ++arrivals_;
        add(client, place, std::move(end));
        share.emplace(*this, client, place);
    }
    // Called after the lock is let go, as ending a connection may lead to `release`, which takes
    // the same lock.
    if (ending && *ending) (*ending)();
    return share;
}

void Shares::release(const std::string& client, std::uint64_t place) {
    const std::scoped_lock lock(mutex_);
    remove(client, place);
}

bool Shares::move(const std::string& from, const std::string& to, std::uint64_t place) {
    const std::scoped_lock lock(mutex_);
    // Checked before anything is removed, so a refused move leaves the place with `from`.
    if (std::cmp_greater_equal(heldBy(to), mostOfOneClient_)) return false;
    std::optional<End> end = remove(from, place);
    if (!end) return false;
    add(to, place, std::move(*end));
    return true;
}

void Shares::add(const std::string& client, std::uint64_t place, End end) {
    Places& places = held_[client];
    // The count is part of the key, so the old entry must go before the count changes. A new
    // client has none to erase.
    bySize_.erase({places.size(), client});
    places.emplace(place, std::move(end));
    bySize_.emplace(places.size(), client);
    ++total_;
}

std::optional<Shares::End> Shares::remove(const std::string& client, std::uint64_t place) {
    const auto found = held_.find(client);
    if (found == held_.end()) return std::nullopt;
    Places& places = found->second;
    const auto entry = places.find(place);
    if (entry == places.end()) return std::nullopt;
    End end = std::move(entry->second);
    bySize_.erase({places.size(), client});
    places.erase(entry);
    if (places.empty()) {
        held_.erase(found);
    } else {
        bySize_.emplace(places.size(), client);
    }
    --total_;
    return end;
}

std::size_t Shares::heldBy(const std::string& client) const {
    const auto found = held_.find(client);
    return found == held_.end() ? 0 : found->second.size();
}

}  // namespace service
