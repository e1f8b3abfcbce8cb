/*
 * Answers sign-in, game service and sharing calls through the listener passed with each call.
 * Success depends on the connection at the time of the call, not at delivery, and for the game
 * services also on an earlier login or initialisation. The answers wait in the shared queue, so no
 * listener runs inside the call that it belongs to.
 */
#include "host/vendors/social.hpp"

#include <fmt/format.h>

namespace host {

using engine::GameServiceEvent;
using engine::GameServiceListener;

void SignInStandIn::signIn(std::string_view clientId, std::function<void(const engine::SignInResult&)> listener) {
    record("signIn {}", clientId);
    using Result = engine::SignInResult;
    // On failure the account is left empty and the error flag and text are filled in.
    answer(std::move(listener), online() ? Result{account} : Result{{}, true, "there is no connection"});
}

void PlayGamesStandIn::login(bool userInitiated, GameServiceListener listener) {
    record("login {}", userInitiated);
    // Set afresh by each call, so a login attempted offline also ends an earlier successful one.
    loggedIn_ = online();
    answer(std::move(listener), GameServiceEvent{.name = "login", .isError = !loggedIn_});
}

void PlayGamesStandIn::submit(std::string_view leaderboard, double score, GameServiceListener listener) {
    record("submit {} {}", leaderboard, score);
    // Needs both the earlier login and a connection now: a player who logged in and then went
    // offline gets an error.
    answer(std::move(listener), GameServiceEvent{.name = "submit", .isError = !loggedIn_ || !online()});
}

void GameCenterStandIn::init(std::string_view provider, GameServiceListener listener) {
    record("init {}", provider);
    ready_ = online();
    // `data` is "true" on success and empty on failure, in step with `isError`.
    answer(std::move(listener), GameServiceEvent{.name = "init", .isError = !ready_, .data = ready_ ? "true" : ""});
}

void GameCenterStandIn::setHighScore(std::string_view category, double value, GameServiceListener listener) {
    record("setHighScore {} {}", category, value);
    answer(std::move(listener), GameServiceEvent{.name = "setHighScore", .isError = !ready_ || !online()});
}

void GameCenterStandIn::showLeaderboards(std::string_view category, GameServiceListener listener) {
    record("showLeaderboards {}", category);
    // Unlike `setHighScore`, this does not look at the connection again; one successful `init` is
    // enough.
    answer(std::move(listener), GameServiceEvent{.name = "leaderboards", .isError = !ready_});
}

void ShareSheetStandIn::showSocial(const engine::SocialPost& post,
                                   std::function<void(const engine::ShareEvent&)> listener) {
    // The brackets keep empty fields visible: a post without images shows "[]" in their place.
    record("showSocial [{}] [{}] [{}] [{}]", post.service, post.message, fmt::join(post.images, " "),
           fmt::join(post.urls, " "));
    // No post goes out, so the popup is reported as cancelled whatever the service.
    answer(std::move(listener), engine::ShareEvent{.name = "popup", .type = "social", .action = "cancelled"});
}

void ShareSheetStandIn::showActivity(const std::vector<engine::ActivityItem>& items) {
    std::string described;
    // Each item brings its leading space, so an empty list is recorded as plain "showActivity".
    for (const auto& [type, value] : items) described += fmt::format(" [{} {}]", type, value);
    record("showActivity{}", described);
}

}  // namespace host
