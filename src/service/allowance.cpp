/*
 * Limits clients by keeping one time for each: when its allowance would be whole again. A take
 * moves that time on by a period and is refused if it would then lie too far ahead. `Growth` holds
 * two such limits, for rows and for boards, and turns a refusal into an exception.
 */
#include "service/allowance.hpp"

#include "service/exchange.hpp"

namespace service {

bool Allowance::take(const std::string& client, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    // One whose allowance is whole is forgotten as if it had never come. The least recent is the likeliest to be so.
    for (int forgotten = 0; forgotten < kForgottenAtOnce && byUse_.size() >= kRemembered && byUse_.front().due <= now;
         ++forgotten) {
        remembered_.erase(byUse_.front().client);
        byUse_.pop_front();
    }
    const auto found = remembered_.find(client);
    // With a 2 s period and a burst of 1000, the slack is 2000 s: the 1001st take at one moment
    // would reach 2002 s and is refused.
    const Clock::time_point due = std::max(found == remembered_.end() ? now : found->second->due, now) + period_;
    if (due - now > slack_) return false;
    if (found == remembered_.end()) {
        byUse_.push_back({.client = client, .due = due});
        // The key is a view of the string in the list's node, which stays in place for as long as
        // the node lives.
        remembered_.emplace(byUse_.back().client, std::prev(byUse_.end()));
    } else {
        found->second->due = due;
        byUse_.splice(byUse_.end(), byUse_, found->second);
    }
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
