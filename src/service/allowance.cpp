#include "service/allowance.hpp"

#include "service/exchange.hpp"

namespace service {

bool Allowance::take(const std::string& client, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    if (due_.size() >= kRemembered) std::erase_if(due_, [&](const auto& entry) { return entry.second <= now; });
    const auto found = due_.find(client);
    const Clock::time_point due = std::max(found == due_.end() ? now : found->second, now) + period_;
    if (due - now > slack_) return false;
    due_.insert_or_assign(client, due);
    return true;
}

void Growth::allowRow(const std::string& client) {
    require(rows_.take(client), Status::busy, "this client adds too much too fast: try again later");
}

void Growth::allowBoard(const std::string& client, std::string_view board, std::size_t boards) {
    if (!circuitBoards_.contains(board)) {
        require(boards < kMaxBoards, Status::busy, "there is no room for another leaderboard");
        require(boards_.take(client), Status::busy, "this client adds too much too fast: try again later");
    }
    allowRow(client);
}

}  // namespace service
